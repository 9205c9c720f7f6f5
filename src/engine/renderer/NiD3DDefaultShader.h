#pragma once
// The shader of every geometry without one of its own. For each geometry
// drawn it builds passes for the fixed-function pipeline from the geometry's
// texturing property (base, dark, detail, gloss, glow, bump and decal maps),
// the texture effects that reach it (projected lights and shadows, optionally
// clipped by a plane, environment and fog maps), its alpha and fog states and
// the device's stage limits, choosing each pass's frame-buffer blending so
// that the passes together compose the maps.

#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/scene/lights/NiEffectStateSet.h"
#include "engine/renderer/NiD3DShader.h"

#include <cstdint>
#include <vector>

class NiAlphaProperty;
class NiTextureEffect;

class NiD3DDefaultShader : public NiD3DShader
{
public:
    static const NiClassRecord ms_kClassRecord;
    const NiClassRecord* GetClassRecord() const override { return &ms_kClassRecord; }

    NiD3DDefaultShader();

    // Once per renderer: reads which texture operations the device offers.
    bool Initialize(NiDX9Renderer* renderer) override;
    // The texture effects are gathered again for the first geometry of a
    // frame: between frames effect states may change or go away.
    void BeginFrame();
    // Builds the passes for the geometry.
    uint32_t PreProcessPipeline(const NiD3DDrawContext& context) override;
    // The geometry's properties and lights always apply.
    uint32_t UpdatePipeline(const NiD3DDrawContext& context) override;
    uint32_t PostRender(const NiD3DDrawContext& context) override;

    // The passes for the geometry; FAILED_STEP before initialisation, without
    // buffers, or without geometry when the buffers have no stream or no
    // properties are given.
    virtual uint32_t ConstructPasses(const NiD3DDrawContext& context);

    bool GetBlendTextureAlpha() const { return m_bBlendTextureAlpha; }
    uint32_t GetBumpOp() const { return m_uiBumpOp; }

private:
    using Map = NiTexturingProperty::Map;

    // What the current geometry brings to the passes.
    struct Inputs
    {
        const NiTexturingProperty* m_pkTexturing = nullptr;
        const NiAlphaProperty* m_pkAlpha = nullptr;
        const Map* m_apkMaps[NiTexturingProperty::DECAL_BASE] = {};
        uint32_t m_uiApplyMode = 2;
        bool m_bAlphaBlended = false;
        bool m_bAlphaTested = false;
        bool m_bReserve = false;
        bool m_bFog = false;
        // The colour the fog pass adds: the fog property's.
        uint32_t m_uiFogColor = 0;

        const Map* Base() const { return m_apkMaps[NiTexturingProperty::BASE_INDEX]; }
        bool AlphaConditions() const { return m_bAlphaBlended || m_bAlphaTested; }
        uint32_t AlphaSource() const;
    };

    void GatherInputs(const NiD3DDrawContext& context);
    void GatherEffects(const NiD3DDrawContext& context);
    void ForgetEffects();

    // Pass building blocks.
    void NewPass(uint32_t srcBlend, uint32_t destBlend, bool reserve);
    void EndPass();
    bool HasRoom(uint32_t stages) const;
    bool PassBlends(uint32_t srcBlend, uint32_t destBlend) const;
    NiD3DPassStage* AddStage();
    NiD3DPassStage* AddMapStage(const Map* map);
    NiD3DPassStage* AddBumpStage(const NiTexturingProperty::BumpMap& bump);
    NiD3DPassStage* AddEffectStage(const NiTextureEffect& effect);
    void AddClipStage(const NiTextureEffect& effect, uint32_t colorOp);
    void SetColor(NiD3DPassStage* stage, uint32_t op, uint32_t arg1, uint32_t arg2);
    void SetAlpha(NiD3DPassStage* stage, uint32_t op, uint32_t arg1, uint32_t arg2);
    uint32_t FirstStageAlpha();

    // The steps of ConstructPasses.
    void BuildLightAndBase();
    void BuildDecals();
    void BuildShadows();
    void BuildEnvironment();
    void BuildGlow();
    void BuildFogMaps();
    void FixUpFog();

    bool m_bBlendTextureAlpha = false;
    uint32_t m_uiBumpOp = 1;
    uint32_t m_uiOldLightingValue = 1;

    Inputs m_kInputs;
    std::vector<NiTextureEffect*> m_kClippedLights;
    std::vector<NiTextureEffect*> m_kUnclippedLights;
    std::vector<NiTextureEffect*> m_kClippedShadows;
    std::vector<NiTextureEffect*> m_kUnclippedShadows;
    NiTextureEffect* m_pkEnvironmentMap = nullptr;
    NiTextureEffect* m_pkFogMap = nullptr;
    // The effect state the lists were gathered from; the lists are kept
    // while geometry of the same state follows. Held, so that no other state
    // takes its address until the frame ends.
    NiRefPtr<NiEffectStateSet> m_spGatheredEffects;
    bool m_bEffectsGathered = false;

    // The pass being filled, its blend, what room it has left, and whether
    // its next stage is its first.
    NiD3DRenderPass* m_pkPass = nullptr;
    bool m_bReserveFinalStage = false;
    bool m_bFirstStage = false;
    uint32_t m_uiStagesLeft = 0;
    uint32_t m_uiTexturesLeft = 0;
    uint32_t m_uiMaxTexCoordIndex = 0;
    bool m_bDiffuseNeeded = false;
    NiD3DPassStagePtr m_spRefusedStage;
    // Source and destination blend of every pass (the first one's is the
    // geometry's own: one / zero).
    std::vector<uint32_t> m_kPassBlends;
};

using NiD3DDefaultShaderPtr = NiRefPtr<NiD3DDefaultShader>;
