#pragma once
// The back buffer of a device window with its automatic depth/stencil
// surface. Across a device reset it lets its surfaces go and takes them again.

#include "engine/renderer/dx9/textures/NiDX9RenderTarget.h"

class NiDX9DefaultRenderTarget : public NiDX9RenderTarget
{
public:
    // Null when the device has no back buffer to hand out.
    static NiRefPtr<NiDX9DefaultRenderTarget> Create(IDirect3DDevice9* device,
                                                     const D3DPRESENT_PARAMETERS& parameters);
    ~NiDX9DefaultRenderTarget() override;

    bool Present() override;
    // Before the device is reset.
    void ReleaseForReset() { ReleaseSurfaces(); }
    // After the reset: false when the device has no back buffer.
    bool Reacquire(IDirect3DDevice9* device);

    const D3DPRESENT_PARAMETERS& GetPresentParameters() const { return m_kPresentParams; }
    D3DPRESENT_PARAMETERS& GetPresentParameters() { return m_kPresentParams; }

private:
    NiDX9DefaultRenderTarget() = default;
    bool TakeSurfaces();

    D3DPRESENT_PARAMETERS m_kPresentParams;
    IDirect3DDevice9* m_pkDevice = nullptr;
};

using NiDX9DefaultRenderTargetPtr = NiRefPtr<NiDX9DefaultRenderTarget>;
