/*
 * Checks the scenery around the park: panorama, skydome, cloud plane and ground ring, from loading
 * through weather and switches to release. The fixture writes textures and models into a temporary
 * cast and scans them into a registry, from which the area takes its resources when it loads. Most
 * tests finish the cast with ScanWithIce, call Load or Initialize and then look at the area's
 * pieces and at what the registry still holds. A second fixture adds a shader library and follows
 * the shaders on the pieces when the depth pass begins and ends. The last test compiles the effect
 * files and compares their shader names.
 */
#include "environment/ground/CExteriorAreaImpl.h"

#include "ai/AITime.h"
#include "ai/terrain/TerrainImpl.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/renderer/FakeDX9Renderer.h"
#include "engine/renderer/NiD3DShaderInterface.h"
#include "engine/renderer/ShaderFactoryMessages.h"
#include "engine/renderer/shaderdesc/NiShaderLibBase.h"
#include "graphicobjects/CastFolder.h"
#include "graphicobjects/FixtureTriangle.h"
#include "graphics/shaders/CShaderSystem.h"
#include "support/CapturedLog.h"
#include "support/EffectShaderNames.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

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
        // One tile of five points a side has four cells of 100 units, which makes the 400 units
        // the sizes below are derived from.
        ASSERT_TRUE(TERRAIN().Initialize(1, 5, 100.0f, 1));
        for (const char* name : {"environment/cloud1.tga", "environment/cloud2.tga",
                                 "environment/cloudmask.tga", "ground/gras.tga"})
        {
            m_kCast.WriteTexture(name);
        }
        for (const char* name :
             {"environment/panorama.nif", "environment/skydome.nif", "environment/forest.nif"})
        {
            // A new root is made for each model, so the three files do not share a node.
            NiNodePtr root = new NiNode;
            root->AttachChild(MakeFixtureTriangle("piece"));
            m_kCast.WriteModel(name, root);
        }
    }
    void TearDown() override
    {
        // The area gives its resources back to the registry, so it is shut down before the
        // registry is cleared.
        m_kArea.Shutdown();
        m_kCast.Registry().Clear();
    }
    // The ice texture is kept out of SetUp so that a test can choose a cast without it. Scan comes
    // after the write, because the registry has to find the file.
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
    // The record is found and its entries are read, but three graphics do not match two sizes. The
    // area therefore drops the list and loads the standard panorama, which is why panoramaGraphics
    // ends up empty.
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
    // The ring lies an eighth of a 100-unit cell above the default ground
    // height, clear of water at that height; the panorama stands on it.
    const NiPoint3* ring = m_kArea.groundShape->GetData()->GetVertices();
    for (uint16_t i = 0; i < 40; ++i)
    {
        EXPECT_FLOAT_EQ(ring[i].z, TERRAIN().GetDefaultHeight() + 12.5f) << i;
    }
    EXPECT_FLOAT_EQ(m_kArea.panorama->GetTranslate().z, TERRAIN().GetDefaultHeight());

    const float size = TERRAIN().GetWorldSize();
    // With a world size of 400 the panorama is 1400 in size and is centred at 200, 200. The bound
    // radius is compared with the same number, so the model must have been scaled to fit, whatever
    // its own size was.
    EXPECT_FLOAT_EQ(m_kArea.panoramaSize, 3.5f * size);
    const NiPoint3& centre = m_kArea.panorama->GetTranslate();
    EXPECT_FLOAT_EQ(centre.x, size / 2);
    EXPECT_FLOAT_EQ(centre.y, size / 2);
    EXPECT_NEAR(m_kArea.panorama->GetWorldBound().m_fRadius, m_kArea.panoramaSize, 1e-2f);
    EXPECT_EQ(m_kArea.skyColor, NiColorA(0.79f, 0.82f, 0.94f, 1.0f));

    // Shutdown has to drop the area's own references as well as the registry's resources, so both
    // sides are checked.
    m_kArea.Shutdown();
    EXPECT_FALSE(m_kArea.loaded);
    EXPECT_FALSE(m_kArea.cloudPlane);
    for (const char16_t* name : {u"cloud1", u"skydome", u"panorama"})
    {
        EXPECT_FALSE(m_kCast.Registry().IsResourceLoaded(u"environment", name, false));
    }
    EXPECT_FALSE(m_kCast.Registry().IsResourceLoaded(u"ground", u"gras", true));
}

