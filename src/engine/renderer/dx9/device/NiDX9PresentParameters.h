#pragma once
// The present parameters of a renderer's device, built from what the caller
// asks of the back buffer and what the adapter and device type offer.

#include "platform/d3d9/D3D9.h"

#include <cstdint>

class NiDX9AdapterInfo;
class NiDX9DeviceInfo;

class NiDX9PresentParameters
{
public:
    // The back buffer a caller asks for, in the renderer's codes.
    struct Request
    {
        HWND m_hDeviceWindow = nullptr;
        uint32_t m_uiWidth = 0;
        uint32_t m_uiHeight = 0;
        uint32_t m_uiUseFlags = 0;
        uint32_t m_uiFrameBufferFormat = 0;
        D3DFORMAT m_eDepthStencilFormat = D3DFMT_UNKNOWN;
        uint32_t m_uiPresentationInterval = 0;
        uint32_t m_uiSwapEffect = 0;
        uint32_t m_uiFrameBufferMode = 0;
        uint32_t m_uiBackBufferCount = 0;
        uint32_t m_uiRefreshRate = 0;
    };

    // Fills the parameters (every field not asked for is 0); null on
    // success, else the creation-failure text of what could not be matched.
    static const char* Build(IDirect3D9* d3d, const NiDX9AdapterInfo& adapter,
                             const NiDX9DeviceInfo& device, const Request& request,
                             D3DPRESENT_PARAMETERS& parameters);

private:
    static void ChooseMultiSample(uint32_t frameBufferMode, D3DPRESENT_PARAMETERS& parameters);
    static void LimitMultiSample(IDirect3D9* d3d, UINT adapter, D3DDEVTYPE deviceType,
                                 D3DPRESENT_PARAMETERS& parameters);
    static D3DSWAPEFFECT ChooseSwapEffect(uint32_t swapEffect, bool multiSampled);
    static UINT ChooseInterval(uint32_t interval);
};
