/*
 * Runs a Direct3D 9 device from creation to release and draws the engine's geometry through it.
 * Create loads the library, and Initialize steps through device types until one is accepted, then
 * builds the caches, managers and default shader on top of it. Draws need an open frame: shapes
 * get buffers attached, become draw nodes and go through RunDrawLoop, where the shader sets up
 * passes and has the streams packed. CheckDevice stands before frames, clears and camera changes
 * and resets the device through Recreate when it can. Precached geometry waits in queues that
 * BeginFrame empties.
 */
#include "engine/renderer/NiDX9Renderer.h"

#include "engine/main/geometry/NiLines.h"
#include "engine/main/geometry/NiLinesData.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/geometry/particles/NiParticles.h"
#include "engine/main/geometry/particles/NiParticlesData.h"
#include "engine/main/geometry/screen/NiScreenPolygon.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/image/NiBltSource.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/main/properties/NiZBufferProperty.h"
#include "engine/main/texture/NiRenderedCubeMap.h"
#include "engine/main/texture/NiRenderedTexture.h"
#include "engine/main/texture/NiScreenTexture.h"
#include "engine/main/texture/NiSourceCubeMap.h"
#include "engine/renderer/NiD3DDefaultShader.h"
#include "engine/renderer/NiD3DRenderPass.h"
#include "engine/renderer/NiD3DShaderDeclaration.h"
#include "engine/renderer/NiSkinInstanceRendererData.h"
#include "engine/renderer/dx9/buffers/NiDX9BufferGroup.h"
#include "engine/renderer/dx9/buffers/NiDX9BufferGroupManager.h"
#include "engine/renderer/dx9/buffers/NiDX9IndexBufferManager.h"
#include "engine/renderer/dx9/buffers/NiDX9VertexBufferManager.h"
#include "engine/renderer/dx9/device/NiDX9AdapterInfo.h"
#include "engine/renderer/dx9/device/NiDX9CameraMatrices.h"
#include "engine/renderer/dx9/device/NiDX9DeviceInfo.h"
#include "engine/renderer/dx9/device/NiDX9DisplayFormatList.h"
#include "engine/renderer/dx9/device/NiDX9ShaderConstantCache.h"
#include "engine/renderer/dx9/device/NiDX9SystemInfo.h"
#include "engine/renderer/dx9/textures/NiDX9BltSourceData.h"
#include "engine/renderer/dx9/textures/NiDX9Direct3DTexture.h"
#include "engine/renderer/dx9/textures/NiDX9Direct3DTextureData.h"
#include "engine/renderer/dx9/textures/NiDX9ImageDecoder.h"
#include "engine/renderer/dx9/textures/NiDX9RenderedCubeMapData.h"
#include "engine/renderer/dx9/textures/NiDX9RenderedTextureData.h"
#include "engine/renderer/dx9/textures/NiDX9SourceTextureData.h"
#include "engine/renderer/dx9/textures/NiDX9TextureBinder.h"
#include "engine/renderer/dx9/textures/NiDX9TextureRenderTarget.h"
#include "engine/renderer/programs/NiD3DProgramLoader.h"
#include "engine/renderer/programs/NiD3DShaderProgramFactory.h"
#include "engine/renderer/shaderdesc/NiD3DPredefinedMatrices.h"
#include "engine/renderer/shaderdesc/NiD3DShaderFactory.h"
#include "engine/system/NiStaticDataRegistry.h"
#include "platform/d3d9/D3D9Formats.h"
#include "platform/d3d9/Direct3D9Module.h"
#include "platform/d3dx9/images/D3DXImageDecoderLink.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <numeric>
#include <string>

namespace {

// Change flags of a geometry data that mean its indices changed.
constexpr uint32_t kNiDX9IndexChangeMask = 0x30;

// Point quad vertices: position, normal, colour, one texture set.
constexpr uint32_t kNiDX9PointFVF =
    D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | (1u << D3DFVF_TEXCOUNT_SHIFT);
// Must equal the bytes PackPointQuads writes for a vertex: 12 for position, 12 for normal, 4 for
// colour and 8 for one texture pair. A change to the vertex format above needs the same change
// here and in the offsets 24 and 28 used while packing.
constexpr uint32_t kNiDX9PointStride = 36;

// The Direct3D library, its creation export, the kept Direct3D object and the
// adapter description, shared by every renderer of the process.
struct NiDX9Direct3DState
{
    // The module and its export are kept once found, while direct3D is the object LoadDirect3D
    // creates and holds for later device calls. systemInfo is filled separately by GetAdapterInfo,
    // so it can exist before a renderer has loaded Direct3D.
    const void* module = nullptr;
    Direct3D9Module::CreateFunction create = nullptr;
    IDirect3D9* direct3D = nullptr;
    std::unique_ptr<NiDX9SystemInfo> systemInfo;
};

// A function-local static is built on first use, so code that runs during static initialisation
// can reach it without depending on the order of other globals.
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
    // A failed load or lookup leaves its pointer null, so the next call tries again; an export
    // once found is not looked up twice.
    if (state.module && !state.create)
    {
        state.create = Direct3D9Module::Export(state.module, "Direct3DCreate9");
    }
    return state.create != nullptr;
}

// Indexed by the renderer's own frame-buffer codes, with code 0 as unknown, hence one entry more
// than FBFMT_NUM. GetFBFormat searches the same table from format to code, so an entry's place is
// its code.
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

// The order of the rows is also the fallback order, since CreateDeviceWithFallback retries with
// the next selector. A refused pure hardware device is followed by plain hardware, mixed and then
// software vertex processing. Moving a row changes both what a selector means and what it falls
// back to.
constexpr NiDX9DeviceDescription kNiDX9DeviceDescs[NiDX9Renderer::DEVDESC_NUM] = {
    {D3DDEVTYPE_HAL, D3DCREATE_PUREDEVICE | D3DCREATE_HARDWARE_VERTEXPROCESSING},
    {D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING},
    {D3DDEVTYPE_HAL, D3DCREATE_MIXED_VERTEXPROCESSING},
    {D3DDEVTYPE_HAL, D3DCREATE_SOFTWARE_VERTEXPROCESSING},
    {D3DDEVTYPE_REF, D3DCREATE_SOFTWARE_VERTEXPROCESSING},
    {D3DDEVTYPE_REF, D3DCREATE_HARDWARE_VERTEXPROCESSING},
    {D3DDEVTYPE_REF, D3DCREATE_MIXED_VERTEXPROCESSING}};

// The bits a selector decides. SelectDeviceType clears them before setting a new row's, so a
// fallback step does not leave two vertex-processing modes set, and the FPU and threading flags
// outside the mask survive.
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

// Decides whether CAPS_STENCIL is set, and through that flag whether ClearBuffer passes on a
// stencil clear and whether the state cache is told of a stencil buffer.
bool NiDX9IsStencilFormat(D3DFORMAT format)
{
    return format == D3DFMT_D15S1 || format == D3DFMT_D24S8 || format == D3DFMT_D24X4S4;
}

bool NiDX9Is16BitDepthFormat(D3DFORMAT format)
{
    return format == D3DFMT_D16_LOCKABLE || format == D3DFMT_D15S1 || format == D3DFMT_D16;
}

// Bits per pixel of the formats below 118 that render targets are compared by.
struct NiDX9FormatName
{
    D3DFORMAT format;
    const char* name;
};

// Stringizes the constant itself, so the text GetFormatName returns cannot drift from the value it
// is matched by.
#define NI_DX9_FORMAT_NAME(format)                                                                 \
    NiDX9FormatName                                                                                \
    {                                                                                              \
        format, #format                                                                            \
    }
constexpr NiDX9FormatName kNiDX9FormatNames[] = {NI_DX9_FORMAT_NAME(D3DFMT_R8G8B8),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_A8R8G8B8),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_X8R8G8B8),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_R5G6B5),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_X1R5G5B5),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_A1R5G5B5),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_A4R4G4B4),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_R3G3B2),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_A8),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_A8R3G3B2),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_X4R4G4B4),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_A2B10G10R10),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_A8B8G8R8),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_X8B8G8R8),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_G16R16),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_A2R10G10B10),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_A16B16G16R16),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_A8P8),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_P8),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_L8),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_A8L8),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_A4L4),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_V8U8),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_L6V5U5),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_X8L8V8U8),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_Q8W8V8U8),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_V16U16),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_A2W10V10U10),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_D16_LOCKABLE),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_D32),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_D15S1),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_D24S8),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_D24X8),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_D24X4S4),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_D16),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_L16),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_D32F_LOCKABLE),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_D24FS8),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_VERTEXDATA),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_INDEX16),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_INDEX32),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_Q16W16V16U16),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_R16F),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_G16R16F),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_A16B16G16R16F),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_R32F),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_G32R32F),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_A32B32G32R32F),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_CxV8U8),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_UYVY),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_R8G8_B8G8),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_YUY2),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_G8R8_G8B8),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_DXT1),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_DXT2),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_DXT3),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_DXT4),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_DXT5),
                                                 NI_DX9_FORMAT_NAME(D3DFMT_MULTI2_ARGB8)};
#undef NI_DX9_FORMAT_NAME

// Plain-texture slots to try for a pixel layout (rows: palettised, 16-bit,
// 32-bit, compressed) and an alpha wish (columns: none, one bit, smooth,
// default), best first; kNiDX9NoSlot ends a list.
constexpr uint8_t kNiDX9NoSlot = 0xFF;
// Rows and columns are indexed directly by the preference enum values, so their order must follow
// those enums. Lists shorter than nine slots are filled up with zeros by the language, and 0 is a
// real slot: without the end mark a search would go on to try it. A 16-bit layout with one-bit
// alpha, for instance, tries slots 3, 4 and 5 and then stops.
constexpr uint8_t kNiDX9TextureFormatOrder[4][4][9] = {{{6, 8, 1, 0, 2, 5, 3, 4, kNiDX9NoSlot},
                                                        {7, 8, 3, 4, 5, kNiDX9NoSlot},
                                                        {7, 9, 4, 5, kNiDX9NoSlot},
                                                        {6, kNiDX9NoSlot}},
                                                       {{1, 0, 2, 5, 3, 4, kNiDX9NoSlot},
                                                        {3, 4, 5, kNiDX9NoSlot},
                                                        {4, 5, kNiDX9NoSlot},
                                                        {kNiDX9NoSlot}},
                                                       {{2, 5, 1, 0, 3, 4, kNiDX9NoSlot},
                                                        {5, 3, 4, kNiDX9NoSlot},
                                                        {5, 4, kNiDX9NoSlot},
                                                        {kNiDX9NoSlot}},
                                                       {{8, 1, 0, 2, 5, 3, 4, kNiDX9NoSlot},
                                                        {8, 3, 4, 5, kNiDX9NoSlot},
                                                        {9, 4, 5, kNiDX9NoSlot},
                                                        {kNiDX9NoSlot}}};

} // namespace

char NiDX9Renderer::ms_acErrorString[256] = "";
// These limits belong to the class, not to a single renderer: ReadModuleTables overwrites them
// with the caps of the device initialised last.
uint32_t NiDX9Renderer::ms_uiMaxTextureBlendStages = 0;
uint32_t NiDX9Renderer::ms_uiMaxSimultaneousTextures = 0;
uint32_t NiDX9Renderer::ms_uiMaxSamplers = 0;
uint32_t NiDX9Renderer::ms_uiProjectedTextureFlags = D3DTTFF_COUNT2;
bool NiDX9Renderer::ms_b16BitZBuffer = false;
uint32_t NiDX9Renderer::ms_uiMipmapSkipLevel = 0;

// Answers 0 once the process holds a Direct3D object and -1 while it does not. The object is
// created on the first success and shared from then on, so repeated calls add no references.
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

// Enumerates the adapters once and keeps the result. It works with a Direct3D object of its own,
// released straight after, so it can be called before LoadDirect3D and leaves the shared object
// alone. Null means that the library, its export or the object could not be had, and a later call
// tries again.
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
    // The display format list has to be filled before GetAdapterInfo hands it to the enumeration,
    // whose result is then kept for later calls.
    NiDX9DisplayFormatList::AddDefaults();
    // D3DX reads TGA and BMP texture files through the engine's readers.
    D3DXSetImageDecoder(&NiDX9ImageDecoder::Get());
}

void NiDX9Renderer::ReleaseDirect3D()
{
    NiDX9Direct3DState& state = Direct3DState();
    if (state.direct3D)
    {
        // Gives up the reference LoadDirect3D took, before the state that holds the pointer is
        // overwritten. That reset also drops the adapter description, so a later start enumerates
        // again.
        state.direct3D->Release();
    }
    // The built-in library needs no unloading; forgetting it loads it again.
    state = NiDX9Direct3DState{};
    NiDX9DisplayFormatList::Clear();
    D3DXSetImageDecoder(nullptr);
}

// The comparison includes FBFMT_NUM because the table has one entry more than that; codes past it
// give D3DFMT_UNKNOWN instead of reading beyond the table.
D3DFORMAT NiDX9Renderer::GetD3DFormat(uint32_t frameBufferFormat)
{
    return frameBufferFormat <= FBFMT_NUM ? kNiDX9FrameBufferFormats[frameBufferFormat]
                                          : D3DFMT_UNKNOWN;
}

uint32_t NiDX9Renderer::GetFBFormat(D3DFORMAT format)
{
    // Starts at 1 since entry 0 is the unknown format itself; D3DFMT_UNKNOWN gets the same answer
    // as a format missing from the table.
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
        D3DFORMAT format;
        int depth;
        int stencil;
    };
    static constexpr Bits kBits[] = {
        {D3DFMT_D16_LOCKABLE, 16, 0}, {D3DFMT_D16, 16, 0},   {D3DFMT_D32, 32, 0},
        {D3DFMT_D15S1, 15, 1},        {D3DFMT_D24S8, 24, 8}, {D3DFMT_D24X8, 24, 0},
        {D3DFMT_D24X4S4, 24, 4},
    };
    // Zeroed first, so a format outside the table, a colour format for example, reports no depth
    // and no stencil. D3DFMT_D24S8 gives 24 and 8, D3DFMT_D15S1 gives 15 and 1.
    depthBits = 0;
    stencilBits = 0;
    for (const Bits& bits : kBits)
    {
        if (bits.format == format)
        {
            depthBits = bits.depth;
            stencilBits = bits.stencil;
        }
    }
}

uint32_t NiDX9Renderer::GetDepthStencilIndex(D3DFORMAT format)
{
    // A format that is not in the list gives the list's size, one past the last valid index, so
    // callers must compare before indexing with it.
    uint32_t index = 0;
    while (index < std::size(ms_aeDepthStencilFormats) && ms_aeDepthStencilFormats[index] != format)
    {
        ++index;
    }
    return index;
}

int NiDX9Renderer::GetFormatBitDepth(D3DFORMAT format)
{
    // There are two answers for a missing size: 0 for the unknown format, vertex data and
    // four-character codes, and -1 for another format whose bit count is not known. Callers that
    // do arithmetic with the result must handle both.
    if (format == D3DFMT_UNKNOWN || format == D3DFMT_VERTEXDATA || D3DFormatIsFourCC(format))
    {
        return 0;
    }
    const UINT bits = D3DFormatBitsPerPixel(format);
    return bits ? static_cast<int>(bits) : -1;
}

uint32_t NiDX9Renderer::GetBitsPerPixel(D3DFORMAT format)
{
    // Four-character-code formats have no pixel size of their own here.
    return D3DFormatIsFourCC(format) ? 0 : D3DFormatBitsPerPixel(format);
}

