#pragma once
// The Direct3D object of the GL layer: one adapter, the host's display
// modes, format answers for what the GL device keeps, and caps that claim
// only what the device does. Devices are GLDevice9, of type HAL or REF.

#include "platform/d3d9/D3D9.h"

#include <vector>

class GLDirect3D9 : public IDirect3D9
{
public:
    GLDirect3D9();

    UINT GetAdapterCount() override { return 1; }
    HRESULT GetAdapterIdentifier(UINT adapter, DWORD flags,
                                 D3DADAPTER_IDENTIFIER9* identifier) override;
    UINT GetAdapterModeCount(UINT adapter, D3DFORMAT format) override;
    HRESULT EnumAdapterModes(UINT adapter, D3DFORMAT format, UINT mode,
                             D3DDISPLAYMODE* displayMode) override;
    HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* displayMode) override;
    HRESULT CheckDeviceType(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                            D3DFORMAT backBufferFormat, BOOL windowed) override;
    HRESULT CheckDeviceFormat(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, DWORD usage,
                              D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat) override;
    HRESULT CheckDeviceMultiSampleType(UINT adapter, D3DDEVTYPE type, D3DFORMAT surfaceFormat,
                                       BOOL windowed, D3DMULTISAMPLE_TYPE multiSample,
                                       DWORD* qualityLevels) override;
    HRESULT CheckDepthStencilMatch(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                   D3DFORMAT renderTargetFormat,
                                   D3DFORMAT depthStencilFormat) override;
    HRESULT CheckDeviceFormatConversion(UINT adapter, D3DDEVTYPE type, D3DFORMAT sourceFormat,
                                        D3DFORMAT targetFormat) override;
    HRESULT GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS9* caps) override;
    HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviourFlags,
                         D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice9** device) override;

    // The caps of a device of the type; shared with the device's GetDeviceCaps.
    static HRESULT FillCaps(D3DDEVTYPE type, D3DCAPS9* caps);
    // The host's desktop mode as an X8R8G8B8 display mode.
    static HRESULT DesktopMode(D3DDISPLAYMODE* mode);
    // A new Direct3D object with one reference: what Direct3DCreate9 makes.
    static IDirect3D9* Make();

private:
    ~GLDirect3D9() override = default;

    // The modes of a display format; every format gets the same sizes, since
    // the GL device renders any of them.
    std::vector<D3DDISPLAYMODE> ModesOf(D3DFORMAT format) const;

    std::vector<D3DDISPLAYMODE> m_modes;
};
