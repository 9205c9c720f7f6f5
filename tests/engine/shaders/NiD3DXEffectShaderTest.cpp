/*
 * Runs effect shaders through their drawing sequence on a test renderer and checks which technique
 * is chosen, how many passes are left and whether the D3DX effect is closed again. A test loads an
 * effect through EffectTestBed, asks it for a shader by technique name and implementation number,
 * and initializes the shader before drawing. A full draw is PreProcessPipeline, FirstPass, then
 * SetupShaderPrograms, PostRender and NextPass for each pass, and PostProcessPipeline last. The
 * tests reach the same ID3DXEffect through the file, so they can see what the shader left in it.
 */
#include "engine/shaders/effects/NiD3DXEffectShader.h"
#include "EffectTestBed.h"
#include "engine/main/extradata/NiFloatExtraData.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/object/NiTimeController.h"
#include "engine/main/scene/NiNode.h"
#include "engine/renderer/D3DShaderTestRenderer.h"
#include "engine/shaders/effects/NiD3DXEffectTechnique.h"

#include <gtest/gtest.h>

namespace {
// "Passes" of passes.fx, implementation by implementation.
struct PassesEffect
{
    explicit PassesEffect(DWORD pixelShaderMajor = 3) : bed(pixelShaderMajor)
    {
        file = bed.Load(kEffectFolder + "passes.fx");
    }

    NiD3DXEffectShader* Shader(uint32_t implementation)
    {
        return file ? file->GetShader(bed.Renderer(), "Passes", implementation) : nullptr;
    }
    // Whether the effect is between Begin and End: a second Begin is refused.
    bool Begun() const
    {
        auto* effect = static_cast<ID3DXEffect*>(file->GetEffect());
        UINT passes = 0;
        // A Begin that succeeds is ended again below, so asking does not change the answer. The
        // file must have loaded, since it is used here without a null check.
        if (FAILED(effect->Begin(&passes, 0)))
        {
            return true;
        }
        effect->End();
        return false;
    }

    EffectTestBed bed;
    // A plain pointer that is never released here. While it is null, Shader returns null as well.
    NiD3DXEffectFile* file = nullptr;
};
} // namespace

TEST(NiD3DXEffectShaderTest, AnUnknownImplementationGivesTheFirstThatValidates)
{
    PassesEffect passes(2);
    ASSERT_NE(passes.file, nullptr);
    // On a renderer limited to pixel shader 2, implementation 0 gives no shader, while the unknown
    // number 5 falls back to TwoPasses. That shader reports ANY_IMPLEMENTATION instead of 5, and
    // asking for 7 returns the same object.
    EXPECT_EQ(passes.Shader(0), nullptr);
    NiD3DXEffectShader* shader = passes.Shader(5);
    ASSERT_NE(shader, nullptr);
    EXPECT_STREQ(shader->GetTechnique()->GetTechniqueName(), "TwoPasses");
    EXPECT_EQ(shader->GetImplementation(), NiD3DShader::ANY_IMPLEMENTATION);
    EXPECT_EQ(passes.Shader(7), shader);
}

TEST(NiD3DXEffectShaderTest, SoftwareProcessingRequiredNeedsARendererThatHasIt)
{
    PassesEffect passes;
    // The null expected below proves something only if the renderer has neither kind of vertex
    // processing.
    ASSERT_FALSE(passes.bed.Renderer()->IsSoftwareVertexProcessing());
    ASSERT_FALSE(passes.bed.Renderer()->IsMixedVertexProcessing());
    EXPECT_EQ(passes.file->GetShader(passes.bed.Renderer(), "Software", 0), nullptr);
}

TEST(NiD3DXEffectShaderTest, BeginWithoutPassesEndsAtOnce)
{
    PassesEffect passes;
    NiD3DXEffectShader* shader = passes.Shader(2);
    ASSERT_NE(shader, nullptr);
    ASSERT_TRUE(shader->Initialize(passes.bed.Renderer()));
    EXPECT_EQ(shader->PreProcessPipeline(NiD3DDrawContext()), 0u);
    // With 0 passes no NextPass call follows, so FirstPass itself has to leave the effect ended.
    EXPECT_EQ(shader->FirstPass(), 0u);
    EXPECT_FALSE(passes.Begun());
}