const char* NiDX9Renderer::GetFormatName(D3DFORMAT format)
{
    // The result points to a string literal, so the caller neither frees it nor has to copy it.
    for (const NiDX9FormatName& entry : kNiDX9FormatNames)
    {
        if (entry.format == format)
        {
            return entry.name;
        }
    }
    return "UNKNOWN";
}

const NiDX9FormatSlots::Entry*
NiDX9Renderer::FindTextureFormat(const NiTexture::FormatPreferences& preferences) const
{
    using Prefs = NiTexture::FormatPreferences;
    int32_t layout = preferences.m_ePixelLayout;
    // The order table has no row for the default layout, so having no wish is treated as wanting
    // 32 bits.
    if (layout == Prefs::LAYOUT_DEFAULT)
    {
        layout = Prefs::LAYOUT_32BIT;
    }
    const int32_t alpha = preferences.m_eAlphaFmt;
    // The two values index the order table directly, so anything outside its four rows and four
    // columns is refused here.
    if (layout < 0 || layout > Prefs::LAYOUT_COMPRESSED || alpha < 0 ||
        alpha > Prefs::ALPHA_DEFAULT)
    {
        return nullptr;
    }
    for (const uint8_t slot : kNiDX9TextureFormatOrder[layout][alpha])
    {
        if (slot == kNiDX9NoSlot)
        {
            break;
        }
        // An empty slot is passed over, so the answer is the best format the table really holds.
        // Null is left for the case where none of the listed slots is filled.
        if (const NiDX9FormatSlots::Entry* entry =
                m_kFormatSlots.GetEntry(NiDX9FormatSlots::TEX_DEFAULT, slot))
        {
            return entry;
        }
    }
    return nullptr;
}

bool NiDX9Renderer::RegisterLibrary()
{
    // Hands the start and stop functions to the registry as a pair, so the format list and image
    // decoder set by the one are cleared by the other.
    return NiStaticDataRegistry::AddLibrary(&StartupDirect3D, &ReleaseDirect3D);
}

void NiDX9Renderer::SetLastError(const char* text)
{
    // strncpy writes no terminator when the text fills the room given, so the last byte is set by
    // hand; longer texts are cut to 255 characters.
    std::strncpy(ms_acErrorString, text, sizeof(ms_acErrorString) - 1);
    ms_acErrorString[sizeof(ms_acErrorString) - 1] = '\0';
}

void NiDX9Renderer::GetAddressModes(uint32_t clampMode, D3DTEXTUREADDRESS& u, D3DTEXTUREADDRESS& v)
{
    // A mode outside the table falls back to row 3, wrapping in both directions.
    const D3DTEXTUREADDRESS* modes = kNiDX9AddressModes[clampMode < 4 ? clampMode : 3];
    u = modes[0];
    v = modes[1];
}

void NiDX9Renderer::GetFilterModes(uint32_t filterMode, D3DTEXTUREFILTERTYPE& mag,
                                   D3DTEXTUREFILTERTYPE& min, D3DTEXTUREFILTERTYPE& mip)
{
    // Out-of-range modes use row 0, point sampling without mipmaps.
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
    // Later failures write their text inside Initialize; this one comes before a renderer exists.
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

    // Held by a smart pointer from the start, so when Initialize fails the return drops it and the
    // destructor cleans up whatever had been built. The destructor therefore has to cope with a
    // renderer that got no further than its device type.
    NiDX9RendererPtr renderer = new NiDX9Renderer;
    if (!renderer->Initialize(args))
    {
        return nullptr;
    }
    // The renderer becomes the current one after it is fully initialised, so other code does not
    // find a half-built one there.
    NiTextureRenderer::SetCurrent(renderer);
    return renderer;
}

bool NiDX9Renderer::Initialize(const CreationArgs& args)
{
    // Kept whole because each fallback step builds its present parameters from this request again.
    m_kInitialArgs = args;

    // The steps from here on depend on one another. The device type picks which adapter entry is
    // checked, the device must exist before its caps are read, and the caps feed the flags that
    // the buffer groups and the state cache are made with. The camera comes last because it needs
    // both a current target and a state cache.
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
    m_pkAdapterDesc = system ? system->GetAdapter(GetAdapter()) : nullptr;
    if (!m_pkAdapterDesc)
    {
        SetLastError(kNiDX9InvalidAdapter);
        return false;
    }
    const NiDX9DeviceInfo* device = m_pkAdapterDesc->GetDeviceInfo(GetDeviceType());
    if (!device || !device->IsAvailable())
    {
        SetLastError(kNiDX9InvalidDeviceType);
        return false;
    }

    if (!CreateDeviceWithFallback())
    {
        return false;
    }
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
    // Replaces the vertex-processing bits and leaves the rest, so FPU preservation and
    // multithreading asked for in Initialize still hold after a fallback.
    m_uiBehaviorFlags =
        (m_uiBehaviorFlags & ~kNiDX9VertexProcessingBits) | kNiDX9DeviceDescs[deviceDesc].behaviour;
    return true;
}

D3DDEVTYPE NiDX9Renderer::GetDeviceType() const
{
    return kNiDX9DeviceDescs[m_uiDeviceDesc].type;
}

uint32_t NiDX9Renderer::GetMaxVertexBlendMatrices() const
{
    // Without a hardware or mixed request the blending runs in software, where four matrices are
    // taken for granted whatever the caps say. Tests against this limit, such as the one for
    // CAPS_HARDWARE_SKINNING and SkipsPartition, then see 4.
    const bool hardwareRequested = m_uiBehaviorFlags & (D3DCREATE_HARDWARE_VERTEXPROCESSING |
                                                        D3DCREATE_MIXED_VERTEXPROCESSING);
    return hardwareRequested ? m_kD3DCaps9.MaxVertexBlendMatrices : 4;
}

