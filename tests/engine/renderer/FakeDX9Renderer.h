#pragma once
// A Direct3D 9 renderer for tests: it owns a recording device, draws nothing and counts
// the device shaders its programs hand back.

#include "engine/renderer/NiDX9Renderer.h"
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "support/NullRenderer.h"

#include <vector>

class FakeDX9Renderer : public NullRendererOf<NiDX9Renderer>
{
public:
    // The device reports the caps given (shader versions among them).
    explicit FakeDX9Renderer(const D3DCAPS9& caps = {})
        : m_pkDevice(new RecordingDevice9(std::make_shared<D3D9CallLog>(), caps))
    {
    }
    ~FakeDX9Renderer() override { m_pkDevice->Release(); }

    IDirect3DDevice9* GetD3DDevice() const override { return m_pkDevice; }
    NiD3DRenderState* GetRenderState() const override { return m_pkRenderState; }
    void ReleaseVertexShader(IDirect3DVertexShader9* shader) override
    {
        m_releasedVertexShaders.push_back(shader);
        shader->Release();
    }
    void ReleasePixelShader(IDirect3DPixelShader9* shader) override
    {
        m_releasedPixelShaders.push_back(shader);
        shader->Release();
    }

    // Any distinct address serves: the programs only keep the pointer.
    NiD3DRenderState* m_pkRenderState = reinterpret_cast<NiD3DRenderState*>(this);
    std::vector<IDirect3DVertexShader9*> m_releasedVertexShaders;
    std::vector<IDirect3DPixelShader9*> m_releasedPixelShaders;

private:
    IDirect3DDevice9* m_pkDevice;
};