TEST(NiD3DXEffectShaderTest, MaximumPassesEndTheEffectEarly)
{
    PassesEffect passes;
    NiD3DXEffectShader* shader = passes.Shader(1);
    ASSERT_NE(shader, nullptr);
    ASSERT_TRUE(shader->Initialize(passes.bed.Renderer()));
    EXPECT_TRUE(shader->IsVertexShaderInAllPasses());
    EXPECT_TRUE(shader->IsPixelShaderInAnyPass());
    const NiD3DDrawContext context;
    shader->PreProcessPipeline(context);

    // FirstPass returns 2 under both limits; the limit only acts in NextPass. Without a limit 1
    // pass is left and the effect stays begun, while a limit of 1 gives 0 and ends it. The
    // unlimited round has to draw its second pass so that the next round can begin the effect
    // again.
    for (const uint32_t limit : {NiD3DXEffectShader::NO_PASS_LIMIT, 1u})
    {
        shader->SetMaxPasses(limit);
        ASSERT_EQ(shader->FirstPass(), 2u) << limit;
        shader->SetupShaderPrograms(context);
        shader->PostRender(context);
        const uint32_t left = shader->NextPass();
        EXPECT_EQ(left, limit == 1 ? 0u : 1u) << limit;
        EXPECT_EQ(passes.Begun(), left > 0) << limit;
        if (left > 0)
        {
            shader->SetupShaderPrograms(context);
            shader->PostRender(context);
            EXPECT_EQ(shader->NextPass(), 0u);
            EXPECT_FALSE(passes.Begun());
        }
    }
    shader->PostProcessPipeline(context);
}

TEST(NiD3DXEffectShaderTest, TimedGeometryGetsOneTimeControllerAndFeedsTheEffect)
{
    EffectTestBed bed;
    NiD3DXEffectFile* file = bed.Load(kEffectFolder + "timed.fx");
    ASSERT_NE(file, nullptr);
    NiD3DXEffectShader* shader = file->GetShader(bed.Renderer(), "Timed", 0);
    ASSERT_NE(shader, nullptr);
    ASSERT_TRUE(shader->Initialize(bed.Renderer()));
    EXPECT_FALSE(shader->IsPixelShaderInAnyPass());

    NiRefPtr<NiNode> parent = new NiNode;
    NiRefPtr<NiTriShape> shape = new NiTriShape(D3DShaderTestRenderer::MakeShapeData());
    parent->AttachChild(shape);
    ASSERT_TRUE(shader->SetupGeometry(shape));
    // The repeated call must reuse what the first one attached, which is why the controller list
    // below has to end after one entry.
    ASSERT_TRUE(shader->SetupGeometry(shape));
    auto* time = NiDynamicCast<NiFloatExtraData>(shape->GetExtraData("NDL_UpdateTime"));
    ASSERT_NE(time, nullptr);
    ASSERT_NE(shape->GetControllers(), nullptr);
    EXPECT_EQ(shape->GetControllers()->GetNext(), nullptr);
    EXPECT_TRUE(shape->GetSelectiveUpdate());
    EXPECT_TRUE(parent->GetSelectiveUpdate());

    // The 2.5 stored in the extra data has to arrive in the effect's "Time" parameter by the time
    // SetupTransformations returns. It has an exact float form, so comparing with == is sound.
    time->SetValue(2.5f);
    NiD3DDrawContext context;
    context.m_pkGeometry = shape;
    shader->PreProcessPipeline(context);
    ASSERT_EQ(shader->FirstPass(), 1u);
    EXPECT_EQ(shader->SetupTransformations(context), 0u);
    float value = 0.0f;
    ASSERT_EQ(static_cast<ID3DXEffect*>(file->GetEffect())->GetFloat("Time", &value), D3D_OK);
    EXPECT_EQ(value, 2.5f);
    shader->SetupShaderPrograms(context);
    shader->PostRender(context);
    EXPECT_EQ(shader->NextPass(), 0u);
    shader->PostProcessPipeline(context);
}
