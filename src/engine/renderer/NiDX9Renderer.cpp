#include "engine/renderer/NiDX9Renderer.h"

#include "engine/main/image/NiBltSource.h"
#include "engine/renderer/NiDX9AdapterInfo.h"
#include "engine/renderer/NiDX9BufferGroup.h"
#include "engine/renderer/NiDX9BufferGroupManager.h"
#include "engine/renderer/NiDX9DeviceInfo.h"
#include "engine/renderer/NiDX9DisplayFormatList.h"
#include "engine/renderer/NiDX9IndexBufferManager.h"
#include "engine/renderer/NiDX9SystemInfo.h"
#include "engine/renderer/NiDX9TextureBinder.h"
#include "engine/renderer/NiDX9VertexBufferManager.h"
#include "engine/system/NiStaticDataRegistry.h"
#include "platform/d3d9/D3D9Formats.h"
#include "platform/d3d9/Direct3D9Module.h"

#include <cstring>
#include <memory>

namespace {

// The Direct3D library, its creation export, the kept Direct3D object and the
// adapter description, shared by every renderer of the process.
struct NiDX9Direct3DState
{
    const void* module = nullptr;
    Direct3D9Module::CreateFunction create = nullptr;
    IDirect3D9* direct3D = nullptr;
    std::unique_ptr<NiDX9SystemInfo> systemInfo;
};

NiDX9Direct3DState& Direct3DState()
{
    static NiDX9Direct3DState state;
    return state;
}

// Loads the library and finds its export once; false while either is missing.
bool NiDX9FindDirect3DExport()
{
    NiDX9Direct3DState& state = Direct3DState();
    if (!state.module)
    {
        state.module = Direct3D9Module::Load("D3D9.DLL");
    }
    if (state.module && !state.create)
    {
        state.create = Direct3D9Module::Export(state.module, "Direct3DCreate9");
    }
    return state.create != nullptr;
}

constexpr D3DFORMAT kNiDX9FrameBufferFormats[NiDX9Renderer::FBFMT_NUM + 1] = {
    D3DFMT_UNKNOWN, D3DFMT_R8G8B8,   D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8,
    D3DFMT_R5G6B5,  D3DFMT_X1R5G5B5, D3DFMT_A1R5G5B5, D3DFMT_A4R4G4B4,
    D3DFMT_R3G3B2,  D3DFMT_A8,       D3DFMT_A8R3G3B2, D3DFMT_X4R4G4B4};

constexpr const char* kNiDX9NoDirectX = "Creation failed: Could not initialize DirectX9";
constexpr const char* kNiDX9InvalidDeviceType = "Creation failed: Invalid 3D device type";
constexpr const char* kNiDX9InvalidAdapter = "Creation failed: Invalid Adapter";
constexpr const char* kNiDX9DeviceNotValid = "Creation failed: Requested device not valid";
constexpr const char* kNiDX9NoReferenceDevice =
    "Creation failed: Could not create reference device";
constexpr const char* kNiDX9NoHardwareDevice = "Creation failed: Could not create hardware device";
constexpr const char* kNiDX9NoDeviceCaps = "Creation failed: Could not query device caps";
constexpr const char* kNiDX9NoMultiTexture =
    "Creation failed: Device does not support single-pass multi-texture";

// The device type and vertex-processing behaviour of each device selector.
struct NiDX9DeviceDescription
{
    D3DDEVTYPE type;
    DWORD behaviour;
};

constexpr NiDX9DeviceDescription kNiDX9DeviceDescs[NiDX9Renderer::DEVDESC_NUM] = {
    {D3DDEVTYPE_HAL, D3DCREATE_PUREDEVICE | D3DCREATE_HARDWARE_VERTEXPROCESSING},
    {D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING},
    {D3DDEVTYPE_HAL, D3DCREATE_MIXED_VERTEXPROCESSING},
    {D3DDEVTYPE_HAL, D3DCREATE_SOFTWARE_VERTEXPROCESSING},
    {D3DDEVTYPE_REF, D3DCREATE_SOFTWARE_VERTEXPROCESSING},
    {D3DDEVTYPE_REF, D3DCREATE_HARDWARE_VERTEXPROCESSING},
    {D3DDEVTYPE_REF, D3DCREATE_MIXED_VERTEXPROCESSING}};

constexpr DWORD kNiDX9VertexProcessingBits =
    D3DCREATE_PUREDEVICE | D3DCREATE_SOFTWARE_VERTEXPROCESSING |
    D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_MIXED_VERTEXPROCESSING;

// Engine clamp mode -> U and V address modes.
constexpr D3DTEXTUREADDRESS kNiDX9AddressModes[4][2] = {{D3DTADDRESS_CLAMP, D3DTADDRESS_CLAMP},
                                                        {D3DTADDRESS_CLAMP, D3DTADDRESS_WRAP},
                                                        {D3DTADDRESS_WRAP, D3DTADDRESS_CLAMP},
                                                        {D3DTADDRESS_WRAP, D3DTADDRESS_WRAP}};

// Engine filter mode -> magnification, minification and mip filters.
constexpr D3DTEXTUREFILTERTYPE kNiDX9FilterModes[6][3] = {
    {D3DTEXF_POINT, D3DTEXF_POINT, D3DTEXF_NONE},
    {D3DTEXF_LINEAR, D3DTEXF_LINEAR, D3DTEXF_NONE},
    {D3DTEXF_LINEAR, D3DTEXF_LINEAR, D3DTEXF_LINEAR},
    {D3DTEXF_POINT, D3DTEXF_POINT, D3DTEXF_POINT},
    {D3DTEXF_POINT, D3DTEXF_POINT, D3DTEXF_LINEAR},
    {D3DTEXF_LINEAR, D3DTEXF_LINEAR, D3DTEXF_POINT}};

bool NiDX9IsStencilFormat(D3DFORMAT format)
{
    return format == D3DFMT_D15S1 || format == D3DFMT_D24S8 || format == D3DFMT_D24X4S4;
}

bool NiDX9Is16BitDepthFormat(D3DFORMAT format)
{
    return format == D3DFMT_D16_LOCKABLE || format == D3DFMT_D15S1 || format == D3DFMT_D16;
}

} // namespace

