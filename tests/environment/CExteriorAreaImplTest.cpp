#include "environment/CExteriorAreaImpl.h"

#include "ai/AITime.h"
#include "ai/terrain/TerrainImpl.h"
#include "engine/main/object/NiMainLibrary.h"
#include "graphicobjects/CastFolder.h"
#include "graphicobjects/FixtureTriangle.h"
#include "support/CapturedLog.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

namespace {

// A cast root with the sky, cloud and ground textures and the two graphics;
// the fixture records hold an "extarea" record of three graphics and two
// sizes, and no "GroundViewer" record.
class CExteriorAreaTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }
    void SetUp() override
    {
        UseFixtureRecords();
        // A terrain of 400 units a side without its water simulation.
        TERRAIN().SetWaterUnavailable(false);
        ASSERT_TRUE(TERRAIN().Initialize(1, 5, 100.0f, 1));
        for (const char* name : {"environment/cloud1.tga", "environment/cloud2.tga",
                                 "environment/cloudmask.tga", "ground/gras.tga"})
        {
            m_kCast.WriteTexture(name);
        }
        for (const char* name :
             {"environment/panorama.nif", "environment/skydome.nif", "environment/forest.nif"})
        {
            NiNodePtr root = new NiNode;
            root->AttachChild(MakeFixtureTriangle("piece"));
            m_kCast.WriteModel(name, root);
        }
    }
    void TearDown() override
    {
        m_kArea.Shutdown();
        GRAPHICDATA().Clear();
    }
    void ScanWithIce()
    {
        m_kCast.WriteTexture("ground/ice.tga");
        m_kCast.Scan();
    }

    CastFolder m_kCast;
    CExteriorAreaImpl m_kArea;
};

} // namespace

TEST_F(CExteriorAreaTest, LoadBuildsEveryPieceAndFallsBackToTheStandardPanorama)
{
    ScanWithIce();
    CapturedLog log;
    ASSERT_TRUE(m_kArea.Initialize(NiColorA(0.79f, 0.82f, 0.94f, 1.0f)));
    EXPECT_TRUE(m_kArea.loaded);
    // No "GroundViewer" record to read the repeat from or write it to.
    EXPECT_EQ(m_kArea.surfaceIterationsPerUnit, 1.0f);
    EXPECT_TRUE(log.HasConsole("*** extarea.ini found"));
    EXPECT_TRUE(log.HasConsole("*** extarea.ini entries found"));
    EXPECT_FALSE(log.HasConsole("*** extarea.ini entries are equal"));
    EXPECT_TRUE(log.HasConsole("no extarea.ini found or other failure - load standard panorama"));
    EXPECT_TRUE(m_kArea.panoramaGraphics.empty());
    ASSERT_TRUE(m_kArea.panorama);
    ASSERT_TRUE(m_kArea.skydome);
    ASSERT_TRUE(m_kArea.groundShape);
    ASSERT_TRUE(m_kArea.cloudPlane);
    EXPECT_EQ(m_kArea.groundShape->GetData()->GetVertexCount(), 40);

    const float size = TERRAIN().GetWorldSize();
    EXPECT_FLOAT_EQ(m_kArea.panoramaSize, 3.5f * size);
    const NiPoint3& centre = m_kArea.panorama->GetTranslate();
    EXPECT_FLOAT_EQ(centre.x, size / 2);
    EXPECT_FLOAT_EQ(centre.y, size / 2);
    EXPECT_NEAR(m_kArea.panorama->GetWorldBound().m_fRadius, m_kArea.panoramaSize, 1e-2f);
    EXPECT_EQ(m_kArea.skyColor, NiColorA(0.79f, 0.82f, 0.94f, 1.0f));

    m_kArea.Shutdown();
    EXPECT_FALSE(m_kArea.loaded);
    EXPECT_FALSE(m_kArea.cloudPlane);
    for (const char16_t* name : {u"cloud1", u"skydome", u"panorama"})
    {
        EXPECT_FALSE(GRAPHICDATA().IsResourceLoaded(u"environment", name, false));
    }
    EXPECT_FALSE(GRAPHICDATA().IsResourceLoaded(u"ground", u"gras", true));
}

TEST_F(CExteriorAreaTest, MissingIceFailsTheLoadAndShutdownReleasesWhatWasBuilt)
{
    m_kCast.Scan();
    EXPECT_FALSE(m_kArea.Load());
    EXPECT_FALSE(m_kArea.loaded);
    EXPECT_TRUE(GRAPHICDATA().IsResourceLoaded(u"environment", u"cloud1", true));
    m_kArea.Shutdown();
    EXPECT_FALSE(GRAPHICDATA().IsResourceLoaded(u"environment", u"cloud1", true));
    EXPECT_FALSE(GRAPHICDATA().IsResourceLoaded(u"ground", u"gras", true));
}

