#pragma once
// The ID3DXLine of D3DXCreateLine: each segment of a polyline drawn as a quad
// of the line's width centred on it.

#include "platform/d3dx9/D3DX9Core.h"
#include "platform/d3dx9/D3DXOverlayStates.h"

#include <vector>

class D3DXLine : public ID3DXLine
{
public:
    explicit D3DXLine(IDirect3DDevice9* device);
    ~D3DXLine() override;

    HRESULT SetWidth(float width) override;
    float GetWidth() override { return m_fWidth; }
    HRESULT Begin() override;
    HRESULT Draw(const D3DXVECTOR2* vertices, DWORD count, D3DCOLOR color) override;
    HRESULT End() override;
    HRESULT OnLostDevice() override;
    HRESULT OnResetDevice() override;

private:
    IDirect3DDevice9* m_pkDevice;
    float m_fWidth = 1.0f;
    bool m_bBegun = false;
    std::vector<D3DXOverlayVertex> m_kVertices;
};