char NiDX9Renderer::ms_acErrorString[256] = "";
uint32_t NiDX9Renderer::ms_uiMaxTextureBlendStages = 0;
uint32_t NiDX9Renderer::ms_uiMaxSimultaneousTextures = 0;
uint32_t NiDX9Renderer::ms_uiMaxSamplers = 0;
uint32_t NiDX9Renderer::ms_uiProjectedTextureFlags = D3DTTFF_COUNT2;
bool NiDX9Renderer::ms_b16BitZBuffer = false;

int NiDX9Renderer::LoadDirect3D()
{
    NiDX9Direct3DState& state = Direct3DState();
    if (!state.direct3D && NiDX9FindDirect3DExport())
    {
        state.direct3D = state.create(D3D_SDK_VERSION);
    }
    return state.direct3D ? 0 : -1;
}

IDirect3D9* NiDX9Renderer::GetDirect3D()
{
    return Direct3DState().direct3D;
}

NiDX9SystemInfo* NiDX9Renderer::GetAdapterInfo()
{
    NiDX9Direct3DState& state = Direct3DState();
    if (state.systemInfo || !NiDX9FindDirect3DExport())
    {
        return state.systemInfo.get();
    }
    IDirect3D9* direct3D = state.create(D3D_SDK_VERSION);
    if (direct3D)
    {
        state.systemInfo =
            std::make_unique<NiDX9SystemInfo>(direct3D, NiDX9DisplayFormatList::GetFormats());
        direct3D->Release();
    }
    return state.systemInfo.get();
}

void NiDX9Renderer::StartupDirect3D()
{
    NiDX9DisplayFormatList::AddDefaults();
}

void NiDX9Renderer::ReleaseDirect3D()
{
    NiDX9Direct3DState& state = Direct3DState();
    if (state.direct3D)
    {
        state.direct3D->Release();
    }
    // The built-in library needs no unloading; forgetting it loads it again.
    state = NiDX9Direct3DState{};
    NiDX9DisplayFormatList::Clear();
}

