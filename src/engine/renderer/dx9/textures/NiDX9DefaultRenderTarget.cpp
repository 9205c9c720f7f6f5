/*
 * Wraps the device's own back buffer and depth surface as a render target. Create and Reacquire
 * both end in TakeSurfaces, which asks the device for the surfaces; the getters add a reference to
 * each, given back by ReleaseSurfaces.
 */
#include "engine/renderer/dx9/textures/NiDX9DefaultRenderTarget.h"

#include "engine/renderer/NiD3DHold.h"

NiRefPtr<NiDX9DefaultRenderTarget>
NiDX9DefaultRenderTarget::Create(IDirect3DDevice9* device, const D3DPRESENT_PARAMETERS& parameters)
{
    if (!device)
    {
        return nullptr;
    }
    NiRefPtr<NiDX9DefaultRenderTarget> target = new NiDX9DefaultRenderTarget;
    target->m_kPresentParams = parameters;
    device->AddRef();
    target->m_pkDevice = device;
    return target->TakeSurfaces() ? target : nullptr;
}

NiDX9DefaultRenderTarget::~NiDX9DefaultRenderTarget()
{
    ReleaseSurfaces();
    if (m_pkDevice)
    {
        m_pkDevice->Release();
    }
}

bool NiDX9DefaultRenderTarget::TakeSurfaces()
{
    if (FAILED(m_pkDevice->GetRenderTarget(0, &m_pkColorSurface)) || !ReadColorSurface())
    {
        return false;
    }
    // A device without an automatic depth buffer has none to hand out.
    if (FAILED(m_pkDevice->GetDepthStencilSurface(&m_pkDepthStencilSurface)))
    {
        m_pkDepthStencilSurface = nullptr;
    }
    return true;
}

bool NiDX9DefaultRenderTarget::Present()
{
    return m_pkDevice && SUCCEEDED(m_pkDevice->Present(nullptr, nullptr, nullptr, nullptr));
}

bool NiDX9DefaultRenderTarget::Reacquire(IDirect3DDevice9* device)
{
    if (!device)
    {
        return false;
    }
    // The remembered binding holds its own reference to the old back buffer, so it goes as well.
    // With index 0 empty, the next Bind there calls the device again.
    ForgetPrimaryBinding();
    ReleaseSurfaces();
    NiD3DHold(m_pkDevice, device);
    return TakeSurfaces();
}
