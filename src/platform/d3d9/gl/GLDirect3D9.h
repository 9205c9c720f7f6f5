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

    D3D9_OBJECT_METHODS(D3D9_OVERRIDE_METHOD)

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
