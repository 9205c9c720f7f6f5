/*
 * Drives a multi-pass D3D9 shader through the calls a draw makes and checks the results on a test
 * renderer's state and call log. Initialize comes first, then FirstPass and NextPass walk the
 * passes, with the per-pass setup calls made in between. Render states are observed through the
 * cull mode, which starts at one value and must come back to it. A fake constant map writes to a
 * list of strings shared with the test, which shows in what order maps are set and how far the
 * geometry's data has been consumed.
 */
#include "engine/renderer/NiD3DShader.h"

#include "D3DShaderTestRenderer.h"
#include "PlainShaderConstantMap.h"
#include "engine/main/extradata/NiIntegerExtraData.h"
#include "engine/main/properties/NiPropertySet.h"
#include "engine/renderer/NiD3DRenderStateSet.h"
#include "engine/renderer/NiSCMExtraData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A vertex map of one attribute entry; it records where the geometry's
// constant-map data stood each time it set constants.
class FakeShaderConstantMap : public PlainShaderConstantMap
{
public:
    // Adds two entries: an attribute looked up by key and bound to shaderRegister, and a constant
    // that needs nothing from the geometry. Only the first should lead to a pair in the geometry's
    // data, which the entry counts in the tests rely on.
    FakeShaderConstantMap(NiDX9Renderer* renderer, const char* key, uint32_t shaderRegister,
                          std::vector<std::string>* calls)
        : PlainShaderConstantMap(renderer), m_kKey(key), m_pkCalls(calls)
    {
        static const float kDefault[4] = {1, 2, 3, 4};
        AddEntry(key,
                 uint32_t{NiD3DShaderConstantEntry::KIND_ATTRIBUTE} |
                     NiShaderAttributeDesc::ATTRIB_TYPE_UNSIGNEDINT,
                 0, shaderRegister, 1, nullptr, sizeof(kDefault), sizeof(kDefault), kDefault,
                 false);
        // Constants are not read from the geometry.
        AddEntry("Fixed", NiD3DShaderConstantEntry::KIND_CONSTANT, 0, 9, 1, nullptr,
                 sizeof(kDefault), sizeof(float), kDefault, false);
    }
    uint32_t SetShaderConstants(NiD3DProgramBase* program, const NiD3DDrawContext& context,
                                uint32_t passIndex) override
    {
        // The result is used without a null check, so the geometry must have been through
        // SetupGeometry with this map in place, which attaches the data under this name.
        auto* data =
            static_cast<NiSCMExtraData*>(context.m_pkGeometry->GetExtraData(NiSCMExtraData::NAME));
        // Recorded before the base class runs, because setting the constants takes pairs and moves
        // the position on. Logged afterwards, the first map would read 1 instead of 0.
        m_pkCalls->push_back(m_kKey + " at " +
                             std::to_string(data->GetPosition(NiSCMExtraData::VERTEX_LIST)));
        return PlainShaderConstantMap::SetShaderConstants(program, context, passIndex);
    }

private:
    std::string m_kKey;
    // Not owned. The list must outlive the draws, not the map, since it is touched only while
    // constants are being set.
    std::vector<std::string>* m_pkCalls;
};

class NiD3DShaderTest : public ::testing::Test
{
protected:
    // Returns a shader that is not yet initialised, so each test decides when, or whether, to call
    // Initialize.
    NiRefPtr<NiD3DShader> MakeShader(uint32_t passes)
    {
        NiRefPtr<NiD3DShader> shader = new NiD3DShader;
        for (uint32_t i = 0; i < passes; ++i)
            shader->AppendPass(NiD3DRenderPass::Create());
        return shader;
    }

    D3DShaderTestRenderer m_kRenderer;
    NiRefPtr<NiPropertySet> m_spProperties = new NiPropertySet;
};