bool NiDX9Renderer::CreateDeviceWithFallback()
{
    // Tells a refusal with a specific reason apart from a plain one. The mark is cleared once,
    // before the loop, so a reason recorded by an early step survives the later ones.
    m_bCreationErrorSet = false;
    // Each failed try moves one row down the device table. A pure hardware request goes on to
    // plain hardware, mixed and software and then breaks out, because the next row is the plain
    // reference device. Reference rows that step past the end of the table are refused by
    // SelectDeviceType, which ends the search as well.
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
    const NiDX9DeviceInfo* device = m_pkAdapterDesc->GetDeviceInfo(GetDeviceType());
    if (!device || !device->IsAvailable() || (windowed && !device->CanRenderWindowed()))
    {
        SetLastError(kNiDX9DeviceNotValid);
        m_bCreationErrorSet = true;
        return false;
    }
    // Remembered for ResetMode and InitFormatSlots, which check formats against the device type
    // last tried and so, after success, against the one in use.
    m_pkDeviceDesc = device;
    // Build answers an error text, or null when the parameters are usable. The text is recorded
    // and the fallback still goes on, since another device type may accept the same request.
    if (const char* error = NiDX9PresentParameters::Build(
            GetDirect3D(), *m_pkAdapterDesc, *device, m_kInitialArgs.m_kRequest, m_kPresentParams))
    {
        SetLastError(error);
        m_bCreationErrorSet = true;
        return false;
    }
    IDirect3D9* direct3D = GetDirect3D();
    // CreateDevice may change the parameters it is given, so the count is remembered to notice
    // that. If 2 was asked for and the call fails with the field now at 1, a second call with the
    // lowered count can succeed. If the field is unchanged, a retry would repeat the same request.
    const UINT backBuffers = m_kPresentParams.BackBufferCount;
    HRESULT result = direct3D->CreateDevice(GetAdapter(), GetDeviceType(), GetFocusWindow(),
                                            m_uiBehaviorFlags, &m_kPresentParams, &m_pkD3DDevice9);
    // Direct3D lowers a back-buffer count it cannot give and refuses once.
    if (FAILED(result) && m_kPresentParams.BackBufferCount != backBuffers)
    {
        result = direct3D->CreateDevice(GetAdapter(), GetDeviceType(), GetFocusWindow(),
                                        m_uiBehaviorFlags, &m_kPresentParams, &m_pkD3DDevice9);
    }
    if (FAILED(result))
    {
        // The fallback loop and the destructor both read this pointer as the sign of a live
        // device, so it is cleared after a failure, whatever the call left in it.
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
    // Two stages and two textures in one pass are the least the renderer works with; below that
    // creation fails although the device itself was made.
    if (caps.MaxTextureBlendStages < 2 || caps.MaxSimultaneousTextures < 2)
    {
        SetLastError(kNiDX9NoMultiTexture);
        return false;
    }

    // Built afresh from the caps and the present parameters. CreateStateCache,
    // CreateBufferGroupsAndLights and IsHardwareSkinned read these flags, so this step must come
    // before them.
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

    // With fewer than four matrices hardware skinning is off by default, but IsHardwareSkinned may
    // still allow it for a shader that brings vertex programs.
    if (GetMaxVertexBlendMatrices() >= 4)
    {
        m_uiRendFlags |= CAPS_HARDWARE_SKINNING;
    }

    // A multisampled device is held to one target at a time, whatever number the caps give.
    m_uiMaxNumRenderTargets =
        m_kPresentParams.MultiSampleType != D3DMULTISAMPLE_NONE ? 1 : caps.NumSimultaneousRTs;
    m_auiShaderVersionDesc = {caps.PixelShaderVersion, D3DPS_VERSION(0, 0),
                              caps.PixelShaderVersion, caps.VertexShaderVersion,
                              D3DVS_VERSION(0, 0),     caps.VertexShaderVersion,
                              D3DVS_VERSION(0, 0),     D3DVS_VERSION(0, 0),
                              D3DVS_VERSION(0, 0),     2};
    ReadModuleTables();
    return true;
}

void NiDX9Renderer::ReadModuleTables()
{
    ms_uiMaxTextureBlendStages = m_kD3DCaps9.MaxTextureBlendStages;
    ms_uiMaxSimultaneousTextures = m_kD3DCaps9.MaxSimultaneousTextures;
    // From pixel shader 2.0 on there are sixteen samplers; older devices are given one for each
    // blend stage. A device with 8 blend stages and pixel shader 1.4 ends up with 8.
    ms_uiMaxSamplers =
        GetPixelShaderVersion() >= D3DPS_VERSION(2, 0) ? 16 : ms_uiMaxTextureBlendStages;
    // Devices that can project textures use three coordinates and divide by the last one; others
    // fall back to a plain lookup with two.
    ms_uiProjectedTextureFlags = (m_kD3DCaps9.TextureCaps & D3DPTEXTURECAPS_PROJECTED)
                                     ? D3DTTFF_COUNT3 | D3DTTFF_PROJECTED
                                     : D3DTTFF_COUNT2;
}

void NiDX9Renderer::InitFormatSlots()
{
    // Runs at creation and again after each successful reset, because the back-buffer format the
    // slots are checked against may have changed. The clip texture is remade from the new slots at
    // the same time and is null when no pixels could be made for it.
    m_kFormatSlots.Init(GetDirect3D(), GetAdapter(), *m_pkDeviceDesc,
                        m_kPresentParams.BackBufferFormat);
    NiPixelDataPtr clipPixels = m_kFormatSlots.CreateClipPixels();
    NiTexture::FormatPreferences prefs;
    prefs.m_eMipMapped = NiTexture::FormatPreferences::MIPMAP_NO;
    m_spClipTexture = clipPixels ? NiSourceTexture::Create(clipPixels, prefs) : nullptr;
}

void NiDX9Renderer::SetInitialCamera()
{
    // Gives view, projection and viewport usable values before the application sets a camera of
    // its own. The camera's axes are the world axes, and the port covers the whole target.
    const NiViewFrustum frustum(-1.0f, 1.0f, 1.0f, -1.0f, 0.1f, 1.0f, false);
    SetCameraData(NiPoint3(0.0f, 0.0f, 0.0f), NiPoint3(1.0f, 0.0f, 0.0f),
                  NiPoint3(0.0f, 1.0f, 0.0f), NiPoint3(0.0f, 0.0f, 1.0f), frustum,
                  NiFloatRect(0.0f, 1.0f, 1.0f, 0.0f));
}

void NiDX9Renderer::CreateDefaultRenderTarget()
{
    NiDX9RenderTarget::SetDeviceLimits(m_uiMaxNumRenderTargets, GetIndependentBitDepths());
    m_spDefaultTarget = NiDX9DefaultRenderTarget::Create(m_pkD3DDevice9, m_kPresentParams);
    if (m_spDefaultTarget)
    {
        // The default target is also listed under its window, so the reset code, which walks the
        // window list, releases and reacquires it with the others.
        m_kWindowTargets[GetDeviceWindow()] = m_spDefaultTarget;
    }
    m_spCurrentTarget = m_spDefaultTarget.Get();
}

bool NiDX9Renderer::SetRenderTarget(NiDX9RenderTarget* target)
{
    // Null stands for the default target. The current target changes after the device has accepted
    // the binding, so a failed call leaves the old one recorded.
    NiDX9RenderTarget* bound = target ? target : m_spDefaultTarget.Get();
    if (!bound || !bound->Bind(m_pkD3DDevice9, 0))
    {
        return false;
    }
    m_spCurrentTarget = bound;
    return true;
}

void NiDX9Renderer::CreateStateCache()
{
    NiDX9StateCache::Options options;
    options.m_b16BitDepth = ms_b16BitZBuffer;
    options.m_bDepthBuffer = m_kPresentParams.EnableAutoDepthStencil != FALSE;
    // Taken from the flags ReadDeviceCaps set, which is why the cache cannot be made before the
    // caps are read.
    options.m_bStencil = (m_uiRendFlags & CAPS_STENCIL) != 0;
    options.m_bMixedVertexProcessing = IsMixedVertexProcessing();
    options.m_bSoftwareVertexProcessing = IsSoftwareVertexProcessing();
    m_spStateCache = new NiDX9StateCache(m_pkD3DDevice9, m_kD3DCaps9, options);
}

void NiDX9Renderer::SetStatics()
{
    m_spStateCache->InitRenderState();
    // These process-wide pointers let passes, programs and shaders reach the renderer without
    // being handed it. ClearStatics undoes them on destruction after checking that they still name
    // this renderer, so anything added here needs its counterpart there.
    NiD3DRenderPass::SetD3DRenderer(this);
    NiD3DProgramLoader::SetRenderer(this);
    if (NiD3DShaderFactory* factory = NiD3DShaderFactory::GetD3DShaderFactory())
    {
        factory->SetRenderer(this);
    }
    NiD3DShaderProgramFactory::Create();
}

void NiDX9Renderer::CreateDefaultShaderAndManagers()
{
    // Initialised with the renderer before it is stored, so a draw that finds a default shader
    // finds one that is ready. SetD3DRenderer reads the state cache from the renderer, so the
    // cache has to exist by now.
    NiD3DDefaultShaderPtr shader = new NiD3DDefaultShader;
    shader->Initialize(this);
    m_spDefaultShader = shader.Get();
    m_pkVBManager =
        std::make_unique<NiDX9VertexBufferManager>(m_pkD3DDevice9, ms_uiMaxTextureBlendStages);
    m_pkIBManager = std::make_unique<NiDX9IndexBufferManager>(m_pkD3DDevice9);
    m_pkTextureBinder = std::make_unique<NiDX9TextureBinder>(this);
}

void NiDX9Renderer::CreateBufferGroupsAndLights()
{
    m_pkBufferGroupManager = std::make_unique<NiDX9BufferGroupManager>(m_pkD3DDevice9);
    m_pkBufferGroupManager->SetHardwareSkinning((m_uiRendFlags & CAPS_HARDWARE_SKINNING) != 0);
    // Two groups for two kinds of use: ordinary geometry shares one, while volatile data, points
    // and lines go to the dynamic one, which ReleaseDeviceObjects purges before a reset.
    // DestroyDeviceObjects clears both plain pointers before it destroys the manager.
    m_pkDefaultBufferGroup =
        m_pkBufferGroupManager->CreateGroup(NiDX9BufferGroupManager::GROUP_SHARED, 0);
    m_pkDynamicBufferGroup =
        m_pkBufferGroupManager->CreateGroup(NiDX9BufferGroupManager::GROUP_DYNAMIC, 0);
    m_spDeviceLights = new NiDX9DeviceLights(m_spStateCache, m_pkD3DDevice9);
}

void NiDX9Renderer::EnableMultiSampleState()
{
    m_spStateCache->SetRenderState(D3DRS_MULTISAMPLEANTIALIAS, TRUE);
}

bool NiDX9Renderer::Recreate()
{
    if (!m_pkD3DDevice9)
    {
        return false;
    }
    // Direct3D refuses a reset while default-pool resources are alive, so the renderer's go first,
    // and then the registered functions are called with true to release theirs. After the reset
    // the renderer restores its own objects before the functions are called with false, so they
    // find the renderer usable again. A false on the way leaves the objects released, and a later
    // call starts over from there.
    ReleaseDeviceObjects();
    if (!m_kResetNotifyFuncs.CallUntilFalse(true))
    {
        return false;
    }
    if (FAILED(m_pkD3DDevice9->Reset(&m_kPresentParams)))
    {
        return false;
    }
    // Counts successful resets; a failed one has returned before this.
    ++m_uiResetCounter;
    InitFormatSlots();
    RestoreDeviceObjects();
    return m_kResetNotifyFuncs.CallUntilFalse(false);
}

void NiDX9Renderer::ReleaseDeviceObjects()
{
    m_spDeviceLights->RemoveAllLights();
    if (m_pkIBManager)
    {
        m_pkIBManager->ReleaseAll();
    }
    if (m_pkVBManager)
    {
        m_pkVBManager->ReleaseAll();
    }
    // Slots above 0 are emptied outright, since a device can run without them. A device needs a
    // primary target, so slot 0 is dealt with separately, through the rendered textures and
    // ForgetPrimaryBinding below.
    for (uint32_t index = 1; index < NiDX9RenderTarget::MAX_BOUND_TARGETS; ++index)
    {
        NiDX9RenderTarget::Unbind(m_pkD3DDevice9, index);
    }
    // Before the primary binding is forgotten: a rendered texture that is
    // the current target gives way to the back buffer.
    for (NiDX9RenderedTextureData* data : m_kRenderedTextures)
    {
        data->ReleaseDeviceObjects();
    }
    // A reset needs every reference to the back buffer given up.
    NiDX9RenderTarget::ForgetPrimaryBinding();
    for (const auto& [window, target] : m_kWindowTargets)
    {
        target->ReleaseForReset();
    }
    for (NiD3DShaderInterface* shader : m_kShaders)
    {
        shader->HandleLostDevice();
    }
    if (m_pkDynamicBufferGroup)
    {
        m_pkDynamicBufferGroup->Purge();
    }
}

void NiDX9Renderer::RestoreDeviceObjects()
{
    // The window targets come first: the default target must be back before it can be the current
    // one, and rendered textures and shaders follow once that is in place. The state cache and the
    // lights come last, because a reset returns the device's states to their defaults, which no
    // longer match what was set before it.
    for (const auto& [window, target] : m_kWindowTargets)
    {
        target->Reacquire(m_pkD3DDevice9);
    }
    if (m_spDefaultTarget)
    {
        // The target's copy is refreshed because ResetMode, or the reset itself, may have changed
        // the parameters.
        m_spDefaultTarget->GetPresentParameters() = m_kPresentParams;
    }
    m_spCurrentTarget = m_spDefaultTarget.Get();
    for (NiDX9RenderedTextureData* data : m_kRenderedTextures)
    {
        data->RecreateDeviceObjects();
    }
    for (NiD3DShaderInterface* shader : m_kShaders)
    {
        shader->HandleResetDevice();
    }
    m_spStateCache->InitRenderState();
    m_spDeviceLights->ResetState();
}

NiDX9Renderer::ResetResult
NiDX9Renderer::ResetMode(uint32_t width, uint32_t height, uint32_t useFlags, HWND deviceWindow,
                         uint32_t frameBufferFormat, D3DFORMAT depthStencilFormat,
                         uint32_t presentationInterval, uint32_t swapEffect,
                         uint32_t frameBufferMode, uint32_t backBufferCount, uint32_t refreshRate)
{
    // There are three outcomes. New parameters that build and reset give RESET_CHANGED. If that
    // reset fails, the old parameters are put back and a second reset is tried: success gives
    // RESET_RESTORED, failure RESET_FAILED. Parameters that cannot be built are turned down before
    // the device is touched, so drawing can go on as before.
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
        // Build writes into the live parameters and may have changed some of them before giving
        // up.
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
    // A device that is ready to be reset is reset on the spot, and the answer is whether that
    // worked. One that is still lost answers false; the caller skips its work and asks again the
    // next time. After a failed reset the next check tries once more if the device still reports
    // that it needs one.
    const HRESULT level = m_pkD3DDevice9->TestCooperativeLevel();
    if (level == D3DERR_DEVICENOTRESET)
    {
        const bool reset = Recreate();
        m_bDeviceLost = !reset;
        return reset;
    }
    if (level == D3DERR_DEVICELOST)
    {
        // Tells the registered functions once for a loss, not on every frame the device stays
        // away. A successful reset above clears the mark, so the next loss is reported again.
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
    if (m_spStateCache)
    {
        // The cache is told while the shader still exists, so that it does not keep a pointer to
        // one that is gone. The cache can be missing while the renderer is being taken down, and
        // the reference is given up all the same.
        m_spStateCache->ClearVertexShader(shader);
    }
    if (shader)
    {
        shader->Release();
    }
}

void NiDX9Renderer::ReleasePixelShader(IDirect3DPixelShader9* shader)
{
    // Cache first and reference second, as in ReleaseVertexShader.
    if (m_spStateCache)
    {
        m_spStateCache->ClearPixelShader(shader);
    }
    if (shader)
    {
        shader->Release();
    }
}

// Out of line, where the owned managers' types are complete.
NiDX9Renderer::NiDX9Renderer() = default;

// The order matters throughout. The device's own references to textures, streams and indices go
// first, so that later releases can really free them. Shaders and statics follow while the state
// cache is still there, then the texture data, and then the managers. The renderer gives up its
// device after those, since they were made from it.
NiDX9Renderer::~NiDX9Renderer()
{
    if (m_pkD3DDevice9)
    {
        for (uint32_t stage = 0; stage < ms_uiMaxTextureBlendStages; ++stage)
        {
            m_pkD3DDevice9->SetTexture(stage, nullptr);
        }
        for (uint32_t stream = 0; stream < GetMaxStreams(); ++stream)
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
    // Batch and precache entries hold shaders and geometry, so they are dropped while the shaders
    // are still registered; nothing is left that could draw with a detached one.
    ClearDrawingState();
    UnregisterAllShaders();
}

void NiDX9Renderer::ClearStatics()
{
    // Only what this renderer set: a renderer that never made a device (or
    // another renderer's statics) is left alone.
    NiD3DShaderFactory* factory = NiD3DShaderFactory::GetD3DShaderFactory();
    if (factory && factory->GetRenderer() == this)
    {
        factory->ClearShaderCache();
        factory->SetRenderer(nullptr);
    }
    if (NiD3DProgramLoader::GetRenderer() == this)
    {
        NiD3DProgramLoader::SetRenderer(nullptr);
    }
    if (NiD3DRenderPass::GetD3DRenderer() == this)
    {
        NiD3DRenderPass::SetD3DRenderer(nullptr);
        NiD3DShaderProgramFactory::Destroy();
    }
}

void NiDX9Renderer::DestroyTextureData()
{
    // Rendered-texture data leaves the renderer's set as it goes.
    NiTextureRenderer::PurgeAllTextureData();
    // Blit sources are kept in a list of their own, so they are walked and cleared separately from
    // the textures.
    for (NiBltSource* source = NiBltSource::GetListHead(); source; source = source->GetListNext())
    {
        source->SetRendererData(nullptr);
    }
}

void NiDX9Renderer::DestroyDeviceObjects()
{
    m_spDefaultShader = nullptr;
    m_spCurrentTarget = nullptr;
    m_spDefaultTarget = nullptr;
    m_kWindowTargets.clear();
    NiDX9RenderTarget::ForgetBindings();
    // The screen shape's buffers come from the buffer groups, so they are given back while the
    // group manager is alive; once it is destroyed below, PurgeGeometryData could no longer detach
    // them.
    if (m_spScreenShape)
    {
        PurgeGeometryData(m_spScreenShape->GetModelData());
    }
    m_spScreenShape = nullptr;
    m_spScreenTexturing = nullptr;
    m_spScreenTextureState = nullptr;
    m_pkVBManager.reset();
    m_pkIBManager.reset();
    m_pkDefaultBufferGroup = nullptr;
    m_pkDynamicBufferGroup = nullptr;
    m_pkBufferGroupManager.reset();
    m_spStateCache = nullptr;
    m_pkTextureBinder.reset();
    m_spDeviceLights = nullptr;
}

bool NiDX9Renderer::BeginFrame()
{
    if (!CheckDevice())
    {
        return false;
    }
    // Queued geometry is packed before the scene opens, so the draws of this frame find it in
    // place.
    FlushPrecache();
    m_spDeviceLights->DisableAllLights();
    // The default shader is held as a general shader interface and may be of another class, so its
    // class is checked before the unchecked cast.
    if (m_spDefaultShader &&
        m_spDefaultShader->GetClassRecord()->DerivesFrom(NiD3DDefaultShader::ms_kClassRecord))
    {
        static_cast<NiD3DDefaultShader&>(*m_spDefaultShader).BeginFrame();
    }
    if (SUCCEEDED(m_pkD3DDevice9->BeginScene()))
    {
        m_bFrameOpen = true;
    }
    return m_bFrameOpen;
}

bool NiDX9Renderer::EndFrame()
{
    // Keeps EndScene paired with a BeginScene that succeeded.
    if (!m_bFrameOpen)
    {
        return false;
    }
    m_pkD3DDevice9->EndScene();
    m_bFrameOpen = false;
    return true;
}

bool NiDX9Renderer::DisplayFrame()
{
    if (!CheckDevice() || !m_spCurrentTarget)
    {
        return false;
    }
    const bool presented = m_spCurrentTarget->Present();
    // The frame number advances even when presenting fails. CalculateBoneMatrices passes it on
    // with its work, so results for one frame can be told from those for the next.
    m_pkVBManager->IncrementFrameID();
    return presented;
}

bool NiDX9Renderer::ClearBuffer(const NiFloatRect* rect, uint32_t mask)
{
    if (!CheckDevice() || !m_spCurrentTarget)
    {
        return false;
    }
    const uint32_t width = m_spCurrentTarget->GetWidth();
    const uint32_t height = m_spCurrentTarget->GetHeight();
    D3DRECT area = {0, 0, static_cast<LONG>(width), static_cast<LONG>(height)};
    if (rect)
    {
        // The rectangle is given as fractions with y running upwards, while Direct3D counts pixels
        // downwards, hence the 1 minus. On an 800 by 600 target, left 0.25, right 0.75, top 1 and
        // bottom 0.5 become x 200 to 600 and y 0 to 300.
        area = {static_cast<LONG>(width * rect->m_fLeft),
                static_cast<LONG>(height * (1.0f - rect->m_fTop)),
                static_cast<LONG>(width * rect->m_fRight),
                static_cast<LONG>(height * (1.0f - rect->m_fBottom))};
    }
    // Direct3D confines a clear to the viewport, so that is widened to the whole target first;
    // otherwise the port of the last camera would cut the area. The wide viewport stays until
    // SetCameraData sets another.
    m_kViewport = {0, 0, width, height, 0.0f, 1.0f};
    m_pkD3DDevice9->SetViewport(&m_kViewport);

    // Direct3D fails the whole call, colour included, when asked to clear a depth or stencil
    // buffer that is not there. Those bits are dropped instead, and a request with nothing left
    // counts as done.
    const bool depthSurface = m_spCurrentTarget->GetDepthStencilSurface() != nullptr;
    DWORD flags = 0;
    if (mask & CLEAR_BACKBUFFER)
    {
        flags |= D3DCLEAR_TARGET;
    }
    if ((mask & CLEAR_ZBUFFER) && depthSurface)
    {
        flags |= D3DCLEAR_ZBUFFER;
    }
    if ((mask & CLEAR_STENCIL) && depthSurface && (m_uiRendFlags & CAPS_STENCIL))
    {
        flags |= D3DCLEAR_STENCIL;
    }
    if (flags == 0)
    {
        return true;
    }
    return SUCCEEDED(
        m_pkD3DDevice9->Clear(1, &area, flags, m_uiBackground, m_fDepthClear, m_uiStencilClear));
}

bool NiDX9Renderer::SetCameraData(const NiPoint3& worldPosition, const NiPoint3& worldDirection,
                                  const NiPoint3& worldUp, const NiPoint3& worldRight,
                                  const NiViewFrustum& frustum, const NiFloatRect& port)
{
    return SetCameraData(worldPosition, worldDirection, worldUp, worldRight, frustum, port,
                         nullptr);
}

bool NiDX9Renderer::SetCameraData(const NiPoint3& worldPosition, const NiPoint3& worldDirection,
                                  const NiPoint3& worldUp, const NiPoint3& worldRight,
                                  const NiViewFrustum& frustum, const NiFloatRect& port,
                                  const NiPlaneEq* clipPlane)
{
    if (!CheckDevice() || !m_spCurrentTarget)
    {
        return false;
    }
    // The matrices are kept in members as well as set on the device, because DrawScreenShape puts
    // view and projection back from them after drawing with its own.
    m_kView = NiDX9CameraMatrices::View(worldPosition, worldDirection, worldUp, worldRight);
    m_kInverseView =
        NiDX9CameraMatrices::InverseView(worldPosition, worldDirection, worldUp, worldRight);
    m_pkD3DDevice9->SetTransform(D3DTS_VIEW, &m_kView);
    // Until a model transform is set, the model's axes are taken to be the camera's.
    m_kCameraRight = m_kModelRight = worldRight;
    m_kCameraUp = m_kModelUp = worldUp;

    m_fNearPlane = frustum.m_fNear;
    m_kProjection = NiDX9CameraMatrices::Projection(frustum, GetFlipHorizontal());
    // The clip plane is worked into a perspective projection; an orthographic one is left as it
    // is.
    if (clipPlane && !frustum.m_bOrtho)
    {
        NiDX9CameraMatrices::ApplyClipPlane(*clipPlane, m_kView, m_kProjection);
    }
    m_pkD3DDevice9->SetTransform(D3DTS_PROJECTION, &m_kProjection);

    const float width = static_cast<float>(m_spCurrentTarget->GetWidth());
    const float height = static_cast<float>(m_spCurrentTarget->GetHeight());
    // The port's y runs upwards, as in ClearBuffer. Left 0, right 0.5, top 1 and bottom 0.5 on an
    // 800 by 600 target give x 0, y 0, width 400 and height 300.
    m_kViewport = {static_cast<DWORD>(width * port.m_fLeft),
                   static_cast<DWORD>(height * (1.0f - port.m_fTop)),
                   static_cast<DWORD>(width * (port.m_fRight - port.m_fLeft)),
                   static_cast<DWORD>(height * (port.m_fTop - port.m_fBottom)),
                   0.0f,
                   1.0f};
    m_pkD3DDevice9->SetViewport(&m_kViewport);
    return m_spStateCache->SetCameraNearAndFar(frustum.m_fNear, frustum.m_fFar);
}

void NiDX9Renderer::SetModelTransform(const NiXform& transform, bool setDevice)
{
    m_kWorld = NiD3DPredefinedMatrices::World(transform);
    const NiRotMatrix& rotation = transform.m_Rotate;
    // Setting the device's world matrix is optional, but the state cache and the camera axes are
    // brought up to date either way.
    if (setDevice)
    {
        m_pkD3DDevice9->SetTransform(D3DTS_WORLD, &m_kWorld);
    }
    m_spStateCache->SetModelTransform(transform);
    // For a rotation the transpose is the inverse, so this turns the camera's right and up from
    // world space into the model's. PackPointQuads builds its quads from these axes, and they face
    // the camera once the world matrix has turned them back. Scale is left out here and divided
    // away there.
    const NiRotMatrix toModel = rotation.Transpose();
    m_kModelRight = toModel * m_kCameraRight;
    m_kModelUp = toModel * m_kCameraUp;
}

bool NiDX9Renderer::SetRenderTargetTexture(NiRenderedTexture* texture)
{
    // Targets do not change while a scene is open; the caller has to end the frame first.
    if (m_bFrameOpen)
    {
        return false;
    }
    // A leftover target in a higher slot would stay bound next to the new one, so those slots are
    // emptied first. This has happened even when the texture then turns out to have no target and
    // the call fails.
    for (uint32_t index = 1; index < NiDX9RenderTarget::MAX_BOUND_TARGETS; ++index)
    {
        NiDX9RenderTarget::Unbind(m_pkD3DDevice9, index);
    }
    NiDX9RenderTarget* target = nullptr;
    // A texture without renderer data cannot be drawn into.
    if (texture && !(target = GetTextureTarget(texture)))
    {
        return false;
    }
    return SetRenderTarget(target);
}

bool NiDX9Renderer::SetRenderTargetAt(uint32_t index, NiRenderedTexture* texture)
{
    if (m_bFrameOpen)
    {
        return false;
    }
    // Slot 0 goes through SetRenderTargetTexture and so empties the higher slots too; several
    // targets must therefore be set starting from 0. In a higher slot null just unbinds.
    if (index == 0)
    {
        return SetRenderTargetTexture(texture);
    }
    if (texture)
    {
        NiDX9RenderTarget* target = GetTextureTarget(texture);
        return target && target->Bind(m_pkD3DDevice9, index);
    }
    NiDX9RenderTarget::Unbind(m_pkD3DDevice9, index);
    return true;
}

NiPixelDataPtr NiDX9Renderer::TakeScreenshot(const RECT* rect)
{
    if (!m_spDefaultTarget || !m_spDefaultTarget->GetColorSurface())
    {
        return nullptr;
    }
    const LONG width = static_cast<LONG>(m_spDefaultTarget->GetWidth());
    const LONG height = static_cast<LONG>(m_spDefaultTarget->GetHeight());
    // Right and bottom are inclusive here, unlike in the usual RECT, so the whole picture ends at
    // width minus 1. A rectangle from 10 to 19 is 19 + 1 - 10 = 10 pixels wide, and one that
    // reaches past the edge is cut to the target.
    const RECT whole = {0, 0, width - 1, height - 1};
    const RECT& area = rect ? *rect : whole;
    // The upper left corner must lie inside the target and the rectangle must not be reversed. A
    // single pixel, with right equal to left and bottom equal to top, is allowed.
    if (area.left < 0 || area.top < 0 || area.left >= width || area.top >= height ||
        area.right < area.left || area.bottom < area.top)
    {
        return nullptr;
    }
    // Four-character-code formats report 0 bits and are refused, as their rows cannot be measured
    // in bytes per pixel.
    const uint32_t bytesPerPixel = GetBitsPerPixel(m_spDefaultTarget->GetFormat()) / 8;
    if (bytesPerPixel == 0)
    {
        return nullptr;
    }
    const uint32_t outWidth = static_cast<uint32_t>(std::min(width, area.right + 1) - area.left);
    const uint32_t outHeight = static_cast<uint32_t>(std::min(height, area.bottom + 1) - area.top);

    IDirect3DSurface9* surface = m_spDefaultTarget->GetColorSurface();
    D3DLOCKED_RECT locked;
    // Direct3D locks a back buffer only if it was created lockable; when it refuses, there is no
    // picture.
    if (FAILED(surface->LockRect(&locked, nullptr, D3DLOCK_READONLY)))
    {
        return nullptr;
    }
    NiPixelDataPtr pixels =
        new NiPixelData(outWidth, outHeight, m_spDefaultTarget->GetPixelLayout(), 1);
    const auto* source = static_cast<const uint8_t*>(locked.pBits);
    for (uint32_t row = 0; row < outHeight; ++row)
    {
        // Rows are stepped by the pitch, which may be larger than the width in bytes, so the
        // picture cannot be copied in one block. With top 10, left 5 and 4 bytes a pixel, the
        // first row starts 10 pitches and 20 bytes in.
        const uint8_t* from =
            source + size_t(area.top + row) * locked.Pitch + size_t(area.left) * bytesPerPixel;
        std::memcpy(pixels->GetPixelAddress(0, row), from, size_t{outWidth} * bytesPerPixel);
    }
    surface->UnlockRect();
    return pixels;
}

const char* NiDX9Renderer::GetDriverInfo()
{
    // The answer points into the renderer and is rewritten by the next call. It is empty when
    // there is no Direct3D object or the adapter cannot be identified.
    m_acDriverInfo[0] = '\0';
    D3DADAPTER_IDENTIFIER9 identifier;
    IDirect3D9* direct3D = GetDirect3D();
    if (!direct3D || FAILED(direct3D->GetAdapterIdentifier(GetAdapter(), 0, &identifier)))
    {
        return m_acDriverInfo;
    }
    const D3DDEVTYPE deviceType = GetDeviceType();
    const char* type = deviceType == D3DDEVTYPE_HAL   ? "HAL"
                       : deviceType == D3DDEVTYPE_REF ? "REF"
                       : deviceType == D3DDEVTYPE_SW  ? "SW"
                                                      : "???";
    // Built from the flags in use, which after a fallback may differ from those asked for. A pure
    // hardware device gives PURE HWVP, so the full text ends in (HAL-PURE HWVP).
    std::string behaviour = (m_uiBehaviorFlags & D3DCREATE_PUREDEVICE) ? "PURE" : "";
    if (m_uiBehaviorFlags & D3DCREATE_MULTITHREADED)
    {
        behaviour += " MT";
    }
    if (m_uiBehaviorFlags & D3DCREATE_HARDWARE_VERTEXPROCESSING)
    {
        behaviour += " HWVP";
    }
    else if (m_uiBehaviorFlags & D3DCREATE_MIXED_VERTEXPROCESSING)
    {
        behaviour += " MIXVP";
    }
    else if (m_uiBehaviorFlags & D3DCREATE_SOFTWARE_VERTEXPROCESSING)
    {
        behaviour += " SWVP";
    }
    // The description alone may fill the buffer: the text is cut, never overrun.
    const std::string description(identifier.Description,
                                  strnlen(identifier.Description, sizeof(identifier.Description)));
    std::snprintf(m_acDriverInfo, sizeof(m_acDriverInfo), "%s (%s-%s)", description.c_str(), type,
                  behaviour.c_str());
    return m_acDriverInfo;
}

bool NiDX9Renderer::GetFlipHorizontal() const
{
    return m_spStateCache && m_spStateCache->GetLeftRightSwap();
}

bool NiDX9Renderer::SetFlipHorizontal(bool flip)
{
    m_spStateCache->SetLeftRightSwap(flip);
    return true;
}

bool NiDX9Renderer::SetUseWBuffer(bool use)
{
    m_spStateCache->SetUseWBuffer(use);
    // The wish is passed on in either case; the answer is false when a W-buffer is wanted and the
    // device has none.
    return !use || (m_uiRendFlags & CAPS_WBUFFER);
}

void NiDX9Renderer::SetBackgroundColor(const NiColorA& color)
{
    // Cuts to a byte rather than rounding, so 0.5 becomes 127, and expects values from 0 to 1. Red
    // 1, green 0.5, blue 0 and alpha 1 pack to 0xFFFF7F00, with alpha in the highest byte as
    // Direct3D's colours have it.
    const auto channel = [](float value) { return static_cast<uint32_t>(value * 255.0f) & 0xFF; };
    m_uiBackground =
        channel(color.a) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

void NiDX9Renderer::SetBackgroundColor(const NiColor& color)
{
    SetBackgroundColor(NiColorA(color.r, color.g, color.b, 1.0f));
}

void NiDX9Renderer::GetBackgroundColor(NiColorA& color) const
{
    // Undoes the packing up to the fraction lost there: a channel set to 0.5 was stored as 127 and
    // reads back as about 0.498.
    constexpr float scale = 1.0f / 255.0f;
    color.a = float((m_uiBackground >> 24) & 0xFF) * scale;
    color.r = float((m_uiBackground >> 16) & 0xFF) * scale;
    color.g = float((m_uiBackground >> 8) & 0xFF) * scale;
    color.b = float(m_uiBackground & 0xFF) * scale;
}

float NiDX9Renderer::GetMaxFogValue() const
{
    return m_spStateCache->GetMaxFogValue();
}

void NiDX9Renderer::SetMaxFogValue(float value)
{
    m_spStateCache->SetMaxFogValue(value);
}

bool NiDX9Renderer::SetMipmapSkipLevel(uint32_t levels)
{
    // Just the number is stored, for the whole class; texture data that already exists is not
    // remade here.
    ms_uiMipmapSkipLevel = levels;
    return true;
}

void NiDX9Renderer::PurgeMaterialData(NiProperty* material)
{
    // The cast below is unchecked and other kinds of property may be passed, so the type is tested
    // first. The cache may already be gone when a material outlives the renderer's device objects.
    if (m_spStateCache && material && material->Type() == NiProperty::MATERIAL)
    {
        m_spStateCache->PurgeMaterial(static_cast<NiMaterialProperty*>(material));
    }
}
void NiDX9Renderer::PurgeEffectData(NiDynamicEffect* effect)
{
    // Effects call this from their destructor: no virtual calls here.
    if (m_spDeviceLights)
    {
        m_spDeviceLights->RemoveLight(effect);
    }
}
void NiDX9Renderer::PurgeScreenTextureData(NiObject*) {}
void NiDX9Renderer::PurgeScreenPolygonData(NiObject*) {}
void NiDX9Renderer::PurgeAllTextureData()
{
    NiTextureRenderer::PurgeAllTextureData();
}

NiDX9RenderTarget* NiDX9Renderer::GetTextureTarget(NiRenderedTexture* texture)
{
    // Other kinds of texture carry renderer data too, so the data itself is asked whether it can
    // be drawn into. Null covers a texture without data, one of another kind, and a rendered one
    // whose device objects are released.
    auto* data = static_cast<NiDX9TextureData*>(texture->GetRendererData());
    NiDX9RenderedTextureData* rendered = data ? data->GetAsRenderedTexture() : nullptr;
    return rendered ? rendered->GetRenderTarget() : nullptr;
}

// Gives an object its renderer data once. The check is made under the lock, so two threads asking
// for the same object do not both create it, and success is read back from the object because
// Create stores the data there. Data that already exists counts as success; a null object or a
// renderer without a device fails at once.
template <typename Data, typename Object> bool NiDX9Renderer::PrepareRendererData(Object* object)
{
    if (!object || !m_pkD3DDevice9)
    {
        return false;
    }
    NiEngineLockGuard guard(m_kRendererLock);
    if (!object->GetRendererData())
    {
        Data::Create(object, this);
    }
    return object->GetRendererData() != nullptr;
}

bool NiDX9Renderer::CreateSourceTextureData(NiSourceTexture* texture)
{
    return PrepareRendererData<NiDX9SourceTextureData>(texture);
}

bool NiDX9Renderer::CreateSourceCubeMapData(NiSourceCubeMap* cubeMap)
{
    // The second template argument passes the cube map as its base class, so it takes the same
    // creation path as an ordinary source texture.
    return PrepareRendererData<NiDX9SourceTextureData, NiSourceTexture>(cubeMap);
}

// Works like PrepareRendererData, but also enters new data in the renderer's set, which
// ReleaseDeviceObjects and RestoreDeviceObjects walk around a reset. The set holds plain pointers,
// and ForgetRenderedTexture takes an entry out again.
template <typename Data, typename Texture>
bool NiDX9Renderer::PrepareRenderTargetData(Texture* texture)
{
    if (!texture || !m_pkD3DDevice9)
    {
        return false;
    }
    NiEngineLockGuard guard(m_kRendererLock);
    if (texture->GetRendererData())
    {
        return true;
    }
    Data* data = Data::Create(texture, this);
    if (!data)
    {
        return false;
    }
    m_kRenderedTextures.insert(data);
    return true;
}

bool NiDX9Renderer::CreateRenderedTextureData(NiRenderedTexture* texture)
{
    return PrepareRenderTargetData<NiDX9RenderedTextureData>(texture);
}

bool NiDX9Renderer::CreateRenderedCubeMapData(NiRenderedCubeMap* cubeMap)
{
    return PrepareRenderTargetData<NiDX9RenderedCubeMapData>(cubeMap);
}

bool NiDX9Renderer::CreateBltSourceData(NiBltSource* source)
{
    return PrepareRendererData<NiDX9BltSourceData>(source);
}

bool NiDX9Renderer::PrecacheTexture(NiTexture* texture)
{
    return m_pkTextureBinder && m_pkTextureBinder->PrecacheTexture(texture);
}

bool NiDX9Renderer::PurgeTexture(NiTexture* texture)
{
    if (texture)
    {
        // The texture owns its data, so setting null destroys it, while the texture itself stays
        // and can be given data again. A null texture counts as purged.
        texture->SetRendererData(nullptr);
    }
    return true;
}

NiDX9Direct3DTexturePtr NiDX9Renderer::WrapDeviceTexture(IDirect3DBaseTexture9* d3dTexture)
{
    if (!d3dTexture)
    {
        return nullptr;
    }
    // If the data cannot be made, the smart pointer lets go of the new wrapper on return, so the
    // caller gets either a usable texture or null.
    NiDX9Direct3DTexturePtr texture = NiDX9Direct3DTexture::Create(this);
    if (!NiDX9Direct3DTextureData::Create(texture, this, d3dTexture))
    {
        return nullptr;
    }
    return texture;
}

bool NiDX9Renderer::RewrapDeviceTexture(NiTexture* texture, IDirect3DBaseTexture9* d3dTexture)
{
    // Meant for wrappers such as WrapDeviceTexture makes; other kinds of texture fail the cast and
    // are left untouched.
    auto* wrapper = NiDynamicCast<NiDX9Direct3DTexture>(texture);
    return wrapper && d3dTexture && NiDX9Direct3DTextureData::Create(wrapper, this, d3dTexture);
}

bool NiDX9Renderer::CopyTextureToTarget(NiTexture* texture, const RECT* sourceRect, int32_t x,
                                        int32_t y)
{
    if (!texture || !m_spCurrentTarget || !m_spCurrentTarget->GetColorSurface())
    {
        return false;
    }
    // A source texture may not have been used yet, so its data is made on demand. Whether that
    // worked shows in the null check below.
    if (auto* source = NiDynamicCast<NiSourceTexture>(texture))
    {
        PrepareRendererData<NiDX9SourceTextureData>(source);
    }
    auto* data = static_cast<NiDX9TextureData*>(texture->GetRendererData());
    IDirect3DBaseTexture9* base = data ? data->GetD3DTexture() : nullptr;
    // Cube and volume textures are other interfaces, so they are turned away before the cast to a
    // plain texture.
    if (!base || base->GetType() != D3DRTYPE_TEXTURE)
    {
        return false;
    }
    IDirect3DSurface9* surface = nullptr;
    if (FAILED(static_cast<IDirect3DTexture9*>(base)->GetSurfaceLevel(0, &surface)))
    {
        return false;
    }
    // The Direct3D texture may be smaller than the engine texture when top
    // mipmap levels are skipped: cut to what it holds.
    D3DSURFACE_DESC desc;
    bool copied = false;
    if (SUCCEEDED(surface->GetDesc(&desc)) && x >= 0 && y >= 0)
    {
        // The copy is cut to what is left of the target to the right of and below the position. A
        // texture 256 pixels wide placed at x 700 on a target of 800 is cut to 100 columns. An
        // area with nothing left skips the device call and reports false.
        const LONG targetWidth = LONG(m_spCurrentTarget->GetWidth()) - x;
        const LONG targetHeight = LONG(m_spCurrentTarget->GetHeight()) - y;
        RECT area = sourceRect ? *sourceRect : RECT{0, 0, LONG(desc.Width), LONG(desc.Height)};
        area.left = std::max(area.left, LONG{0});
        area.top = std::max(area.top, LONG{0});
        area.right = std::min({area.right, LONG(desc.Width), area.left + targetWidth});
        area.bottom = std::min({area.bottom, LONG(desc.Height), area.top + targetHeight});
        const POINT at = {x, y};
        copied = area.right > area.left && area.bottom > area.top &&
                 SUCCEEDED(m_pkD3DDevice9->UpdateSurface(
                     surface, &area, m_spCurrentTarget->GetColorSurface(), &at));
    }
    // GetSurfaceLevel added a reference, given back here whether or not the copy worked.
    surface->Release();
    return copied;
}

void NiDX9Renderer::DropRenderTarget(NiDX9RenderTarget* target)
{
    // Slots are compared by surface, as that is what a binding remembers. If the default target
    // cannot be bound in place of the dropped one, it is still recorded as current, so that the
    // renderer does not go on naming a target that was dropped.
    for (uint32_t index = 1; index < NiDX9RenderTarget::MAX_BOUND_TARGETS; ++index)
    {
        if (NiDX9RenderTarget::GetBoundSurface(index) == target->GetColorSurface())
        {
            NiDX9RenderTarget::Unbind(m_pkD3DDevice9, index);
        }
    }
    if (m_spCurrentTarget == target && !SetRenderTarget(nullptr))
    {
        m_spCurrentTarget = m_spDefaultTarget.Get();
    }
}

void NiDX9Renderer::ForgetRenderedTexture(NiDX9RenderedTextureData* data)
{
    // Takes the same lock as PrepareRenderTargetData, since both change the set.
    NiEngineLockGuard guard(m_kRendererLock);
    m_kRenderedTextures.erase(data);
}

void NiDX9Renderer::DrawTriShape(NiTriShape* shape)
{
    RenderShape(shape);
}

void NiDX9Renderer::DrawTriStrips(NiTriStrips* strips)
{
    RenderShape(strips);
}

void NiDX9Renderer::DrawLines(NiLines* lines)
{
    RenderPointsOrLines(lines);
}

void NiDX9Renderer::DrawParticles(NiParticles* particles)
{
    RenderPointsOrLines(particles);
}

void NiDX9Renderer::RenderPointsOrLines(NiGeometry* geometry)
{
    // Points and lines are drawn with the default shader whatever shader the geometry carries.
    // Their buffers come from the dynamic group, because PackPointQuads and PackLines rebuild the
    // contents for each draw.
    NiGeometryData* data = geometry ? geometry->GetModelData() : nullptr;
    if (!m_bFrameOpen || !data || data->GetActiveVertexCount() == 0 || !m_spDefaultShader)
    {
        return;
    }
    if (!data->GetRendererData())
    {
        m_pkBufferGroupManager->AttachPointsOrLines(data, m_pkDynamicBufferGroup);
    }
    auto* buffers = static_cast<NiDX9GeometryBufferData*>(data->GetRendererData());
    if (!buffers)
    {
        return;
    }
    // Quads face the camera in the model's space.
    SetModelTransform(geometry->GetWorldTransform());
    m_kShapeNodes.clear();
    // One node is enough, as neither kind is split into partitions.
    m_kShapeNodes.push_back({geometry, nullptr, buffers});
    NiPropertySet* properties = m_spCurrProp ? m_spCurrProp.Get() : geometry->GetPropertyState();
    NiEffectStateSet* effects =
        m_spCurrEffects ? m_spCurrEffects.Get() : geometry->GetEffectState();
    RunDrawLoop(*m_spDefaultShader, m_kShapeNodes, properties, effects);
    m_kShapeNodes.clear();
}

uint8_t* NiDX9Renderer::LockFreshStream(NiDX9GeometryBufferData& buffers, uint32_t fvf,
                                        uint32_t stride, uint32_t vertices)
{
    if (buffers.GetStreamCount() == 0)
    {
        buffers.ResizeStreams(1);
    }
    // Format, stride and count are entered before the space is taken, because ReallocateStream
    // gets just the buffer data to work out the size from. Null means that the space or the lock
    // could not be had. Otherwise the caller has stride times vertices bytes to write and must
    // unlock the stream's buffer afterwards.
    buffers.SetFVF(fvf);
    buffers.SetStride(0, stride);
    buffers.SetVertexCount(vertices);
    if (!m_pkVBManager->ReallocateStream(0, buffers))
    {
        return nullptr;
    }
    NiDX9GeometryBufferData::VertexBufferRecord* record = buffers.GetStreamBuffer(0);
    return static_cast<uint8_t*>(m_pkVBManager->Lock(record->GetVertexBuffer(), record->m_uiOffset,
                                                     stride * vertices, record->m_uiLockFlags));
}

bool NiDX9Renderer::PackPointQuads(const NiGeometry& geometry, const NiParticlesData& data,
                                   NiDX9GeometryBufferData& buffers)
{
    // Held to the active points, the vertices present and the number the index manager supports,
    // so neither the vertex array nor the quad list is overrun.
    const uint32_t points =
        std::min<uint32_t>(std::min(data.GetActiveVertexCount(), data.GetVertexCount()),
                           NiDX9IndexBufferManager::MAX_POINTS);
    IDirect3DIndexBuffer9* quads = m_pkIBManager->ResizeTempPointConnectivity(
        points, false, D3DUSAGE_WRITEONLY, D3DPOOL_MANAGED);
    uint8_t* out =
        quads ? LockFreshStream(buffers, kNiDX9PointFVF, kNiDX9PointStride, 4 * points) : nullptr;
    if (!out)
    {
        return false;
    }
    const NiPoint3& right = m_kModelRight;
    const NiPoint3& up = m_kModelUp;
    const NiPoint3 normal = right.Cross(up);
    // The world matrix will scale the quad again, so its size is divided by the scale first.
    // Radius 2 and size 3 on a model of scale 2 give k = 3, which comes out as 6 units from centre
    // to edge in the world. A scale of 0 is replaced by 1 to avoid the division.
    const float modelScale = geometry.GetWorldScale() != 0.0f ? geometry.GetWorldScale() : 1.0f;
    const float corners[4][4] = {// up, right, u, v
                                 {-1.0f, -1.0f, 0.0f, 1.0f},
                                 {-1.0f, 1.0f, 1.0f, 1.0f},
                                 {1.0f, 1.0f, 1.0f, 0.0f},
                                 {1.0f, -1.0f, 0.0f, 0.0f}};
    // The four corners of a point share its normal and colour and differ in position and texture
    // coordinates. Missing radii and sizes count as 1, missing colours as opaque white.
    for (uint32_t point = 0; point < points; ++point)
    {
        const float radius = data.GetRadii() ? data.GetRadii()[point] : 1.0f;
        const float size = data.GetSizes() ? data.GetSizes()[point] : 1.0f;
        const float k = radius * size / modelScale;
        const NiPoint3& centre = data.GetVertices()[point];
        const uint32_t colour = data.GetColors()
                                    ? NiDX9VertexBufferManager::PackColor(data.GetColors()[point])
                                    : 0xFFFFFFFF;
        for (const auto& corner : corners)
        {
            const NiPoint3 position = centre + (up * corner[0] + right * corner[1]) * k;
            const float floats[6] = {position.x, position.y, position.z,
                                     normal.x,   normal.y,   normal.z};
            // Offsets follow the vertex format: 24 bytes of position and normal, 4 of colour, then
            // the texture pair at 28. Copying by bytes avoids any demand on the alignment of the
            // locked memory.
            std::memcpy(out, floats, sizeof(floats));
            std::memcpy(out + 24, &colour, sizeof(colour));
            std::memcpy(out + 28, &corner[2], 2 * sizeof(float));
            out += kNiDX9PointStride;
        }
    }
    if (!m_pkVBManager->Unlock(buffers.GetStreamBuffer(0)->GetVertexBuffer()))
    {
        return false;
    }
    // The shared quad list stays the manager's; the buffer data holds its own
    // reference, one however often it is packed again.
    if (buffers.GetIndexBuffer() != quads)
    {
        quads->AddRef();
    }
    // A point takes 4 vertices, 2 triangles and 6 indices, so 100 points give 400, 200 and 600.
    // Clearing the strip lengths makes DrawBuffers take the plain list path.
    buffers.SetIndexBuffer(quads, 6 * points);
    buffers.SetPrimitiveType(D3DPT_TRIANGLELIST);
    buffers.SetPrimitiveCount(2 * points);
    buffers.SetStripLengths(nullptr, 0);
    return true;
}

bool NiDX9Renderer::PackLines(const NiLinesData& data, NiDX9GeometryBufferData& buffers)
{
    const uint32_t vertices = data.GetVertexCount();
    const NiTexCoordPair* uvs = data.GetTextures();
    const NiColorA* colours = data.GetColors();
    uint32_t indexCount = 0;
    // The index manager works out the segments from the vertex count and the data's flags and
    // reports through indexCount how many indices they take. Null means there is no list to draw
    // with.
    IDirect3DIndexBuffer9* segments = m_pkIBManager->ResizeTempLineConnectivity(
        vertices, data.GetFlags(), indexCount, D3DUSAGE_WRITEONLY, D3DPOOL_MANAGED);
    // Direct3D's vertex order: position, colour, texture coordinates.
    const uint32_t fvf =
        D3DFVF_XYZ | (colours ? D3DFVF_DIFFUSE : 0) | (uvs ? 1u << D3DFVF_TEXCOUNT_SHIFT : 0);
    // Starts from 12 bytes of position: with colours and texture coordinates a vertex takes 12 + 4
    // + 8 = 24 bytes, with colours alone 16. It must agree with the format flags above and with
    // the copying order below.
    const uint32_t stride = 12 + (colours ? 4 : 0) + (uvs ? 8 : 0);
    uint8_t* out = segments ? LockFreshStream(buffers, fvf, stride, vertices) : nullptr;
    if (!out)
    {
        return false;
    }
    for (uint32_t v = 0; v < vertices; ++v, out += stride)
    {
        std::memcpy(out, &data.GetVertices()[v].x, 12);
        uint8_t* next = out + 12;
        if (colours)
        {
            const uint32_t colour = NiDX9VertexBufferManager::PackColor(colours[v]);
            std::memcpy(next, &colour, 4);
            next += 4;
        }
        if (uvs)
        {
            const float pair[2] = {uvs[v].u, uvs[v].v};
            std::memcpy(next, pair, sizeof(pair));
        }
    }
    if (!m_pkVBManager->Unlock(buffers.GetStreamBuffer(0)->GetVertexBuffer()))
    {
        return false;
    }
    // As the quads of points: one reference of the buffer data to the shared list.
    if (buffers.GetIndexBuffer() != segments)
    {
        segments->AddRef();
    }
    buffers.SetIndexBuffer(segments, indexCount);
    buffers.SetPrimitiveType(D3DPT_LINELIST);
    // A segment takes two indices, so 10 indices are 5 lines.
    buffers.SetPrimitiveCount(indexCount / 2);
    buffers.SetStripLengths(nullptr, 0);
    return true;
}

void NiDX9Renderer::DrawScreenPolygon(NiObject* screenPolygon)
{
    auto* polygon = NiDynamicCast<NiScreenPolygon>(screenPolygon);
    if (!m_bFrameOpen || !polygon || polygon->GetVertexCount() < 3)
    {
        return;
    }
    // A fan from the first vertex.
    const uint16_t vertices = polygon->GetVertexCount();
    // A fan of n vertices has n - 2 triangles that share vertex 0. Five vertices give (0, 1, 2),
    // (0, 2, 3) and (0, 3, 4).
    const auto triangles = static_cast<uint16_t>(vertices - 2);
    NiTriShapeData* data = ScreenData(vertices, triangles, polygon->GetColors() != nullptr,
                                      polygon->GetTextures() != nullptr);
    // ScreenData may hand back arrays still filled by an earlier polygon, so positions, indices
    // and the optional arrays are written anew.
    std::copy_n(polygon->GetVertices(), vertices, data->GetVertices());
    if (polygon->GetColors())
    {
        std::copy_n(polygon->GetColors(), vertices, data->GetColors());
    }
    if (polygon->GetTextures())
    {
        std::copy_n(polygon->GetTextures(), vertices, data->GetTextures());
    }
    uint16_t* list = data->GetTriList();
    for (uint16_t t = 0; t < triangles; ++t)
    {
        list[3 * t] = 0;
        list[3 * t + 1] = static_cast<uint16_t>(t + 1);
        list[3 * t + 2] = static_cast<uint16_t>(t + 2);
    }
    DrawScreenShape(m_spCurrProp ? m_spCurrProp.Get() : polygon->GetPropertyState());
}

void NiDX9Renderer::RenderScreenTexture(NiObject* screenTexture)
{
    auto* screen = NiDynamicCast<NiScreenTexture>(screenTexture);
    if (!m_bFrameOpen || !screen || screen->GetNumScreenRects() == 0 || !m_spCurrentTarget)
    {
        return;
    }
    // Four vertices a rectangle, all within 16-bit indices.
    const uint32_t rects = std::min<uint32_t>(screen->GetNumScreenRects(), 0xFFFF / 4);
    // At most 16383 rectangles fit, as 4 times 16383 is 65532 vertices; further ones are not
    // drawn. Colours and texture coordinates are asked for in any case, because a rectangle has
    // both.
    NiTriShapeData* data =
        ScreenData(static_cast<uint16_t>(4 * rects), static_cast<uint16_t>(2 * rects), true, true);
    const auto width = static_cast<int32_t>(m_spCurrentTarget->GetWidth());
    const auto height = static_cast<int32_t>(m_spCurrentTarget->GetHeight());
    NiTexture* texture = screen->GetTexture();
    // Texture coordinates are fractions of the texture's size. With no texture or a size of 0, 1
    // is used so that the divisions below stay defined.
    const float texWidth = texture && texture->GetWidth() ? float(texture->GetWidth()) : 1.0f;
    const float texHeight = texture && texture->GetHeight() ? float(texture->GetHeight()) : 1.0f;
    // A position outside the target wraps by its size.
    const auto wrap = [](int32_t value, int32_t size) {
        // The remainder of a negative value is negative or zero, so the size is added before it is
        // taken again. On a width of 800, -10 becomes 790 and 810 becomes 10.
        return size > 0 ? ((value % size) + size) % size : value;
    };
    NiPoint3* positions = data->GetVertices();
    NiColorA* colors = data->GetColors();
    NiTexCoordPair* uvs = data->GetTextures();
    uint16_t* list = data->GetTriList();
    for (uint32_t r = 0; r < rects; ++r)
    {
        const NiScreenTexture::ScreenRect& rect = screen->GetScreenRect(r);
        // Pixel centres lie on whole numbers: the corners half a pixel before.
        const float left = float(wrap(rect.m_sPixLeft, width)) - 0.5f;
        const float top = float(wrap(rect.m_sPixTop, height)) - 0.5f;
        const float right = left + rect.m_usPixWidth;
        const float bottom = top + rect.m_usPixHeight;
        const float u0 = rect.m_usTexLeft / texWidth;
        const float v0 = rect.m_usTexTop / texHeight;
        const float u1 = (rect.m_usTexLeft + rect.m_usPixWidth) / texWidth;
        const float v1 = (rect.m_usTexTop + rect.m_usPixHeight) / texHeight;
        // Upper left, lower left, upper right, lower right; as fractions of
        // the target from its lower left, at the near plane.
        const float corners[4][4] = {{left, top, u0, v0},
                                     {left, bottom, u0, v1},
                                     {right, top, u1, v0},
                                     {right, bottom, u1, v1}};
        for (uint32_t c = 0; c < 4; ++c)
        {
            // Positions run from 0 to 1 with y upwards, the range ScreenProjection expects. On a
            // target 800 pixels wide, a rectangle at pixel 200 has its left edge at 199.5 / 800 =
            // 0.249375.
            const uint32_t v = 4 * r + c;
            positions[v] = NiPoint3(corners[c][0] / float(width),
                                    1.0f - corners[c][1] / float(height), m_fNearPlane);
            colors[v] = rect.m_kColor;
            uvs[v] = NiTexCoordPair(corners[c][2], corners[c][3]);
        }
        // Two triangles that share the edge between corners 1 and 2. The rectangle with r = 2 uses
        // vertices 8 to 11 and gets the indices 8, 9, 10, 10, 9, 11.
        const uint16_t quad[6] = {0, 1, 2, 2, 1, 3};
        for (uint32_t i = 0; i < 6; ++i)
        {
            list[6 * r + i] = static_cast<uint16_t>(4 * r + quad[i]);
        }
    }
    DrawScreenShape(ScreenTextureState(texture));
}

NiTriShapeData* NiDX9Renderer::ScreenData(uint16_t vertices, uint16_t triangles, bool colors,
                                          bool textures)
{
    // One shape is reused for screen drawing. Data whose counts and optional arrays match the
    // request comes back with its old contents, which the caller overwrites; otherwise the shape
    // gets new data.
    auto* data =
        m_spScreenShape ? static_cast<NiTriShapeData*>(m_spScreenShape->GetModelData()) : nullptr;
    if (data && data->GetVertexCount() == vertices && data->GetTriangleCount() == triangles &&
        (data->GetColors() != nullptr) == colors && (data->GetTextures() != nullptr) == textures)
    {
        return data;
    }
    if (data)
    {
        // The old data's buffers and queue entries are given back before the shape lets go of it.
        PurgeGeometryData(data);
    }
    data = new NiTriShapeData(vertices, std::make_unique<NiPoint3[]>(vertices), nullptr,
                              colors ? std::make_unique<NiColorA[]>(vertices) : nullptr,
                              textures ? std::make_unique<NiTexCoordPair[]>(vertices) : nullptr,
                              textures ? 1 : 0, 0, triangles,
                              std::make_unique<uint16_t[]>(3u * triangles));
    // Volatile data goes to the dynamic group and is repacked for each draw, so the callers can
    // overwrite the arrays without setting dirty flags.
    data->SetConsistency(NiGeometryData::VOLATILE);
    if (m_spScreenShape)
    {
        m_spScreenShape->SetModelData(data);
    }
    else
    {
        m_spScreenShape = new NiTriShape(data);
    }
    return data;
}

NiPropertySet* NiDX9Renderer::ScreenTextureState(NiTexture* texture)
{
    // Built on first use and then kept, with just the texture exchanged from call to call. It
    // blends by source alpha, neither tests nor writes depth, and takes the vertex colours as
    // emissive, so a rectangle's colour shows although DrawScreenShape passes no effects.
    if (!m_spScreenTextureState)
    {
        m_spScreenTextureState = new NiPropertySet;
        NiRefPtr<NiAlphaProperty> alpha = new NiAlphaProperty;
        alpha->SetAlphaBlending(true);
        alpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
        alpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
        m_spScreenTextureState->SetProperty(alpha);
        NiRefPtr<NiZBufferProperty> depth = new NiZBufferProperty;
        depth->SetZBufferTest(false);
        depth->SetZBufferWrite(false);
        m_spScreenTextureState->SetProperty(depth);
        NiRefPtr<NiVertexColorProperty> vertexColors = new NiVertexColorProperty;
        vertexColors->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
        vertexColors->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
        m_spScreenTextureState->SetProperty(vertexColors);
        m_spScreenTexturing = new NiTexturingProperty;
        m_spScreenTexturing->SetMap(NiTexturingProperty::BASE_INDEX,
                                    std::make_unique<NiTexturingProperty::Map>());
        m_spScreenTextureState->SetProperty(m_spScreenTexturing);
    }
    // The property keeps this texture referenced until the next call replaces it or the renderer
    // drops the state.
    m_spScreenTexturing->GetMap(NiTexturingProperty::BASE_INDEX)->m_spTexture = texture;
    return m_spScreenTextureState;
}

D3DMATRIX NiDX9Renderer::ScreenProjection() const
{
    // Maps 0 to 1 onto Direct3D's range of -1 to 1 in x and y: x becomes 2x - 1, so 0.25 gives
    // -0.5. The depth terms are those of the camera's projection. With 1 as the last element and
    // no z part in w there is no perspective divide.
    D3DMATRIX projection = {};
    projection.m[0][0] = 2.0f;
    projection.m[1][1] = 2.0f;
    projection.m[3][0] = -1.0f;
    projection.m[3][1] = -1.0f;
    projection.m[2][2] = m_kProjection.m[2][2];
    projection.m[3][2] = m_kProjection.m[3][2];
    projection.m[3][3] = 1.0f;
    return projection;
}

void NiDX9Renderer::DrawScreenShape(NiPropertySet* properties)
{
    if (!m_spDefaultShader)
    {
        return;
    }
    m_kShapeNodes.clear();
    if (PrepareShape(m_spScreenShape, m_spDefaultShader, m_kShapeNodes))
    {
        D3DMATRIX identity = {};
        for (int i = 0; i < 4; ++i)
        {
            identity.m[i][i] = 1.0f;
        }
        const D3DMATRIX projection = ScreenProjection();
        // The screen's view and projection are set on the device alone. The members still hold the
        // camera's matrices, from which both are put back after the draw; without that, later
        // shapes would be drawn with screen coordinates.
        m_pkD3DDevice9->SetTransform(D3DTS_VIEW, &identity);
        m_pkD3DDevice9->SetTransform(D3DTS_PROJECTION, &projection);
        RunDrawLoop(*m_spDefaultShader, m_kShapeNodes, properties, nullptr);
        m_pkD3DDevice9->SetTransform(D3DTS_VIEW, &m_kView);
        m_pkD3DDevice9->SetTransform(D3DTS_PROJECTION, &m_kProjection);
    }
    m_kShapeNodes.clear();
}

NiD3DShaderInterface* NiDX9Renderer::GetShaderOf(const NiGeometry& geometry) const
{
    NiShader* shader = geometry.GetShader();
    // The geometry may carry a shader of another family, so the class is checked before the cast.
    // Such geometry, and geometry without a shader, gets the default one, which is null until
    // Initialize has made it.
    if (shader && shader->GetClassRecord()->DerivesFrom(NiD3DShaderInterface::ms_kClassRecord))
    {
        return static_cast<NiD3DShaderInterface*>(shader);
    }
    return m_spDefaultShader;
}

bool NiDX9Renderer::IsHardwareSkinned(const NiGeometry& geometry,
                                      NiD3DShaderInterface* shader) const
{
    const NiGeometryData* data = geometry.GetModelData();
    const NiSkinInstance* skin = geometry.GetSkinInstance();
    const NiSkinPartition* partitions = skin ? skin->GetSkinPartition() : nullptr;
    // Buffers on the whole geometry mean that it was set up for skinning on the processor, and it
    // stays that way. Without partitions there is nothing to hand to the hardware either.
    if (!data || data->GetRendererData() || !partitions || partitions->GetPartitionCount() == 0)
    {
        return false;
    }
    // Buffers on the first partition show that hardware skinning was chosen before, so the answer
    // is repeated and a shape does not change sides between draws.
    if (partitions->GetPartition(0).m_pkRendererData || (m_uiRendFlags & CAPS_HARDWARE_SKINNING))
    {
        return true;
    }
    if (!shader)
    {
        return false;
    }
    // Without the device's own blending a shader can still take the work over: one with a vertex
    // program in all its passes, or one with a declaration when vertices are processed in mixed
    // mode.
    return (GetVertexShaderVersion() > D3DVS_VERSION(0, 0) &&
            shader->IsVertexShaderInAllPasses()) ||
           (IsMixedVertexProcessing() && shader->GetShaderDecl());
}

bool NiDX9Renderer::AttachBuffers(NiGeometryData& data, NiSkinInstance* skin, bool hardwareSkinned)
{
    NiDX9BufferGroup* group = m_pkDefaultBufferGroup;
    if (skin && !hardwareSkinned)
    {
        // Skinned on the processor: new vertices every frame.
        data.SetConsistency(NiGeometryData::VOLATILE);
    }
    // Tested after the step above, so geometry just marked for processor skinning lands in the
    // dynamic group as well.
    if (data.GetConsistency() == NiGeometryData::VOLATILE)
    {
        group = m_pkDynamicBufferGroup;
    }
    if (!hardwareSkinned)
    {
        if (!data.GetRendererData())
        {
            m_pkBufferGroupManager->AttachGeometry(&data, nullptr, group);
        }
        return data.GetRendererData() != nullptr;
    }
    // A hardware answer from IsHardwareSkinned implies a skin with at least one partition, so
    // neither pointer is checked here.
    NiSkinPartition* partitions = skin->GetSkinPartition();
    for (uint32_t i = 0; i < partitions->GetPartitionCount(); ++i)
    {
        NiSkinPartition::PartitionRecord& partition = partitions->GetPartition(i);
        // Partitions that already have buffers are passed over, so the call can be repeated for
        // each draw. On a failure those attached before it keep theirs.
        if (!partition.m_pkRendererData &&
            !m_pkBufferGroupManager->AttachSkinPartition(partition, data, group))
        {
            return false;
        }
    }
    return true;
}

// Turns a geometry into draw nodes: one for whole buffers, or one for each partition when it is
// skinned on the hardware. True means that at least one node was added, which RunDrawLoop needs.
// Nodes are appended to the list, so a batch can gather several shapes in it; a single draw has to
// clear the list first.
bool NiDX9Renderer::PrepareShape(NiGeometry* geometry, NiD3DShaderInterface* shader,
                                 std::vector<DrawNode>& nodes)
{
    NiGeometryData* data = geometry ? geometry->GetModelData() : nullptr;
    if (!m_bFrameOpen || !data || data->GetActiveVertexCount() == 0)
    {
        return false;
    }
    NiSkinInstance* skin = geometry->GetSkinInstance();
    const bool hardware = IsHardwareSkinned(*geometry, shader);
    if (!shader || !AttachBuffers(*data, skin, hardware))
    {
        return false;
    }
    if (!hardware)
    {
        nodes.push_back(
            {geometry, nullptr, static_cast<NiDX9GeometryBufferData*>(data->GetRendererData())});
        return true;
    }
    NiSkinPartition* partitions = skin->GetSkinPartition();
    for (uint32_t i = 0; i < partitions->GetPartitionCount(); ++i)
    {
        const NiSkinPartition::PartitionRecord& partition = partitions->GetPartition(i);
        nodes.push_back({geometry, &partition, partition.m_pkRendererData});
    }
    return true;
}

void NiDX9Renderer::RenderShape(NiGeometry* geometry)
{
    m_kShapeNodes.clear();
    NiD3DShaderInterface* shader = geometry ? GetShaderOf(*geometry) : nullptr;
    if (!PrepareShape(geometry, shader, m_kShapeNodes))
    {
        return;
    }
    // Properties and effects set on the renderer take the place of the geometry's own.
    NiPropertySet* properties = m_spCurrProp ? m_spCurrProp.Get() : geometry->GetPropertyState();
    NiEffectStateSet* effects =
        m_spCurrEffects ? m_spCurrEffects.Get() : geometry->GetEffectState();
    // A shader that refuses the geometry leaves it as it was.
    if (RunDrawLoop(*shader, m_kShapeNodes, properties, effects) == 0)
    {
        // Writes the consistency back as the whole flag word, which drops the change bits after
        // the draw. PackSkinnedPartition leaves them set for this step, since the partitions of a
        // shape share one set of flags.
        NiGeometryData* data = geometry->GetModelData();
        data->SetDirtyFlags(data->GetConsistency());
    }
    m_kShapeNodes.clear();
}

bool NiDX9Renderer::SkipsPartition(const NiD3DShaderInterface& shader, const DrawNode& node) const
{
    // The fixed-function pipeline blends at most the device's matrices.
    return node.m_pkPartition && &shader == m_spDefaultShader.Get() &&
           node.m_pkPartition->m_usBones > GetMaxVertexBlendMatrices();
}

uint32_t NiDX9Renderer::RunDrawLoop(NiD3DShaderInterface& shader,
                                    const std::vector<DrawNode>& nodes,
                                    const NiPropertySet* properties,
                                    const NiEffectStateSet* effects)
{
    // Skin, partition, buffers and transform differ between nodes, while properties and effects
    // are shared by the whole list. The first node's context also serves the steps that run once
    // for a pass or a draw, so the shapes of a batch must agree in whatever the shader reads
    // there.
    const auto contextOf = [&](const DrawNode& node) {
        NiD3DDrawContext context;
        context.m_pkGeometry = node.m_pkGeometry;
        context.m_pkSkin = node.m_pkGeometry->GetSkinInstance();
        context.m_pkPartition = node.m_pkPartition;
        context.m_pkBuffers = node.m_pkBuffers;
        context.m_pkProperties = properties;
        context.m_pkEffects = effects;
        context.m_pkWorld = &node.m_pkGeometry->GetWorldTransform();
        context.m_pkWorldBound = &node.m_pkGeometry->GetWorldBound();
        return context;
    };
    // The list must not be empty. PrepareShape, the push in RenderPointsOrLines and the check in
    // EndBatch see to that.
    const NiD3DDrawContext first = contextOf(nodes.front());
    // An answer other than 0 is a refusal: nothing has been drawn, and RenderShape and EndBatch
    // then leave the dirty flags alone.
    if (const uint32_t result = shader.PreProcessPipeline(first))
    {
        return result;
    }
    shader.UpdatePipeline(first);
    // A shader whose pass count never runs out still stops after its passes.
    const uint32_t passes = shader.FirstPass();
    uint32_t remaining = passes;
    // Two limits hold at once: what NextPass says is left, and the count FirstPass gave. A shader
    // that answers 0 from FirstPass, as the base interface does, draws nothing but still gets its
    // post-processing.
    for (uint32_t pass = 0; remaining > 0 && pass < passes; ++pass)
    {
        shader.SetupRenderingPass(first);
        for (const DrawNode& node : nodes)
        {
            if (SkipsPartition(shader, node))
            {
                continue;
            }
            NiD3DDrawContext context = contextOf(node);
            shader.SetupTransformations(context);
            // Packing happens here, inside the pass, and the answer replaces the buffers the node
            // came with. Null means there is nothing to draw for this node; the setup of its
            // programs still runs.
            context.m_pkBuffers = shader.PrepareGeometryForRendering(context);
            shader.SetupShaderPrograms(context);
            // Constants gathered by the setup steps have to reach the device before the draw call
            // that uses them.
            m_spStateCache->GetShaderConstantCache()->Commit(
                m_spStateCache->GetSoftwareVertexProcessing());
            if (context.m_pkBuffers)
            {
                DrawBuffers(*context.m_pkBuffers);
            }
        }
        shader.PostRender(first);
        remaining = shader.NextPass();
    }
    shader.PostProcessPipeline(first);
    // CalculateBoneMatrices may have switched this on for a skin, so it is switched off for the
    // next shape.
    m_spStateCache->SetInternalNormalizeNormals(false);
    return 0;
}

void NiDX9Renderer::DrawBuffers(const NiDX9GeometryBufferData& buffers)
{
    const auto type = static_cast<D3DPRIMITIVETYPE>(buffers.GetPrimitiveType());
    const uint32_t base = buffers.GetBaseVertexIndex();
    if (!buffers.GetIndexBuffer())
    {
        // Without an index buffer the vertices are drawn in order, starting at the base vertex.
        if (buffers.GetPrimitiveCount() > 0)
        {
            m_pkD3DDevice9->DrawPrimitive(type, base, buffers.GetPrimitiveCount());
        }
        return;
    }
    const uint32_t indices = buffers.GetIndexCount();
    const uint32_t vertices = buffers.GetVertexCount();
    if (buffers.GetStripCount() == 0)
    {
        // The count is held to what the indices can supply: a list of 10 triangles with 24 indices
        // draws 24 / 3 = 8. PackPartitionIndices can cut the indices without lowering the triangle
        // count, so the two may really differ.
        const uint32_t perPrimitive = type == D3DPT_TRIANGLELIST ? 3 : 1;
        const uint32_t count = std::min(buffers.GetPrimitiveCount(), indices / perPrimitive);
        if (count > 0)
        {
            m_pkD3DDevice9->DrawIndexedPrimitive(type, static_cast<INT>(base), 0, vertices, 0,
                                                 count);
        }
        return;
    }
    // A strip of fewer than three indices holds no triangle: it is skipped,
    // but its indices still lie before the next strip's. No strip reaches
    // past the packed indices.
    uint32_t start = 0;
    const uint16_t* lengths = buffers.GetStripLengths();
    for (uint32_t strip = 0; strip < buffers.GetStripCount(); ++strip)
    {
        const uint32_t length = lengths[strip];
        // start does not pass indices, so the subtraction cannot wrap. Lengths 5, 2 and 4 over 11
        // indices draw 3 triangles from index 0, skip 2 indices and draw 2 triangles from index 7.
        // With 10 indices the last strip would be left out.
        if (length > indices - start)
        {
            break;
        }
        if (length >= 3)
        {
            m_pkD3DDevice9->DrawIndexedPrimitive(type, static_cast<INT>(base), 0, vertices, start,
                                                 length - 2);
        }
        start += length;
    }
}

void NiDX9Renderer::BeginBatch(NiPropertySet* properties, NiEffectStateSet* effects)
{
    // Shapes added until EndBatch are drawn with these properties and effects instead of their
    // own; the references keep both alive until then.
    m_spBatchProperties = properties;
    m_spBatchEffects = effects;
    m_bBatching = true;
}

void NiDX9Renderer::BatchShape(NiGeometry* geometry)
{
    if (!m_bBatching)
    {
        return;
    }
    // The first shape chooses the shader the whole batch draws with.
    NiD3DShaderInterface* shader =
        m_spBatchShader ? m_spBatchShader.Get() : (geometry ? GetShaderOf(*geometry) : nullptr);
    // The shader is stored once a shape has been accepted, so a first shape that cannot be
    // prepared does not decide for the batch.
    if (PrepareShape(geometry, shader, m_kBatchNodes))
    {
        m_spBatchShader = shader;
    }
}

void NiDX9Renderer::EndBatch()
{
    // RunDrawLoop needs a node and a shader, so an empty batch goes straight to the clean-up. That
    // part runs whether or not the shader accepted the draw, so the next batch starts with an
    // empty list.
    if (!m_kBatchNodes.empty() && m_spBatchShader &&
        RunDrawLoop(*m_spBatchShader, m_kBatchNodes, m_spBatchProperties, m_spBatchEffects) == 0)
    {
        for (const DrawNode& node : m_kBatchNodes)
        {
            // The partitions of one shape share their data, so the same flags may be written
            // several times here, with the same result.
            NiGeometryData* data = node.m_pkGeometry->GetModelData();
            data->SetDirtyFlags(data->GetConsistency());
        }
    }
    m_kBatchNodes.clear();
    m_spBatchShader = nullptr;
    m_spBatchProperties = nullptr;
    m_spBatchEffects = nullptr;
    m_bBatching = false;
    m_spStateCache->SetInternalNormalizeNormals(false);
}

bool NiDX9Renderer::PackIndices(const uint16_t* indices, uint32_t indexCount, uint32_t primitives,
                                const uint16_t* stripLengths, uint32_t strips,
                                NiDX9GeometryBufferData& buffers)
{
    // Counts and strip lengths are set before the early return, so they also describe buffers that
    // end up without indices.
    buffers.SetPrimitiveCount(primitives);
    buffers.SetStripLengths(stripLengths, strips);
    if (!indices || indexCount == 0)
    {
        buffers.ReleaseIndexBuffer();
        return true;
    }
    // The manager takes a reference of ours to the old buffer and hands it
    // back with the result, or releases it.
    IDirect3DIndexBuffer9* existing = buffers.GetIndexBuffer();
    if (existing)
    {
        existing->AddRef();
    }
    uint32_t size = 0;
    IDirect3DIndexBuffer9* packed = m_pkIBManager->PackBuffer(
        indices, indexCount, indexCount, existing, size, D3DPOOL_MANAGED, D3DUSAGE_WRITEONLY);
    // When the same buffer comes back, it carries the reference the buffer data holds and the
    // extra one taken above, so one is released. A count of 1 goes to 2 and back to 1; without the
    // release it would grow with each repacking.
    if (packed && packed == existing)
    {
        packed->Release();
    }
    buffers.SetIndexBuffer(packed, indexCount);
    return packed != nullptr;
}

bool NiDX9Renderer::PackGeometryIndices(const NiGeometryData& data,
                                        NiDX9GeometryBufferData& buffers)
{
    const auto* triangles = NiDynamicCast<NiTriBasedGeomData>(const_cast<NiGeometryData*>(&data));
    // Data that is not made of triangles has no index list here: the buffers give up their index
    // buffer and the primitive count becomes 0.
    if (!triangles)
    {
        return PackIndices(nullptr, 0, 0, nullptr, 0, buffers);
    }
    uint16_t count = 0;
    const uint16_t* lengths = nullptr;
    const uint16_t* list = nullptr;
    uint16_t indexCount = 0;
    triangles->GetPrimitiveIndices(count, lengths, list, indexCount);
    // count means triangles when there are no strip lengths and strips when there are. Without
    // lengths the list is packed as it stands.
    if (!lengths)
    {
        return PackIndices(list, indexCount, count, nullptr, 0, buffers);
    }
    // Strips too short for a triangle make the list shorter than the
    // triangle count suggests: the lengths say how many indices there are.
    const uint32_t stripIndices = std::accumulate(lengths, lengths + count, 0u);
    return PackIndices(list, std::min<uint32_t>(indexCount, stripIndices),
                       triangles->GetActiveTriangleCount(), lengths, count, buffers);
}

bool NiDX9Renderer::PackPartitionIndices(const NiSkinPartition::PartitionRecord& partition,
                                         NiDX9GeometryBufferData& buffers)
{
    const uint32_t strips =
        std::min<uint32_t>(partition.m_usStrips, uint32_t(partition.m_pusStripLengths.size()));
    // A plain list takes three indices a triangle, strips the sum of their lengths. The number is
    // then cut to the indices present: 10 triangles ask for 30, but a list holding 24 gives 24.
    uint32_t indexCount = 3u * partition.m_usTriangles;
    if (strips > 0)
    {
        indexCount = std::accumulate(partition.m_pusStripLengths.begin(),
                                     partition.m_pusStripLengths.begin() + strips, 0u);
    }
    // The draw never reaches past what was packed.
    indexCount = std::min<uint32_t>(indexCount, uint32_t(partition.m_pusTriList.size()));
    return PackIndices(partition.m_pusTriList.data(), indexCount, partition.m_usTriangles,
                       strips ? partition.m_pusStripLengths.data() : nullptr, strips, buffers);
}

bool NiDX9Renderer::PackGeometry(NiGeometry& geometry, NiDX9GeometryBufferData& buffers,
                                 NiD3DShaderInterface* shader, uint32_t streamCount, bool force)
{
    NiGeometryData* data = geometry.GetModelData();
    if (!data)
    {
        return false;
    }
    // Points and lines have layouts of their own, rebuilt for every draw.
    if (const auto* particles = NiDynamicCast<NiParticlesData>(data))
    {
        return PackPointQuads(geometry, *particles, buffers);
    }
    if (const auto* lines = NiDynamicCast<NiLinesData>(data))
    {
        return PackLines(*lines, buffers);
    }
    const bool volatileData = data->GetConsistency() == NiGeometryData::VOLATILE;
    // Static data that has been packed once is left alone, whatever its dirty flags say, unless
    // the caller forces it.
    if (buffers.AllStreamsPresent() && buffers.GetIndexCount() > 0 &&
        data->GetConsistency() == NiGeometryData::STATIC && !force)
    {
        return true;
    }
    // Normals and the number of texture sets may have changed since the last packing, so these
    // bits are rebuilt from the data while the other flags are kept.
    uint32_t flags = buffers.GetFlags() & ~(NiDX9GeometryBufferData::FLAG_HAS_NORMALS |
                                            NiDX9GeometryBufferData::FLAG_TEXTURE_SET_MASK);
    flags |= data->GetNormals() ? uint32_t{NiDX9GeometryBufferData::FLAG_HAS_NORMALS} : 0u;
    flags |= (uint32_t{data->GetTextureSets()} << NiDX9GeometryBufferData::FLAG_TEXTURE_SET_SHIFT) &
             NiDX9GeometryBufferData::FLAG_TEXTURE_SET_MASK;
    buffers.SetFlags(flags);

    streamCount = std::max(streamCount, 1u);
    uint32_t dirty = data->GetDirtyFlags() & NiGeometryData::DIRTY_MASK;
    // Volatile data is repacked without asking what changed, a forced call must not be cut short,
    // and a new stream count makes the old layout useless. In these cases everything counts as
    // changed.
    if (volatileData || force || streamCount != buffers.GetStreamCount())
    {
        dirty = NiGeometryData::DIRTY_MASK;
        buffers.ResizeStreams(streamCount);
    }
    // Read after the resize, which can leave streams without buffers. The shortcut below needs
    // complete streams, no changes and an index buffer together; if one is missing, packing goes
    // ahead.
    const bool newSpace = !buffers.AllStreamsPresent();
    if (!newSpace && dirty == 0 && buffers.GetIndexBuffer())
    {
        return true;
    }
    // Skinned on the processor when it reaches here with its skin.
    NiSkinInstance* skin = geometry.GetSkinInstance();
    // A shader with a declaration decides the layout of its streams; otherwise the vertex buffer
    // manager packs with its own.
    NiD3DShaderDeclaration* declaration = shader ? shader->GetShaderDecl() : nullptr;
    const bool packed =
        declaration
            ? PackDeclaredStreams(*declaration, *data, skin, nullptr, dirty, buffers, streamCount)
            : m_pkVBManager->PackGeometry(*data, skin, dirty, buffers) != nullptr;
    if (!packed)
    {
        return false;
    }
    // Indices are packed for new space, when the change bits name them, or when there is no index
    // buffer yet. A change to the vertices alone leaves them as they are.
    if ((newSpace || (dirty & kNiDX9IndexChangeMask) || !buffers.GetIndexBuffer()) &&
        !PackGeometryIndices(*data, buffers))
    {
        return false;
    }
    // Reached after vertices and indices have both been packed; a failure above returns with the
    // change bits still set.
    data->SetDirtyFlags(data->GetConsistency());
    return true;
}

bool NiDX9Renderer::PackSkinnedPartition(NiGeometry& geometry,
                                         const NiSkinPartition::PartitionRecord& partition,
                                         NiDX9GeometryBufferData& buffers,
                                         NiD3DShaderInterface* shader, bool force)
{
    NiGeometryData* data = geometry.GetModelData();
    if (!data)
    {
        return false;
    }
    const bool newSpace = !buffers.AllStreamsPresent();
    uint32_t dirty = data->GetDirtyFlags() & NiGeometryData::DIRTY_MASK;
    if (newSpace || force || data->GetConsistency() == NiGeometryData::VOLATILE)
    {
        dirty = NiGeometryData::DIRTY_MASK;
    }
    if (dirty == 0 && buffers.GetIndexBuffer())
    {
        return true;
    }
    NiD3DShaderDeclaration* declaration = shader ? shader->GetShaderDecl() : nullptr;
    const bool packed =
        declaration
            ? PackDeclaredStreams(*declaration, *data, geometry.GetSkinInstance(), &partition,
                                  dirty, buffers, declaration->GetStreamCount())
            : m_pkVBManager->PackSkinnedPartition(*data, partition, dirty, buffers) != nullptr;
    if (!packed)
    {
        return false;
    }
    // Indices are packed under the same three conditions as in PackGeometry. The data's change
    // bits are left set, because the other partitions of the shape read the same ones; clearing
    // them here would make those keep old vertices. RenderShape or EndBatch clears them after the
    // draw.
    return !(newSpace || (dirty & kNiDX9IndexChangeMask) || !buffers.GetIndexBuffer()) ||
           PackPartitionIndices(partition, buffers);
}

bool NiDX9Renderer::PackDeclaredStreams(NiD3DShaderDeclaration& declaration, NiGeometryData& data,
                                        NiSkinInstance* skin,
                                        const NiSkinPartition::PartitionRecord* partition,
                                        uint32_t changeFlags, NiDX9GeometryBufferData& buffers,
                                        uint32_t streams)
{
    // The first stream that fails ends the packing, and the ones before it stay written.
    for (uint32_t stream = 0; stream < streams; ++stream)
    {
        if (!declaration.PackUntransformedVB(&data, skin, partition,
                                             static_cast<uint16_t>(changeFlags), &buffers, stream))
        {
            return false;
        }
    }
    return true;
}

bool NiDX9Renderer::PrecacheGeometry(NiGeometry* geometry)
{
    if (!NiDynamicCast<NiTriShape>(geometry) && !NiDynamicCast<NiTriStrips>(geometry))
    {
        return false;
    }
    NiGeometryData* data = geometry->GetModelData();
    if (!data || !m_pkBufferGroupManager)
    {
        return false;
    }
    NiD3DShaderInterface* shader = GetShaderOf(*geometry);
    NiSkinInstance* skin = geometry->GetSkinInstance();
    const bool hardware = IsHardwareSkinned(*geometry, shader);
    if (skin && !hardware)
    {
        // Processor skinning writes new vertices for each frame, so the data is marked volatile
        // here just as AttachBuffers would mark it at the first draw.
        data->SetConsistency(NiGeometryData::VOLATILE);
    }
    // Volatile data is packed again whenever it is drawn, so there is nothing to do in advance,
    // and that counts as success.
    if (data->GetConsistency() == NiGeometryData::VOLATILE)
    {
        return true;
    }
    // Held from attaching to queueing, so a flush on another thread does not come in between.
    NiEngineLockGuard guard(m_kPrecacheLock);
    if (!AttachBuffers(*data, skin, hardware))
    {
        return false;
    }
    // Without a declaration the vertex buffer manager's layout is known now,
    // so the space is taken at once and packed with its neighbours.
    const bool declared = shader && shader->GetShaderDecl();
    PrecacheEntry entry;
    // This reference keeps the geometry alive while it waits. Partition and data are matched by
    // address when they are purged, and their entries are dropped then.
    entry.m_spGeometry = geometry;
    entry.m_pkData = data;
    entry.m_spShader = shader;
    entry.m_uiChangeFlags = data->GetDirtyFlags() & NiGeometryData::DIRTY_MASK;
    if (!hardware)
    {
        entry.m_pkBuffers = static_cast<NiDX9GeometryBufferData*>(data->GetRendererData());
        if (!declared &&
            !m_pkVBManager->PrepareStream(*data, m_pkVBManager->GetLayout(*data, false),
                                          data->GetActiveVertexCount(), *entry.m_pkBuffers,
                                          entry.m_uiChangeFlags))
        {
            return false;
        }
        QueuePrecache(entry);
        return true;
    }
    NiSkinPartition* partitions = skin->GetSkinPartition();
    for (uint32_t i = 0; i < partitions->GetPartitionCount(); ++i)
    {
        NiSkinPartition::PartitionRecord& partition = partitions->GetPartition(i);
        // A partition gets an entry of its own, with its own buffers and vertex count. If one
        // fails, the call answers false, but those queued before it stay queued.
        PrecacheEntry partEntry = entry;
        partEntry.m_pkPartition = &partition;
        partEntry.m_pkBuffers = partition.m_pkRendererData;
        if (!declared && !m_pkVBManager->PrepareStream(
                             *data, m_pkVBManager->GetLayout(*data, true), partition.m_usVertices,
                             *partEntry.m_pkBuffers, partEntry.m_uiChangeFlags))
        {
            return false;
        }
        QueuePrecache(std::move(partEntry));
    }
    return true;
}

void NiDX9Renderer::QueuePrecache(PrecacheEntry entry)
{
    // Runs under the precache lock, which PrecacheGeometry holds. The entry is taken by value
    // because its stream number is changed for each stream before a copy is stored.
    const bool declared = entry.m_spShader && entry.m_spShader->GetShaderDecl();
    const uint32_t streams = std::max(entry.m_pkBuffers->GetStreamCount(), 1u);
    for (uint32_t stream = 0; stream < streams; ++stream)
    {
        NiDX9GeometryBufferData::VertexBufferRecord* record =
            entry.m_pkBuffers->GetStreamBuffer(stream);
        IDirect3DVertexBuffer9* buffer = record ? record->GetVertexBuffer() : nullptr;
        entry.m_uiStream = stream;
        if (declared || !buffer)
        {
            // A declaration packs all its streams at once.
            m_kPrecacheAlone.push_back(entry);
            return;
        }
        // Grouping by vertex buffer lets FlushPrecache lock a buffer once for the geometries that
        // share it.
        m_kPrecache[buffer].push_back(entry);
    }
}

bool NiDX9Renderer::PackPrecacheEntry(const PrecacheEntry& entry, uint8_t* destination)
{
    NiGeometry& geometry = *entry.m_spGeometry;
    NiDX9GeometryBufferData& buffers = *entry.m_pkBuffers;
    // No destination sends the entry through the ordinary packing, forced so that static data and
    // clear change bits do not cut it short. With a destination the vertex buffer is already
    // locked, and the vertices are written straight into it before the indices are packed.
    if (!destination)
    {
        // A declaration packs all of its streams.
        const NiD3DShaderDeclaration* declaration =
            entry.m_spShader ? entry.m_spShader->GetShaderDecl() : nullptr;
        return entry.m_pkPartition ? PackSkinnedPartition(geometry, *entry.m_pkPartition, buffers,
                                                          entry.m_spShader, true)
                                   : PackGeometry(geometry, buffers, entry.m_spShader,
                                                  declaration ? declaration->GetStreamCount()
                                                              : buffers.GetStreamCount(),
                                                  true);
    }
    if (entry.m_pkPartition)
    {
        return m_pkVBManager->PackSkinnedPartition(*entry.m_pkData, *entry.m_pkPartition,
                                                   entry.m_uiChangeFlags, buffers, destination) &&
               PackPartitionIndices(*entry.m_pkPartition, buffers);
    }
    // The skin is null because geometry skinned on the processor was made volatile in
    // PrecacheGeometry and is not queued.
    return m_pkVBManager->PackGeometry(*entry.m_pkData, nullptr, entry.m_uiChangeFlags, buffers,
                                       destination) &&
           PackGeometryIndices(*entry.m_pkData, buffers);
}

void NiDX9Renderer::FlushPrecache()
{
    NiEngineLockGuard guard(m_kPrecacheLock);
    // Taken out first: packing may not queue, and whatever the entries
    // release on the way out finds the map consistent.
    auto queued = std::move(m_kPrecache);
    auto alone = std::move(m_kPrecacheAlone);
    // A moved-from container is valid, but its contents are unspecified, so both are cleared
    // explicitly.
    m_kPrecache.clear();
    m_kPrecacheAlone.clear();
    for (auto& [buffer, entries] : queued)
    {
        // Entries whose space moved since they were queued go alone.
        uint32_t low = UINT32_MAX;
        uint32_t high = 0;
        for (PrecacheEntry& entry : entries)
        {
            // The space may have been moved or released since the entry was queued. Such an entry
            // is copied to the lone list first, and then its buffers pointer is set to null as a
            // mark for the packing loop below.
            const auto* record = entry.m_pkBuffers->GetStreamBuffer(entry.m_uiStream);
            if (!record || record->GetVertexBuffer() != buffer)
            {
                alone.push_back(entry);
                entry.m_pkBuffers = nullptr;
                continue;
            }
            // Finds the one range that covers the remaining entries. Offsets 1024 and 4096 with
            // sizes 512 and 256 give 1024 to 4352, so 3328 bytes are locked, and the second entry
            // starts 4096 - 1024 = 3072 bytes into them.
            low = std::min(low, record->m_uiOffset);
            high = std::max(high, record->m_uiOffset + record->m_uiSize);
        }
        // When every entry has moved, low is still the largest value and high is 0, so nothing is
        // locked and the buffer is passed over.
        auto* locked = low < high
                           ? static_cast<uint8_t*>(m_pkVBManager->Lock(buffer, low, high - low, 0))
                           : nullptr;
        if (!locked)
        {
            continue;
        }
        for (const PrecacheEntry& entry : entries)
        {
            if (entry.m_pkBuffers)
            {
                const uint32_t offset =
                    entry.m_pkBuffers->GetStreamBuffer(entry.m_uiStream)->m_uiOffset;
                PackPrecacheEntry(entry, locked + (offset - low));
                // Entries carry the change flags they were queued with, so clearing the data's
                // flags here takes nothing away from another partition of the same data later in
                // the list.
                entry.m_pkData->SetDirtyFlags(entry.m_pkData->GetConsistency());
            }
        }
        m_pkVBManager->Unlock(buffer);
    }
    for (const PrecacheEntry& entry : alone)
    {
        // Done after the shared buffers are unlocked, since the ordinary packing finds and locks
        // its space by itself.
        PackPrecacheEntry(entry, nullptr);
    }
}

void NiDX9Renderer::DropPrecacheEntries(const std::function<bool(const PrecacheEntry&)>& matches)
{
    // Entries are moved here instead of being destroyed in place. The last reference to a geometry
    // may go with one, and its destruction can come back to drop entries while the containers are
    // still being walked.
    std::vector<PrecacheEntry> dropped;
    const auto moveOut = [&](std::vector<PrecacheEntry>& entries) {
        // Keeps the remaining entries in the order they were queued and gathers the matches at the
        // end, from where they are moved out and erased.
        const auto kept = std::stable_partition(
            entries.begin(), entries.end(), [&](const PrecacheEntry& e) { return !matches(e); });
        std::move(kept, entries.end(), std::back_inserter(dropped));
        entries.erase(kept, entries.end());
    };
    NiEngineLockGuard guard(m_kPrecacheLock);
    for (auto it = m_kPrecache.begin(); it != m_kPrecache.end();)
    {
        moveOut(it->second);
        // A buffer left without entries goes from the map. erase hands back the next iterator, as
        // the old one is no longer valid.
        it = it->second.empty() ? m_kPrecache.erase(it) : std::next(it);
    }
    moveOut(m_kPrecacheAlone);
    // The dropped entries release their geometry here, with the map whole.
    dropped.clear();
}

void NiDX9Renderer::PurgeGeometryData(NiGeometryData* data)
{
    if (!data)
    {
        return;
    }
    // Entries hold a plain pointer to the data, so they go before its buffers are given back; a
    // later flush would otherwise pack from data that may be gone.
    DropPrecacheEntries([data](const PrecacheEntry& entry) { return entry.m_pkData == data; });
    // Without the manager the groups are gone too: the data cannot be
    // given back.
    if (m_pkBufferGroupManager)
    {
        m_pkBufferGroupManager->DetachGeometry(data, nullptr);
    }
}

void NiDX9Renderer::PurgeSkinPartition(NiSkinPartition* partition)
{
    if (!partition)
    {
        return;
    }
    // Records are matched by address, so this has to run while they still stand where they were
    // when they were queued.
    for (uint32_t i = 0; i < partition->GetPartitionCount(); ++i)
    {
        NiSkinPartition::PartitionRecord* record = &partition->GetPartition(i);
        DropPrecacheEntries(
            [record](const PrecacheEntry& entry) { return entry.m_pkPartition == record; });
        if (m_pkBufferGroupManager)
        {
            m_pkBufferGroupManager->DetachSkinPartition(*record);
        }
    }
}

void NiDX9Renderer::PurgeSkinInstance(NiSkinInstance* skin)
{
    if (skin)
    {
        // CalculateBoneMatrices makes this data and it is freed here. The pointer is cleared so
        // that the next calculation makes it afresh instead of using freed memory.
        delete skin->GetRendererData();
        skin->SetRendererData(nullptr);
    }
}

const NiSkinInstanceRendererData*
NiDX9Renderer::CalculateBoneMatrices(NiSkinInstance& skin, const NiXform& world, bool transposed,
                                     uint32_t kind, bool separateWorld)
{
    NiSkinInstanceRendererData* data = skin.GetRendererData();
    if (!data)
    {
        data = new NiSkinInstanceRendererData;
        skin.SetRendererData(data);
    }
    // The frame number, which DisplayFrame advances, is passed on so that a calculation can be
    // tied to its frame. Without a vertex buffer manager it stays 0.
    const uint32_t frame = m_pkVBManager ? m_pkVBManager->GetFrameID() : 0;
    if (!data->Calculate(skin, world, transposed, kind, separateWorld, frame))
    {
        return nullptr;
    }
    // Stays on until RunDrawLoop or EndBatch switches it off after the draw.
    if (data->NeedsRenormalizing())
    {
        m_spStateCache->SetInternalNormalizeNormals(true);
    }
    return data;
}

bool NiDX9Renderer::SetBlendMatrices(NiSkinInstance& skin,
                                     const NiSkinPartition::PartitionRecord& partition,
                                     const NiXform& world)
{
    // Asks for untransposed 4 by 4 matrices with the world transform not kept apart, since the
    // device's world matrices below are the last step before the view.
    const NiSkinInstanceRendererData* matrices =
        CalculateBoneMatrices(skin, world, false, NiSkinInstanceRendererData::MATRIX_4X4, false);
    if (!matrices)
    {
        return false;
    }
    // Matrix slots follow a bone's place in the partition, not in the skin. With bones 7, 2 and 9,
    // world matrix 0 gets bone 7, 1 gets bone 2 and 2 gets bone 9. No more than four are set. A
    // bone without a matrix ends the call with false, and the slots before it stay set.
    const size_t count = std::min<size_t>(partition.m_pusBones.size(), 4);
    for (size_t i = 0; i < count; ++i)
    {
        const float* bone = matrices->GetMatrix(partition.m_pusBones[i]);
        if (!bone)
        {
            return false;
        }
        D3DMATRIX matrix;
        std::copy(bone, bone + 16, &matrix.m[0][0]);
        m_pkD3DDevice9->SetTransform(D3DTS_WORLDMATRIX(static_cast<DWORD>(i)), &matrix);
    }
    return true;
}

void NiDX9Renderer::RegisterShader(NiD3DShaderInterface* shader)
{
    // A shader is listed once, so it gets a single call when the device is lost or reset. New ones
    // go to the front, and null is ignored.
    if (shader && std::find(m_kShaders.begin(), m_kShaders.end(), shader) == m_kShaders.end())
    {
        m_kShaders.insert(m_kShaders.begin(), shader);
    }
}

void NiDX9Renderer::UnregisterShader(NiD3DShaderInterface* shader)
{
    // Held here: the list's reference may be the last one.
    const NiD3DShaderInterfacePtr held = shader;
    m_kShaders.erase(std::remove(m_kShaders.begin(), m_kShaders.end(), held), m_kShaders.end());
    // Detached if it still belongs to this renderer; one that has since been given to another
    // keeps that one's device.
    if (shader && shader->GetD3DRenderer() == this)
    {
        shader->SetD3DRenderer(nullptr);
    }
}

void NiDX9Renderer::UnregisterAllShaders()
{
    // UnregisterShader changes the list, so it is emptied from the front instead of being walked
    // with an iterator.
    while (!m_kShaders.empty())
    {
        UnregisterShader(m_kShaders.front());
    }
}

void NiDX9Renderer::ClearDrawingState()
{
    m_kShapeNodes.clear();
    m_kBatchNodes.clear();
    m_spBatchShader = nullptr;
    m_spBatchProperties = nullptr;
    m_spBatchEffects = nullptr;
    // Also ends a batch that was still open, without drawing it.
    m_bBatching = false;
    decltype(m_kPrecache) queued;
    decltype(m_kPrecacheAlone) alone;
    {
        // The lock covers just the swap; the two locals are destroyed at the end of the function,
        // after the guard has gone.
        NiEngineLockGuard guard(m_kPrecacheLock);
        queued.swap(m_kPrecache);
        alone.swap(m_kPrecacheAlone);
    }
    // The entries release their geometry only once the lists are empty: a
    // released geometry comes back to drop its own entries from them.
}
