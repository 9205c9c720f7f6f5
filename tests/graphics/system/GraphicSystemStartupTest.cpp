#include "graphics/GraphicSystemFixture.h"

#include "engine/main/render/NiRenderer.h"

#include <string>

namespace {
using GraphicSystemStartupTest = GraphicSystemFixture;

// The stand-in whose start-up fails, the features that reach its step, the
// error it must cause (none for the water) and the first later call that
// must not happen.
struct FailingStep
{
    const char* name;
    JournalledService& (*service)(FakeGraphicServices&);
    // Goes into both the capabilities and the options; 0 means the step is reached with no
    // capability set.
    uint32_t features;
    // An empty string, not null, marks a silent failure, because the test reads the first
    // character.
    const char* error;
    const char* notReached;
};

// The first five rows form a chain: the forbidden call of each belongs to the service that starts
// next, so together they also pin the start order from focus to bubbles. Bubbles have no row
// because their failure does not stop start-up.
const FailingStep kFailingSteps[] = {
    {"focus", [](FakeGraphicServices& s) -> JournalledService& { return s.focus; }, 0,
     "GRAPHICSYSTEM: FOCUSSYSTEM().Initialize() failed!", "highlight.Initialize"},
    {"highlight", [](FakeGraphicServices& s) -> JournalledService& { return s.highlight; }, 0,
     "GRAPHICSYSTEM: HIGHLIGHTVISUALISATION().Initialize() failed!", "plants.Initialize"},
    {"plants", [](FakeGraphicServices& s) -> JournalledService& { return s.plants; }, 0,
     "GRAPHICSYSTEM: PLANTSYSTEM().Initialize() failed!", "lensflare.Initialize"},
    {"lens flare", [](FakeGraphicServices& s) -> JournalledService& { return s.lensFlare; }, 0,
     "GRAPHICSYSTEM: LENSFLARE.Initialize() failed!", "exterior.Initialize"},
    {"exterior", [](FakeGraphicServices& s) -> JournalledService& { return s.exterior; }, 0,
     "GRAPHICSYSTEM: EXTERIORAREA().Initialize() failed!", "bubbles.Initialize"},
    {"water", [](FakeGraphicServices& s) -> JournalledService& { return s.water; },
     kFeatureEnvironmentWater, "", "screenshots.Create"},
    {"shadow", [](FakeGraphicServices& s) -> JournalledService& { return s.shadow; },
     kFeatureShadow, "SHADOWMAPPING().Initialize() failed!", "depth.Initialize 640x480"},
};
} // namespace

TEST_F(GraphicSystemStartupTest, AFailingStepStopsStartUpWithItsMessage)
{
    for (const FailingStep& step : kFailingSteps)
    {
        SCOPED_TRACE(step.name);
        FakeGraphicServices services;
        step.service(services).fails = true;
        // Start-up can clear feature bits in these global settings, so each row begins again from
        // the defaults.
        GRAPHICSETTINGS() = GraphicSettings();
        GRAPHICSETTINGS().capabilities = step.features;
        GRAPHICSETTINGS().options = step.features | kFeaturePostProcessing | kFeatureDepthOfField;
        GraphicSystemImpl system;
        system.SetServiceSlots(services.Slots());
        // Without this the messages of earlier rows would add up and the check for exactly one
        // error would fail from the second row on.
        m_kLog.Clear();

        EXPECT_FALSE(system.Initialize());
        EXPECT_FALSE(system.IsInitialized());
        if (*step.error)
        {
            // Has to be fatal: the next line indexes the list and must not run when it is empty.
            ASSERT_EQ(m_kLog.errors.size(), 1u);
            EXPECT_EQ(m_kLog.errors[0], step.error);
        }
        else
        {
            EXPECT_TRUE(m_kLog.errors.empty());
        }
        EXPECT_FALSE(services.Called(step.notReached));
    }
}