D3DFORMAT NiDX9Renderer::GetD3DFormat(uint32_t frameBufferFormat)
{
    return frameBufferFormat <= FBFMT_NUM ? kNiDX9FrameBufferFormats[frameBufferFormat]
                                          : D3DFMT_UNKNOWN;
}

uint32_t NiDX9Renderer::GetFBFormat(D3DFORMAT format)
{
    for (uint32_t code = 1; code <= FBFMT_NUM; ++code)
    {
        if (kNiDX9FrameBufferFormats[code] == format)
        {
            return code;
        }
    }
    return FBFMT_UNKNOWN;
}

void NiDX9Renderer::GetDepthStencilBits(D3DFORMAT format, int& depthBits, int& stencilBits)
{
    struct Bits
    {
        int depth;
        int stencil;
    };
    Bits bits{0, 0};
    switch (format)
    {
    case D3DFMT_D16_LOCKABLE:
    case D3DFMT_D16:
        bits = {16, 0};
        break;
    case D3DFMT_D32:
        bits = {32, 0};
        break;
    case D3DFMT_D15S1:
        bits = {15, 1};
        break;
    case D3DFMT_D24S8:
        bits = {24, 8};
        break;
    case D3DFMT_D24X8:
        bits = {24, 0};
        break;
    case D3DFMT_D24X4S4:
        bits = {24, 4};
        break;
    default:
        break;
    }
    depthBits = bits.depth;
    stencilBits = bits.stencil;
}

uint32_t NiDX9Renderer::GetDepthStencilIndex(D3DFORMAT format)
{
    uint32_t index = 0;
    while (index < std::size(ms_aeDepthStencilFormats) && ms_aeDepthStencilFormats[index] != format)
    {
        ++index;
    }
    return index;
}

int NiDX9Renderer::GetFormatBitDepth(D3DFORMAT format)
{
    if (format == D3DFMT_UNKNOWN || format == D3DFMT_VERTEXDATA || D3DFormatIsFourCC(format))
    {
        return 0;
    }
    const UINT bits = D3DFormatBitsPerPixel(format);
    return bits ? static_cast<int>(bits) : -1;
}

bool NiDX9Renderer::RegisterLibrary()
{
    return NiStaticDataRegistry::AddLibrary(&StartupDirect3D, &ReleaseDirect3D);
}

void NiDX9Renderer::SetLastError(const char* text)
{
    std::strncpy(ms_acErrorString, text, sizeof(ms_acErrorString) - 1);
    ms_acErrorString[sizeof(ms_acErrorString) - 1] = '\0';
}

void NiDX9Renderer::GetAddressModes(uint32_t clampMode, D3DTEXTUREADDRESS& u, D3DTEXTUREADDRESS& v)
{
    const D3DTEXTUREADDRESS* modes = kNiDX9AddressModes[clampMode < 4 ? clampMode : 3];
    u = modes[0];
    v = modes[1];
}

void NiDX9Renderer::GetFilterModes(uint32_t filterMode, D3DTEXTUREFILTERTYPE& mag,
                                   D3DTEXTUREFILTERTYPE& min, D3DTEXTUREFILTERTYPE& mip)
{
    const D3DTEXTUREFILTERTYPE* modes = kNiDX9FilterModes[filterMode < 6 ? filterMode : 0];
    mag = modes[0];
    min = modes[1];
    mip = modes[2];
}

NiDX9RendererPtr NiDX9Renderer::Create(uint32_t width, uint32_t height, uint32_t useFlags,
                                       HWND deviceWindow, HWND focusWindow, uint32_t adapter,
                                       uint32_t deviceDesc, uint32_t frameBufferFormat,
                                       D3DFORMAT depthStencilFormat, uint32_t presentationInterval,
                                       uint32_t swapEffect, uint32_t frameBufferMode,
                                       uint32_t backBufferCount, uint32_t refreshRate)
{
    if (LoadDirect3D() != 0)
    {
        SetLastError(kNiDX9NoDirectX);
        return nullptr;
    }
    CreationArgs args;
    args.m_kRequest = {deviceWindow,
                       width,
                       height,
                       useFlags,
                       frameBufferFormat,
                       depthStencilFormat,
                       presentationInterval,
                       swapEffect,
                       frameBufferMode,
                       backBufferCount,
                       refreshRate};
    args.m_hFocusWnd = focusWindow;
    args.m_uiAdapter = adapter;
    args.m_uiDeviceDesc = deviceDesc;

    NiDX9RendererPtr renderer = new NiDX9Renderer;
    if (!renderer->Initialize(args))
    {
        return nullptr;
    }
    return renderer;
}

