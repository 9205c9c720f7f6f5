#pragma once
// The renderer shader of one effect technique: the renderer's per-object
// steps run the effect's passes (Begin, BeginPass, CommitChanges, EndPass,
// End) with the technique's parameters set for each object.

#include "engine/renderer/NiD3DShader.h"
#include "platform/d3dx9/effects/D3DX9Effect.h"

#include <cstdint>

class NiD3DXEffectTechnique;

class NiD3DXEffectShader : public NiD3DShader
{
public:
    static const NiClassRecord ms_kClassRecord;
    const NiClassRecord* GetClassRecord() const override { return &ms_kClassRecord; }

    static constexpr uint32_t NO_PASS_LIMIT = 0xFFFFFFFF;

    NiD3DXEffectShader(NiD3DXEffectTechnique* technique, const char* name, uint32_t implementation);
    ~NiD3DXEffectShader() override;

    // How a skinned technique reads its bones: 3 or 4 registers a bone, in
    // world or in skin space.
    void SetBoneLayout(uint32_t registersPerBone, bool worldSpace);
    uint32_t GetRegistersPerBone() const { return m_uiBoneRegisters; }
    bool GetBonesInWorldSpace() const { return m_bBonesInWorldSpace; }
    void SetSoftwareVertexProcessing(bool software) { m_bSoftwareVP = software; }
    bool GetSoftwareVertexProcessing() const { return m_bSoftwareVP; }
    NiD3DXEffectTechnique* GetTechnique() const { return m_pkTechnique; }
    // The effect goes with the file's effect: handles and interface are
    // dropped and taken again when needed.
    void ReleaseEffect();
    // The technique's file is gone; the shader draws nothing from now on.
    void ForgetTechnique();

    bool Initialize(NiDX9Renderer* renderer) override;
    bool SetupGeometry(NiGeometry* geometry) override;
    uint32_t PreProcessPipeline(const NiD3DDrawContext& context) override;
    uint32_t UpdatePipeline(const NiD3DDrawContext& context) override;
    uint32_t SetupRenderingPass(const NiD3DDrawContext& context) override;
    uint32_t SetupTransformations(const NiD3DDrawContext& context) override;
    uint32_t SetupShaderPrograms(const NiD3DDrawContext& context) override;
    uint32_t PostRender(const NiD3DDrawContext& context) override;
    uint32_t PostProcessPipeline(const NiD3DDrawContext& context) override;
    uint32_t FirstPass() override;
    uint32_t NextPass() override;
    void SetMaxPasses(uint32_t passes);
    // The passes of the current technique; 0 without one.
    uint32_t GetTechniquePasses() const;
    uint32_t GetMaxPasses() const { return m_uiMaxPasses; }

    void HandleLostDevice() override;
    void HandleResetDevice() override;
    void DestroyRendererData() override;
    void RecreateRendererData() override;

    bool IsVertexShaderInAllPasses() const override;
    bool IsVertexShaderInAnyPass() const override;
    bool IsPixelShaderInAllPasses() const override;
    bool IsPixelShaderInAnyPass() const override;

private:
    // The declaration of the inputs the passes' vertex shaders read.
    void BuildVertexDeclaration();
    void Warn(const char* operation, const char* what) const;
    bool AnyPass(bool (NiD3DXEffectTechnique::*has)(uint32_t) const, bool wanted) const;

    NiD3DXEffectTechnique* m_pkTechnique;
    D3DXHANDLE m_hTechnique = nullptr;
    ID3DXEffect* m_pkD3DXEffect = nullptr;
    uint32_t m_uiBoneRegisters = 4;
    bool m_bBonesInWorldSpace = false;
    bool m_bSoftwareVP = false;
    uint32_t m_uiMaxPasses = NO_PASS_LIMIT;
    uint32_t m_uiPassCount = 0;
    uint32_t m_uiCurrentPass = 0;
    // A batch draws several objects in one pass: the pass begins with the
    // first of them and ends after the last.
    bool m_bInPass = false;
};

using NiD3DXEffectShaderPtr = NiRefPtr<NiD3DXEffectShader>;
