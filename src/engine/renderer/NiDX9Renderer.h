#pragma once
// What the Direct3D 9 renderer offers its shader programs beyond the engine's
// renderer interface: its device, its render-state manager and the release
// of the device shaders it created for them.

#include "engine/main/render/NiRenderer.h"
#include "platform/d3d9/D3D9.h"

class NiD3DRenderState;

class NiDX9Renderer : public NiRenderer
{
public:
    virtual IDirect3DDevice9* GetD3DDevice() const = 0;
    virtual NiD3DRenderState* GetRenderState() const = 0;
    virtual void ReleaseVertexShader(IDirect3DVertexShader9* shader) = 0;
    virtual void ReleasePixelShader(IDirect3DPixelShader9* shader) = 0;

protected:
    NiDX9Renderer() = default;
};
