#pragma once
// The ID3DXSprite of D3DXCreateSprite: quads queued between Begin and End
// and drawn in runs of one texture (sorted by texture when asked).

#include "platform/d3dx9/D3DX9Core.h"
#include "platform/d3dx9/D3DXOverlayStates.h"

#include <array>
#include <vector>

class D3DXSprite : public ID3DXSprite
{
public:
    explicit D3DXSprite(IDirect3DDevice9* device);
    ~D3DXSprite() override;

    HRESULT Begin(DWORD flags) override;
    HRESULT SetTransform(const D3DXMATRIX* transform) override;
    HRESULT GetTransform(D3DXMATRIX* transform) override;
    HRESULT Draw(IDirect3DTexture9* texture, const RECT* source, const D3DXVECTOR3* center,
                 const D3DXVECTOR3* position, D3DCOLOR color) override;
    HRESULT Flush() override;
    HRESULT End() override;
    HRESULT OnLostDevice() override;
    HRESULT OnResetDevice() override;

private:
    struct Quad
    {
        IDirect3DTexture9* texture;
        std::array<D3DXOverlayVertex, 6> vertices;
    };

    void DropQueue();

    IDirect3DDevice9* m_pkDevice;
    D3DXMATRIX m_kTransform;
    DWORD m_uiFlags = 0;
    bool m_bBegun = false;
    // Each queued quad holds a reference to its texture until it is drawn.
    std::vector<Quad> m_kQueue;
    std::vector<D3DXOverlayVertex> m_kBatch;
};
