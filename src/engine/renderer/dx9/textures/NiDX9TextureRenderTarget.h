#pragma once
// A texture drawn into: level 0 of a texture, or of one face of a cube
// texture, with a depth/stencil surface of its size.

#include "engine/renderer/dx9/textures/NiDX9RenderTarget.h"

class NiDX9TextureRenderTarget : public NiDX9RenderTarget
{
public:
    // Null when the texture has no level 0; a depth surface that cannot be
    // made leaves the target without one.
    static NiRefPtr<NiDX9TextureRenderTarget>
    Create(IDirect3DTexture9* texture, D3DFORMAT depthStencilFormat, IDirect3DDevice9* device);
    // One face of a cube texture; the faces of a cube map share the depth
    // surface of the face made first (shareWith), else get a 16-bit one.
    static NiRefPtr<NiDX9TextureRenderTarget> CreateCubeFace(IDirect3DCubeTexture9* texture,
                                                             D3DCUBEMAP_FACES face,
                                                             NiDX9RenderTarget* shareWith,
                                                             IDirect3DDevice9* device);
    ~NiDX9TextureRenderTarget() override;

    // A texture is shown by drawing it, not presented.
    bool Present() override { return true; }
    IDirect3DBaseTexture9* GetTexture() const { return m_pkTexture; }

private:
    NiDX9TextureRenderTarget() = default;
    // Keeps the texture and reads its surface; false when unreadable.
    bool Take(IDirect3DBaseTexture9* texture, IDirect3DSurface9* surface);
    void CreateDepthSurface(IDirect3DDevice9* device, D3DFORMAT format);

    IDirect3DBaseTexture9* m_pkTexture = nullptr;
};

using NiDX9TextureRenderTargetPtr = NiRefPtr<NiDX9TextureRenderTarget>;
