/*
 * Answers an application's Direct3D 9 adapter queries for one display, taken from SDL, and hands
 * device creation on to GLDevice9. The constructor gathers the display's modes once into m_modes;
 * mode counting and enumeration both read that list through ModesOf, while the current display
 * mode is asked of SDL on each call. The capability checks keep no state: they combine the small
 * format and device-type predicates with GLFormatFor. Adapter 0 is the one accepted everywhere.
 * Malformed arguments mostly give D3DERR_INVALIDCALL, and a well-formed request for something
 * unsupported gives D3DERR_NOTAVAILABLE.
 */
#include "platform/d3d9/gl/GLDirect3D9.h"

#include "platform/d3d9/gl/GLDevice9.h"
#include "platform/d3d9/gl/GLFormat.h"
#include "platform/window/HostWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace {

// Formats a display mode may have. Alpha formats are left out because alpha belongs to the back
// buffer; CheckDeviceType pairs A8R8G8B8 with an X8R8G8B8 display.
bool IsDisplayFormat(D3DFORMAT format)
{
    return format == D3DFMT_X8R8G8B8 || format == D3DFMT_R5G6B5 || format == D3DFMT_X1R5G5B5;
}

// HAL and REF are treated alike. Other types, such as D3DDEVTYPE_SW, make the callers return
// D3DERR_INVALIDCALL.
bool IsDeviceType(D3DDEVTYPE type)
{
    return type == D3DDEVTYPE_HAL || type == D3DDEVTYPE_REF;
}

// Formats the device can draw into.
bool IsRenderTargetFormat(D3DFORMAT format)
{
    // CheckDeviceFormat, CheckDepthStencilMatch and CheckDeviceFormatConversion all rest on this
    // list, so adding a format here widens all three answers.
    switch (format)
    {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
    case D3DFMT_A8B8G8R8:
    case D3DFMT_X8B8G8R8:
    case D3DFMT_R5G6B5:
    case D3DFMT_A1R5G5B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A4R4G4B4:
    case D3DFMT_A2R10G10B10:
    case D3DFMT_A2B10G10R10:
    case D3DFMT_G16R16:
    case D3DFMT_A16B16G16R16:
    case D3DFMT_R16F:
    case D3DFMT_G16R16F:
    case D3DFMT_A16B16G16R16F:
    case D3DFMT_R32F:
    case D3DFMT_G32R32F:
    case D3DFMT_A32B32G32R32F:
        return true;
    default:
        return false;
    }
}

// SDL's offscreen display, the stand-in of headless runs, has one mode. A
// Windows adapter also lists the classic window sizes, and a windowed game
// may open at any of them that fits the display, so they are offered too.
void AddHeadlessWindowSizes(std::vector<D3DDISPLAYMODE>& modes)
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") != 0 || modes.empty())
    {
        return;
    }
    // Taken by value: push_back below may reallocate the vector, which would leave a reference to
    // its first element dangling.
    const D3DDISPLAYMODE display = modes.front();
    constexpr UINT kWindowSizes[][2] = {{640, 480}, {800, 600}, {1024, 768}};
    for (const auto& size : kWindowSizes)
    {
        const UINT width = size[0];
        const UINT height = size[1];
        // The refresh rate is left out of the comparison, so a size already listed at any rate is
        // not added again.
        const bool present = std::any_of(modes.begin(), modes.end(), [&](const D3DDISPLAYMODE& m) {
            return m.Width == width && m.Height == height;
        });
        // With a 1024x768 display, 640x480 and 800x600 are added and 1024x768 is found present.
        // With an 800x600 display, 1024x768 is dropped because it does not fit.
        if (!present && width <= display.Width && height <= display.Height)
        {
            modes.push_back({width, height, display.RefreshRate, display.Format});
        }
    }
}

// Cuts the text to fit a fixed array. The size must be at least 1, since size - 1 would wrap
// around at zero.
void CopyText(char* out, size_t size, const char* text)
{
    // strncpy writes no terminator when the text fills the space, so the last byte is set
    // separately.
    std::strncpy(out, text, size - 1);
    out[size - 1] = '\0';
}

} // namespace

IDirect3D9* GLDirect3D9::Make()
{
    return new GLDirect3D9();
}