TEST_F(NiD3DShaderTest, NothingIsAppliedBeforeInitialisation)
{
    NiRefPtr<NiD3DShader> shader = MakeShader(1);
    shader->SetUsesNiRenderState(true);
    // The last argument marks the state to be saved and restored, which is what lets PostRender
    // undo it below.
    shader->GetRenderStateGroup()->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE, true);
    NiD3DDrawContext context;
    context.m_pkProperties = m_spProperties;
    m_kRenderer.States()->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);

    // The failed step must also leave the device alone: the cull mode stays at CW although the
    // shader asks for NONE.
    EXPECT_EQ(shader->UpdatePipeline(context), NiD3DShader::FAILED_STEP);
    EXPECT_EQ(m_kRenderer.States()->GetRenderState(D3DRS_CULLMODE), uint32_t{D3DCULL_CW});
    EXPECT_FALSE(shader->Initialize(nullptr));

    ASSERT_TRUE(shader->Initialize(m_kRenderer.Get()));
    EXPECT_EQ(shader->UpdatePipeline(context), 0u);
    EXPECT_EQ(m_kRenderer.States()->GetRenderState(D3DRS_CULLMODE), uint32_t{D3DCULL_NONE});
    // The group's marked states come back after rendering.
    shader->PostRender(context);
    EXPECT_EQ(m_kRenderer.States()->GetRenderState(D3DRS_CULLMODE), uint32_t{D3DCULL_CW});

    // A lost device uninitialises the shader until its objects are remade.
    shader->DestroyRendererData();
    EXPECT_FALSE(shader->IsInitialized());
    shader->RecreateRendererData();
    EXPECT_TRUE(shader->IsInitialized());
}

TEST_F(NiD3DShaderTest, PassLoopCountsDownAndFinishesEachPass)
{
    NiRefPtr<NiD3DShader> shader = MakeShader(3);
    ASSERT_TRUE(shader->Initialize(m_kRenderer.Get()));
    shader->GetPass(0)->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE, true);
    m_kRenderer.States()->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);

    // The return value counts the passes left, the current one included: 3, 2, 1, then 0 when no
    // pass is current. A loop can therefore use NextPass as its condition.
    EXPECT_EQ(shader->FirstPass(), 3u);
    EXPECT_EQ(shader->GetCurrentPass(), shader->GetPass(0));
    ASSERT_EQ(shader->SetupRenderingPass(NiD3DDrawContext()), 0u);
    EXPECT_EQ(m_kRenderer.States()->GetRenderState(D3DRS_CULLMODE), uint32_t{D3DCULL_NONE});
    EXPECT_EQ(shader->NextPass(), 2u);
    // The first pass restored what it marked.
    EXPECT_EQ(m_kRenderer.States()->GetRenderState(D3DRS_CULLMODE), uint32_t{D3DCULL_CW});
    EXPECT_EQ(shader->NextPass(), 1u);
    EXPECT_EQ(shader->NextPass(), 0u);
    EXPECT_EQ(shader->GetCurrentPass(), nullptr);
}

