/*
 * Tests the alpha-tested grass, which is split into square nodes with one shape each. Initialize
 * creates the nodes with their blades, Update sets visibility by distance and writes the vertices,
 * CellsChanged requests a rebuild, and Draw hands wind, light and shadow texture to the shader.
 * Most tests watch node 0 from straight above, so the camera's height alone sets its distance.
 * Wind time accumulates over Draw calls and the clock is global, so the order of calls matters
 * there.
 */
#include "environment/grass/GrassAlphaTest.h"
#include "GrassConstants.h"
#include "GrassFixture.h"
#include "ai/AITime.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "app/events/EventSystem.h"
#include "engine/main/geometry/NiTriShapeDynamicData.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "environment/grass/GrassFactory.h"
#include "graphics/shadow/ShadowMappingLink.h"

#include <gtest/gtest.h>

namespace {

class GrassAlphaTestTest : public GrassFixture
{
protected:
    // Grass on a 5 x 5 terrain of 100-unit cells: nodes of 4 x 4 cells, the
    // first one centred on (200, 200).
    GrassAlphaTest& MakeGrass()
    {
        // Five cells at four a node round up to two nodes a side, four in total.
        MakeGrassTerrain(1, 5, 100.0f);
        grass = std::make_unique<GrassAlphaTest>(*terrain, surfaces);
        EXPECT_TRUE(surfaces.LoadSettings());
        EXPECT_TRUE(grass->Initialize(static_cast<uint32_t>(CellCount())));
        return *grass;
    }
    // Looking straight down on the first node from the height.
    void PlaceCamera(float height)
    {
        NiRotMatrix rotation;
        // Looks along -z, with +y up and +x to the right.
        rotation.SetColumns(NiPoint3(0.0f, 0.0f, -1.0f), NiPoint3(0.0f, 1.0f, 0.0f),
                            NiPoint3(1.0f, 0.0f, 0.0f));
        camera->SetRotate(rotation);
        camera->SetTranslate(NiPoint3(200.0f, 200.0f, height));
        // The view is orthographic, so it stays 1000 units wide at any height and the 400-unit
        // node remains inside it.
        camera->SetViewFrustum(
            NiViewFrustum(-500.0f, 500.0f, 500.0f, -500.0f, 1.0f, 10000.0f, true));
        camera->Update(0.0f, true);
    }
    NiTriShapeDynamicData& FirstNodeData() const
    {
        return static_cast<NiTriShapeDynamicData&>(*grass->GetNodes()[0].shape->GetModelData());
    }
    // Top minus base of the first written blade.
    float FirstBladeHeight() const
    {
        const NiPoint3* positions = FirstNodeData().GetVertices();
        // Vertex 3 stands straight above vertex 0, so the difference in z is the blade's height
        // after scaling.
        return positions[3].z - positions[0].z;
    }
    float FirstBladeFullHeight() const
    {
        // Returns on the first blade. The loop form also covers a node without blades, which gives
        // 0.
        for (const GrassBlade& blade : grass->GetNodes()[0].blades)
        {
            return grass->GetVariant(blade.height).height;
        }
        return 0.0f;
    }

    std::unique_ptr<GrassAlphaTest> grass;
    NiRefPtr<NiCamera> camera = new NiCamera;
};

} // namespace

TEST_F(GrassAlphaTestTest, NodesHoldAtMostWhatSixteenBitIndicesReach)
{
    MakeGrassTerrain(1, 9, 100.0f);
    struct Case
    {
        uint32_t side;
        uint8_t density;
        bool built;
        // Four vertices a blade: 4 * 4 * 60 * 4 = 3840 and 8 * 8 * 60 * 4 = 15360 stay within the
        // 65536 that 16 bits can index, while 17 * 17 * 60 * 4 = 69360 does not.
        uint16_t vertices;
    };
    // The last side squared times the density passes 2^32: it must not wrap.
    for (const Case& c : {Case{4, 60, true, 3840}, Case{8, 60, true, 15360}, Case{17, 60, false, 0},
                          Case{65536, 4, false, 0}})
    {
        // Written before the grass is initialized, since that is when the record is read.
        SetDecal<uint8_t>("density", c.density);
        SetDecal<uint32_t>("numcellspergrassnodeside", c.side);
        GrassAlphaTest built(*terrain, surfaces);
        EXPECT_EQ(built.Initialize(static_cast<uint32_t>(CellCount())), c.built) << c.side;
        EXPECT_EQ(built.IsLoaded(), c.built) << c.side;
        if (!c.built)
        {
            EXPECT_TRUE(built.GetNodes().empty()) << c.side;
            continue;
        }
        // Rounds up, so a partly covered border still gets a node: 9 cells make 3 nodes of side 4,
        // or 2 of side 8.
        const uint32_t perSide = (9 + c.side - 1) / c.side;
        ASSERT_EQ(built.GetNodes().size(), perSide * perSide) << c.side;
        EXPECT_EQ(built.GetNodes()[0].shape->GetModelData()->GetVertexCount(), c.vertices);
        EXPECT_EQ(built.GetNodes()[0].blades.size(), size_t(c.side) * c.side * c.density);
    }
}

