/*
 * Tests how a render pass turns its stages and render states into device state. State sets
 * remember which values to put back, passes and stages come from pools that grow in blocks, and a
 * pass applies its stages in index order up to the first empty slot. Stages also find their
 * texture in the geometry's properties and compute a texture matrix from their own data, the
 * camera or a global constant. Results are read from the state cache of a test renderer. Pools and
 * global constants are static, so tests that use them reset the pools first or release the
 * constants at the end.
 */
#include "engine/renderer/NiD3DRenderPass.h"

#include "D3DShaderTestRenderer.h"
#include "ShaderFactoryMessages.h"
#include "engine/main/properties/NiPropertySet.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/renderer/NiD3DRenderStateSet.h"
#include "engine/renderer/NiD3DStageStateBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class NiD3DRenderPassTest : public ::testing::Test
{
protected:
    NiDX9StateCache* States() const { return m_kRenderer.States(); }
    // Reads the value the state cache holds, not a call log.
    uint32_t StageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE state) const
    {
        return States()->GetTextureStageState(stage, state);
    }

    D3DShaderTestRenderer m_kRenderer;
};

TEST_F(NiD3DRenderPassTest, RenderStateStandsInTheListOfItsLastFlag)
{
    NiD3DRenderStateSet* set = NiD3DRenderStateSet::Create();
    set->SetRenderState(D3DRS_ZWRITEENABLE, FALSE, false);
    // Setting the same state again with the other flag moves it to the other list. Depth writing
    // ends up as restored and the cull mode as kept, so each list has one entry.
    set->SetRenderState(D3DRS_ZWRITEENABLE, TRUE, true);
    set->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE, false);
    EXPECT_EQ(set->GetKeptCount(), 1u);
    EXPECT_EQ(set->GetRestoredCount(), 1u);
    uint32_t value = 0;
    bool restore = false;
    ASSERT_TRUE(set->GetRenderState(D3DRS_ZWRITEENABLE, value, restore));
    // The braces give the macro constant the same unsigned type as the value it is compared with.
    EXPECT_EQ(value, uint32_t{TRUE});
    EXPECT_TRUE(restore);

    // Restored states go back to what they were before the set applied.
    States()->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
    // Apply has to note the old value, FALSE, before it writes TRUE, since Restore takes it from
    // there. The cull mode was set without the restore flag and so survives Restore.
    set->Apply(States());
    EXPECT_EQ(States()->GetRenderState(D3DRS_ZWRITEENABLE), uint32_t{TRUE});
    EXPECT_EQ(States()->GetRenderState(D3DRS_CULLMODE), uint32_t{D3DCULL_NONE});
    set->Restore(States());
    EXPECT_EQ(States()->GetRenderState(D3DRS_ZWRITEENABLE), uint32_t{FALSE});
    EXPECT_EQ(States()->GetRenderState(D3DRS_CULLMODE), uint32_t{D3DCULL_NONE});

    set->RemoveAll();
    EXPECT_EQ(set->GetKeptCount() + set->GetRestoredCount(), 0u);
    EXPECT_FALSE(set->GetRenderState(D3DRS_CULLMODE, value, restore));
    // A set made by Create goes back through Release and is not deleted.
    NiD3DRenderStateSet::Release(set);
}

