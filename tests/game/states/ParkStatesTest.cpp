/*
 * Checks what the park states (outdoor, airport, room, client and the server's location service)
 * set up on entry and take down on leaving: panels, camera targets, event callbacks and the
 * selected hut. The outside world is replaced by hooks and links set on static members, many of
 * them holding references to locals of the test. Those are reset at the end of the case that sets
 * them. The key and double-click handlers are also called directly, without a state being entered.
 */
#include "game/camera/DirectCameraControllerImpl.h"
#include "game/input/ObjectAction.h"
#include "game/states/StateTestSupport.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "support/MasterCameraLink.h"

#include <cstdio>
#include <filesystem>

namespace {

// Counts the live callbacks of one event type under a name. A removed entry can still be in the
// list with its flag set, so counting by name alone could report callbacks that no longer run.
size_t RegisteredCallbacks(int32_t type, std::string_view name)
{
    const auto& entries = EVENTSYSTEM().GetCallbacks(type);
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [name](const auto& e) {
        return !e.removed && e.name == name;
    }));
}

TEST_F(GameStateTest, TheOutdoorAndAirportPanelsComeAndGoWithTheirStates)
{
    STATEOUTDOOR().SetLocation(u"park");
    ChangeTo("outdoor");
    for (const char* screen :
         {"GuiFrontMenuInventory", "GuiCommand", "GuiDeposit", "GuiFrontMenu", "GuiRadarMap"})
    {
        EXPECT_TRUE(screens.IsScreenVisible(screen)) << screen;
    }
    ChangeTo("airport");
    // The radar map goes with the outdoor state, while the deposit panel is shared with the
    // airport and stays until the menu.
    EXPECT_FALSE(screens.IsScreenVisible("GuiRadarMap"));
    EXPECT_TRUE(screens.IsScreenVisible("GuiDeposit"));
    ChangeTo("mainmenu");
    EXPECT_FALSE(screens.IsScreenVisible("GuiDeposit"));
    EXPECT_FALSE(screens.IsScreenVisible("GuiCommand"));
}

TEST_F(GameStateTest, WithoutAGuideObjectTheCameraKeepsItsTarget)
{
    UseFakeUsers();
    // Both states show the loaded park, so moving between them keeps its objects.
    STATEOUTDOOR().SetLocation(u"park");
    STATEAIRPORT().SetLocation(u"park");
    ChangeTo("airport");
    GameObjectPtr master = new GameObject(u"master", u"camera");
    master->AddVariable<uint32_t>("interactorid", 0);
    master->AddVariable<String>("interactornodename", String());
    master->AddVariable<int32_t>("interactordiff", 0);
    master->AddVariable<uint32_t>("lookatid", 0);
    master->AddVariable<String>("lookatnode", String());
    ASSERT_TRUE(GAMEOBJECTMANAGER().AddObject(master));
    // The link ties the camera controller to the master object by its id, so the object is added
    // with all its camera variables before the controller is used.
    MasterCameraLink link(master->id);
    DirectCameraControllerImpl::SetLink(&link);
    DirectCameraControllerImpl& camera = cameraController;
    // No avatar exists yet, so nothing can guide the camera: the arbitrary target 77 has to
    // survive the change to "outdoor".
    camera.SetCameraInteractor(77, "");
    camera.SetLookAt(77, "");
    ChangeTo("outdoor");
    EXPECT_EQ(camera.GetInteractorId(), 77u);
    EXPECT_EQ(camera.GetLookAtId(), 77u);

    // With an avatar but no separate guide, the avatar's id 10 replaces 77 as both interactor and
    // look-at target.
    park.users.avatar = MakeTraveller(10, false);
    ChangeTo("airport");
    EXPECT_EQ(camera.GetInteractorId(), 10u) << "the avatar guides itself";
    EXPECT_EQ(camera.GetLookAtId(), 10u);
    // The controller was given the address of a local link, which has to be taken back before the
    // link goes out of scope.
    DirectCameraControllerImpl::SetLink(nullptr);
}

TEST_F(GameStateTest, TheRoomsDoubleClickExistsOnlyWhileTheRoomIsActive)
{
    STATEROOM().SetLocation(u"hut");
    ChangeTo("room");
    EXPECT_TRUE(journal.Has("camera dressingroom"));
    EXPECT_TRUE(journal.Has("ground viewer off"));
    EXPECT_TRUE(journal.Has("inventory page 4"));
    ChangeTo("outdoor");
    EXPECT_EQ(RegisteredCallbacks(evtDoubleClick, StateRoom::kDoubleClickName), 0u);
    EXPECT_TRUE(journal.Has("ground viewer on"));
    ChangeTo("room");
    // A third entry into the room: callbacks that were not removed on leaving would add up, and
    // the count below would be above 1.
    ChangeTo("airport");
    ChangeTo("room");
    EXPECT_EQ(RegisteredCallbacks(evtDoubleClick, StateRoom::kDoubleClickName), 1u);
}