GLDirect3D9::GLDirect3D9()
{
    // Without video the object still exists, but m_modes stays empty: GetAdapterModeCount then
    // returns 0 and EnumAdapterModes refuses every index.
    if (!platform::EnsureHostVideo())
    {
        return;
    }
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i)
    {
        SDL_DisplayMode mode;
        // Modes that SDL fails to describe, or that have no area, are skipped rather than ending
        // the loop.
        if (SDL_GetDisplayMode(0, i, &mode) == 0 && mode.w > 0 && mode.h > 0)
        {
            D3DDISPLAYMODE d3d;
            d3d.Width = UINT(mode.w);
            d3d.Height = UINT(mode.h);
            // SDL gives 0 for an unspecified rate; the clamp also keeps a negative value from
            // turning into a huge unsigned one.
            d3d.RefreshRate = UINT(std::max(mode.refresh_rate, 0));
            // SDL can list one size and rate several times with different pixel formats. These
            // collapse into one entry, because ModesOf supplies the format later.
            if (std::none_of(m_modes.begin(), m_modes.end(), [&](const D3DDISPLAYMODE& m) {
                    return m.Width == d3d.Width && m.Height == d3d.Height &&
                           m.RefreshRate == d3d.RefreshRate;
                }))
            {
                m_modes.push_back(d3d);
            }
        }
    }
    // When SDL lists no usable mode, the desktop's own mode keeps the list from being empty,
    // provided it can be read.
    if (m_modes.empty())
    {
        D3DDISPLAYMODE desktop;
        if (SUCCEEDED(DesktopMode(&desktop)))
        {
            m_modes.push_back(desktop);
        }
    }
    // Must come last, since it takes its size limit and refresh rate from the first mode already
    // gathered.
    AddHeadlessWindowSizes(m_modes);
}

// Reads the desktop mode from SDL at each call, so it follows later changes that m_modes does not.
// The mode is written only on success.
HRESULT GLDirect3D9::DesktopMode(D3DDISPLAYMODE* mode)
{
    SDL_DisplayMode desktop;
    // The order matters: video has to be up before SDL is asked for the desktop mode.
    if (!mode || !platform::EnsureHostVideo() || SDL_GetDesktopDisplayMode(0, &desktop) != 0)
    {
        return D3DERR_INVALIDCALL;
    }
    mode->Width = UINT(desktop.w);
    mode->Height = UINT(desktop.h);
    mode->RefreshRate = UINT(std::max(desktop.refresh_rate, 0));
    mode->Format = D3DFMT_X8R8G8B8;
    return D3D_OK;
}

// The GL layer drives one adapter: the display the window opens on.
UINT GLDirect3D9::GetAdapterCount()
{
    return 1;
}

// The flags argument is ignored. Fields not filled below, such as the vendor and device numbers,
// stay zero.
HRESULT GLDirect3D9::GetAdapterIdentifier(UINT adapter, DWORD, D3DADAPTER_IDENTIFIER9* identifier)
{
    if (adapter != 0 || !identifier)
    {
        return D3DERR_INVALIDCALL;
    }
    *identifier = D3DADAPTER_IDENTIFIER9();
    CopyText(identifier->Driver, sizeof(identifier->Driver), "opengl");
    CopyText(identifier->Description, sizeof(identifier->Description),
             "Direct3D 9 over OpenGL 3.3");
    CopyText(identifier->DeviceName, sizeof(identifier->DeviceName), "\\\\.\\DISPLAY1");
    return D3D_OK;
}

// Builds the mode list for one format by stamping that format on a copy of each stored mode. With
// five stored modes, R5G6B5 and X8R8G8B8 each give five entries, and A8R8G8B8 gives none.
std::vector<D3DDISPLAYMODE> GLDirect3D9::ModesOf(D3DFORMAT format) const
{
    std::vector<D3DDISPLAYMODE> modes;
    if (IsDisplayFormat(format))
    {
        for (D3DDISPLAYMODE mode : m_modes)
        {
            mode.Format = format;
            modes.push_back(mode);
        }
    }
    return modes;
}

UINT GLDirect3D9::GetAdapterModeCount(UINT adapter, D3DFORMAT format)
{
    return adapter == 0 ? UINT(ModesOf(format).size()) : 0;
}

HRESULT GLDirect3D9::EnumAdapterModes(UINT adapter, D3DFORMAT format, UINT mode,
                                      D3DDISPLAYMODE* displayMode)
{
    // Uses the same list as GetAdapterModeCount, so valid indices run from 0 to that count minus
    // one. For a format that is no display format the list is empty and any index fails.
    const std::vector<D3DDISPLAYMODE> modes = ModesOf(format);
    if (adapter != 0 || !displayMode || mode >= modes.size())
    {
        return D3DERR_INVALIDCALL;
    }
    *displayMode = modes[mode];
    return D3D_OK;
}

HRESULT GLDirect3D9::GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* displayMode)
{
    return adapter == 0 ? DesktopMode(displayMode) : D3DERR_INVALIDCALL;
}

