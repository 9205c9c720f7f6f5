/*
 * Exercises the water surface with a single normal map on disk and a shader creator that records
 * constants in place of a real one. UpdateGeometry fills the grid for a plane description, Draw
 * sets textures and constants from the current water settings, and UpdateBumpMatrix depends on
 * game time. The shader creator instance, the settings and the game time are global, so the
 * fixture installs its recorder after the water is initialised and removes it again at the end.
 */
#include "environment/water/WaterSurface.h"

#include "ai/AITime.h"
#include "app/events/EventSystem.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/main/scene/NiCamera.h"
#include "environment/water/WaterSettings.h"
#include "graphicobjects/CastFolder.h"
#include "graphicobjects/FixtureTriangle.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Keeps the global constants the water sets.
class WaterConstantRecorder : public NiShaderCreator
{
public:
    std::map<std::string, std::vector<float>> constants;

protected:
    bool WriteGlobalConstant(const char* name, uint32_t size, const void* data) override
    {
        // The size is in bytes, so 64 bytes become 16 floats. Setting a constant again replaces
        // the earlier values, so the map shows the last draw.
        std::vector<float> values(size / sizeof(float));
        std::memcpy(values.data(), data, values.size() * sizeof(float));
        constants[name] = std::move(values);
        return true;
    }
};

class WaterSurfaceTest : public ::testing::Test
{
protected:
    // Runs once before the first fixture is constructed, so the library is up when members such as
    // the camera are created.
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }
    void SetUp() override
    {
        UseFixtureRecords();
        // The texture must be written and scanned before Initialize, which looks up the normal
        // maps.
        m_kCast.WriteTexture("environment/zw_normal.tga");
        m_kCast.Scan();
        ASSERT_TRUE(m_kWater.Initialize());
        NiShaderCreator::SetInstance(&m_kRecorder);
        // What the game's draw gives when the mirror pass is not ready.
        m_kReflection = m_kCast.Registry().GetDefaultTexture(2).Get();
        ASSERT_TRUE(m_kReflection);
        m_kPlane.width = 100.0f;
        m_kPlane.depth = 100.0f;
        m_kPlane.repeat = 4.0f;
        m_kPlane.reflectionTexture = m_kReflection;
    }
    void TearDown() override
    {
        // The recorder is a member of the fixture, so the global pointer has to be cleared before
        // it is destroyed. The water then gives up its textures before the registry that supplied
        // them is cleared.
        NiShaderCreator::SetInstance(nullptr);
        m_kWater.Release();
        m_kCast.Registry().Clear();
        // Game time outlives the test, and the bump matrix test moves it.
        AITIME().SetCount(0);
    }
    const NiGeometryData& GridData() const { return *m_kWater.GetGrid()->GetModelData(); }

    CastFolder m_kCast;
    WaterSurface m_kWater;
    WaterConstantRecorder m_kRecorder;
    NiTexturePtr m_kReflection;
    WaterPlaneDescription m_kPlane;
    NiCamera m_kCamera;
};

} // namespace

TEST_F(WaterSurfaceTest, GridSpansThePlaneAndIsRewrittenOnlyWhenItChanges)
{
    m_kWater.UpdateGeometry(m_kPlane);
    const NiPoint3* positions = GridData().GetVertices();
    ASSERT_EQ(GridData().GetVertexCount(), 256);
    for (int k = 0; k < 16; ++k)
    {
        // The plane is centred on zero and 16 points a side are set 100 / 16 = 6.25 apart. The
        // last one is therefore at -50 + 15 x 6.25 = 43.75, one step short of the far edge.
        EXPECT_FLOAT_EQ(positions[k].x, -50.0f + 6.25f * k) << k;
        EXPECT_FLOAT_EQ(positions[16 * k].y, -50.0f + 6.25f * k) << k;
    }
    EXPECT_FLOAT_EQ(positions[255].x, 43.75f);
    EXPECT_EQ(GridData().GetTextures()[0], NiTexCoordPair(0.0f, 4.0f));

    // The flags are cleared by hand so that any rewrite by the next update would show. The same
    // plane must leave them at 0, while a new repeat must set them.
    m_kWater.GetGrid()->GetModelData()->SetDirtyFlags(0);
    m_kWater.UpdateGeometry(m_kPlane);
    EXPECT_EQ(GridData().GetDirtyFlags(), 0);

    m_kPlane.repeat = 2.0f;
    m_kWater.UpdateGeometry(m_kPlane);
    EXPECT_NE(GridData().GetDirtyFlags(), 0);
    // Vertex 17 is column 1 of row 1. With a repeat of 2 a step is 2 / 16 = 0.125; the first
    // coordinate rises from 0, and the second falls from 2 to 1.875. Its position is unchanged by
    // the repeat.
    EXPECT_EQ(GridData().GetTextures()[17], NiTexCoordPair(0.125f, 1.875f));
    EXPECT_FLOAT_EQ(GridData().GetVertices()[17].x, -43.75f);
}