bool NiDX9Renderer::Initialize(const CreationArgs& args)
{
    m_kInitialArgs = args;
    m_hDeviceWnd = args.m_kRequest.m_hDeviceWindow;
    m_uiAdapter = args.m_uiAdapter;
    m_hFocusWnd = args.m_hFocusWnd;

    if (!SelectDeviceType(args.m_uiDeviceDesc))
    {
        return false;
    }
    if (args.m_kRequest.m_uiUseFlags & USE_FPU_PRESERVE)
    {
        m_uiBehaviorFlags |= D3DCREATE_FPU_PRESERVE;
    }
    if (args.m_kRequest.m_uiUseFlags & USE_MULTITHREADED)
    {
        m_uiBehaviorFlags |= D3DCREATE_MULTITHREADED;
    }

    const NiDX9SystemInfo* system = GetAdapterInfo();
    m_pkAdapterDesc = system ? system->GetAdapter(m_uiAdapter) : nullptr;
    if (!m_pkAdapterDesc)
    {
        SetLastError(kNiDX9InvalidAdapter);
        return false;
    }
    const NiDX9DeviceInfo* device = m_pkAdapterDesc->GetDeviceInfo(m_eDevType);
    if (!device || !device->IsAvailable())
    {
        SetLastError(kNiDX9InvalidDeviceType);
        return false;
    }

    if (!CreateDeviceWithFallback())
    {
        return false;
    }
    m_bMixedVertexProcessing = (m_uiBehaviorFlags & D3DCREATE_MIXED_VERTEXPROCESSING) != 0;
    m_bSWVertexProcessing = !(m_uiBehaviorFlags & D3DCREATE_HARDWARE_VERTEXPROCESSING);

    if (!ReadDeviceCaps())
    {
        return false;
    }
    CreateDefaultRenderTarget();
    InitFormatSlots();
    CreateStateCache();
    SetStatics();
    CreateDefaultShaderAndManagers();
    ms_b16BitZBuffer = NiDX9Is16BitDepthFormat(m_kPresentParams.AutoDepthStencilFormat);
    CreateBufferGroupsAndLights();
    if (m_kPresentParams.MultiSampleType != D3DMULTISAMPLE_NONE)
    {
        EnableMultiSampleState();
    }
    SetInitialCamera();
    return true;
}

bool NiDX9Renderer::SelectDeviceType(uint32_t deviceDesc)
{
    if (deviceDesc >= DEVDESC_NUM)
    {
        SetLastError(kNiDX9InvalidDeviceType);
        m_bCreationErrorSet = true;
        return false;
    }
    m_uiDeviceDesc = deviceDesc;
    m_eDevType = kNiDX9DeviceDescs[deviceDesc].type;
    m_uiBehaviorFlags =
        (m_uiBehaviorFlags & ~kNiDX9VertexProcessingBits) | kNiDX9DeviceDescs[deviceDesc].behaviour;
    return true;
}

bool NiDX9Renderer::CreateDeviceWithFallback()
{
    m_bCreationErrorSet = false;
    while (!TryCreateDevice())
    {
        if (m_uiDeviceDesc == DEVDESC_REF)
        {
            SetLastError(kNiDX9NoReferenceDevice);
            return false;
        }
        // Hardware selectors stop after software vertex processing; reference
        // ones never fall back to the plain reference selector.
        const uint32_t next = m_uiDeviceDesc + 1;
        if (next == DEVDESC_REF)
        {
            break;
        }
        if (!SelectDeviceType(next))
        {
            return false;
        }
    }
    if (!m_pkD3DDevice9)
    {
        // A text a fallback step wrote stays; a device that was simply refused
        // on every step gets its own.
        if (!m_bCreationErrorSet)
        {
            SetLastError(kNiDX9NoHardwareDevice);
        }
        return false;
    }
    return true;
}

