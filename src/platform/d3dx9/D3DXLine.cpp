/*
 * Turns each segment of a polyline into two screen-space triangles and sends them all in one draw
 * call. Begin sets the device states once for several draws; a draw outside such a pair brackets
 * itself. Segments are independent quads, with no extra geometry where they meet.
 */
#include "platform/d3dx9/D3DXLine.h"
#include "platform/d3d9/D3DStateSwitch.h"

#include <cmath>

HRESULT D3DXCreateLine(IDirect3DDevice9* device, ID3DXLine** line)
{
    if (!device || !line)
    {
        return D3DERR_INVALIDCALL;
    }
    *line = new D3DXLine(device);
    return D3D_OK;
}

D3DXLine::D3DXLine(IDirect3DDevice9* device) : m_pkDevice(device)
{
    m_pkDevice->AddRef();
}

D3DXLine::~D3DXLine()
{
    m_pkDevice->Release();
}

HRESULT D3DXLine::SetWidth(float width)
{
    // Written as a negation so that a NaN width is refused along with zero and negative ones.
    if (!(width > 0.0f))
    {
        return D3DERR_INVALIDCALL;
    }
    m_fWidth = width;
    return D3D_OK;
}

HRESULT D3DXLine::Begin()
{
    if (m_bBegun)
    {
        return D3DERR_INVALIDCALL;
    }
    m_bBegun = true;
    D3DXSetOverlayStates(m_pkDevice, false, true);
    return D3D_OK;
}

HRESULT D3DXLine::Draw(const D3DXVECTOR2* vertices, DWORD count, D3DCOLOR color)
{
    if (!vertices || count < 2)
    {
        return D3DERR_INVALIDCALL;
    }
    // Drawing outside Begin...End sets the states for this call alone.
    const bool own = !m_bBegun;
    if (own)
    {
        Begin();
    }
    // Clearing keeps the vector's memory for the next polyline.
    m_kVertices.clear();
    const float half = m_fWidth * 0.5f;
    for (DWORD i = 0; i + 1 < count; ++i)
    {
        const D3DXVECTOR2& a = vertices[i];
        const D3DXVECTOR2& b = vertices[i + 1];
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Two equal points have no direction, and the normal below would divide by zero.
        if (length <= 0.0f)
        {
            continue;
        }
        // The quad's sides lie half the width either side of the segment.
        const float nx = -dy / length * half;
        // (nx, ny) is the segment's normal at half the width: from (0, 0) to (10, 0) with width 4
        // it is (0, 2), so the sides run at y = 2 and y = -2.
        const float ny = dx / length * half;
        const auto at = [&](float x, float y) {
            // Direct3D 9 puts pixel centres at whole coordinates, hence the shift by half a pixel.
            return D3DXOverlayVertex{x - 0.5f, y - 0.5f, 0.0f, 1.0f, color, 0.0f, 0.0f};
        };
        const D3DXOverlayVertex p0 = at(a.x + nx, a.y + ny);
        const D3DXOverlayVertex p1 = at(b.x + nx, b.y + ny);
        const D3DXOverlayVertex p2 = at(a.x - nx, a.y - ny);
        const D3DXOverlayVertex p3 = at(b.x - nx, b.y - ny);
        // The two triangles share the edge p1 to p2.
        m_kVertices.insert(m_kVertices.end(), {p0, p1, p2, p1, p3, p2});
    }
    if (!m_kVertices.empty())
    {
        m_pkDevice->DrawPrimitiveUP(D3DPT_TRIANGLELIST, UINT(m_kVertices.size() / 3),
                                    m_kVertices.data(), sizeof(D3DXOverlayVertex));
    }
    if (own)
    {
        End();
    }
    return D3D_OK;
}

HRESULT D3DXLine::End()
{
    return SwitchState(m_bBegun, false);
}

HRESULT D3DXLine::OnLostDevice()
{
    // Forgetting an open Begin lets the next one be accepted and set its states again.
    m_bBegun = false;
    return D3D_OK;
}

HRESULT D3DXLine::OnResetDevice()
{
    return D3D_OK;
}