TEST_F(NiD3DRenderPassTest, PoolsGrowByDoublingBlocksAndReuseWhatIsGivenBack)
{
    // Earlier tests may have filled the pool, and the exact counts below hold just when it starts
    // empty.
    NiD3DRenderPass::ShutdownPools();
    std::vector<NiD3DRenderPassPtr> passes;
    for (int i = 0; i < 8; ++i)
        passes.push_back(NiD3DRenderPass::Create());
    EXPECT_EQ(NiD3DRenderPass::GetPool()->GetAllocatedCount(), 8u);
    // The first block held 8, so the ninth pass brings a new block of 16: 8 + 16 = 24. The block
    // after that would have 32.
    passes.push_back(NiD3DRenderPass::Create());
    EXPECT_EQ(NiD3DRenderPass::GetPool()->GetAllocatedCount(), 24u); // a block of 16
    EXPECT_EQ(NiD3DRenderPass::GetPool()->GetNextBlockSize(), 32u);

    // Dropping the last references gives all nine passes back. The next nine fit into the 24 that
    // exist, so the total does not change.
    passes.clear();
    for (int i = 0; i < 9; ++i)
        passes.push_back(NiD3DRenderPass::Create());
    EXPECT_EQ(NiD3DRenderPass::GetPool()->GetAllocatedCount(), 24u);

    // A pass given back is cleared: its stages return to their pool too.
    NiD3DRenderPassPtr pass = NiD3DRenderPass::Create();
    pass->AppendStage(NiD3DPassStage::Create());
    // Counted while the pass still holds its stage, so the return of that one stage shows as
    // exactly one more.
    const size_t freeStages = NiD3DPassStage::GetPool()->GetFreeCount();
    pass = nullptr;
    EXPECT_EQ(NiD3DPassStage::GetPool()->GetFreeCount(), freeStages + 1);
    // A pass from the pool may have been used before, so it must come out without old stages.
    EXPECT_EQ(NiD3DRenderPass::Create()->GetStageCount(), 0u);
}

TEST_F(NiD3DRenderPassTest, StagesApplyUpToTheFirstGapAndTheRestAreSwitchedOff)
{
    NiD3DRenderPassPtr pass = NiD3DRenderPass::Create();
    // Index 2 is left out to make the gap.
    for (const uint32_t index : {0u, 1u, 3u})
    {
        NiD3DPassStagePtr stage = NiD3DPassStage::Create();
        stage->SetStageState(D3DTSS_COLOROP, D3DTOP_ADD);
        // SetStage returns 0 on success and also writes the index into the stage.
        ASSERT_EQ(pass->SetStage(index, stage), 0u);
        EXPECT_EQ(stage->GetStageIndex(), index);
    }
    EXPECT_EQ(pass->GetStageCount(), 3u);
    // One past the highest index used, 3 + 1, and not the number of stages, which is 3.
    EXPECT_EQ(pass->GetCurrentStage(), 4u);
    // Valid indexes end one below the sampler limit, so the limit itself is the first to be
    // refused.
    EXPECT_EQ(pass->SetStage(NiDX9Renderer::GetMaxSamplers(), NiD3DPassStage::Create()),
              NiD3DRenderPass::ERROR_STAGE_INDEX);

    EXPECT_EQ(pass->SetupRenderingPass(NiD3DDrawContext()), 0u);
    EXPECT_EQ(StageState(0, D3DTSS_COLOROP), uint32_t{D3DTOP_ADD});
    EXPECT_EQ(StageState(1, D3DTSS_COLOROP), uint32_t{D3DTOP_ADD});
    EXPECT_EQ(StageState(2, D3DTSS_COLOROP), uint32_t{D3DTOP_DISABLE});
    // This stage asks for ADD, but it lies behind the gap at 2 and is therefore switched off.
    EXPECT_EQ(StageState(3, D3DTSS_COLOROP), uint32_t{D3DTOP_DISABLE});

    // Removing the last stage lowers the next free index.
    pass->SetStage(3, nullptr);
    // The index goes from 4 to 3 and does not fall further, although slot 2 is empty too.
    EXPECT_EQ(pass->GetCurrentStage(), 3u);
    EXPECT_EQ(pass->GetStageCount(), 2u);
}

