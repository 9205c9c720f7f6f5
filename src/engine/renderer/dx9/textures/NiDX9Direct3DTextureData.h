#pragma once
// The renderer data of a wrapped Direct3D texture: it holds a reference to
// the texture and describes it.

#include "engine/renderer/dx9/textures/NiDX9TextureData.h"

class NiDX9Direct3DTexture;

class NiDX9Direct3DTextureData : public NiDX9TextureData
{
public:
    // New data stored in the texture, whose size it sets; null when the
    // Direct3D texture cannot be described.
    static NiDX9Direct3DTextureData* Create(NiDX9Direct3DTexture* texture, NiDX9Renderer* renderer,
                                            IDirect3DBaseTexture9* d3dTexture);
    ~NiDX9Direct3DTextureData() override;

    IDirect3DBaseTexture9* GetD3DTexture() const override { return m_pkD3DTexture; }

private:
    NiDX9Direct3DTextureData(NiTexture* texture, NiDX9Renderer* renderer)
        : NiDX9TextureData(texture, renderer)
    {
    }

    IDirect3DBaseTexture9* m_pkD3DTexture = nullptr;
};
