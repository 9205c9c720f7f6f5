/*
 * Queues textured quads as ready screen-space triangles and hands them to the device in batches.
 * Begin sets the overlay states, Draw turns a rectangle into six vertices, and Flush or End sends
 * the queue with one draw call for each run of equal textures. The transform is applied in Draw,
 * so a later SetTransform leaves quads already queued where they are.
 */
#include "platform/d3dx9/D3DXSprite.h"

#include "platform/d3d9/D3DValueCopy.h"
#include "platform/d3dx9/D3DX9Math.h"

#include <algorithm>

HRESULT D3DXCreateSprite(IDirect3DDevice9* device, ID3DXSprite** sprite)
{
    if (!device || !sprite)
    {
        return D3DERR_INVALIDCALL;
    }
    *sprite = new D3DXSprite(device);
    return D3D_OK;
}

D3DXSprite::D3DXSprite(IDirect3DDevice9* device) : m_pkDevice(device)
{
    // With the identity, Draw places quads at their untransformed positions until SetTransform is
    // called.
    D3DXMatrixIdentity(&m_kTransform);
    m_pkDevice->AddRef();
}

D3DXSprite::~D3DXSprite()
{
    DropQueue();
    m_pkDevice->Release();
}

HRESULT D3DXSprite::Begin(DWORD flags)
{
    if (m_bBegun)
    {
        return D3DERR_INVALIDCALL;
    }
    m_bBegun = true;
    // Kept because Flush reads the sort flag later.
    m_uiFlags = flags;
    D3DXSetOverlayStates(m_pkDevice, true, (flags & D3DXSPRITE_ALPHABLEND) != 0);
    return D3D_OK;
}

HRESULT D3DXSprite::SetTransform(const D3DXMATRIX* transform)
{
    return CopyIn(transform, m_kTransform);
}

HRESULT D3DXSprite::GetTransform(D3DXMATRIX* transform)
{
    return CopyOut(transform, m_kTransform);
}

HRESULT D3DXSprite::Draw(IDirect3DTexture9* texture, const RECT* source, const D3DXVECTOR3* center,
                         const D3DXVECTOR3* position, D3DCOLOR color)
{
    D3DSURFACE_DESC desc;
    // Width and height divide the texture coordinates below, so a zero size is refused.
    if (!m_bBegun || !texture || FAILED(texture->GetLevelDesc(0, &desc)) || desc.Width == 0 ||
        desc.Height == 0)
    {
        return D3DERR_INVALIDCALL;
    }
    const RECT part = source ? *source : RECT{0, 0, LONG(desc.Width), LONG(desc.Height)};
    // Both offsets apply before the transform: position x 100 and center x 16 give left 84, which
    // the matrix then moves.
    const float left = (position ? position->x : 0.0f) - (center ? center->x : 0.0f);
    const float top = (position ? position->y : 0.0f) - (center ? center->y : 0.0f);
    const float width = float(part.right - part.left);
    const float height = float(part.bottom - part.top);
    // Under the identity, x 84 becomes 83.5, and u 32 on a texture 64 wide becomes 0.5.
    const auto corner = [&](float x, float y, float u, float v) {
        const D3DXMATRIX& m = m_kTransform;
        // Pixel centres lie on whole coordinates: texel edges go half a pixel up and left.
        return D3DXOverlayVertex{x * m.m[0][0] + y * m.m[1][0] + m.m[3][0] - 0.5f,
                                 x * m.m[0][1] + y * m.m[1][1] + m.m[3][1] - 0.5f,
                                 0.0f,
                                 1.0f,
                                 color,
                                 u / float(desc.Width),
                                 v / float(desc.Height)};
    };
    const D3DXOverlayVertex topLeft = corner(left, top, float(part.left), float(part.top));
    const D3DXOverlayVertex topRight =
        corner(left + width, top, float(part.right), float(part.top));
    const D3DXOverlayVertex bottomLeft =
        corner(left, top + height, float(part.left), float(part.bottom));
    const D3DXOverlayVertex bottomRight =
        corner(left + width, top + height, float(part.right), float(part.bottom));
    texture->AddRef();
    // Two triangles sharing the diagonal from top right to bottom left.
    m_kQueue.push_back(
        {texture, {topLeft, topRight, bottomLeft, topRight, bottomRight, bottomLeft}});
    return D3D_OK;
}

HRESULT D3DXSprite::Flush()
{
    if (!m_bBegun)
    {
        return D3DERR_INVALIDCALL;
    }
    if (m_uiFlags & D3DXSPRITE_SORT_TEXTURE)
    {
        // A stable sort keeps Draw order among quads of one texture; order between textures is
        // given up.
        std::stable_sort(m_kQueue.begin(), m_kQueue.end(),
                         [](const Quad& a, const Quad& b) { return a.texture < b.texture; });
    }
    for (size_t first = 0; first < m_kQueue.size();)
    {
        IDirect3DTexture9* texture = m_kQueue[first].texture;
        m_kBatch.clear();
        size_t end = first;
        // Textures A, A, B, A make three draws unsorted and two sorted.
        for (; end < m_kQueue.size() && m_kQueue[end].texture == texture; ++end)
        {
            m_kBatch.insert(m_kBatch.end(), m_kQueue[end].vertices.begin(),
                            m_kQueue[end].vertices.end());
        }
        m_pkDevice->SetTexture(0, texture);
        m_pkDevice->DrawPrimitiveUP(D3DPT_TRIANGLELIST, UINT(m_kBatch.size() / 3), m_kBatch.data(),
                                    sizeof(D3DXOverlayVertex));
        first = end;
    }
    DropQueue();
    return D3D_OK;
}

HRESULT D3DXSprite::End()
{
    // Flush fails when Begin was not called, so End then changes nothing.
    const HRESULT flushed = Flush();
    if (SUCCEEDED(flushed))
    {
        // The device lets go of the last texture drawn.
        m_pkDevice->SetTexture(0, nullptr);
        m_bBegun = false;
    }
    return flushed;
}

HRESULT D3DXSprite::OnLostDevice()
{
    // Quads not yet flushed are discarded, and a new Begin is needed before drawing again.
    DropQueue();
    m_bBegun = false;
    return D3D_OK;
}

HRESULT D3DXSprite::OnResetDevice()
{
    return D3D_OK;
}

void D3DXSprite::DropQueue()
{
    for (Quad& quad : m_kQueue)
    {
        quad.texture->Release();
    }
    // The references are gone, so the pointers must not stay queued.
    m_kQueue.clear();
}
