/*
 * Checks which passes, texture stages and render states the default shader builds for a geometry's
 * maps, apply mode, fog and projected lights. DefaultShaderScene holds that draw state and a
 * renderer with chosen limits. A test fills the scene first, calls Construct, and then reads the
 * passes back through StageState, PassState and Blend. Changes made after Construct show up in the
 * passes only when they are built again, which the first test does by drawing a second frame
 * through the renderer.
 */
#include "engine/renderer/NiD3DDefaultShader.h"

#include "D3DShaderTestRenderer.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/properties/NiFogProperty.h"
#include "engine/main/properties/NiPropertySet.h"
#include "engine/main/scene/lights/NiEffectStateSet.h"
#include "engine/main/scene/lights/NiTextureEffect.h"
#include "engine/renderer/NiD3DRenderStateSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Texturing = NiTexturingProperty;

// Passed as the texture operation caps, this makes the device report no operation at all, so the
// shader has to take its fallback for blending by texture alpha.
constexpr uint32_t kNoTextureOps = 0;
constexpr uint32_t kAllTextureOps = 0xFFFFFFFF;

// A geometry's draw state for the default shader: its maps by slot, apply
// mode, fog and projected lights, on a renderer with the given limits.
class DefaultShaderScene
{
public:
    explicit DefaultShaderScene(uint32_t textures = 8, uint32_t textureOps = kAllTextureOps)
        : m_kRenderer(textures, textureOps)
    {
        // The set refers to the same texturing property that AddMap changes later, so maps added
        // after construction still reach the shader.
        m_spProperties->SetProperty(m_spTexturing);
        m_spShader->Initialize(m_kRenderer.Get());
    }
    // This body runs before the members are destroyed, so the passes are cleared while the
    // renderer, textures and properties still exist.
    ~DefaultShaderScene() { m_spShader->ClearPasses(); }

    NiTexture* AddMap(uint32_t slot)
    {
        NiRefPtr<NiTexture> texture = D3DShaderTestRenderer::MakeTexture();
        // The bump slot takes the BumpMap type, and the other slots take a plain Map.
        m_spTexturing->SetMap(slot, slot == Texturing::BUMP_INDEX
                                        ? std::make_unique<Texturing::BumpMap>(texture, 0)
                                        : std::make_unique<Texturing::Map>(texture, 0));
        return texture;
    }
    void AddProjectedLight()
    {
        NiRefPtr<NiTextureEffect> light = new NiTextureEffect;
        light->SetTextureType(NiTextureEffect::PROJECTED_LIGHT);
        light->SetEffectTexture(D3DShaderTestRenderer::MakeTexture());
        m_spEffects->AddEffect(light);
        // Kept so that a test can compare a stage's texture with the light's own texture.
        m_kEffects.push_back(light);
    }
    void SetFog(const NiColor& color = NiColor())
    {
        NiRefPtr<NiFogProperty> fog = new NiFogProperty;
        fog->SetFog(true);
        fog->SetFogColor(color);
        m_spProperties->SetProperty(fog);
    }

    // Returns 0 when the passes were built and FAILED_STEP when something needed is absent, so
    // tests assert on 0 before they look at a pass.
    uint32_t Construct()
    {
        NiD3DDrawContext context;
        context.m_pkBuffers = m_kRenderer.Buffers();
        context.m_pkProperties = m_spProperties;
        context.m_pkEffects = m_spEffects;
        return m_spShader->ConstructPasses(context);
    }
    uint32_t StageState(uint32_t pass, uint32_t stage, D3DTEXTURESTAGESTATETYPE state) const
    {
        // Starts at a value that no test expects, so a state the stage never wrote cannot pass for
        // a correct one.
        uint32_t value = 0xDEAD;
        m_spShader->GetPass(pass)->GetStage(stage)->GetStageState(state, value);
        return value;
    }
    // The blend a pass sets, as (source, destination); (0, 0) when it sets none.
    std::pair<uint32_t, uint32_t> Blend(uint32_t pass) const
    {
        return {PassState(pass, D3DRS_SRCBLEND), PassState(pass, D3DRS_DESTBLEND)};
    }
    uint32_t PassState(uint32_t pass, D3DRENDERSTATETYPE state) const
    {
        // Zero stands for a state the pass does not set, which is what makes Blend give (0, 0)
        // then.
        uint32_t value = 0;
        bool restore = false;
        m_spShader->GetPass(pass)->GetRenderStateSet()->GetRenderState(state, value, restore);
        return value;
    }

