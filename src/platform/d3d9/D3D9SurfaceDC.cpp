// GetDC and ReleaseDC of every surface, over its own lock and the GDI stand-in.
#include "platform/d3d9/D3D9.h"
#include "platform/gdi/Gdi.h"

// A non-null m_hDC means a DC is handed out, so a second GetDC fails until ReleaseDC. The surface
// stays locked in between because the DC works on the locked bits.
HRESULT IDirect3DSurface9::GetDC(HDC* dc)
{
    D3DSURFACE_DESC desc;
    if (!dc || m_hDC || FAILED(GetDesc(&desc)) ||
        (desc.Format != D3DFMT_X8R8G8B8 && desc.Format != D3DFMT_A8R8G8B8))
    {
        return D3DERR_INVALIDCALL;
    }
    D3DLOCKED_RECT locked;
    const HRESULT hr = LockRect(&locked, nullptr, 0);
    if (FAILED(hr))
    {
        return hr;
    }
    m_hDC = CreateSurfaceDC(locked.pBits, locked.Pitch, desc.Width, desc.Height);
    if (!m_hDC)
    {
        // Without this the failed call would leave the surface locked.
        UnlockRect();
        return D3DERR_INVALIDCALL;
    }
    *dc = m_hDC;
    return D3D_OK;
}

HRESULT IDirect3DSurface9::ReleaseDC(HDC dc)
{
    if (!dc || dc != m_hDC)
    {
        return D3DERR_INVALIDCALL;
    }
    // The DC goes before the lock its pixels depend on.
    DeleteDC(m_hDC);
    m_hDC = nullptr;
    return UnlockRect();
}