TEST_F(CExteriorAreaTest, MissingIceFailsTheLoadAndShutdownReleasesWhatWasBuilt)
{
    m_kCast.Scan();
    // Load stops at the missing texture and does not undo the earlier steps: cloud1 is still held
    // although loaded is false. Shutdown must therefore release by what exists and not by the
    // loaded flag.
    EXPECT_FALSE(m_kArea.Load());
    EXPECT_FALSE(m_kArea.loaded);
    EXPECT_TRUE(m_kCast.Registry().IsResourceLoaded(u"environment", u"cloud1", true));
    m_kArea.Shutdown();
    EXPECT_FALSE(m_kCast.Registry().IsResourceLoaded(u"environment", u"cloud1", true));
    EXPECT_FALSE(m_kCast.Registry().IsResourceLoaded(u"ground", u"gras", true));
}

TEST_F(CExteriorAreaTest, WeatherDimsTheSkyWhileItIsShown)
{
    struct Case
    {
        NiColorA base;
        float weather;
        NiColorA sky;
    };
    // Colour is scaled by 1 - weather / 2: full bad weather halves 0.3 to 0.15, and weather 0.5
    // takes 0.2 to 0.15. Alpha is not dimmed with it; in the last case it rises from 0.5 to 0.75.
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
    // With the drawing switched off the new weather is stored, but the sky colour is not
    // recomputed and keeps its last value.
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
    // The cloud offset is static and outlives a single area, so earlier tests may have moved it.
    // The checks therefore use the difference from a value read just before the scroll.
    float offset = CExteriorAreaImpl::GetCloudOffset();
    m_kArea.ScrollClouds(100.0f);
    EXPECT_NEAR(CExteriorAreaImpl::GetCloudOffset() - offset, 0.0002f, 1e-6f);
    // The plane is kept 2000 units above the camera height passed in, so a camera at 100 puts it
    // at 2100.
    EXPECT_FLOAT_EQ(m_kArea.cloudPlane->GetTranslate().z, 2100.0f);

    // Bad weather drives the clouds faster: a tick moves the offset by 0.0007 here, against 0.0002
    // at weather 0.
    m_kArea.weather = 1.0f;
    offset = CExteriorAreaImpl::GetCloudOffset();
    m_kArea.ScrollClouds(0.0f);
    EXPECT_NEAR(CExteriorAreaImpl::GetCloudOffset() - offset, 0.0007f, 1e-6f);
}

TEST_F(CExteriorAreaTest, SwitchesBeforeALoadOnlyStoreTheirValue)
{
    // Switching off and on again before a load must not build a cloud plane, as there are no
    // loaded resources to build it from. The stored values take effect in Load, which leaves the
    // ground out.
    m_kArea.SetCloudsEnabled(false);
    m_kArea.SetCloudsEnabled(true);
    m_kArea.SetGroundEnabled(false);
    EXPECT_FALSE(m_kArea.cloudPlane);
    EXPECT_FALSE(m_kArea.groundEnabled);
    EXPECT_TRUE(m_kArea.cloudsEnabled);

    ScanWithIce();
    ASSERT_TRUE(m_kArea.Load());
    EXPECT_FALSE(m_kArea.groundShape);
    // After the load the switches act at once: turning the clouds off drops the plane and its
    // texture, and turning the ground on builds the shape that Load skipped.
    m_kArea.SetCloudsEnabled(false);
    EXPECT_FALSE(m_kArea.cloudPlane);
    EXPECT_FALSE(m_kCast.Registry().IsResourceLoaded(u"environment", u"cloud1", true));
    m_kArea.SetGroundEnabled(true);
    EXPECT_TRUE(m_kArea.groundShape);
    // The area may claim to cover the background only while the skydome is visible.
    EXPECT_FALSE(m_kArea.CoversBackground() && !m_kArea.skydomeVisible);
}

