/*
 * Turns a caller's back buffer request into filled Direct3D present parameters, or into a text
 * saying what could not be matched. Formats are settled first because the multisample check and
 * the fullscreen mode search both depend on the back buffer format. The request is then copied
 * over, trimmed to what the device reports, and finished differently for windowed and fullscreen
 * use. No state outlives a call; the parameter structure carries the choices from step to step.
 */
#include "engine/renderer/dx9/device/NiDX9PresentParameters.h"

#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/device/NiDX9AdapterInfo.h"
#include "engine/renderer/dx9/device/NiDX9DeviceInfo.h"

#include <algorithm>

// A format failure returns before the caller's structure is touched, while a failed fullscreen
// match leaves it filled in.
const char* NiDX9PresentParameters::Build(IDirect3D9* d3d, const NiDX9AdapterInfo& adapter,
                                          const NiDX9DeviceInfo& device, const Request& request,
                                          D3DPRESENT_PARAMETERS& parameters)
{
    const uint32_t flags = request.m_uiUseFlags;
    const bool windowed = !(flags & NiDX9Renderer::USE_FULLSCREEN);
    const int bits = (flags & NiDX9Renderer::USE_16BITBUFFERS) ? 16 : 32;

    uint32_t frameBufferFormat = request.m_uiFrameBufferFormat;
    // A format named by the caller skips this search and is not checked here against the device;
    // the bit count matters just for formats left open.
    if (frameBufferFormat == NiDX9Renderer::FBFMT_UNKNOWN)
    {
        frameBufferFormat = device.FindFrameBufferFormat(windowed, bits);
        if (frameBufferFormat == NiDX9Renderer::FBFMT_UNKNOWN)
        {
            return "Creation failed: Could not find desired framebuffer format";
        }
    }
    const D3DFORMAT backBuffer = NiDX9Renderer::GetD3DFormat(frameBufferFormat);

    D3DFORMAT depthStencil = request.m_eDepthStencilFormat;
    if (depthStencil == D3DFMT_UNKNOWN)
    {
        depthStencil = device.FindDepthStencilFormat(backBuffer, backBuffer, bits,
                                                     flags & NiDX9Renderer::USE_STENCIL);
        if (depthStencil == D3DFMT_UNKNOWN)
        {
            return "Creation failed: Could not find desired depth/stencil format";
        }
    }

    // Clearing first matters to ChooseMultiSample, which writes nothing for a plain mode and so
    // relies on the type and quality already being 0.
    parameters = D3DPRESENT_PARAMETERS{};
    parameters.BackBufferWidth = request.m_uiWidth;
    parameters.BackBufferHeight = request.m_uiHeight;
    parameters.BackBufferFormat = backBuffer;
    // Has to precede the swap effect choice, which reads the multisample type. If LimitMultiSample
    // later drops multisampling, the discard effect chosen here stays.
    ChooseMultiSample(request.m_uiFrameBufferMode, parameters);
    parameters.AutoDepthStencilFormat = depthStencil;
    parameters.BackBufferCount = request.m_uiBackBufferCount;
    parameters.Windowed = windowed;
    parameters.EnableAutoDepthStencil = !(flags & NiDX9Renderer::USE_MANUALDEPTHSTENCIL);
    parameters.SwapEffect =
        ChooseSwapEffect(request.m_uiSwapEffect, parameters.MultiSampleType != D3DMULTISAMPLE_NONE);
    parameters.FullScreen_RefreshRateInHz = request.m_uiRefreshRate;
    parameters.hDeviceWindow = request.m_hDeviceWindow;
    if (request.m_uiFrameBufferMode == NiDX9Renderer::FBMODE_LOCKABLE)
    {
        parameters.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
    }
    parameters.PresentationInterval = ChooseInterval(request.m_uiPresentationInterval);

    // Needs the back buffer format and the windowed flag already in place, since support is asked
    // for that combination.
    LimitMultiSample(d3d, adapter.GetAdapterOrdinal(), device.GetDeviceType(), parameters);
    // Direct3D 9 takes at most three back buffers and treats 0 as 1, so a request of 0 becomes 1
    // and one of 5 becomes 3.
    parameters.BackBufferCount = std::clamp(parameters.BackBufferCount, 1u, 3u);

    if (windowed)
    {
        // Direct3D requires a refresh rate of 0 for a windowed device. The interval the caller
        // asked for is dropped here too.
        parameters.FullScreen_RefreshRateInHz = 0;
        parameters.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
        return nullptr;
    }
    if (!adapter.FindModeGroup(backBuffer, parameters.BackBufferWidth, parameters.BackBufferHeight,
                               parameters.FullScreen_RefreshRateInHz))
    {
        return "Creation failed: Could not match desired fullscreen mode";
    }
    // The default interval is 0 and shares no bit with the caps, so it also ends as one. A request
    // code of 7, for example, becomes default in ChooseInterval and one here.
    if (!(device.GetCaps().PresentationIntervals & parameters.PresentationInterval))
    {
        parameters.PresentationInterval = D3DPRESENT_INTERVAL_ONE;
    }
    return nullptr;
}

