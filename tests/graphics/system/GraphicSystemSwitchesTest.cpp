/*
 * Flips the run-time switches of a graphic system and checks the effect through its getters, the
 * global options and the service journal. Most tests call Initialize() first, as they switch
 * something on a running system; the decay test works on registered objects without it. Switching
 * post-processing also writes its option bit, so settings and service have to agree after each
 * change.
 */
#include "graphics/GraphicSystemFixture.h"

#include "graphicobjects/CastFolder.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

namespace {
using GraphicSystemSwitchesTest = GraphicSystemFixture;
} // namespace

TEST_F(GraphicSystemSwitchesTest, ReplayViewsToggleDebugViewAndSceneDrawing)
{
    ASSERT_TRUE(m_pkSystem->Initialize());
    GraphicSystemLink& frame = *m_pkSystem;
    // View 1 flips the debug view and view 2 the scene drawing, independently of each other; a
    // second toggle of each restores the start state.
    frame.ToggleReplayView(1);
    EXPECT_TRUE(m_pkSystem->GetDebugView());
    EXPECT_TRUE(m_pkSystem->GetSceneDrawing());
    frame.ToggleReplayView(2);
    EXPECT_FALSE(m_pkSystem->GetSceneDrawing());
    frame.ToggleReplayView(1);
    frame.ToggleReplayView(2);
    EXPECT_FALSE(m_pkSystem->GetDebugView());
    EXPECT_TRUE(m_pkSystem->GetSceneDrawing());
}

TEST_F(GraphicSystemSwitchesTest, DecayStepsStayWithinZeroAndOneAndReachRegisteredObjects)
{
    CastFolder cast;
    cast.WriteModel("houses/hut.nif", NiNodePtr(new NiNode));
    // Scan() comes after the model is written so that it can find the file.
    cast.Scan();
    GameObjectPtr hut = new GameObject(u"hut", u"houses");
    hut->id = 5;
    hut->AddVariable<bool>("graphic", true);
    hut->AddVariable<float>("decay", 0.5f);
    GAMEOBJECTMANAGER().AddObject(hut);
    m_pkSystem->AddObject(hut);
    m_pkSystem->ProcessPendingObjects();

    // One step down takes the hut from 0.5 to 0, and twelve steps up end at exactly 1, for the
    // system's value and the hut's alike.
    EXPECT_FALSE(m_pkSystem->AdjustDecay(false));
    EXPECT_EQ(hut->GetVariable<float>(DECAY), 0.0f);
    for (int i = 0; i < 12; ++i)
    {
        m_pkSystem->AdjustDecay(true);
    }
    EXPECT_FLOAT_EQ(m_pkSystem->GetDecayTestValue(), 1.0f);
    EXPECT_FLOAT_EQ(hut->GetVariable<float>(DECAY), 1.0f);

    // Taken down from user to used: the system that holds the hut, then the managed objects, then
    // the models.
    m_pkSystem.reset();
    GAMEOBJECTMANAGER().RemoveAllObjects();
    cast.Registry().Clear();
}

TEST_F(GraphicSystemSwitchesTest, TheBackgroundIsClearedUnlessTheExteriorCoversIt)
{
    ASSERT_TRUE(m_pkSystem->Initialize());
    EXPECT_FALSE(m_pkSystem->NeedsBackgroundClear());
    m_pkSystem->SetWireframe(true);
    EXPECT_TRUE(m_pkSystem->NeedsBackgroundClear());
    // Wireframe is reset first, so the last check shows that missing ground is enough by itself.
    m_pkSystem->SetWireframe(false);
    m_pkSystem->SetGroundDrawing(false);
    EXPECT_TRUE(m_pkSystem->NeedsBackgroundClear());
}

TEST_F(GraphicSystemSwitchesTest, PostProcessingCanBeSwitchedOffAndOnAgain)
{
    // Supported but not asked for, so the first switch-on below has to create the object.
    SetFeatures(kFeaturePostProcessing, 0);
    ASSERT_TRUE(m_pkSystem->Initialize());
    m_kServices.journal.clear();

    m_pkSystem->SetPostProcessing(true);
    m_pkSystem->SetPostProcessing(false);
    EXPECT_EQ(GRAPHICSETTINGS().options & kFeaturePostProcessing, 0u);
    m_pkSystem->SetPostProcessing(true);
    EXPECT_NE(GRAPHICSETTINGS().options & kFeaturePostProcessing, 0u);
    // Switching off releases the resources but keeps the object, hence one "post.Create" for two
    // starts.
    const GraphicJournal expected = {"post.Create", "post.Initialize", "post.ReleaseResources",
                                     "post.Initialize"};
    EXPECT_EQ(m_kServices.journal, expected);

    // A chain that cannot start is dropped with its option.
    m_pkSystem->SetPostProcessing(false);
    // Set while the object from the earlier start still exists, so the failed restart has to
    // destroy it.
    m_kServices.post.fails = true;
    m_pkSystem->SetPostProcessing(true);
    EXPECT_FALSE(m_kServices.post.created);
    EXPECT_EQ(GRAPHICSETTINGS().options & kFeaturePostProcessing, 0u);
}

// A quality change starts the chain anew, which switches its effects off: the
// options bring them back.
TEST_F(GraphicSystemSwitchesTest, AQualityChangeKeepsBloomAsTheOptionsSay)
{
    SetFeatures(kFeaturePostProcessing | kFeatureBlooming, kFeatureBlooming);
    ASSERT_TRUE(m_pkSystem->Initialize());
    m_pkSystem->SetPostProcessing(true);
    ASSERT_TRUE(m_kServices.post.bloom);
    // Cleared by hand, so a true value afterwards can only come from the quality change applying
    // the options again.
    m_kServices.post.bloom = false;
    m_pkSystem->SetPostProcessQuality(true);
    EXPECT_TRUE(m_kServices.post.bloom);
}

TEST_F(GraphicSystemSwitchesTest, ShadersReloadOnlyWithAShaderFactory)
{
    ASSERT_TRUE(m_pkSystem->Initialize());
    EXPECT_TRUE(m_pkSystem->ReloadShaders());
    EXPECT_TRUE(m_kLog.errors.empty());

    NiD3DShaderFactory::DestroyFactory();
    EXPECT_FALSE(m_pkSystem->ReloadShaders());
    EXPECT_EQ(m_kLog.errors.back(), "GRAPHICSYSTEM: SHADERSYSTEM.Initialize() failed!");
}