TEST_F(CExteriorAreaTest, SameGroundTextureChangesNothing)
{
    ScanWithIce();
    ASSERT_TRUE(m_kArea.Load());
    // The odd gloss value serves as a marker: if a refused call still reset the ground's settings,
    // it would be gone afterwards.
    m_kArea.glossiness = 33.0f;
    EXPECT_FALSE(m_kArea.SetGroundTexture(u"", u"gras"));
    EXPECT_FALSE(m_kArea.SetGroundTexture(u"ground", u""));
    EXPECT_EQ(m_kArea.glossiness, 33.0f);
    EXPECT_TRUE(m_kCast.Registry().IsResourceLoaded(u"ground", u"gras", true));
}

namespace {

// Gives a shader for each exterior shader name but those left out.
class ExteriorShaderLibrary : public NiShaderLibBase
{
public:
    // Shaders listed as missing are not created, so GetShader returns null for them, which is how
    // a failed lookup is staged. The map holds references, so the raw pointers handed out stay
    // valid while the library lives.
    explicit ExteriorShaderLibrary(const std::vector<EShader>& missing)
        : NiShaderLibBase("exterior")
    {
        for (EShader shader :
             {SHADER_CLOUDS, SHADER_EXTAREA, SHADER_PANORAMA, SHADER_SKYDOME, SHADER_SKYDOME2,
              SHADER_SHADOWMAPGENERATION, SHADER_SHADOWMAPGENERATION_CLOUDS,
              SHADER_SHADOWMAPGENERATION_PANORAMA, SHADER_SHADOWMAPGENERATION_EXTAREAGROUND})
        {
            if (std::find(missing.begin(), missing.end(), shader) == missing.end())
            {
                const char* name = CShaderSystem::GetShaderName(shader);
                m_kShaders[name] = new NiD3DShaderInterface(name, 0);
            }
        }
    }
    NiShader* GetShader(NiRenderer*, const char* name, uint32_t) override
    {
        const auto found = m_kShaders.find(name);
        return found == m_kShaders.end() ? nullptr : found->second.Get();
    }

private:
    std::map<std::string, NiD3DShaderInterfacePtr> m_kShaders;
};

// Adds a fake renderer and a shader library to the exterior fixture. The library is chosen per
// load, so a test can decide which shaders are missing before the pieces ask for theirs.
class ExteriorShaderSwitchTest : public CExteriorAreaTest
{
protected:
    // The order matters: the factory needs its renderer and library before the shader system is
    // initialized, and the shaders must be available before Load attaches them to the pieces.
    void LoadWith(const std::vector<EShader>& missing)
    {
        m_spLibrary = new ExteriorShaderLibrary(missing);
        NiD3DShaderFactory::GetD3DShaderFactory()->SetRenderer(&m_kRenderer);
        NiD3DShaderFactory::GetD3DShaderFactory()->RegisterShaderLibrary(m_spLibrary);
        SHADERSYSTEM().Initialize({});
        ScanWithIce();
        ASSERT_TRUE(m_kArea.Load());
    }
    // The base class goes first so that the pieces let go of their shaders before the shader
    // system and the factory do. One test calls this in a loop and the framework calls it once
    // more afterwards, so it has to tolerate repeated calls.
    void TearDown() override
    {
        CExteriorAreaTest::TearDown();
        SHADERSYSTEM().ReleaseShaders();
        NiD3DShaderFactory* factory = NiD3DShaderFactory::GetD3DShaderFactory();
        factory->RemoveLibrary("exterior");
        factory->PurgeShaders();
    }
    // The pieces are geometries or, loaded from a model, a node over one.
    static NiShader* ShaderOf(NiAVObject* piece)
    {
        auto* geometry = NiDynamicCast<NiGeometry>(piece);
        if (auto* node = NiDynamicCast<NiNode>(piece); node && node->GetChildCount() > 0)
        {
            geometry = NiDynamicCast<NiGeometry>(node->GetAt(0));
        }
        return geometry ? geometry->GetShader() : nullptr;
    }
    static NiShader* Shader(EShader shader) { return SHADERSYSTEM().GetShader(shader); }
    void ExpectOwnShaders()
    {
        // The skydome is expected to carry the second skydome shader, not SHADER_SKYDOME.
        EXPECT_EQ(ShaderOf(m_kArea.skydome), Shader(SHADER_SKYDOME2));
        EXPECT_EQ(ShaderOf(m_kArea.panorama), Shader(SHADER_PANORAMA));
        EXPECT_EQ(ShaderOf(m_kArea.cloudPlane), Shader(SHADER_CLOUDS));
        EXPECT_EQ(ShaderOf(m_kArea.groundShape), Shader(SHADER_EXTAREA));
    }

