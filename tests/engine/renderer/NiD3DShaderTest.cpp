#include "engine/renderer/NiD3DShader.h"

#include "D3DShaderTestRenderer.h"
#include "engine/main/extradata/NiIntegerExtraData.h"
#include "engine/main/properties/NiPropertySet.h"
#include "engine/renderer/NiD3DRenderStateSet.h"
#include "engine/renderer/NiSCMExtraData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A constant map whose entries are all per-object, with the given keys; it
// records which program it set constants for and where the geometry's
// constant-map data stood at that moment.
class FakeShaderConstantMap : public NiD3DShaderConstantMap
{
public:
    FakeShaderConstantMap(std::vector<std::string> keys, std::vector<std::string>* calls)
        : m_kKeys(std::move(keys)), m_pkCalls(calls)
    {
        for (const std::string& key : m_kKeys)
        {
            Entry entry;
            entry.m_pcKey = key.c_str();
            m_kEntries.push_back(entry);
        }
    }
    uint32_t GetEntryCount() const override { return static_cast<uint32_t>(m_kEntries.size()); }
    const Entry* GetEntryAt(uint32_t index) const override { return &m_kEntries.at(index); }
    uint32_t GetPerObjectEntryCount() const override { return GetEntryCount(); }
    const Entry* GetPerObjectEntryAt(uint32_t index) const override { return GetEntryAt(index); }
    uint32_t SetShaderConstants(NiD3DProgramBase*, const NiD3DDrawContext& context,
                                NiD3DShaderDeclaration*, NiD3DRenderPass*) override
    {
        const auto* data =
            static_cast<NiSCMExtraData*>(context.m_pkGeometry->GetExtraData(NiSCMExtraData::NAME));
        m_pkCalls->push_back(m_kKeys.front() + " at " +
                             std::to_string(const_cast<NiSCMExtraData*>(data)->NextVertexEntry()));
        return 0;
    }

private:
    std::vector<std::string> m_kKeys;
    std::vector<Entry> m_kEntries;
    std::vector<std::string>* m_pkCalls;
};

class NiD3DShaderTest : public ::testing::Test
{
protected:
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
    shader->GetRenderStateGroup()->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE, true);
    NiD3DDrawContext context;
    context.m_pkProperties = m_spProperties;
    m_kRenderer.States()->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);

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
    shape->AddExtraData(new NiSCMExtraData(NiSCMExtraData::NAME, 1, 1));

    NiRefPtr<NiD3DShader> shader = MakeShader(2);
    ASSERT_TRUE(shader->SetupGeometry(shape));
    EXPECT_EQ(shape->GetExtraData(NiSCMExtraData::NAME), nullptr);

    std::vector<std::string> calls;
    shader->SetVertexConstantMap(new FakeShaderConstantMap({"Tint"}, &calls));
    for (uint32_t i = 0; i < 2; ++i)
        shader->GetPass(i)->SetVertexConstantMap(new FakeShaderConstantMap({"Wind"}, &calls));
    ASSERT_TRUE(shader->SetupGeometry(shape));
    auto* data = NiDynamicCast<NiSCMExtraData>(shape->GetExtraData(NiSCMExtraData::NAME));
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->GetVertexEntryCount(), 4u); // the shader's entry once per pass
    EXPECT_EQ(data->GetPixelEntryCount(), 0u);
    EXPECT_EQ(data->GetVertexEntry(0), nullptr); // no "Tint" on the shape
    EXPECT_EQ(data->GetVertexEntry(1), wind.Get());
    EXPECT_EQ(data->GetVertexEntry(3), wind.Get());

    // Setting constants starts the maps at the data's first entry.
    ASSERT_TRUE(shader->Initialize(m_kRenderer.Get()));
    shader->GetPass(0)->SetVertexShader(new NiD3DAsmVertexShader(m_kRenderer.Get()));
    data->NextVertexEntry() = 3;
    NiD3DDrawContext context;
    context.m_pkGeometry = shape;
    shader->FirstPass();
    EXPECT_EQ(shader->SetupShaderPrograms(context), 0u);
    EXPECT_EQ(calls, (std::vector<std::string>{"Wind at 0", "Tint at 0"}));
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
        data->SetConsistency(c.isVolatile ? NiGeometryData::VOLATILE : NiGeometryData::MUTABLE);
        NiRefPtr<NiD3DShader> shader = MakeShader(2);
        ASSERT_TRUE(shader->Initialize(m_kRenderer.Get()));
        NiD3DDrawContext context;
        context.m_pkGeometry = shape;
        context.m_pkBuffers = m_kRenderer.Buffers();
        context.m_pkPartition = c.partitioned ? &partition : nullptr;
        const size_t before = m_kRenderer.CountCalls("SetStreamSource(0");
        shader->FirstPass();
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