TEST_F(GrassAlphaTestTest, NodesFadePastTheFadeStartAndHideAtTheHideDistance)
{
    GrassAlphaTest& nodes = MakeGrass();
    ASSERT_EQ(nodes.GetNodes().size(), 4u);
    EXPECT_FALSE(nodes.Update(nullptr, 0.0f));

    PlaceCamera(1000.0f);
    ASSERT_TRUE(nodes.Update(camera, 0.0f));
    EXPECT_TRUE(nodes.GetNodes()[0].visible);
    EXPECT_TRUE(nodes.GetNodes()[0].full);
    EXPECT_EQ(FirstNodeData().GetActiveVertexCount(), 16 * 4 * 4) << "16 cells of 4 blades";
    EXPECT_FLOAT_EQ(FirstBladeHeight(), FirstBladeFullHeight());
    // Distances are measured to this centre. With it at -2, a camera at 2498 is 2500 away and one
    // at 2998 is exactly 3000 away.
    EXPECT_FLOAT_EQ(nodes.GetNodes()[0].centre.z, -2.0f) << "highest blade base";

    // A camera that stays leaves full nodes alone.
    FirstNodeData().SetDirtyFlags(0);
    ASSERT_TRUE(nodes.Update(camera, 5.0f));
    EXPECT_EQ(FirstNodeData().GetDirtyFlags(), 0);

    // Halfway between the fade start (2000) and the hide distance (3000).
    PlaceCamera(2498.0f);
    ASSERT_TRUE(nodes.Update(camera, 0.0f));
    // (3000 - 2500) / (3000 - 2000) = 0.5. This grass fades by getting shorter, not by alpha.
    EXPECT_NEAR(FirstBladeHeight(), FirstBladeFullHeight() * 0.5f, 1e-3f);

    // Exactly at the hide distance.
    PlaceCamera(2998.0f);
    ASSERT_TRUE(nodes.Update(camera, 0.0f));
    EXPECT_FLOAT_EQ(nodes.GetNodes()[0].distance, 3000.0f);
    // The limit is exclusive: a node at exactly the hide distance is already hidden.
    EXPECT_FALSE(nodes.GetNodes()[0].visible);
}

TEST_F(GrassAlphaTestTest, OnlySurfaceAndHeightReportsRebuildNodes)
{
    GrassAlphaTest& nodes = MakeGrass();
    PlaceCamera(1000.0f);
    ASSERT_TRUE(nodes.Update(camera, 0.0f));
    ASSERT_GT(FirstNodeData().GetActiveVertexCount(), 0);
    for (int32_t cell = 0; cell < CellCount(); ++cell)
    {
        // Equal to the snow fade of 0.75, which scales the blades to 0. The ground is written
        // directly, so the nodes learn of the snow only through a report.
        Ground(cell).surfaceValue = 0.75f;
    }
    for (const int32_t kind : {3, 4})
    {
        // Reports of these kinds succeed without a rebuild, so the blades written before the snow
        // stay in place.
        EXPECT_TRUE(nodes.CellsChanged(kind, {0}));
        ASSERT_TRUE(nodes.Update(camera, 0.0f));
        EXPECT_GT(FirstNodeData().GetActiveVertexCount(), 0) << kind;
    }
    // The set of cells is empty, yet the first node is rebuilt. Blades scaled to zero are left out
    // instead of being written flat.
    EXPECT_TRUE(nodes.CellsChanged(GrassRenderer::kSurfacesChanged, {}));
    ASSERT_TRUE(nodes.Update(camera, 0.0f));
    EXPECT_EQ(FirstNodeData().GetActiveVertexCount(), 0) << "snow at the fade amount";
    EXPECT_EQ(FirstNodeData().GetActiveTriangleCount(), 0);
}

