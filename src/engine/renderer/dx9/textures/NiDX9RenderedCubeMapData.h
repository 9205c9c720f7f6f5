#pragma once
// The renderer data of a cube map the renderer draws into: a one-level
// render-target cube texture in the default pool and one render target per
// face, the faces sharing the first face's depth surface. The render target
// is the one of the cube map's current face.

#include "engine/renderer/dx9/textures/NiDX9RenderedTextureData.h"

#include <array>

class NiRenderedCubeMap;

class NiDX9RenderedCubeMapData : public NiDX9RenderedTextureData
{
public:
    static constexpr uint32_t FaceCount = 6;

    // New data stored in the cube map; null when no render-target cube format
    // fits or the device refuses the texture or a face target.
    static NiDX9RenderedCubeMapData* Create(NiRenderedCubeMap* cubeMap, NiDX9Renderer* renderer);
    ~NiDX9RenderedCubeMapData() override;

    IDirect3DBaseTexture9* GetD3DTexture() const override { return m_pkD3DCubeTexture; }
    NiDX9RenderTarget* GetRenderTarget() const override;
    NiDX9RenderTarget* GetFaceTarget(uint32_t face) const;

    void ReleaseDeviceObjects() override;
    bool RecreateDeviceObjects() override;

private:
    NiDX9RenderedCubeMapData(NiRenderedCubeMap* cubeMap, NiDX9Renderer* renderer);

    NiRenderedCubeMap* m_pkCubeMap;
    IDirect3DCubeTexture9* m_pkD3DCubeTexture = nullptr;
    std::array<NiDX9TextureRenderTargetPtr, FaceCount> m_aspFaceTargets;
};
