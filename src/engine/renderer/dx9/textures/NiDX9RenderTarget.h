#pragma once
// Something the renderer draws into: a colour surface with its size and
// pixel layout, and the depth/stencil surface drawn with it (or none). Up to
// four targets are bound at once; the module remembers what is bound at each
// index so that a rebinding costs no device call and so that the targets
// bound together can be checked for compatibility.

#include "engine/main/image/NiPixelLayout.h"
#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "platform/d3d9/D3D9.h"

#include <cstdint>

class NiDX9RenderTarget : public NiRefObject
{
public:
    static constexpr uint32_t MAX_BOUND_TARGETS = 4;

    ~NiDX9RenderTarget() override;
    NiDX9RenderTarget(const NiDX9RenderTarget&) = delete;
    NiDX9RenderTarget& operator=(const NiDX9RenderTarget&) = delete;

    virtual bool Present() = 0;
    virtual void ReleaseSurfaces();

    uint32_t GetWidth() const { return m_uiWidth; }
    uint32_t GetHeight() const { return m_uiHeight; }
    IDirect3DSurface9* GetColorSurface() const { return m_pkColorSurface; }
    IDirect3DSurface9* GetDepthStencilSurface() const { return m_pkDepthStencilSurface; }
    D3DFORMAT GetFormat() const { return m_eFormat; }
    const NiPixelLayout& GetPixelLayout() const { return m_kPixelLayout; }

    // Binds the colour surface at the index (and at index 0 the depth/stencil
    // surface too); false, leaving the old binding, for an index the device
    // cannot bind, a target that does not match the ones bound beside it, or
    // a failing device.
    bool Bind(IDirect3DDevice9* device, uint32_t index);
    // Index 0 is never unbound.
    static void Unbind(IDirect3DDevice9* device, uint32_t index);

    // What the device allows beside each other: how many targets, and
    // whether they may differ in bits per pixel.
    static void SetDeviceLimits(uint32_t maxTargets, bool independentBitDepths);
    static uint32_t GetMaxBoundTargets();
    // The bound surface remembered at an index.
    static IDirect3DSurface9* GetBoundSurface(uint32_t index);
    // Forgets index 0 and the depth/stencil surface (their surfaces are
    // about to be replaced).
    static void ForgetPrimaryBinding();
    // Forgets every binding, for a device that goes away.
    static void ForgetBindings();

protected:
    NiDX9RenderTarget() = default;

    // Takes the size and format of the colour surface; false when it cannot
    // be read.
    bool ReadColorSurface();

    uint32_t m_uiWidth = 0;
    uint32_t m_uiHeight = 0;
    IDirect3DSurface9* m_pkColorSurface = nullptr;
    IDirect3DSurface9* m_pkDepthStencilSurface = nullptr;
    D3DFORMAT m_eFormat = D3DFMT_UNKNOWN;
    NiPixelLayout m_kPixelLayout;

private:
    bool IsCompatibleWith(IDirect3DSurface9* bound) const;
};

using NiDX9RenderTargetPtr = NiRefPtr<NiDX9RenderTarget>;