    // Declared first and therefore destroyed last, so the renderer outlives the shader and the
    // other objects used with it.
    D3DShaderTestRenderer m_kRenderer;
    NiRefPtr<NiD3DDefaultShader> m_spShader = new NiD3DDefaultShader;
    NiRefPtr<Texturing> m_spTexturing = new Texturing;
    NiRefPtr<NiPropertySet> m_spProperties = new NiPropertySet;
    NiRefPtr<NiEffectStateSet> m_spEffects = new NiEffectStateSet;
    std::vector<NiRefPtr<NiTextureEffect>> m_kEffects;
};

const std::pair<uint32_t, uint32_t> kDecalBlend{D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA};

TEST(NiD3DDefaultShaderTest, TheRenderersNewFrameGathersTheEffectsAgain)
{
    DefaultShaderScene scene;
    scene.AddMap(Texturing::BASE_INDEX);
    NiRefPtr<NiTriShape> shape = new NiTriShape(D3DShaderTestRenderer::MakeShapeData());
    NiDX9Renderer* renderer = scene.m_kRenderer.Get();
    // The shape is drawn with the renderer's own default shader, so the passes are read from that
    // one and not from the scene's shader, which Construct would use.
    auto* shader = static_cast<NiD3DDefaultShader*>(renderer->GetDefaultShader());
    const auto drawFrame = [&]() {
        // A failed ASSERT here leaves only the lambda, not the test, so the checks after drawFrame
        // would still run.
        ASSERT_TRUE(renderer->BeginFrame());
        renderer->SetCurrentStates(scene.m_spProperties, scene.m_spEffects);
        renderer->RenderShape(shape);
        renderer->EndFrame();
        ASSERT_GT(shader->GetPassCount(), 0u);
    };
    // The first frame gives the count to compare with: the base map alone fills one stage.
    drawFrame();
    EXPECT_EQ(shader->GetPass(0)->GetStageCount(), 1u);
    // The same effect state gains a projected light between frames.
    scene.AddProjectedLight();
    drawFrame();
    EXPECT_GT(shader->GetPass(0)->GetStageCount(), 1u) << "the light has a stage";
}

TEST(NiD3DDefaultShaderTest, BaseMapModulatesTheDiffuseInOnePass)
{
    DefaultShaderScene scene;
    NiTexture* base = scene.AddMap(Texturing::BASE_INDEX);
    ASSERT_EQ(scene.Construct(), 0u);
    ASSERT_EQ(scene.m_spShader->GetPassCount(), 1u);
    EXPECT_EQ(scene.m_spShader->GetPass(0)->GetStage(0)->GetTexture(), base);
    EXPECT_EQ(scene.StageState(0, 0, D3DTSS_COLOROP), uint32_t{D3DTOP_MODULATE});
    EXPECT_EQ(scene.StageState(0, 0, D3DTSS_COLORARG1), D3DTA_TEXTURE);
    EXPECT_EQ(scene.StageState(0, 0, D3DTSS_COLORARG2), D3DTA_DIFFUSE);
    EXPECT_EQ(scene.m_spShader->GetPass(0)->GetStageCount(), 1u);
}

TEST(NiD3DDefaultShaderTest, ReplaceDrawsTheTextureUnlit)
{
    DefaultShaderScene scene;
    scene.AddMap(Texturing::BASE_INDEX);
    // Mode 0 is replace, where the texture is selected as it is and the diffuse colour plays no
    // part.
    scene.m_spTexturing->SetApplyMode(0);
    ASSERT_EQ(scene.Construct(), 0u);
    ASSERT_EQ(scene.m_spShader->GetPassCount(), 1u);
    EXPECT_EQ(scene.StageState(0, 0, D3DTSS_COLOROP), uint32_t{D3DTOP_SELECTARG1});
    EXPECT_EQ(scene.StageState(0, 0, D3DTSS_COLORARG1), D3DTA_TEXTURE);

    NiD3DDrawContext context;
    context.m_pkProperties = scene.m_spProperties;
    NiDX9StateCache* states = scene.m_kRenderer.States();
    // The update needs no buffers in the context, unlike building the passes.
    ASSERT_EQ(scene.m_spShader->UpdatePipeline(context), 0u);
    EXPECT_EQ(states->GetRenderState(D3DRS_LIGHTING), uint32_t{FALSE});
    // After each pass lighting is what the update left.
    states->SetRenderState(D3DRS_LIGHTING, TRUE);
    scene.m_spShader->PostRender(context);
    EXPECT_EQ(states->GetRenderState(D3DRS_LIGHTING), uint32_t{FALSE});
}