bool NiDX9Renderer::TryCreateDevice()
{
    // A device type that cannot render windowed cannot serve a windowed request.
    const bool windowed = !(m_kInitialArgs.m_kRequest.m_uiUseFlags & USE_FULLSCREEN);
    const NiDX9DeviceInfo* device = m_pkAdapterDesc->GetDeviceInfo(m_eDevType);
    if (!device || !device->IsAvailable() || (windowed && !device->CanRenderWindowed()))
    {
        SetLastError(kNiDX9DeviceNotValid);
        m_bCreationErrorSet = true;
        return false;
    }
    m_pkDeviceDesc = device;
    if (const char* error = NiDX9PresentParameters::Build(
            GetDirect3D(), *m_pkAdapterDesc, *device, m_kInitialArgs.m_kRequest, m_kPresentParams))
    {
        SetLastError(error);
        m_bCreationErrorSet = true;
        return false;
    }
    IDirect3D9* direct3D = GetDirect3D();
    const UINT backBuffers = m_kPresentParams.BackBufferCount;
    HRESULT result = direct3D->CreateDevice(m_uiAdapter, m_eDevType, m_hFocusWnd, m_uiBehaviorFlags,
                                            &m_kPresentParams, &m_pkD3DDevice9);
    // Direct3D lowers a back-buffer count it cannot give and refuses once.
    if (FAILED(result) && m_kPresentParams.BackBufferCount != backBuffers)
    {
        result = direct3D->CreateDevice(m_uiAdapter, m_eDevType, m_hFocusWnd, m_uiBehaviorFlags,
                                        &m_kPresentParams, &m_pkD3DDevice9);
    }
    if (FAILED(result))
    {
        m_pkD3DDevice9 = nullptr;
        return false;
    }
    return m_pkD3DDevice9 != nullptr;
}

bool NiDX9Renderer::ReadDeviceCaps()
{
    if (FAILED(m_pkD3DDevice9->GetDeviceCaps(&m_kD3DCaps9)))
    {
        SetLastError(kNiDX9NoDeviceCaps);
        return false;
    }
    const D3DCAPS9& caps = m_kD3DCaps9;
    if (caps.MaxTextureBlendStages < 2 || caps.MaxSimultaneousTextures < 2)
    {
        SetLastError(kNiDX9NoMultiTexture);
        return false;
    }

    m_uiRendFlags = CAPS_BASE;
    if (m_kPresentParams.EnableAutoDepthStencil &&
        NiDX9IsStencilFormat(m_kPresentParams.AutoDepthStencilFormat))
    {
        m_uiRendFlags |= CAPS_STENCIL;
    }
    if (caps.RasterCaps & D3DPRASTERCAPS_WBUFFER)
    {
        m_uiRendFlags |= CAPS_WBUFFER;
    }
    if (caps.TextureCaps & D3DPTEXTURECAPS_POW2)
    {
        m_uiRendFlags |= CAPS_POW2_TEXTURES;
    }

    // Software vertex processing blends any four matrices.
    const bool hardwareRequested = m_uiBehaviorFlags & (D3DCREATE_HARDWARE_VERTEXPROCESSING |
                                                        D3DCREATE_MIXED_VERTEXPROCESSING);
    m_uiMaxVertexBlendMatrices = hardwareRequested ? caps.MaxVertexBlendMatrices : 4;
    if (m_uiMaxVertexBlendMatrices >= 4)
    {
        m_uiRendFlags |= CAPS_HARDWARE_SKINNING;
    }

    m_uiMaxStreams = caps.MaxStreams;
    m_uiMaxPixelShaderVersion = caps.PixelShaderVersion;
    m_uiMaxVertexShaderVersion = caps.VertexShaderVersion;
    m_bMipmapCubeMaps = (caps.TextureCaps & D3DPTEXTURECAPS_MIPCUBEMAP) != 0;
    m_uiMaxNumRenderTargets =
        m_kPresentParams.MultiSampleType != D3DMULTISAMPLE_NONE ? 1 : caps.NumSimultaneousRTs;
    m_bIndependentBitDepths = (caps.PrimitiveMiscCaps & D3DPMISCCAPS_MRTINDEPENDENTBITDEPTHS) != 0;
    m_bMRTPostPixelShaderBlending =
        (caps.PrimitiveMiscCaps & D3DPMISCCAPS_MRTPOSTPIXELSHADERBLENDING) != 0;
    m_auiShaderVersionDesc = {m_uiMaxPixelShaderVersion, D3DPS_VERSION(0, 0),
                              m_uiMaxPixelShaderVersion, m_uiMaxVertexShaderVersion,
                              D3DVS_VERSION(0, 0),       m_uiMaxVertexShaderVersion,
                              D3DVS_VERSION(0, 0),       D3DVS_VERSION(0, 0),
                              D3DVS_VERSION(0, 0),       2};
    ReadModuleTables();
    return true;
}

