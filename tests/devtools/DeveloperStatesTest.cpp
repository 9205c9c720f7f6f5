// The developer states' link as the game's states use it: the DS editor
// state's mode switch and dialogs, and the performance test's reset of the
// round-trip figures.
#include "devtools/DeveloperStates.h"

#include "editor/DialogSystem.h"
#include "editor/ds/DSManager.h"
#include "engine/main/object/NiMainLibrary.h"
#include "game/input/developer/FrameRateView.h"
#include "graphics/gui/GuiGraphicSystem.h"
#include "objects/GameObjectManager.h"
#include "online/OnlineServices.h"
#include "online/client/ClientConnectionManager.h"
#include "online/messages/NetworkPing.h"
#include "support/CapturedLog.h"
#include "support/InstalledDialogs.h"
#include "support/InstalledService.h"
#include "support/PlainDSScene.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Lends a plain scene to the global DS manager for the length of one test. The calls go through
// m_link, a reference to the interface, so they take the same route as those of the game's states.
// The dialogs sit in an optional so that a test can take the registry away.
class DeveloperStatesTest : public ::testing::Test
{
protected:
    DeveloperStatesTest() { DSMANAGER().SetScene(&m_scene); }
    // The dialogs go first, and DS mode is switched off while the scene is still set. The manager
    // outlives the fixture, so it must let go of m_scene before that member is destroyed.
    ~DeveloperStatesTest() override
    {
        dialogs.reset();
        DSMANAGER().SetDSMode(false);
        DSMANAGER().SetScene(nullptr);
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }

    PlainDSScene m_scene;
    DeveloperStates m_states;
    DeveloperStatesLink& m_link = m_states;
    std::optional<InstalledDialogs> dialogs{std::in_place};
};

TEST_F(DeveloperStatesTest, TheDSEditorModeAndDialogsReachTheEditor)
{
    m_link.SetDSEditorMode(true);
    EXPECT_TRUE(DSMANAGER().IsDSMode());
    EXPECT_EQ(m_scene.calls.front(), "CreateFlatTerrain 1 32 200");

    EXPECT_FALSE(m_link.IsDialogOpen(DeveloperStatesLink::kDialogOpener));
    m_link.ToggleDialog(DeveloperStatesLink::kDialogOpener);
    EXPECT_TRUE(m_link.IsDialogOpen(DeveloperStatesLink::kDialogOpener));
    EXPECT_NE(dialogs->GetSlot(DialogSystem::kOpener), nullptr);
    m_link.ToggleDialog(DeveloperStatesLink::kDialogOpener);
    EXPECT_FALSE(m_link.IsDialogOpen(DeveloperStatesLink::kDialogOpener));

    // Types outside the registry's slots are neither open nor opened.
    m_link.ToggleDialog(-1);
    EXPECT_FALSE(m_link.IsDialogOpen(-1));
    EXPECT_FALSE(dialogs->AnyOpen());

    m_link.SetDSEditorMode(false);
    EXPECT_FALSE(DSMANAGER().IsDSMode());
}

TEST_F(DeveloperStatesTest, WithoutTheDialogRegistryTheDialogActionsAreSkippedAndReported)
{
    dialogs.reset();
    CapturedLog log;
    m_link.ToggleDialog(DeveloperStatesLink::kDialogOpener);
    EXPECT_FALSE(m_link.IsDialogOpen(DeveloperStatesLink::kDialogOpener));
    // The editor mode needs the registry as well: without it the request leaves the mode off.
    m_link.SetDSEditorMode(true);
    EXPECT_FALSE(DSMANAGER().IsDSMode());
    EXPECT_TRUE(log.HasConsole("dialog system not available"));
}

TEST_F(DeveloperStatesTest, RoundTripFiguresStartAgain)
{
    InstalledService<ClientConnectionManager, &OnlineServices::clientConnection> client;
    NetworkPing ping;
    ping.sendTime = 0;
    client.OnPing(&ping);
    // Makes sure a trip was recorded; otherwise the zeros below would prove nothing about the
    // reset.
    ASSERT_EQ(client.GetRoundTrips().count, 1u);
    m_link.ResetRoundTripStatistics();
    const ClientConnectionManager::RoundTrips& trips = client.GetRoundTrips();
    EXPECT_EQ(trips.count, 0u);
    EXPECT_EQ(trips.average, 0.0);
    EXPECT_EQ(trips.total, 0.0);
    EXPECT_EQ(trips.maximum, 0.0);
    // The minimum starts high so that a first trip can go below it. Starting from 0, no positive
    // time could.
    EXPECT_EQ(trips.minimum, 1000000.0);
}

TEST_F(DeveloperStatesTest, TheFrameRateViewIsToggledOnTheGuiScreen)
{
    {
        // The inner block ends the capture before the library starts, so the single debug line
        // belongs to the toggle without a camera.
        CapturedLog log;
        m_link.ToggleFramerateView();
        EXPECT_FALSE(FRAMERATEVIEW().IsShown());
        EXPECT_EQ(log.debugs.size(), 1u) << "no screen camera yet";
    }
    NiMainLibrary::Startup();
    ASSERT_TRUE(GUIGRAPHICSYSTEM().Initialize());
    m_link.ToggleFramerateView();
    EXPECT_TRUE(FRAMERATEVIEW().IsShown());
    EXPECT_EQ(FRAMERATEVIEW().GetMeter().GetScreen(), GUIGRAPHICSYSTEM().GetScreenCamera());
    m_link.ToggleFramerateView();
    EXPECT_FALSE(FRAMERATEVIEW().IsShown());
    // The view goes before the graphic system, because its meter refers to that system's screen
    // camera.
    Singleton<FrameRateView>::Destroy();
    Singleton<GuiGraphicSystem>::Destroy();
}

} // namespace