void NiDX9PresentParameters::ChooseMultiSample(uint32_t mode, D3DPRESENT_PARAMETERS& parameters)
{
    // The quality flag is tested first, and the remaining bits are the quality level: the flag
    // combined with 3 gives the nonmaskable type at quality 3.
    if (mode & NiDX9Renderer::FBMODE_QUALITY)
    {
        parameters.MultiSampleType = D3DMULTISAMPLE_NONMASKABLE;
        parameters.MultiSampleQuality = mode & ~NiDX9Renderer::FBMODE_QUALITY;
    }
    else if (mode >= NiDX9Renderer::FBMODE_MULTISAMPLES_2 &&
             mode <= NiDX9Renderer::FBMODE_MULTISAMPLES_16)
    {
        // The cast holds as long as the renderer's multisample codes equal Direct3D's sample
        // counts.
        parameters.MultiSampleType = static_cast<D3DMULTISAMPLE_TYPE>(mode);
    }
}

void NiDX9PresentParameters::LimitMultiSample(IDirect3D9* d3d, UINT adapter, D3DDEVTYPE deviceType,
                                              D3DPRESENT_PARAMETERS& parameters)
{
    DWORD qualityLevels = 0;
    if (FAILED(d3d->CheckDeviceMultiSampleType(adapter, deviceType, parameters.BackBufferFormat,
                                               parameters.Windowed, parameters.MultiSampleType,
                                               &qualityLevels)))
    {
        // An unsupported type is not an error: the device is created without multisampling
        // instead.
        parameters.MultiSampleType = D3DMULTISAMPLE_NONE;
        parameters.MultiSampleQuality = 0;
    }
    else if (parameters.MultiSampleQuality >= qualityLevels)
    {
        // A type with no quality level reported still takes quality 0; one
        // below nothing would wrap to the largest quality.
        parameters.MultiSampleQuality = qualityLevels ? qualityLevels - 1 : 0;
    }
}

D3DSWAPEFFECT NiDX9PresentParameters::ChooseSwapEffect(uint32_t swapEffect, bool multiSampled)
{
    // Multisampled back buffers can only be discarded.
    if (!multiSampled && swapEffect == NiDX9Renderer::SWAPEFFECT_FLIP)
    {
        return D3DSWAPEFFECT_FLIP;
    }
    if (!multiSampled && swapEffect == NiDX9Renderer::SWAPEFFECT_COPY)
    {
        return D3DSWAPEFFECT_COPY;
    }
    return D3DSWAPEFFECT_DISCARD;
}

UINT NiDX9PresentParameters::ChooseInterval(uint32_t interval)
{
    // Indexed by the renderer's interval code, so the order of the entries matters: 2 gives two,
    // and 5 or more gives the default.
    constexpr UINT kIntervals[] = {D3DPRESENT_INTERVAL_IMMEDIATE, D3DPRESENT_INTERVAL_ONE,
                                   D3DPRESENT_INTERVAL_TWO, D3DPRESENT_INTERVAL_THREE,
                                   D3DPRESENT_INTERVAL_FOUR};
    return interval < std::size(kIntervals) ? kIntervals[interval] : D3DPRESENT_INTERVAL_DEFAULT;
}