void NiDX9Renderer::ReadModuleTables()
{
    ms_uiMaxTextureBlendStages = m_kD3DCaps9.MaxTextureBlendStages;
    ms_uiMaxSimultaneousTextures = m_kD3DCaps9.MaxSimultaneousTextures;
    ms_uiMaxSamplers =
        m_uiMaxPixelShaderVersion >= D3DPS_VERSION(2, 0) ? 16 : ms_uiMaxTextureBlendStages;
    ms_uiProjectedTextureFlags = (m_kD3DCaps9.TextureCaps & D3DPTEXTURECAPS_PROJECTED)
                                     ? D3DTTFF_COUNT3 | D3DTTFF_PROJECTED
                                     : D3DTTFF_COUNT2;
}

void NiDX9Renderer::InitFormatSlots()
{
    m_kFormatSlots.Init(GetDirect3D(), m_uiAdapter, *m_pkDeviceDesc,
                        m_kPresentParams.BackBufferFormat);
    NiPixelDataPtr clipPixels = m_kFormatSlots.CreateClipPixels();
    NiTexture::FormatPreferences prefs;
    prefs.m_eMipMapped = NiTexture::FormatPreferences::MIPMAP_NO;
    m_spClipTexture = clipPixels ? NiSourceTexture::Create(clipPixels, prefs) : nullptr;
}

void NiDX9Renderer::SetInitialCamera()
{
    const NiViewFrustum frustum(-1.0f, 1.0f, 1.0f, -1.0f, 0.1f, 1.0f, false);
    SetCameraData(NiPoint3(0.0f, 0.0f, 0.0f), NiPoint3(1.0f, 0.0f, 0.0f),
                  NiPoint3(0.0f, 1.0f, 0.0f), NiPoint3(0.0f, 0.0f, 1.0f), frustum,
                  NiFloatRect(0.0f, 1.0f, 1.0f, 0.0f));
}

void NiDX9Renderer::CreateDefaultRenderTarget()
{
    // Will make the default render target over the back buffer, enter it in
    // the window map under the device window and make it current.
}

void NiDX9Renderer::CreateStateCache()
{
    // Will make the state cache from the caps, the 16-bit depth flag and the
    // stencil flag.
}

void NiDX9Renderer::SetStatics()
{
    // Will hand renderer, device and state cache to the pass, stage, state
    // block, program and render-state-set statics and to the shader factories.
}

void NiDX9Renderer::CreateDefaultShaderAndManagers()
{
    // Will make the default shader.
    m_pkVBManager =
        std::make_unique<NiDX9VertexBufferManager>(m_pkD3DDevice9, ms_uiMaxTextureBlendStages);
    m_pkIBManager = std::make_unique<NiDX9IndexBufferManager>(m_pkD3DDevice9);
    m_pkTextureBinder = std::make_unique<NiDX9TextureBinder>(this);
}

void NiDX9Renderer::CreateBufferGroupsAndLights()
{
    m_pkBufferGroupManager = std::make_unique<NiDX9BufferGroupManager>(m_pkD3DDevice9);
    m_pkBufferGroupManager->SetHardwareSkinning((m_uiRendFlags & CAPS_HARDWARE_SKINNING) != 0);
    m_pkDefaultBufferGroup =
        m_pkBufferGroupManager->CreateGroup(NiDX9BufferGroupManager::GROUP_SHARED, 0);
    m_pkDynamicBufferGroup =
        m_pkBufferGroupManager->CreateGroup(NiDX9BufferGroupManager::GROUP_DYNAMIC, 0);
    // Will make the device lights.
}