HRESULT GLDirect3D9::CheckDeviceType(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                     D3DFORMAT backBufferFormat, BOOL windowed)
{
    if (adapter != 0 || !IsDeviceType(type))
    {
        return D3DERR_INVALIDCALL;
    }
    // A known format that cannot be a display format is an unsupported combination, not a bad
    // call, hence the different error.
    if (!IsDisplayFormat(adapterFormat))
    {
        return D3DERR_NOTAVAILABLE;
    }
    // The back buffer matches the display, or adds alpha to it; windowed
    // devices may leave it to the display.
    const bool matches =
        backBufferFormat == adapterFormat ||
        (adapterFormat == D3DFMT_X8R8G8B8 && backBufferFormat == D3DFMT_A8R8G8B8) ||
        (adapterFormat == D3DFMT_X1R5G5B5 && backBufferFormat == D3DFMT_A1R5G5B5) ||
        (windowed && backBufferFormat == D3DFMT_UNKNOWN);
    return matches ? D3D_OK : D3DERR_NOTAVAILABLE;
}

HRESULT GLDirect3D9::CheckDeviceFormat(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                       DWORD usage, D3DRESOURCETYPE resourceType,
                                       D3DFORMAT checkFormat)
{
    if (adapter != 0 || !IsDeviceType(type) || !IsDisplayFormat(adapterFormat))
    {
        return D3DERR_INVALIDCALL;
    }
    GLFormat format;
    // GLFormatFor fills format, which is read below only after it has succeeded. Vertex-texture
    // and displacement-map queries are refused whatever the format.
    if (!GLFormatFor(checkFormat, format) || (usage & D3DUSAGE_QUERY_VERTEXTEXTURE) ||
        (usage & D3DUSAGE_DMAP))
    {
        return D3DERR_NOTAVAILABLE;
    }
    // A zero transfer format is taken to mean block data, which is refused for generated mipmaps
    // and volume textures.
    const bool blocks = format.format == 0;
    // Depth formats need D3DUSAGE_DEPTHSTENCIL and a surface or plain texture; colour formats must
    // not have that usage. So a depth format asked for with usage 0 is refused, while A8R8G8B8
    // with D3DUSAGE_RENDERTARGET passes the render-target test.
    const bool ok =
        format.depth
            ? (usage & D3DUSAGE_DEPTHSTENCIL) != 0 &&
                  (resourceType == D3DRTYPE_SURFACE || resourceType == D3DRTYPE_TEXTURE)
            : !(usage & D3DUSAGE_DEPTHSTENCIL) &&
                  (!(usage & D3DUSAGE_RENDERTARGET) || IsRenderTargetFormat(checkFormat)) &&
                  !(blocks &&
                    ((usage & D3DUSAGE_AUTOGENMIPMAP) || resourceType == D3DRTYPE_VOLUMETEXTURE));
    return ok ? D3D_OK : D3DERR_NOTAVAILABLE;
}

HRESULT GLDirect3D9::CheckDeviceMultiSampleType(UINT adapter, D3DDEVTYPE type,
                                                D3DFORMAT surfaceFormat, BOOL,
                                                D3DMULTISAMPLE_TYPE multiSample,
                                                DWORD* qualityLevels)
{
    GLFormat format;
    // A surface format without a GL counterpart counts as an invalid call here, whereas
    // CheckDeviceFormat reports it as not available.
    if (adapter != 0 || !IsDeviceType(type) || !GLFormatFor(surfaceFormat, format))
    {
        return D3DERR_INVALIDCALL;
    }
    // The device draws single-sampled only.
    if (multiSample != D3DMULTISAMPLE_NONE)
    {
        return D3DERR_NOTAVAILABLE;
    }
    // The count is optional. One level means that the only valid quality value is 0.
    if (qualityLevels)
    {
        *qualityLevels = 1;
    }
    return D3D_OK;
}

HRESULT GLDirect3D9::CheckDepthStencilMatch(UINT adapter, D3DDEVTYPE type, D3DFORMAT,
                                            D3DFORMAT renderTargetFormat,
                                            D3DFORMAT depthStencilFormat)
{
    GLFormat depth;
    if (adapter != 0 || !IsDeviceType(type))
    {
        return D3DERR_INVALIDCALL;
    }
    // GL framebuffers take any depth buffer with any colour buffer.
    return IsRenderTargetFormat(renderTargetFormat) && GLFormatFor(depthStencilFormat, depth) &&
                   depth.depth
               ? D3D_OK
               : D3DERR_NOTAVAILABLE;
}

// Accepts any pair of render-target formats in either direction. Even a conversion from a format
// to itself is refused when the format is not in that list.
HRESULT GLDirect3D9::CheckDeviceFormatConversion(UINT adapter, D3DDEVTYPE type,
                                                 D3DFORMAT sourceFormat, D3DFORMAT targetFormat)
{
    if (adapter != 0 || !IsDeviceType(type))
    {
        return D3DERR_INVALIDCALL;
    }
    return IsRenderTargetFormat(sourceFormat) && IsRenderTargetFormat(targetFormat)
               ? D3D_OK
               : D3DERR_NOTAVAILABLE;
}