TEST_F(NiD3DRenderPassTest, TextureSourcesPickTheGeometrysMaps)
{
    NiRefPtr<NiTexturingProperty> texturing = new NiTexturingProperty;
    std::vector<NiRefPtr<NiTexture>> textures;
    for (uint32_t slot = 0; slot < 7; ++slot)
    {
        textures.push_back(D3DShaderTestRenderer::MakeTexture());
        // Each map uses its slot number as its coordinate set, so the coordinate index found later
        // tells which map was picked.
        texturing->SetMap(slot, std::make_unique<NiTexturingProperty::Map>(textures.back(), slot));
    }
    ASSERT_EQ(texturing->GetMapCount(), 7u);
    NiRefPtr<NiPropertySet> properties = new NiPropertySet;
    properties->SetProperty(texturing);
    NiD3DDrawContext context;
    context.m_pkProperties = properties;

    struct Case
    {
        const char* name;
        uint32_t source;
        int texture; // index into textures, -1 for none
    };
    // Decals start at map 6. Decal 0 is thus the last of the 7 maps, while decal 2 would be map 8
    // and gives none. The huge index must be refused by the same bound and not used to reach into
    // the maps.
    const Case cases[] = {
        {"decal 0 is map 6", NiD3DPassStage::TEXTURE_DECAL_FLAG | 0, 6},
        {"decal 2 with 7 maps", NiD3DPassStage::TEXTURE_DECAL_FLAG | 2, -1},
        {"huge decal index", NiD3DPassStage::TEXTURE_DECAL_FLAG | 0xFFFFFF, -1},
        {"dark map", NiD3DPassStage::TEXTURE_DARK, 1},
        {"bump map", NiD3DPassStage::TEXTURE_BUMP, 5},
        {"missing shader map", NiD3DPassStage::TEXTURE_SHADER_FLAG | 0, -1},
        {"unknown code", 0x00800000, -1},
    };
    for (const Case& c : cases)
    {
        NiD3DPassStagePtr stage = NiD3DPassStage::Create();
        stage->SetTextureSource(c.source);
        // Starts with a flag in the upper half, which has to survive. The bump map, for example,
        // turns it into 0x00010005, and without a texture the value stays as it is.
        uint32_t coordIndex = 0x00010000;
        NiTexture* texture = stage->ResolveTexture(context, coordIndex);
        EXPECT_EQ(texture, c.texture < 0 ? nullptr : textures[c.texture].Get()) << c.name;
        // A map brings its own coordinate set, keeping the generation flags.
        EXPECT_EQ(coordIndex, c.texture < 0 ? 0x00010000u : 0x00010000u | c.texture) << c.name;
    }
}

TEST_F(NiD3DRenderPassTest, ComputedTextureTransforms)
{
    NiD3DPassStagePtr stage = NiD3DPassStage::Create();
    D3DMATRIX own;
    // Two different values in separate places, a scale of 2 and a translation of 7, make it
    // visible below which parts of this matrix reach the result.
    own.m[0][0] = 2.0f;
    own.m[3][1] = 7.0f;
    stage->SetTextureTransformation(own);
    D3DMATRIX matrix;

    stage->SetTextureTransformFlags(NiD3DPassStage::TRANSFORM_OWN_MATRIX);
    EXPECT_TRUE(stage->GetUseTextureTransformation());
    ASSERT_TRUE(stage->ComputeTransform(matrix));
    EXPECT_EQ(matrix.m[3][1], 7.0f);

    // Type 4 is the sphere-map matrix whatever the stage's own.
    stage->SetTextureTransformFlags(NiD3DPassStage::TRANSFORM_COMPUTED | 4);
    ASSERT_TRUE(stage->ComputeTransform(matrix));
    // The stage's own matrix has 2 here, so the 0 shows that it was not mixed in.
    EXPECT_EQ(matrix.m[0][0], 0.0f);
    EXPECT_EQ(matrix.m[1][1], 0.5f);
    EXPECT_EQ(matrix.m[2][0], 0.5f);
    EXPECT_EQ(matrix.m[3][0], 0.5f);
    EXPECT_EQ(matrix.m[3][1], 0.5f);

    // Types 1 and 2 carry the stage's matrix into world space by the
    // camera: the inverse view's location row moves the translation.
    m_kRenderer->SetCameraData(NiPoint3(1, 2, 3), NiPoint3(1, 0, 0), NiPoint3(0, 0, 1),
                               NiPoint3(0, -1, 0), NiViewFrustum(-1, 1, 1, -1, 1, 100, false),
                               NiFloatRect(0, 1, 1, 0));
    // The camera stands at (1, 2, 3), so its x of 1 times the own scale of 2 gives the 2 expected
    // in the translation row.
    stage->SetTextureTransformFlags(NiD3DPassStage::TRANSFORM_COMPUTED | 1);
    ASSERT_TRUE(stage->ComputeTransform(matrix));
    EXPECT_EQ(matrix.m[3][0], 2.0f); // location x times own (0,0)
    EXPECT_EQ(matrix.m[3][1], 7.0f); // own translation
    EXPECT_EQ(matrix.m[3][3], 0.0f); // fourth column zero

    // No matrix belongs to computed type 9, so the call answers false.
    stage->SetTextureTransformFlags(NiD3DPassStage::TRANSFORM_COMPUTED | 9);
    EXPECT_FALSE(stage->ComputeTransform(matrix));
    stage->SetTextureTransformFlags(0);
    EXPECT_FALSE(stage->GetUseTextureTransformation());
}