    FakeDX9Renderer m_kRenderer;
    ShaderFactoryMessages m_kMessages;
    NiRefPtr<ExteriorShaderLibrary> m_spLibrary;
};

} // namespace

TEST_F(ExteriorShaderSwitchTest, TheDepthShadersComeAndGoWithTheDepthPass)
{
    LoadWith({});
    ExpectOwnShaders();
    ASSERT_TRUE(m_kArea.SetShadowMapShaders(true));
    // The skydome takes the general depth shader, while the other three pieces have depth shaders
    // of their own.
    EXPECT_EQ(ShaderOf(m_kArea.skydome), Shader(SHADER_SHADOWMAPGENERATION));
    EXPECT_EQ(ShaderOf(m_kArea.panorama), Shader(SHADER_SHADOWMAPGENERATION_PANORAMA));
    EXPECT_EQ(ShaderOf(m_kArea.cloudPlane), Shader(SHADER_SHADOWMAPGENERATION_CLOUDS));
    EXPECT_EQ(ShaderOf(m_kArea.groundShape), Shader(SHADER_SHADOWMAPGENERATION_EXTAREAGROUND));
    ASSERT_TRUE(m_kArea.SetShadowMapShaders(false));
    ExpectOwnShaders();
}

// A missing depth shader must not leave the sky drawing with the depth
// shader in the main view: the switch back would find nothing to undo.
TEST_F(ExteriorShaderSwitchTest, AMissingDepthShaderLeavesEveryPieceWithItsOwnShader)
{
    for (EShader missing : {SHADER_SHADOWMAPGENERATION_CLOUDS, SHADER_SHADOWMAPGENERATION_PANORAMA,
                            SHADER_SHADOWMAPGENERATION_EXTAREAGROUND})
    {
        SCOPED_TRACE(CShaderSystem::GetShaderName(missing));
        LoadWith({missing});
        // The switch takes effect for every piece or for none. If it changed the pieces one after
        // another, those handled before the missing shader would keep a depth shader after the
        // false result.
        EXPECT_FALSE(m_kArea.SetShadowMapShaders(true));
        ExpectOwnShaders();
        EXPECT_TRUE(m_kArea.SetShadowMapShaders(false));
        ExpectOwnShaders();
        // Each pass needs a fresh area and library, so the fixture is torn down by hand before the
        // next LoadWith.
        TearDown();
    }
}

// The shipped sky and exterior-ground effects compile and name the shaders
// the exterior area attaches.
TEST(ExteriorEffects, ShippedEffectsCompileWithTheExteriorShaderNames)
{
    struct Case
    {
        const char* file;
        std::vector<EShader> shaders;
    };
    const Case cases[] = {
        {"Sky.fx",
         {SHADER_SKYDOME, SHADER_SKYDOME2, SHADER_CLOUDS, SHADER_PANORAMA,
          SHADER_SHADOWMAPGENERATION_CLOUDS, SHADER_SHADOWMAPGENERATION_PANORAMA}},
        {"ExtArea.fx", {SHADER_EXTAREA, SHADER_SHADOWMAPGENERATION_EXTAREAGROUND}},
    };
    for (const Case& c : cases)
    {
        std::string error;
        const std::set<std::string> names = CompiledEffectShaderNames(
            std::string(TOLVENAR_TEST_DATA) + "/../../../data/shader/" + c.file, error);
        EXPECT_TRUE(error.empty()) << c.file << ": " << error;
        std::set<std::string> expected;
        for (EShader shader : c.shaders)
        {
            expected.insert(CShaderSystem::GetShaderName(shader));
        }
        // The sets must be equal, so an extra shader in an effect file fails the test just as a
        // missing one does.
        EXPECT_EQ(names, expected) << c.file;
    }
}