TEST_F(GraphicSystemStartupTest, StartsOnceAndShutsDownInOrder)
{
    ASSERT_TRUE(m_pkSystem->Initialize()) << testing::PrintToString(m_kLog.errors);
    EXPECT_TRUE(m_pkSystem->IsInitialized());
    EXPECT_TRUE(m_kLog.errors.empty());
    EXPECT_TRUE(m_kServices.Called("highlight.SetEnabled 0")) << "highlight type 0";
    EXPECT_FLOAT_EQ(m_kServices.plants.shading, 0.5f);
    // Compared by address: the focus service must hold the ground's own root node.
    EXPECT_EQ(m_kServices.focus.ground, m_kServices.ground.root.Get());
    EXPECT_EQ(GRAPHICSCORE(), m_pkSystem.get());

    // An unchanged count shows that the refused second start returns before it reaches a service.
    const size_t calls = m_kServices.journal.size();
    EXPECT_FALSE(m_pkSystem->Initialize());
    EXPECT_EQ(m_kLog.errors.back(), "GRAPHICSYSTEM: Already initialized!");
    EXPECT_EQ(m_kServices.journal.size(), calls) << "a second start changes nothing";

    // Drops the start-up entries so that the comparison below covers Shutdown() alone.
    m_kServices.journal.clear();
    m_pkSystem->Shutdown();
    EXPECT_FALSE(m_pkSystem->IsInitialized());
    // Compared as a whole, so an extra, missing or swapped call fails. The order is not start-up
    // reversed: focus starts before highlight and is also shut down before it.
    const GraphicJournal expected = {
        "screenshots.Destroy", "water.Destroy",     "post.Destroy",      "ground.ReleaseTiles",
        "lensflare.Shutdown",  "bubbles.ClearList", "volumes.ClearList", "focus.Shutdown",
        "exterior.Shutdown",   "highlight.Release"};
    EXPECT_EQ(m_kServices.journal, expected);
}

TEST_F(GraphicSystemStartupTest, EveryStartUpSetsUpANewPostProcessingObject)
{
    GRAPHICSETTINGS().capabilities |= kFeaturePostProcessing;
    GRAPHICSETTINGS().options |= kFeaturePostProcessing;
    // The same system runs both rounds, so the second also shows that Shutdown() leaves it ready
    // to start again.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        // Otherwise the first round's "post.Create" would satisfy the second round's check.
        m_kServices.journal.clear();
        ASSERT_TRUE(m_pkSystem->Initialize());
        EXPECT_TRUE(m_kServices.Called("post.Create"));
        EXPECT_TRUE(m_kServices.Called("post.SetQuality 2 512"));
        EXPECT_TRUE(m_kServices.Called("post.Initialize"));
        m_pkSystem->Shutdown();
    }
}

TEST_F(GraphicSystemStartupTest, WithoutAShaderFactoryTheServicesAfterItDoNotStart)
{
    NiD3DShaderFactory::DestroyFactory();
    EXPECT_FALSE(m_pkSystem->Initialize());
    EXPECT_EQ(m_kLog.errors.back(), "GRAPHICSYSTEM: SHADERSYSTEM.Initialize() failed!");
    EXPECT_FALSE(m_kServices.Called("focus.Initialize"));
}

TEST(GraphicSystemStartup, NothingStartsWithoutARendererAndNothingStopsUnstarted)
{
    // No fixture is used here, and the test only means something if no renderer is left over from
    // elsewhere.
    ASSERT_EQ(NiRenderer::GetCurrentRenderer(), nullptr);
    CapturedLog log;
    FakeGraphicServices services;
    GraphicSystemImpl system;
    system.SetServiceSlots(services.Slots());
    system.Shutdown();
    EXPECT_TRUE(services.journal.empty());

    EXPECT_FALSE(system.Initialize());
    // The whole list is compared, so the missing renderer must be the only error.
    EXPECT_EQ(log.errors, std::vector<std::string>{"GRAPHICSYSTEM: GetRenderer() failed!"});
    EXPECT_TRUE(services.journal.empty());
}

