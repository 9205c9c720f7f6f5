#pragma once
// A floating-point render-target texture of a scene pass (shadow map, depth
// map): the Direct3D texture, its engine wrapper and a render target over it
// whose depth buffer takes the format of the device's own depth surface.
// The engine texture outlives device resets; the device objects are made
// again after each one.

#include "engine/main/texture/NiTexture.h"
#include "engine/renderer/dx9/textures/NiDX9TextureRenderTarget.h"
#include "platform/d3d9/D3D9.h"

#include <cstdint>
#include <span>

class NiDX9Renderer;

class PassRenderTexture
{
public:
    // IDirect3DDevice9::CreateTexture of one level, usable as a render target
    // in the default pool; null when refused. The result is what the device
    // answered.
    static IDirect3DTexture9* CreateRenderTexture(IDirect3DDevice9* device, D3DFORMAT format,
                                                  uint32_t width, uint32_t height,
                                                  HRESULT* result = nullptr);
    // The index of the first format the renderer's adapter takes as a
    // render-target texture on its display format; -1 when none.
    static int32_t FindFormat(const NiDX9Renderer& renderer, std::span<const D3DFORMAT> formats);
    // The format of the device's current depth-stencil surface; unknown
    // without one.
    static D3DFORMAT DepthStencilFormat(IDirect3DDevice9* device);
    // The renderer's view matrix times its projection matrix.
    static D3DMATRIX ViewProjection(const NiDX9Renderer& renderer);
    // A renderer matrix as a global effect constant takes it: transposed, so
    // that the column-major parameter, which takes a global matrix transposed
    // once more, multiplies a row vector as the renderer does.
    static D3DMATRIX ShaderMatrix(const D3DMATRIX& matrix);

    // Wraps a texture made by CreateRenderTexture and makes the target over
    // it, taking over the caller's reference; false (nothing kept) when the
    // wrap or the target fails.
    bool Attach(NiDX9Renderer& renderer, IDirect3DTexture9* texture);
    // Device loss: the engine texture forgets its device data and the target
    // goes.
    void Purge(NiDX9Renderer* renderer);
    // After a reset: the kept engine texture takes the new device texture and
    // a new target is made; takes over the caller's reference.
    bool Restore(NiDX9Renderer& renderer, IDirect3DTexture9* texture);
    void Release();

    bool HasTexture() const { return m_spTexture != nullptr; }
    NiTexture* GetTexture() const { return m_spTexture; }
    NiDX9TextureRenderTarget* GetTarget() const { return m_spTarget; }

private:
    bool MakeTarget(NiDX9Renderer& renderer, IDirect3DTexture9* texture);

    NiTexturePtr m_spTexture;
    NiDX9TextureRenderTargetPtr m_spTarget;
};