void NiDX9Renderer::EnableMultiSampleState()
{
    // Will switch multisample antialiasing on in the state cache.
}

bool NiDX9Renderer::Recreate()
{
    if (!m_pkD3DDevice9)
    {
        return false;
    }
    ReleaseDeviceObjects();
    if (!m_kResetNotifyFuncs.CallUntilFalse(true))
    {
        return false;
    }
    if (FAILED(m_pkD3DDevice9->Reset(&m_kPresentParams)))
    {
        return false;
    }
    ++m_uiResetCounter;
    InitFormatSlots();
    RestoreDeviceObjects();
    return m_kResetNotifyFuncs.CallUntilFalse(false);
}

void NiDX9Renderer::ReleaseDeviceObjects()
{
    // Will release the device resources of the device lights.
    if (m_pkIBManager)
    {
        m_pkIBManager->ReleaseAll();
    }
    if (m_pkVBManager)
    {
        m_pkVBManager->ReleaseAll();
    }
    // Will unbind render targets 1 to 3 and release the device resources of
    // the render targets, rendered textures and registered shaders.
    if (m_pkDynamicBufferGroup)
    {
        m_pkDynamicBufferGroup->Purge();
    }
}

void NiDX9Renderer::RestoreDeviceObjects()
{
    // Will let the render targets take their surfaces again, make the default
    // target current, remake rendered-texture data, reset the registered
    // shaders, the state cache's render states and the device lights.
}

NiDX9Renderer::ResetResult
NiDX9Renderer::ResetMode(uint32_t width, uint32_t height, uint32_t useFlags, HWND deviceWindow,
                         uint32_t frameBufferFormat, D3DFORMAT depthStencilFormat,
                         uint32_t presentationInterval, uint32_t swapEffect,
                         uint32_t frameBufferMode, uint32_t backBufferCount, uint32_t refreshRate)
{
    const D3DPRESENT_PARAMETERS saved = m_kPresentParams;
    const NiDX9PresentParameters::Request request = {deviceWindow,
                                                     width,
                                                     height,
                                                     useFlags,
                                                     frameBufferFormat,
                                                     depthStencilFormat,
                                                     presentationInterval,
                                                     swapEffect,
                                                     frameBufferMode,
                                                     backBufferCount,
                                                     refreshRate};
    if (!m_pkD3DDevice9 ||
        NiDX9PresentParameters::Build(GetDirect3D(), *m_pkAdapterDesc, *m_pkDeviceDesc, request,
                                      m_kPresentParams))
    {
        m_kPresentParams = saved;
        return RESET_FAILED;
    }
    if (Recreate())
    {
        return RESET_CHANGED;
    }
    m_kPresentParams = saved;
    return Recreate() ? RESET_RESTORED : RESET_FAILED;
}

bool NiDX9Renderer::CheckDevice()
{
    if (!m_pkD3DDevice9)
    {
        return false;
    }
    const HRESULT level = m_pkD3DDevice9->TestCooperativeLevel();
    if (level == D3DERR_DEVICENOTRESET)
    {
        const bool reset = Recreate();
        m_bDeviceLost = !reset;
        return reset;
    }
    if (level == D3DERR_DEVICELOST)
    {
        if (!m_bDeviceLost)
        {
            m_bDeviceLost = true;
            m_kLostDeviceNotifyFuncs.CallUntilFalse();
        }
        return false;
    }
    return true;
}

uint32_t NiDX9Renderer::AddResetNotificationFunc(ResetNotifyFunction function, void* data)
{
    return m_kResetNotifyFuncs.Add(function, data);
}

uint32_t NiDX9Renderer::AddLostDeviceNotificationFunc(LostDeviceNotifyFunction function, void* data)
{
    return m_kLostDeviceNotifyFuncs.Add(function, data);
}

void NiDX9Renderer::ReleaseVertexShader(IDirect3DVertexShader9* shader)
{
    // The state cache, once there, unbinds the shader first.
    if (shader)
    {
        shader->Release();
    }
}