TEST_F(GraphicSystemStartupTest, UnsupportedShadowsSwitchShadowAndVolumeLightOff)
{
    // With depth of field asked for as well, the depth pass still starts.
    for (const bool depthOfField : {false, true})
    {
        SCOPED_TRACE(depthOfField);
        FakeGraphicServices services;
        // Lack of support is not a failed start: Initialize() still succeeds and the reason goes
        // to the console.
        services.shadow.supported = false;
        GRAPHICSETTINGS() = GraphicSettings();
        const uint32_t wanted = kFeatureShadow | kFeatureVolumeLight | kFeaturePostProcessing |
                                (depthOfField ? kFeatureDepthOfField : 0);
        GRAPHICSETTINGS().capabilities = wanted;
        GRAPHICSETTINGS().options = wanted;
        GraphicSystemImpl system;
        system.SetServiceSlots(services.Slots());
        m_kLog.Clear();

        ASSERT_TRUE(system.Initialize());
        EXPECT_TRUE(m_kLog.HasConsole("ShadowMapping not supported!"));
        EXPECT_EQ(GRAPHICSETTINGS().capabilities & (kFeatureShadow | kFeatureVolumeLight), 0u);
        EXPECT_EQ(GRAPHICSETTINGS().options & (kFeatureShadow | kFeatureVolumeLight), 0u);
        EXPECT_FALSE(m_kLog.HasConsole("Init ShadowMapping"));
        // Post-processing alone does not start the depth pass, and shadow and volume light no
        // longer ask for it once their bits are cleared, so depth of field decides.
        EXPECT_EQ(m_kLog.HasConsole("Init DepthMap"), depthOfField);
        EXPECT_EQ(services.Called("depth.Initialize 640x480"), depthOfField);
    }
}

TEST_F(GraphicSystemStartupTest, OptionalStepsOnlyLogAndSwitchTheirOptionsOff)
{
    m_kServices.bubbles.fails = true;
    m_kServices.volumes.fails = true;
    m_kServices.depth.fails = true;
    SetFeatures(kFeaturePostProcessing | kFeatureDepthOfField | kFeatureVolumeLight,
                kFeaturePostProcessing | kFeatureDepthOfField | kFeatureVolumeLight);

    ASSERT_TRUE(m_pkSystem->Initialize());
    // Failures of optional steps are written to the console, not to the error list.
    EXPECT_TRUE(m_kLog.errors.empty());
    EXPECT_TRUE(m_kLog.HasConsole("GRAPHICSYSTEM: DEEP_SEA_BUBBLES().Initialize() failed!"));
    EXPECT_TRUE(m_kLog.HasConsole("GRAPHICSYSTEM: DEEP_SEA_VOLUMES().Initialize() failed!"));
    EXPECT_TRUE(m_kLog.HasConsole("DepthMap().Initialize() failed!"));
    // Post-processing is left out of this mask; the check covers the two effects switched off when
    // the depth pass fails.
    const uint32_t dependent = kFeatureDepthOfField | kFeatureVolumeLight;
    EXPECT_EQ(GRAPHICSETTINGS().options & dependent, 0u);
    EXPECT_EQ(GRAPHICSETTINGS().capabilities & dependent, 0u);
}

TEST_F(GraphicSystemStartupTest, ShadowsStartWithTheConfiguredSize)
{
    SetFeatures(kFeatureShadow | kFeatureHighQualityShadow,
                kFeatureShadow | kFeatureHighQualityShadow);
    // Must be set before Initialize(), which hands the size to the shadow service.
    GRAPHICSETTINGS().shadowTextureSize = 1024;

    ASSERT_TRUE(m_pkSystem->Initialize());
    EXPECT_TRUE(m_kServices.Called("shadow.Initialize 1024 1"));
    EXPECT_TRUE(m_kLog.HasConsole("Init ShadowMapping"));
    EXPECT_TRUE(m_kLog.HasConsole("SHADOWMAPPING initialized"));
}