TEST_F(NiD3DRenderPassTest, GlobalConstantTransformsReadWholeMatricesOnly)
{
    ShaderFactoryMessages factory;
    // Sixteen floats in rows of four: index 13 is 3 * 4 + 1, so it must come back as row 3, column
    // 1.
    float matrixData[16] = {};
    matrixData[0] = 3.0f;
    matrixData[13] = 5.0f; // row 3, column 1
    const float vector[4] = {1, 2, 3, 4};
    ASSERT_TRUE(NiShaderCreator::RegisterGlobalConstant("projector", 9, 64, matrixData));
    ASSERT_TRUE(NiShaderCreator::RegisterGlobalConstant("tint", 7, 16, vector));

    struct Case
    {
        const char* name;
        bool found;
    };
    // The vector is registered under its name but has 16 bytes, while a matrix takes 64. It must
    // be refused like a name that does not exist, since copying a matrix from it would read past
    // its end.
    const Case cases[] = {{"projector", true}, {"tint", false}, {"missing", false}};
    for (const Case& test : cases)
    {
        NiD3DPassStagePtr stage = NiD3DPassStage::Create();
        stage->SetTextureTransformFlags(NiD3DPassStage::TRANSFORM_GLOBAL, test.name);
        D3DMATRIX matrix;
        ASSERT_EQ(stage->ComputeTransform(matrix), test.found) << test.name;
        if (test.found)
        {
            EXPECT_EQ(matrix.m[0][0], 3.0f);
            EXPECT_EQ(matrix.m[3][1], 5.0f);
        }
    }
    // The stage holds the constant: a later value is what it reads.
    NiD3DPassStagePtr stage = NiD3DPassStage::Create();
    stage->SetTextureTransformFlags(NiD3DPassStage::TRANSFORM_GLOBAL, "projector");
    matrixData[0] = 4.0f;
    // The stage is not told about the change. It has to find the new 4 through the constant it
    // looked up when the flags were set.
    ASSERT_TRUE(NiShaderCreator::SetGlobalConstant("projector", 64, matrixData));
    D3DMATRIX matrix;
    ASSERT_TRUE(stage->ComputeTransform(matrix));
    EXPECT_EQ(matrix.m[0][0], 4.0f);
    // Global constants outlive the test, so both are released to leave their names free.
    EXPECT_TRUE(NiShaderCreator::ReleaseGlobalConstant("projector"));
    EXPECT_TRUE(NiShaderCreator::ReleaseGlobalConstant("tint"));
}

TEST_F(NiD3DRenderPassTest, StageRoomFollowsTheDeviceLimits)
{
    NiD3DRenderPassPtr pass = NiD3DRenderPass::Create();
    const uint32_t stages = NiDX9Renderer::GetMaxTextureBlendStages();
    // Exactly the device's number of stages still fits. One more is refused even when it brings no
    // texture.
    EXPECT_TRUE(pass->CanAddStages(stages, 1));
    EXPECT_FALSE(pass->CanAddStages(stages + 1, 0));
    NiD3DPassStagePtr textured = NiD3DPassStage::Create();
    textured->SetTexture(D3DShaderTestRenderer::MakeTexture());
    pass->AppendStage(textured);
    EXPECT_EQ(pass->GetActiveStageCount(), 1u);
    // One texture is already in use, so adding the full number of simultaneous textures goes one
    // over the limit, although just one stage is asked for.
    EXPECT_FALSE(pass->CanAddStages(1, NiDX9Renderer::GetMaxSimultaneousTextures()));
}

} // namespace