TEST_F(NiD3DShaderTest, GeometryGetsConstantMapDataOnlyWhenMapsReadIt)
{
    NiRefPtr<NiTriShape> shape = new NiTriShape(D3DShaderTestRenderer::MakeShapeData());
    NiRefPtr<NiIntegerExtraData> wind = new NiIntegerExtraData;
    wind->SetName("Wind");
    shape->AddExtraData(wind);
    // Data left from an earlier setup. With no constant maps on the shader, SetupGeometry has to
    // remove it, not merely refrain from adding any.
    shape->AddExtraData(new NiSCMExtraData(NiSCMExtraData::NAME, 1, 1));

    NiRefPtr<NiD3DShader> shader = MakeShader(2);
    ASSERT_TRUE(shader->SetupGeometry(shape));
    EXPECT_EQ(shape->GetExtraData(NiSCMExtraData::NAME), nullptr);

    std::vector<std::string> calls;
    // The shape has no extra data named Tint, so this map covers the case of an attribute the
    // geometry cannot supply.
    shader->SetVertexConstantMap(new FakeShaderConstantMap(m_kRenderer.Get(), "Tint", 5, &calls));
    for (uint32_t i = 0; i < 2; ++i)
        shader->GetPass(i)->SetVertexConstantMap(
            new FakeShaderConstantMap(m_kRenderer.Get(), "Wind", 2, &calls));
    ASSERT_TRUE(shader->SetupGeometry(shape));
    auto* data = NiDynamicCast<NiSCMExtraData>(shape->GetExtraData(NiSCMExtraData::NAME));
    ASSERT_NE(data, nullptr);
    // Per pass, in the order the maps are set: the pass's map, then the
    // shader's (once per pass); keyed by pass and register.
    ASSERT_EQ(data->GetEntryCount(NiSCMExtraData::VERTEX_LIST), 4u);
    EXPECT_EQ(data->GetEntryCount(NiSCMExtraData::PIXEL_LIST), 0u);
    // A key holds the pass index in the upper 16 bits and the register in the lower ones, so
    // register 5 in pass 1 gives 0x10005. Register 9 never appears, because that entry is a
    // constant.
    const uint32_t keys[] = {0x00002, 0x00005, 0x10002, 0x10005};
    // A missing attribute still gets a pair, with a null entry. Dropping it would shift the later
    // pairs and break the walk in step with the maps.
    const NiExtraData* extras[] = {wind.Get(), nullptr, wind.Get(), nullptr};
    for (uint32_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(data->GetKey(NiSCMExtraData::VERTEX_LIST, i), keys[i]) << i;
        EXPECT_EQ(data->GetEntry(NiSCMExtraData::VERTEX_LIST, i), extras[i]) << i;
    }

    // A draw starts at the data's first pair (wherever it stood) and walks
    // past the pairs it uses, through both passes.
    ASSERT_TRUE(shader->Initialize(m_kRenderer.Get()));
    shader->GetPass(0)->SetVertexShader(new NiD3DAsmVertexShader(m_kRenderer.Get()));
    shader->GetPass(1)->SetVertexShader(new NiD3DAsmVertexShader(m_kRenderer.Get()));
    NiD3DDrawContext context;
    context.m_pkGeometry = shape;
    NiExtraData* taken = nullptr;
    // Moves the position off the start on purpose. The first logged position must still be 0,
    // which proves that the draw rewinds the data itself.
    data->TakeNextEntry(NiSCMExtraData::VERTEX_LIST, 0x00002, taken);
    shader->FirstPass();
    EXPECT_EQ(shader->SetupShaderPrograms(context), 0u);
    shader->NextPass();
    EXPECT_EQ(shader->SetupShaderPrograms(context), 0u);
    // Each map uses one pair, so the positions run 0 and 1 in the first pass and continue with 2
    // and 3 in the second. A rewind at each pass would show 0 and 1 again.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"Wind at 0", "Tint at 1", "Wind at 2", "Tint at 3"}));
    EXPECT_EQ(data->GetPosition(NiSCMExtraData::VERTEX_LIST), 4u);
}

TEST_F(NiD3DShaderTest, GeometryIsBoundOnTheFirstPassOnlyUnlessAVolatilePartition)
{
    NiRefPtr<NiTriShapeData> data = D3DShaderTestRenderer::MakeShapeData();
    NiRefPtr<NiTriShape> shape = new NiTriShape(data);
    NiSkinPartition::PartitionRecord partition;
    partition.m_usVertices = 3;
    partition.m_usBonesPerVertex = 1;
    partition.m_pusVertexMap = {0, 1, 2};
    partition.m_pfWeights = {1, 1, 1};

    struct Case
    {
        const char* name;
        bool partitioned;
        bool isVolatile;
        size_t binds; // of stream 0 over two passes
    };
    const Case cases[] = {
        {"plain", false, false, 1},
        {"static partition", true, false, 1},
        {"volatile partition", true, true, 2},
    };
    for (const Case& c : cases)
    {
        // The cases share one shape data object, so each row sets the consistency again instead of
        // inheriting it from the row before.
        data->SetConsistency(c.isVolatile ? NiGeometryData::VOLATILE : NiGeometryData::MUTABLE);
        NiRefPtr<NiD3DShader> shader = MakeShader(2);
        ASSERT_TRUE(shader->Initialize(m_kRenderer.Get()));
        NiD3DDrawContext context;
        context.m_pkGeometry = shape;
        context.m_pkBuffers = m_kRenderer.Buffers();
        context.m_pkPartition = c.partitioned ? &partition : nullptr;
        // The call log keeps growing across the cases, so only the difference from this count
        // belongs to the current one.
        const size_t before = m_kRenderer.CountCalls("SetStreamSource(0");
        shader->FirstPass();
        // FirstPass has already selected pass 0, so the body must run before NextPass is asked.
        // With two passes NextPass returns 1 and then 0, giving two rounds.
        do
        {
            ASSERT_EQ(shader->SetupTransformations(context), 0u) << c.name;
            ASSERT_EQ(shader->PrepareGeometryForRendering(context), m_kRenderer.Buffers())
                << c.name;
        } while (shader->NextPass());
        EXPECT_EQ(m_kRenderer.CountCalls("SetStreamSource(0") - before, c.binds) << c.name;
    }
}

} // namespace
