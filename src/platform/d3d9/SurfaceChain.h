#pragma once
// The level surfaces of a 2D or cube texture: one mipmap chain per face (one
// face for a 2D texture, six for a cube texture), face after face. The chain
// holds a reference on each surface; a device's chain adds them as it makes
// them. Calls on a face or level the texture lacks are invalid.

#include "platform/d3d9/D3D9.h"

#include <vector>

template <class TSurface> class SurfaceChain
{
public:
    SurfaceChain(UINT faces, UINT levels) : m_uiFaces(faces), m_uiLevels(levels) {}
    ~SurfaceChain()
    {
        for (TSurface* surface : m_surfaces)
        {
            surface->Release();
        }
    }
    SurfaceChain(const SurfaceChain&) = delete;
    SurfaceChain& operator=(const SurfaceChain&) = delete;

    UINT GetLevelCount() const { return m_uiLevels; }
    // The surface of a face and level, null when there is none.
    TSurface* Find(UINT face, UINT level) const
    {
        return face < m_uiFaces && level < m_uiLevels ? m_surfaces[face * m_uiLevels + level]
                                                      : nullptr;
    }

    HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) const
    {
        TSurface* surface = Find(0, level);
        return surface ? surface->GetDesc(desc) : D3DERR_INVALIDCALL;
    }
    HRESULT GetSurface(UINT face, UINT level, IDirect3DSurface9** surface) const
    {
        TSurface* found = Find(face, level);
        if (!found || !surface)
        {
            return D3DERR_INVALIDCALL;
        }
        found->AddRef();
        *surface = found;
        return D3D_OK;
    }
    HRESULT LockRect(UINT face, UINT level, D3DLOCKED_RECT* locked, const RECT* rect,
                     DWORD flags) const
    {
        TSurface* surface = Find(face, level);
        return surface ? surface->LockRect(locked, rect, flags) : D3DERR_INVALIDCALL;
    }
    HRESULT UnlockRect(UINT face, UINT level) const
    {
        TSurface* surface = Find(face, level);
        return surface ? surface->UnlockRect() : D3DERR_INVALIDCALL;
    }

protected:
    // Takes over the creator's reference; surfaces come face by face, level by level.
    void Add(TSurface* surface) { m_surfaces.push_back(surface); }

private:
    UINT m_uiFaces;
    UINT m_uiLevels;
    std::vector<TSurface*> m_surfaces;
};
