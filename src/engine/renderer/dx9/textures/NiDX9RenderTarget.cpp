/*
 * Binds colour and depth surfaces to the device and remembers them in one record shared by all
 * targets. Bind compares against that record to skip needless device calls and to check that
 * targets bound together match; Unbind and the Forget methods clear entries in it. The record
 * holds references of its own, apart from those each target keeps to its surfaces. Nothing here
 * locks the record, so callers must not use it from several threads at once.
 */
#include "engine/renderer/dx9/textures/NiDX9RenderTarget.h"

#include "engine/renderer/NiD3DHold.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/device/NiDX9PixelFormat.h"

#include <algorithm>
#include <array>

namespace {

// The surfaces bound on the device, each held by one reference so that a
// compatibility check never reads a freed surface.
struct NiDX9BoundTargets
{
    std::array<IDirect3DSurface9*, NiDX9RenderTarget::MAX_BOUND_TARGETS> colour{};
    IDirect3DSurface9* depthStencil = nullptr;
    // Until SetDeviceLimits is called, index 0 is the only one Bind accepts.
    uint32_t maxTargets = 1;
    bool independentBitDepths = false;
};

NiDX9BoundTargets& BoundTargets()
{
    static NiDX9BoundTargets bound;
    return bound;
}

void NiDX9ReleaseSurface(IDirect3DSurface9*& surface)
{
    if (surface)
    {
        surface->Release();
        surface = nullptr;
    }
}

} // namespace

NiDX9RenderTarget::~NiDX9RenderTarget()
{
    NiDX9ReleaseSurface(m_pkColorSurface);
    NiDX9ReleaseSurface(m_pkDepthStencilSurface);
}

void NiDX9RenderTarget::ReleaseSurfaces()
{
    NiDX9ReleaseSurface(m_pkColorSurface);
    NiDX9ReleaseSurface(m_pkDepthStencilSurface);
    // Only the layout is reset; width, height and format keep their last values until
    // ReadColorSurface runs again.
    m_kPixelLayout = NiPixelLayout();
}

bool NiDX9RenderTarget::ReadColorSurface()
{
    D3DSURFACE_DESC desc;
    if (!m_pkColorSurface || FAILED(m_pkColorSurface->GetDesc(&desc)))
    {
        return false;
    }
    m_uiWidth = desc.Width;
    m_uiHeight = desc.Height;
    m_eFormat = desc.Format;
    NiDX9PixelFormatFromD3D(desc.Format, m_kPixelLayout);
    return true;
}

void NiDX9RenderTarget::SetDeviceLimits(uint32_t maxTargets, bool independentBitDepths)
{
    BoundTargets().maxTargets = maxTargets;
    BoundTargets().independentBitDepths = independentBitDepths;
}

uint32_t NiDX9RenderTarget::GetMaxBoundTargets()
{
    // The device may report more targets than the bindings kept here.
    return std::min(BoundTargets().maxTargets, MAX_BOUND_TARGETS);
}

IDirect3DSurface9* NiDX9RenderTarget::GetBoundSurface(uint32_t index)
{
    return index < MAX_BOUND_TARGETS ? BoundTargets().colour[index] : nullptr;
}

void NiDX9RenderTarget::ForgetPrimaryBinding()
{
    // Only the record changes here; the device is not told. The next Bind at index 0 finds no
    // match for its colour surface and sets it on the device again.
    NiD3DHold(BoundTargets().colour[0], nullptr);
    NiD3DHold(BoundTargets().depthStencil, nullptr);
}

void NiDX9RenderTarget::ForgetBindings()
{
    for (IDirect3DSurface9*& surface : BoundTargets().colour)
    {
        NiD3DHold(surface, nullptr);
    }
    NiD3DHold(BoundTargets().depthStencil, nullptr);
}

// Tells whether this target can be bound beside the given surface. An empty slot fits; otherwise
// the surface must be single-sampled and of exactly this target's size. A 512x512 target of 32
// bits beside a 512x512 surface of 16 bits passes only when the device allows independent bit
// depths.
bool NiDX9RenderTarget::IsCompatibleWith(IDirect3DSurface9* bound) const
{
    D3DSURFACE_DESC desc;
    if (!bound)
    {
        return true;
    }
    if (FAILED(bound->GetDesc(&desc)) || desc.MultiSampleType != D3DMULTISAMPLE_NONE ||
        desc.Width != m_uiWidth || desc.Height != m_uiHeight)
    {
        return false;
    }
    return BoundTargets().independentBitDepths ||
           NiDX9Renderer::GetBitsPerPixel(desc.Format) == NiDX9Renderer::GetBitsPerPixel(m_eFormat);
}

bool NiDX9RenderTarget::Bind(IDirect3DDevice9* device, uint32_t index)
{
    NiDX9BoundTargets& bound = BoundTargets();
    if (!device || !m_pkColorSurface || index >= GetMaxBoundTargets())
    {
        return false;
    }
    if (bound.colour[index] != m_pkColorSurface)
    {
        // A new target 0 is checked against everything still bound at 1 to 3, while a target at
        // another index is checked against target 0 alone. To move index 0 to a target of another
        // size, unbind the others first, or Bind returns false.
        if (index == 0)
        {
            for (uint32_t other = 1; other < MAX_BOUND_TARGETS; ++other)
            {
                if (!IsCompatibleWith(bound.colour[other]))
                {
                    return false;
                }
            }
        }
        else if (!IsCompatibleWith(bound.colour[0]))
        {
            return false;
        }
        if (FAILED(device->SetRenderTarget(index, m_pkColorSurface)))
        {
            return false;
        }
        // Recorded only after the device has accepted the surface, so a refused call leaves the
        // entry as it was.
        NiD3DHold(bound.colour[index], m_pkColorSurface);
    }
    // Tested apart from the colour surface, because the depth surface can differ even when the
    // colour surface is already bound. Other indices skip this: the device has a single
    // depth/stencil surface.
    if (index == 0 && bound.depthStencil != m_pkDepthStencilSurface)
    {
        if (FAILED(device->SetDepthStencilSurface(m_pkDepthStencilSurface)))
        {
            return false;
        }
        NiD3DHold(bound.depthStencil, m_pkDepthStencilSurface);
    }
    return true;
}

void NiDX9RenderTarget::Unbind(IDirect3DDevice9* device, uint32_t index)
{
    NiDX9BoundTargets& bound = BoundTargets();
    // Direct3D 9 does not accept a null render target at index 0, so that index can only be
    // replaced through Bind.
    if (!device || index == 0 || index >= GetMaxBoundTargets() || !bound.colour[index])
    {
        return;
    }
    device->SetRenderTarget(index, nullptr);
    NiD3DHold(bound.colour[index], nullptr);
}