TEST_F(WaterSurfaceTest, OnlyTheBaseNormalMapServesBothLayers)
{
    NiTexture* base = m_kCast.Registry().LookupEntry(u"environment", u"zw_normal")->GetTexture();
    // The fixture supplies no separate map for either layer, so both fall back to the same texture
    // object.
    EXPECT_EQ(m_kWater.GetNormalMap(0), base);
    EXPECT_EQ(m_kWater.GetNormalMap(1), base);

    m_kWater.Draw(m_kPlane, m_kCamera, false);
    const auto* texturing =
        static_cast<NiTexturingProperty*>(m_kWater.GetGrid()->GetProperty(NiProperty::TEXTURING));
    ASSERT_NE(texturing, nullptr);
    // Shader map slots 1 and 2 carry the two normal maps, and slot 0 carries the noise texture.
    for (uint32_t slot : {1u, 2u})
    {
        ASSERT_NE(texturing->GetShaderMap(slot), nullptr) << slot;
        EXPECT_EQ(texturing->GetShaderMap(slot)->m_spTexture.Get(), base) << slot;
    }
    EXPECT_EQ(texturing->GetShaderMap(0)->m_spTexture.Get(), m_kWater.GetNoiseTexture());
}

TEST_F(WaterSurfaceTest, ConstantsFollowTheCurrentSettingsAndTheCameraSide)
{
    const WaterSettings& settings = WATERSETTINGS();
    // The last argument says that the camera is under water and selects which alpha is sent.
    m_kWater.Draw(m_kPlane, m_kCamera, true);
    auto& constants = m_kRecorder.constants;
    ASSERT_EQ(constants.count("WaterAlpha"), 1u);
    EXPECT_EQ(constants["WaterAlpha"][0], settings.GetCurrent(WaterSettings::UnderwaterAlpha));
    EXPECT_EQ(constants["EW_CULL_MODE"].size(), 1u);
    EXPECT_EQ(constants["r1"][0], settings.GetCurrent(WaterSettings::ReflectOne));
    EXPECT_EQ(constants["matBump"].size(), 16u);

    m_kWater.Draw(m_kPlane, m_kCamera, false);
    EXPECT_EQ(constants["WaterAlpha"][0], settings.GetCurrent(WaterSettings::Alpha));

    // Nothing in the depth pass under water, nor without a reflection.
    constants.clear();
    m_kWater.DrawDepth(m_kPlane, m_kCamera, true);
    m_kPlane.reflectionTexture = nullptr;
    m_kWater.Draw(m_kPlane, m_kCamera, false);
    EXPECT_TRUE(constants.empty());
}

TEST_F(WaterSurfaceTest, BumpMatrixTurnsWithGameTimeOnlyWithoutReflection)
{
    WaterSettings& settings = WATERSETTINGS();
    const float speed = settings.GetCurrent(WaterSettings::BumpSpeed);
    const float radius = settings.GetCurrent(WaterSettings::BumpRadius);
    AITIME().SetCount(50);
    // Ticks times seconds per tick gives the game time, and the speed turns it into an angle. The
    // upper left 2 x 2 part of the matrix is that rotation scaled by the radius.
    const float angle = 50 * EVENTSYSTEM().GetTimerInterval() * speed;
    m_kWater.UpdateBumpMatrix();
    const WaterSurface::Matrix& bump = m_kWater.GetBumpMatrix();
    EXPECT_NEAR(bump[0], std::cos(angle) * radius, 1e-6f);
    EXPECT_NEAR(bump[1], -std::sin(angle) * radius, 1e-6f);
    EXPECT_NEAR(bump[4], std::sin(angle) * radius, 1e-6f);
    EXPECT_EQ(bump[15], 1.0f);

    // A copy is needed here: compared through a reference to the live matrix, the last check would
    // hold whatever the update did.
    const WaterSurface::Matrix before = bump;
    m_kWater.SetReflection(true);
    // Time moves on from 50 to 80, so an update that still turned the matrix would change it.
    AITIME().SetCount(80);
    m_kWater.UpdateBumpMatrix();
    EXPECT_EQ(m_kWater.GetBumpMatrix(), before);
}

TEST_F(WaterSurfaceTest, MirrorNodeBlendsAndKeepsItsAlphaTest)
{
    NiNodePtr mirror = new NiNode;
    NiRefPtr<NiTriShape> shape = MakeFixtureTriangle("mirror");
    auto* alpha = new NiAlphaProperty;
    alpha->SetAlphaTesting(true);
    alpha->SetTestRef(128);
    // The shape shares ownership of the property from here on, so the raw pointer stays usable as
    // long as the shape lives.
    shape->AttachProperty(alpha);
    mirror->AttachChild(shape);

    m_kWater.SetWaterNode(mirror);
    EXPECT_TRUE(m_kWater.HasExternalNode());
    EXPECT_EQ(m_kWater.GetDrawnNode(), mirror.Get());
    // The mask takes the low nine bits, the blending part of the flags. The alpha test is stored
    // above them and is checked separately, since switching blending on must not clear it.
    EXPECT_EQ(alpha->GetFlags() & 0x1FF, 0x0ED);
    EXPECT_TRUE(alpha->GetAlphaTesting());
    const auto* texturing =
        static_cast<NiTexturingProperty*>(shape->GetProperty(NiProperty::TEXTURING));
    ASSERT_NE(texturing, nullptr);
    EXPECT_EQ(texturing->GetApplyMode(), 0u);

    m_kPlane.height = 12.0f;
    m_kWater.Draw(m_kPlane, m_kCamera, false);
    // An external node is not rebuilt for the plane like the grid; drawing moves it to the plane's
    // height.
    EXPECT_EQ(mirror->GetTranslate().z, 12.0f);

    // Passing null drops the external node and makes the water's own grid the drawn node again.
    m_kWater.SetWaterNode(nullptr);
    EXPECT_FALSE(m_kWater.HasExternalNode());
    EXPECT_EQ(m_kWater.GetDrawnNode(), m_kWater.GetGrid());
}
