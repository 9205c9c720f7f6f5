#pragma once
// A Direct3D surface held for one operation and released when it ends.

#include "platform/d3d9/D3D9.h"

class HeldSurface
{
public:
    HeldSurface() = default;
    // The level's surface of a texture (none for a null texture or a missing level).
    HeldSurface(IDirect3DTexture9* texture, UINT level)
    {
        if (texture && FAILED(texture->GetSurfaceLevel(level, &m_pkSurface)))
        {
            m_pkSurface = nullptr;
        }
    }
    // A surface given by the caller, with a reference of its own.
    explicit HeldSurface(IDirect3DSurface9* surface) : m_pkSurface(surface)
    {
        if (surface)
        {
            surface->AddRef();
        }
    }
    ~HeldSurface()
    {
        if (m_pkSurface)
        {
            m_pkSurface->Release();
        }
    }
    HeldSurface(const HeldSurface&) = delete;
    HeldSurface& operator=(const HeldSurface&) = delete;

    IDirect3DSurface9* Get() const { return m_pkSurface; }

private:
    IDirect3DSurface9* m_pkSurface = nullptr;
};
