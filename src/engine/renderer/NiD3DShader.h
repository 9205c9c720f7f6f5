#pragma once
// The base of every Direct3D shader the renderer draws with: a list of
// passes run one after another, with the shader's own declaration, constant
// maps and a group of render states applied around all of them. It applies
// the geometry's rendering properties and lights when asked to, sets the
// transformations and binds the packed streams on the first pass.

#include "engine/renderer/NiD3DRenderPass.h"
#include "engine/renderer/NiD3DShaderConstantMap.h"
#include "engine/renderer/NiD3DShaderDeclaration.h"
#include "engine/renderer/NiD3DShaderInterface.h"

#include <cstdint>
#include <vector>

class NiD3DRenderStateSet;

class NiD3DShader : public NiD3DShaderInterface
{
public:
    static const NiClassRecord ms_kClassRecord;
    const NiClassRecord* GetClassRecord() const override { return &ms_kClassRecord; }

    // The implementation a shader is also cached under when it is its name's
    // best implementation.
    static constexpr uint32_t ANY_IMPLEMENTATION = 0xFFFFFFFF;
    // What the pipeline steps answer when they cannot run.
    static constexpr uint32_t FAILED_STEP = 0xFFFFFFFF;

    NiD3DShader();
    NiD3DShader(const char* name, uint32_t implementation);
    // Leaves the shader factory's cache when the entry is this shader.
    ~NiD3DShader() override;

    bool Initialize(NiDX9Renderer* renderer) override;
    // Gathers what the constant maps read from the geometry's extra data.
    bool SetupGeometry(NiGeometry* geometry) override;

    uint32_t UpdatePipeline(const NiD3DDrawContext& context) override;
    uint32_t SetupRenderingPass(const NiD3DDrawContext& context) override;
    uint32_t SetupTransformations(const NiD3DDrawContext& context) override;
    NiDX9GeometryBufferData* PrepareGeometryForRendering(const NiD3DDrawContext& context) override;
    uint32_t SetupShaderPrograms(const NiD3DDrawContext& context) override;
    uint32_t PostRender(const NiD3DDrawContext& context) override;
    uint32_t FirstPass() override;
    uint32_t NextPass() override;

    NiD3DShaderDeclaration* GetShaderDecl() const override { return m_spShaderDecl; }
    void SetShaderDecl(NiD3DShaderDeclaration* declaration) override;

    // Device loss: the passes' programs let go of their device shaders and
    // make them again.
    void DestroyRendererData() override;
    void RecreateRendererData() override;

    bool IsVertexShaderInAllPasses() const override;
    bool IsVertexShaderInAnyPass() const override;
    bool IsPixelShaderInAllPasses() const override;
    bool IsPixelShaderInAnyPass() const override;

    uint32_t GetPassCount() const { return m_uiPassCount; }
    NiD3DRenderPass* GetPass(uint32_t index) const;
    NiD3DRenderPass* GetCurrentPass() const { return m_spCurrentPass; }
    void AppendPass(NiD3DRenderPass* pass);
    // Every pass let go, the current one too.
    void ClearPasses();

    bool GetUsesNiRenderState() const { return m_bUsesNiRenderState; }
    void SetUsesNiRenderState(bool uses) { m_bUsesNiRenderState = uses; }
    bool GetUsesNiLightState() const { return m_bUsesNiLightState; }
    void SetUsesNiLightState(bool uses) { m_bUsesNiLightState = uses; }
    // Made on first use; applied after the pipeline update, restored after
    // rendering.
    NiD3DRenderStateSet* GetRenderStateGroup();
    // Null until made.
    NiD3DRenderStateSet* FindRenderStateGroup() const { return m_pkRenderStateGroup; }
    NiD3DShaderConstantMap* GetVertexConstantMap() const { return m_spVertexConstantMap; }
    void SetVertexConstantMap(NiD3DShaderConstantMap* map) { m_spVertexConstantMap = map; }
    NiD3DShaderConstantMap* GetPixelConstantMap() const { return m_spPixelConstantMap; }
    void SetPixelConstantMap(NiD3DShaderConstantMap* map) { m_spPixelConstantMap = map; }
    // Whether the factory also caches the shader under ANY_IMPLEMENTATION.
    bool GetIsBestImplementation() const { return m_bIsBestImplementation; }
    void SetIsBestImplementation(bool best) { m_bIsBestImplementation = best; }

protected:
    uint32_t GetCurrentPassIndex() const { return m_uiCurrentPass; }
    // Packs the geometry or partition into its buffers: through the
    // declaration stream by stream when the shader has one, else in the
    // fixed-function layout.
    NiDX9GeometryBufferData* PackGeometry(const NiD3DDrawContext& context);

private:
    // Whether the node drawn needs its transformations and streams set: on
    // the first pass, and when another node was drawn last.
    bool IsNewNode(const NiD3DDrawContext& context) const;
    bool AllPasses(bool (*has)(const NiD3DRenderPass&)) const;
    bool AnyPass(bool (*has)(const NiD3DRenderPass&)) const;
    void RemoveFromShaderFactory();

    bool m_bUsesNiRenderState = false;
    bool m_bUsesNiLightState = false;
    bool m_bIsBestImplementation = false;
    NiD3DShaderDeclarationPtr m_spShaderDecl;
    NiD3DRenderStateSet* m_pkRenderStateGroup = nullptr;
    NiD3DShaderConstantMapPtr m_spVertexConstantMap;
    NiD3DShaderConstantMapPtr m_spPixelConstantMap;
    uint32_t m_uiCurrentPass = 0;
    uint32_t m_uiPassCount = 0;
    NiD3DRenderPassPtr m_spCurrentPass;
    std::vector<NiD3DRenderPassPtr> m_kPasses;
    // Compared only, never used: the buffers whose streams were bound last.
    const NiDX9GeometryBufferData* m_pkBoundBuffers = nullptr;
};

using NiD3DShaderPtr = NiRefPtr<NiD3DShader>;