HRESULT GLDirect3D9::GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS9* caps)
{
    return adapter == 0 ? FillCaps(type, caps) : D3DERR_INVALIDCALL;
}

// Starts from a zeroed structure, so each capability not set below reads as unsupported.
// GetDeviceCaps adds just the adapter check.
HRESULT GLDirect3D9::FillCaps(D3DDEVTYPE type, D3DCAPS9* caps)
{
    if (!caps || !IsDeviceType(type))
    {
        return D3DERR_INVALIDCALL;
    }
    *caps = D3DCAPS9();
    caps->DeviceType = type;
    caps->DevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT;
    caps->PrimitiveMiscCaps =
        D3DPMISCCAPS_MRTINDEPENDENTBITDEPTHS | D3DPMISCCAPS_MRTPOSTPIXELSHADERBLENDING;
    caps->RasterCaps = D3DPRASTERCAPS_SCISSORTEST;
    // D3DPTEXTURECAPS_POW2 and D3DPTEXTURECAPS_SQUAREONLY are absent, which tells the application
    // that textures may have any size and shape within the limits below.
    caps->TextureCaps = D3DPTEXTURECAPS_PERSPECTIVE | D3DPTEXTURECAPS_ALPHA |
                        D3DPTEXTURECAPS_PROJECTED | D3DPTEXTURECAPS_CUBEMAP |
                        D3DPTEXTURECAPS_VOLUMEMAP | D3DPTEXTURECAPS_MIPMAP |
                        D3DPTEXTURECAPS_MIPCUBEMAP;
    // Point and linear filtering at every stage; no anisotropy.
    caps->TextureFilterCaps = D3DPTFILTERCAPS_MINFPOINT | D3DPTFILTERCAPS_MINFLINEAR |
                              D3DPTFILTERCAPS_MAGFPOINT | D3DPTFILTERCAPS_MAGFLINEAR |
                              D3DPTFILTERCAPS_MIPFPOINT | D3DPTFILTERCAPS_MIPFLINEAR;
    caps->MaxTextureWidth = 8192;
    caps->MaxTextureHeight = 8192;
    caps->MaxVolumeExtent = 2048;
    caps->MaxTextureRepeat = 8192;
    caps->MaxTextureAspectRatio = 8192;
    caps->MaxAnisotropy = 1;
    caps->MaxTextureBlendStages = 8;
    caps->MaxSimultaneousTextures = 8;
    // Matches the limit of eight that GLDeviceState keeps for its active lights; the two have to
    // change together.
    caps->MaxActiveLights = 8;
    caps->MaxUserClipPlanes = 0;
    caps->MaxVertexBlendMatrices = 4;
    // Zero announces no indexed vertex blending, though up to four matrices may be blended.
    caps->MaxVertexBlendMatrixIndex = 0;
    caps->MaxPointSize = 1.0f;
    caps->MaxPrimitiveCount = 0xFFFFF;
    // A value above 0xFFFF tells the application that it may use 32-bit indices.
    caps->MaxVertexIndex = 0xFFFFFF;
    caps->MaxStreams = 16;
    caps->MaxStreamStride = 255;
    caps->VertexShaderVersion = D3DVS_VERSION(3, 0);
    // Equals the 256 four-float registers held in GLDeviceState::vertexFloats. A larger value
    // would invite constants that the array has no room for.
    caps->MaxVertexShaderConst = 256;
    caps->PixelShaderVersion = D3DPS_VERSION(3, 0);
    caps->PixelShader1xMaxValue = 1.0f;
    caps->MasterAdapterOrdinal = 0;
    caps->NumberOfAdaptersInGroup = 1;
    caps->NumSimultaneousRTs = 4;
    caps->VS20Caps.NumTemps = 32;
    caps->PS20Caps.NumTemps = 32;
    caps->MaxVertexShader30InstructionSlots = 32768;
    caps->MaxPixelShader30InstructionSlots = 32768;
    return D3D_OK;
}

HRESULT GLDirect3D9::CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow,
                                  DWORD behaviourFlags, D3DPRESENT_PARAMETERS* parameters,
                                  IDirect3DDevice9** device)
{
    if (adapter != 0 || !IsDeviceType(type) || !parameters || !device)
    {
        return D3DERR_INVALIDCALL;
    }
    *device = nullptr;
    // The presentation window takes precedence; the focus window serves when none is given. The
    // output pointer was cleared beforehand, so it does not keep a stale value if creation fails
    // without writing it.
    const HWND window = parameters->hDeviceWindow ? parameters->hDeviceWindow : focusWindow;
    return GLDevice9::Create(window, behaviourFlags, parameters, device);
}
