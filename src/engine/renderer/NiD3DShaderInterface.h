#pragma once
// What the renderer draws through. For each draw it pre-processes and updates
// the pipeline once, then for every pass sets up the pass, the
// transformations, the geometry's buffers and the shader programs, draws and
// post-renders, and finally post-processes the pipeline. Every step answers 0
// for success; this base does nothing at any of them.

#include "engine/main/render/NiShader.h"
#include "engine/renderer/NiD3DDrawContext.h"

#include <cstdint>

class IDirect3DDevice9;
class NiD3DShaderDeclaration;
class NiDX9Renderer;
class NiDX9StateCache;

class NiD3DShaderInterface : public NiShader
{
public:
    static const NiClassRecord ms_kClassRecord;
    const NiClassRecord* GetClassRecord() const override { return &ms_kClassRecord; }

    NiD3DShaderInterface() = default;
    NiD3DShaderInterface(const char* name, uint32_t implementation);
    ~NiD3DShaderInterface() override;

    NiDX9Renderer* GetD3DRenderer() const { return m_pkRenderer; }
    IDirect3DDevice9* GetD3DDevice() const { return m_pkD3DDevice; }
    NiDX9StateCache* GetStateCache() const { return m_pkStateCache; }
    // Takes the renderer's device (one reference) and state cache; null
    // releases the device and forgets both.
    void SetD3DRenderer(NiDX9Renderer* renderer);

    bool IsInitialized() const override { return m_bInitialized; }
    virtual bool Initialize(NiDX9Renderer* renderer);
    virtual bool SetupGeometry(NiGeometry*) { return true; }

    virtual uint32_t PreProcessPipeline(const NiD3DDrawContext&) { return 0; }
    virtual uint32_t UpdatePipeline(const NiD3DDrawContext&) { return 0; }
    virtual uint32_t SetupRenderingPass(const NiD3DDrawContext&) { return 0; }
    virtual uint32_t SetupTransformations(const NiD3DDrawContext&) { return 0; }
    // Packs what needs packing and binds the streams and indices; answers the
    // buffers to draw from, null when there are none.
    virtual NiDX9GeometryBufferData* PrepareGeometryForRendering(const NiD3DDrawContext&)
    {
        return nullptr;
    }
    virtual uint32_t SetupShaderPrograms(const NiD3DDrawContext&) { return 0; }
    virtual uint32_t PostRender(const NiD3DDrawContext&) { return 0; }
    virtual uint32_t PostProcessPipeline(const NiD3DDrawContext&) { return 0; }

    // The pass loop: FirstPass answers the pass count; NextPass finishes the
    // current pass and answers how many are left from the new one (0 after
    // the last).
    virtual uint32_t FirstPass() { return 0; }
    virtual uint32_t NextPass() { return 0; }

    virtual NiD3DShaderDeclaration* GetShaderDecl() const { return nullptr; }
    virtual void SetShaderDecl(NiD3DShaderDeclaration*) {}

    // Device loss and reset.
    virtual void HandleLostDevice() {}
    virtual void HandleResetDevice() {}
    virtual void DestroyRendererData() {}
    virtual void RecreateRendererData() {}

    // A shader with a vertex program in every pass skins on the hardware.
    virtual bool IsVertexShaderInAllPasses() const { return false; }
    virtual bool IsVertexShaderInAnyPass() const { return false; }
    virtual bool IsPixelShaderInAllPasses() const { return false; }
    virtual bool IsPixelShaderInAnyPass() const { return false; }

protected:
    void SetInitialized(bool initialized) { m_bInitialized = initialized; }

private:
    IDirect3DDevice9* m_pkD3DDevice = nullptr;
    NiDX9Renderer* m_pkRenderer = nullptr;
    NiDX9StateCache* m_pkStateCache = nullptr;
    bool m_bInitialized = false;
};

using NiD3DShaderInterfacePtr = NiRefPtr<NiD3DShaderInterface>;