TEST_F(GrassAlphaTestTest, DrawAccumulatesWindTimeAndGivesTheEmptyShadowMap)
{
    GrassAlphaTest& nodes = MakeGrass();
    PlaceCamera(1000.0f);
    ASSERT_TRUE(nodes.Update(camera, 0.0f));
    GrassConstants constants;
    const float wind = AIWEATHERSYSTEM().wind;
    const float tick = EVENTSYSTEM().GetTimerInterval();
    // The first Draw counts from 0, so 100 ticks are added, weighted by wind + 1.
    ASSERT_TRUE(AITIME().SetCount(100));
    nodes.Draw(*camera, true);
    EXPECT_FLOAT_EQ(constants.Float("TIME"), (wind + 1.0f) * 100 * tick);
    EXPECT_FLOAT_EQ(constants.Float("WIND"), wind);
    EXPECT_EQ(constants.values["AlphaBlend"], std::vector<uint8_t>{0});
    // Four floats of four bytes each, so index 3 is the last component.
    ASSERT_EQ(constants.values["LIGHT_COLOR_DIFF"].size(), 16u);
    EXPECT_FLOAT_EQ(constants.Float("LIGHT_COLOR_DIFF", 3), 1.0f);

    // Time running backwards adds nothing.
    ASSERT_TRUE(AITIME().SetCount(50));
    nodes.Draw(*camera, true);
    // The step back to 50 added nothing but became the new reference, so 150 adds 100 ticks and
    // the total is 200. Measured from 100 it would add just 50.
    ASSERT_TRUE(AITIME().SetCount(150));
    nodes.Draw(*camera, true);
    EXPECT_FLOAT_EQ(nodes.GetWindTime(), (wind + 1.0f) * 200 * tick);
    // The clock is shared by the whole process, so it is put back for the tests that follow.
    AITIME().SetCount(0);

    const auto* texturing = static_cast<NiTexturingProperty*>(
        nodes.GetNodes()[0].shape->GetProperty(NiProperty::TEXTURING));
    ASSERT_NE(texturing, nullptr);
    // Slot 5 carries the shadow map. Draw fills it even without a shadow pass, then with a default
    // texture.
    ASSERT_NE(texturing->GetShaderMap(5), nullptr);
    EXPECT_EQ(texturing->GetShaderMap(5)->m_spTexture.Get(),
              m_kCast.Registry().GetDefaultTexture(1).Get())
        << "no shadow pass: the transparent texture";
}
namespace {

// A shadow pass whose map is a texture of its own.
class GrassShadowPass final : public ShadowMappingLink
{
public:
    // The pass reports itself supported and created, though nothing here renders into its map.
    bool IsSupported() const override { return true; }
    bool IsCreated() const override { return true; }
    bool Initialize(uint32_t, bool) override { return true; }
    void SetActive(bool) override {}
    bool OnDeviceLost(bool) override { return true; }
    void Release() override {}
    NiTexture* GetTexture() const override { return map; }
    NiTexture* GetDefaultTexture() const override { return nullptr; }
    const float* GetLightViewProj() const override { return nullptr; }
    NiCamera* GetLightCamera() const override { return nullptr; }

    // A texture of its own differs from the registry's default, so comparing pointers tells which
    // of the two was bound.
    NiRefPtr<NiTexture> map = new NiSourceTexture;
};

} // namespace

TEST_F(GrassAlphaTestTest, GrassOfTheFactoryDrawsWithTheShadowPassMapWhileShadowsAreOn)
{
    MakeGrassTerrain(1, 5, 100.0f);
    ASSERT_TRUE(surfaces.LoadSettings());
    // Declared before the factory and the renderer, so it is destroyed after both. The factory
    // gets its plain address.
    GrassShadowPass pass;
    GrassFactory factory(*terrain, surfaces, &pass);
    std::unique_ptr<GrassRenderer> made = factory.CreateGrassRenderer(false);
    auto* nodes = dynamic_cast<GrassAlphaTest*>(made.get());
    ASSERT_NE(nodes, nullptr);
    ASSERT_TRUE(nodes->Initialize(static_cast<uint32_t>(CellCount())));
    PlaceCamera(1000.0f);
    ASSERT_TRUE(nodes->Update(camera, 0.0f));
    // Looks the texture up anew at each call, since a Draw may exchange it, and gives null when
    // the property or the map is missing.
    const auto shadowMap = [&] {
        const auto* texturing = static_cast<NiTexturingProperty*>(
            nodes->GetNodes()[0].shape->GetProperty(NiProperty::TEXTURING));
        return texturing && texturing->GetShaderMap(5)
                   ? texturing->GetShaderMap(5)->m_spTexture.Get()
                   : nullptr;
    };
    nodes->Draw(*camera, true);
    EXPECT_EQ(shadowMap(), pass.map.Get());
    EXPECT_TRUE(nodes->DrewShadowMap());
    // The second argument switches shadows. Switching them off has to put the default texture
    // back, or the pass's map would stay bound from the Draw before.
    nodes->Draw(*camera, false);
    EXPECT_EQ(shadowMap(), m_kCast.Registry().GetDefaultTexture(1).Get()) << "shadows off";
    EXPECT_FALSE(nodes->DrewShadowMap());
    // For true the cast shows no more than that the renderer derives from Grass.
    EXPECT_NE(dynamic_cast<Grass*>(factory.CreateGrassRenderer(true).get()), nullptr);
}