void NiDX9Renderer::ReleasePixelShader(IDirect3DPixelShader9* shader)
{
    // The state cache, once there, unbinds the shader first.
    if (shader)
    {
        shader->Release();
    }
}

// Out of line, where the owned managers' types are complete.
NiDX9Renderer::NiDX9Renderer() = default;

NiDX9Renderer::~NiDX9Renderer()
{
    if (m_pkD3DDevice9)
    {
        for (uint32_t stage = 0; stage < ms_uiMaxTextureBlendStages; ++stage)
        {
            m_pkD3DDevice9->SetTexture(stage, nullptr);
        }
        for (uint32_t stream = 0; stream < m_uiMaxStreams; ++stream)
        {
            m_pkD3DDevice9->SetStreamSource(stream, nullptr, 0, 0);
        }
        m_pkD3DDevice9->SetIndices(nullptr);
    }
    m_kFormatSlots.Clear();
    UnregisterShaders();
    ClearStatics();
    DestroyTextureData();
    DestroyDeviceObjects();
    if (m_pkD3DDevice9)
    {
        m_pkD3DDevice9->Release();
        m_pkD3DDevice9 = nullptr;
    }
    m_spClipTexture = nullptr;
}

void NiDX9Renderer::UnregisterShaders()
{
    // Will return the batch nodes to their pool, free the precache lists and
    // unregister every registered shader.
}

void NiDX9Renderer::ClearStatics()
{
    // Will empty the shader factory's cache, clear the pass, stage, state
    // block, render-state-set and program statics and destroy the program
    // factory.
}

void NiDX9Renderer::DestroyTextureData()
{
    // Will empty the rendered-texture maps.
    for (NiTexture* texture = NiTexture::GetListHead(); texture; texture = texture->GetListNext())
    {
        texture->SetRendererData(nullptr);
    }
    for (NiBltSource* source = NiBltSource::GetListHead(); source; source = source->GetListNext())
    {
        source->SetRendererData(nullptr);
    }
}

void NiDX9Renderer::DestroyDeviceObjects()
{
    // Will destroy the render targets and the screen-texture state.
    m_pkVBManager.reset();
    m_pkIBManager.reset();
    m_pkTextureBinder.reset();
    // Will destroy the state cache and the device lights.
    m_pkDefaultBufferGroup = nullptr;
    m_pkDynamicBufferGroup = nullptr;
    m_pkBufferGroupManager.reset();
}

bool NiDX9Renderer::ClearBuffer(const NiFloatRect*, uint32_t)
{
    return false;
}

bool NiDX9Renderer::DisplayFrame()
{
    return false;
}

bool NiDX9Renderer::BeginFrame()
{
    return false;
}

bool NiDX9Renderer::EndFrame()
{
    return false;
}

bool NiDX9Renderer::SetCameraData(const NiPoint3&, const NiPoint3&, const NiPoint3&,
                                  const NiPoint3&, const NiViewFrustum&, const NiFloatRect&)
{
    return false;
}

void NiDX9Renderer::DrawTriShape(NiTriShape*) {}
void NiDX9Renderer::DrawTriStrips(NiTriStrips*) {}
void NiDX9Renderer::DrawLines(NiLines*) {}
void NiDX9Renderer::DrawParticles(NiParticles*) {}
void NiDX9Renderer::DrawScreenPolygon(NiObject*) {}
void NiDX9Renderer::RenderScreenTexture(NiObject*) {}
void NiDX9Renderer::PurgeGeometryData(NiGeometryData*) {}
void NiDX9Renderer::PurgeMaterialData(NiProperty*) {}
void NiDX9Renderer::PurgeEffectData(NiDynamicEffect*) {}
void NiDX9Renderer::PurgeScreenTextureData(NiObject*) {}
void NiDX9Renderer::PurgeSkinPartition(NiSkinPartition*) {}
void NiDX9Renderer::PurgeSkinInstance(NiSkinInstance*) {}
void NiDX9Renderer::PurgeScreenPolygonData(NiObject*) {}
void NiDX9Renderer::PurgeAllTextureData() {}