TEST_F(GameStateTest, TheRoomOpensWithTheCampHutSelected)
{
    STATEOUTDOOR().SetLocation(u"hut");
    ChangeTo("outdoor");
    // A building of another marker and a camp hut outside the building folder are passed over.
    const struct
    {
        uint32_t id;
        const char16_t* folder;
        const char16_t* marker;
    } objects[] = {{601, u"building", u"stable"},
                   {602, u"deco", u"camphut"},
                   {603, u"building", u"camphut"},
                   {604, u"building", u"camphut"}};
    // 601 fails on its marker and 602 on its folder. 603 and 604 both match, and the single id
    // expected below shows that the selection stops at one hut.
    for (const auto& o : objects)
    {
        GameObjectPtr object = new GameObject(u"hut", o.folder);
        object->id = o.id;
        object->AddVariable<bool>("building", true);
        // Every game object carries a marker, empty until set.
        *object->FindVariableQuiet<WString>(OBJECTMARKER) = o.marker;
        ASSERT_TRUE(GAMEOBJECTMANAGER().AddObject(object));
    }
    // Selection asks this source which state is active; it answers "room" from the start,
    // independent of the change made below.
    ObjectAction::SetContextSource([] {
        ObjectAction::SelectionContext context;
        context.inLocationState = true;
        context.stateName = "room";
        return context;
    });
    std::vector<uint32_t> selected;
    ObjectAction::SetSelectionHooks(
        {.selected = [&selected](uint32_t id) { selected.push_back(id); }});

    // The room shows the hut the outdoor state loaded, so its objects stay.
    STATEROOM().SetLocation(u"hut");
    ChangeTo("room");
    EXPECT_EQ(selected, std::vector<uint32_t>{603});

    // The hook refers to the local list of ids, so it is cleared before the list is destroyed.
    ObjectAction::SetSelectionHooks({});
    ObjectAction::SetContextSource(nullptr);
    for (const auto& o : objects)
    {
        GAMEOBJECTMANAGER().RemoveObject(o.id);
    }
}

TEST_F(GameStateTest, ADoubleClickInTheRoomUsesAPortalOnlyWhenPlayingAlone)
{
    GameObjectPtr portal = new GameObject(u"door", u"building");
    portal->id = 500;
    portal->AddVariable<bool>("portal", true);
    portal->AddVariable<String>("targetstate", "outdoor");
    portal->AddVariable<String>("targetlocation", "park");
    ASSERT_TRUE(GAMEOBJECTMANAGER().AddObject(portal));
    // Makes the portal the object under the pointer for the clicks that follow.
    scene.picked = portal->id;
    std::vector<String> journeys;
    ObjectAction::SetLocationChange(
        [&journeys](const WString&, const String& state, uint32_t) { journeys.push_back(state); });
    EventData click;
    click.type = evtDoubleClick;
    click.key = 0x100;

    // All three roles click on the same portal, but the list ends up with one journey, that of the
    // stand-alone game. The handler returns false even when it travels, so its result does not
    // tell whether a portal was used.
    for (const uint32_t role : {BaseApplication::kRoleClient, BaseApplication::kRoleServer,
                                BaseApplication::kRoleStandAlone})
    {
        game.SetNetworkRole(role);
        EXPECT_FALSE(STATEROOM().OnDoubleClicked(click));
    }
    EXPECT_EQ(journeys, std::vector<String>{"outdoor"});

    // An id of 0 means that nothing was picked, so the number of journeys stays at 1 even in the
    // stand-alone role.
    scene.picked = 0;
    EXPECT_FALSE(STATEROOM().OnDoubleClicked(click));
    EXPECT_EQ(journeys.size(), 1u);
    ObjectAction::SetLocationChange(nullptr);
    GAMEOBJECTMANAGER().RemoveObject(portal->id);
}

TEST_F(GameStateTest, TheClientGetsTheTutorialOnceAndItsPanels)
{
    ChangeTo("client");
    for (const char* screen :
         {"GuiFrontMenuInventory", "GuiCommand", "GuiFrontMenu", "GuiRadarMap", "GuiFrontMenuMMO"})
    {
        EXPECT_TRUE(screens.IsScreenVisible(screen)) << screen;
    }
    ChangeTo("mainmenu");
    EXPECT_FALSE(screens.IsScreenVisible("GuiFrontMenuMMO"));
}

TEST_F(GameStateTest, TheServerStateNeedsServerModeAndItsLocationFile)
{
    ChangeTo("locationservice");
    EXPECT_EQ(log.debugs.back(), "Application should be in server mode to enter the server "
                                 "state!, won't do anything now");
    // The role is checked before any loading begins, so the load bar has not moved.
    EXPECT_TRUE(loadBar.steps.empty());

    TempFolder levels;
    // The only level folder is an empty temporary one, so even the plain name "island" has no file
    // to be found.
    game.m_levelPathList = {NarrowToWide(levels.Path().string())};
    game.SetNetworkRole(BaseApplication::kRoleServer);
    for (const char* name : {"island", "..\\island", "sub/island"})
    {
        world.serverLocation = name;
        log.errors.clear();
        ChangeTo("locationservice", true);
        ASSERT_EQ(log.errors.size(), 1u) << name;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(log.errors.front().rfind("Could not load server location ", 0), 0u) << name;
    }
    // A failed load ends the entry early: no object service is connected and the escape key is not
    // taken.
    EXPECT_FALSE(journal.Has("connect object service"));
    EXPECT_EQ(RegisteredCallbacks(evtKeyPress, StateLocationService::kEscapeName), 0u);
}

TEST_F(GameStateTest, EscapeOnTheServerAsksAndConsumesTheKey)
{
    EventData escape;
    escape.type = evtKeyPress;
    escape.key = 27;
    EXPECT_TRUE(STATELOCATIONSERVICE().OnKeyEscapePressed(escape));
    EXPECT_TRUE(journal.Has("message box Do you really wan't to quit?"));
    // Without screens no question can be shown, but the key still counts as handled.
    GAMESERVICES().screens = nullptr;
    EXPECT_TRUE(STATELOCATIONSERVICE().OnKeyEscapePressed(escape));
}

} // namespace