TEST_F(CExteriorAreaTest, WeatherDimsTheSkyWhileItIsShown)
{
    struct Case
    {
        NiColorA base;
        float weather;
        NiColorA sky;
    };
    const Case cases[] = {
        {{0.3f, 0.5f, 0.8f, 1.0f}, 1.0f, {0.15f, 0.25f, 0.4f, 1.0f}},
        {{0.3f, 0.5f, 0.8f, 1.0f}, 0.0f, {0.3f, 0.5f, 0.8f, 1.0f}},
        {{0.2f, 0.4f, 0.6f, 0.5f}, 0.5f, {0.15f, 0.3f, 0.45f, 0.75f}},
    };
    for (const Case& c : cases)
    {
        m_kArea.baseSkyColor = c.base;
        m_kArea.SetWeather(c.weather);
        EXPECT_NEAR(m_kArea.skyColor.r, c.sky.r, 1e-6f) << c.weather;
        EXPECT_NEAR(m_kArea.skyColor.g, c.sky.g, 1e-6f) << c.weather;
        EXPECT_NEAR(m_kArea.skyColor.b, c.sky.b, 1e-6f) << c.weather;
        EXPECT_NEAR(m_kArea.skyColor.a, c.sky.a, 1e-6f) << c.weather;
    }
    const NiColorA before = m_kArea.skyColor;
    m_kArea.SetDrawSwitches(false, false, false);
    m_kArea.SetWeather(0.9f);
    EXPECT_EQ(m_kArea.weather, 0.9f);
    EXPECT_EQ(m_kArea.skyColor, before);
}

TEST_F(CExteriorAreaTest, CloudsScrollWithWeatherAndFollowTheCamera)
{
    ScanWithIce();
    ASSERT_TRUE(m_kArea.Load());
    AITIME().ticksPerTimerEvent = 1;
    m_kArea.weather = 0.0f;
    float offset = CExteriorAreaImpl::GetCloudOffset();
    m_kArea.ScrollClouds(100.0f);
    EXPECT_NEAR(CExteriorAreaImpl::GetCloudOffset() - offset, 0.0002f, 1e-6f);
    EXPECT_FLOAT_EQ(m_kArea.cloudPlane->GetTranslate().z, 2100.0f);

    m_kArea.weather = 1.0f;
    offset = CExteriorAreaImpl::GetCloudOffset();
    m_kArea.ScrollClouds(0.0f);
    EXPECT_NEAR(CExteriorAreaImpl::GetCloudOffset() - offset, 0.0007f, 1e-6f);
}

TEST_F(CExteriorAreaTest, SwitchesBeforeALoadOnlyStoreTheirValue)
{
    m_kArea.SetCloudsEnabled(false);
    m_kArea.SetCloudsEnabled(true);
    m_kArea.SetGroundEnabled(false);
    EXPECT_FALSE(m_kArea.cloudPlane);
    EXPECT_FALSE(m_kArea.groundEnabled);
    EXPECT_TRUE(m_kArea.cloudsEnabled);

    ScanWithIce();
    ASSERT_TRUE(m_kArea.Load());
    EXPECT_FALSE(m_kArea.groundShape);
    m_kArea.SetCloudsEnabled(false);
    EXPECT_FALSE(m_kArea.cloudPlane);
    EXPECT_FALSE(GRAPHICDATA().IsResourceLoaded(u"environment", u"cloud1", true));
    m_kArea.SetGroundEnabled(true);
    EXPECT_TRUE(m_kArea.groundShape);
    EXPECT_FALSE(m_kArea.CoversBackground() && !m_kArea.skydomeVisible);
}

TEST_F(CExteriorAreaTest, SameGroundTextureChangesNothing)
{
    ScanWithIce();
    ASSERT_TRUE(m_kArea.Load());
    m_kArea.glossiness = 33.0f;
    EXPECT_FALSE(m_kArea.SetGroundTexture(u"", u"gras"));
    EXPECT_FALSE(m_kArea.SetGroundTexture(u"ground", u""));
    EXPECT_EQ(m_kArea.glossiness, 33.0f);
    EXPECT_TRUE(GRAPHICDATA().IsResourceLoaded(u"ground", u"gras", true));
}