TEST(NiD3DDefaultShaderTest, LightGroupAndBaseSplitWhenTwoTexturesAreAll)
{
    // Base map, dark map and light are three textures for two stages. Dark map and light fill the
    // first pass, and the base map moves to a second one.
    DefaultShaderScene scene(2);
    NiTexture* base = scene.AddMap(Texturing::BASE_INDEX);
    NiTexture* dark = scene.AddMap(Texturing::DARK_INDEX);
    scene.AddProjectedLight();
    ASSERT_EQ(scene.Construct(), 0u);
    ASSERT_EQ(scene.m_spShader->GetPassCount(), 2u);

    // Dark map and light add up in the first pass ...
    NiD3DRenderPass* first = scene.m_spShader->GetPass(0);
    ASSERT_EQ(first->GetStageCount(), 2u);
    EXPECT_EQ(first->GetStage(0)->GetTexture(), dark);
    EXPECT_EQ(first->GetStage(1)->GetTexture(), scene.m_kEffects[0]->GetEffectTexture());
    EXPECT_EQ(scene.StageState(0, 1, D3DTSS_COLOROP), uint32_t{D3DTOP_ADD});
    // ... which the second multiplies by the lit base map.
    NiD3DRenderPass* second = scene.m_spShader->GetPass(1);
    // Zero times the source plus the source colour times the frame is a plain product: a first
    // pass of 0.5 under a base of 0.4 leaves 0.2. This gives the same result as multiplying within
    // a single pass.
    EXPECT_EQ(scene.Blend(1), std::make_pair(uint32_t{D3DBLEND_ZERO}, uint32_t{D3DBLEND_SRCCOLOR}));
    ASSERT_EQ(second->GetStageCount(), 1u);
    EXPECT_EQ(second->GetStage(0)->GetTexture(), base);
    EXPECT_EQ(scene.StageState(1, 0, D3DTSS_COLOROP), uint32_t{D3DTOP_MODULATE});
    EXPECT_EQ(scene.StageState(1, 0, D3DTSS_COLORARG2), D3DTA_DIFFUSE);
}

TEST(NiD3DDefaultShaderTest, DecalsJoinTheFirstPassOnlyWithBlendTextureAlpha)
{
    struct Case
    {
        const char* name;
        uint32_t textureOps;
        uint32_t applyMode;
        uint32_t passes;
    };
    // Three passes mean one for the base map and one for each of the two decals. The decals become
    // stages of the first pass in the last row, which has both replace mode and the blend
    // operation. The second row shows that the operation alone is not enough.
    const Case cases[] = {
        {"no blend-texture-alpha", kNoTextureOps, 2, 3},
        {"modulate", kAllTextureOps, 2, 3},
        {"replace with blend-texture-alpha", kAllTextureOps, 0, 1},
    };
    for (const Case& c : cases)
    {
        DefaultShaderScene scene(8, c.textureOps);
        scene.AddMap(Texturing::BASE_INDEX);
        scene.AddMap(Texturing::DECAL_BASE);
        scene.AddMap(Texturing::DECAL_BASE + 1);
        scene.m_spTexturing->SetApplyMode(c.applyMode);
        ASSERT_EQ(scene.Construct(), 0u) << c.name;
        ASSERT_EQ(scene.m_spShader->GetPassCount(), c.passes) << c.name;
        // Starts at 1 because pass 0 draws the base map, so with a single pass nothing is checked
        // here.
        for (uint32_t pass = 1; pass < c.passes; ++pass)
            EXPECT_EQ(scene.Blend(pass), kDecalBlend) << c.name;
        if (c.passes == 1)
        {
            EXPECT_EQ(scene.m_spShader->GetPass(0)->GetStageCount(), 3u) << c.name;
            EXPECT_EQ(scene.StageState(0, 2, D3DTSS_COLOROP), uint32_t{D3DTOP_BLENDTEXTUREALPHA})
                << c.name;
        }
    }
}

TEST(NiD3DDefaultShaderTest, FogOverSeveralPassesIsAddedOnceByAnExtraPass)
{
    for (const bool fog : {false, true})
    {
        // Without texture operations the two decals need passes of their own, which gives the
        // three passes that the fog has to cover.
        DefaultShaderScene scene(8, kNoTextureOps);
        scene.AddMap(Texturing::BASE_INDEX);
        scene.AddMap(Texturing::DECAL_BASE);
        scene.AddMap(Texturing::DECAL_BASE + 1);
        if (fog)
            scene.SetFog(NiColor(0.2f, 0.4f, 1.0f));
        // Not what the fog pass adds: the fog property's colour reaches the
        // device only after the passes are built.
        scene.m_kRenderer.States()->SetRenderState(D3DRS_FOGCOLOR, 0xFF123456);
        ASSERT_EQ(scene.Construct(), 0u);
        ASSERT_EQ(scene.m_spShader->GetPassCount(), fog ? 4u : 3u);
        if (!fog)
            continue;
        // The passes fog towards black; the last adds the fog colour.
        for (uint32_t pass = 0; pass < 3; ++pass)
        {
            EXPECT_EQ(scene.PassState(pass, D3DRS_FOGENABLE), uint32_t{TRUE}) << pass;
            EXPECT_EQ(scene.PassState(pass, D3DRS_FOGCOLOR), 0xFF000000u) << pass;
        }
        EXPECT_EQ(scene.PassState(3, D3DRS_FOGENABLE), uint32_t{TRUE});
        // Each channel is scaled to 255: 0.2 gives 51 or 0x33, 0.4 gives 102 or 0x66, and 1.0
        // gives 0xFF, below a full alpha.
        EXPECT_EQ(scene.PassState(3, D3DRS_FOGCOLOR), 0xFF3366FFu);
        // A destination factor of one keeps what the earlier passes drew, so the fog colour is
        // added on top and does not replace it.
        EXPECT_EQ(scene.PassState(3, D3DRS_DESTBLEND), uint32_t{D3DBLEND_ONE});
        // The colour comes from the texture factor, a constant, so the extra pass does not take it
        // from a map.
        EXPECT_EQ(scene.StageState(3, 0, D3DTSS_COLORARG1), D3DTA_TFACTOR);
    }
}

TEST(NiD3DDefaultShaderTest, PassesNeedAnInitialisedShaderBuffersAndADrawState)
{
    DefaultShaderScene scene;
    NiD3DDrawContext context;
    // The context is still empty here, so even an initialised shader has to refuse it.
    EXPECT_EQ(scene.m_spShader->ConstructPasses(context), NiD3DShader::FAILED_STEP);
    context.m_pkBuffers = scene.m_kRenderer.Buffers();
    context.m_pkProperties = scene.m_spProperties;
    NiRefPtr<NiD3DDefaultShader> uninitialised = new NiD3DDefaultShader;
    // This context has buffers and properties, and the same pair succeeds below with the scene's
    // shader, so the failure comes from the absent Initialize call.
    EXPECT_EQ(uninitialised->ConstructPasses(context), NiD3DShader::FAILED_STEP);
    // Starting from a fresh context drops the properties set above and leaves the buffers as the
    // one thing present.
    context = NiD3DDrawContext();
    context.m_pkBuffers = scene.m_kRenderer.Buffers();
    EXPECT_EQ(scene.m_spShader->ConstructPasses(context), NiD3DShader::FAILED_STEP);
    context.m_pkProperties = scene.m_spProperties;
    // The effects pointer is still null, so a draw state without effects is enough to build
    // passes.
    EXPECT_EQ(scene.m_spShader->ConstructPasses(context), 0u);
    // Without maps the diffuse colour is drawn alone.
    ASSERT_EQ(scene.m_spShader->GetPassCount(), 1u);
    EXPECT_EQ(scene.StageState(0, 0, D3DTSS_COLORARG1), D3DTA_DIFFUSE);
}

} // namespace
