/*
 * Checks the change from one state to another as a whole: which states exist, when a change is
 * refused, and what is written to the avatar, its companion and the quests. Most cases go through
 * SetLocationState, TravelThroughPortal or the fixture's ChangeTo. The first two only prepare a
 * location and request a state; the next ChangeState carries the request out. Cases therefore look
 * at the requested state before that call and at the current state after it.
 */
#include "game/states/LocationState.h"
#include "game/states/StateTestSupport.h"
#include "objects/Keywords.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

TEST_F(GameStateTest, TheFifteenStatesAreRegisteredUnderTheirNames)
{
    // The flag tells whether the state can also be found as a location state. "mainmenu" and
    // "login" can, although IsLocationStateName refuses both.
    const std::tuple<const char*, bool> table[] = {
        {"newgame", true},          {"loadgame", true},  {"mainmenu", true},
        {"replay", false},          {"login", true},     {"outdoor", true},
        {"locationservice", false}, {"client", false},   {"debug", false},
        {"dseditor", false},        {"perftest", false}, {"jyq3test", true},
        {"stresstest", true},       {"airport", true},   {"room", true}};
    for (const auto& [name, location] : table)
    {
        ApplicationState* state = game.GetState(name);
        ASSERT_NE(state, nullptr) << name;
        EXPECT_EQ(state->GetStateName(), name);
        EXPECT_EQ(FindLocationState(name) != nullptr, location) << name;
    }
    // These locations are there before any SetLocation call, so the states can be entered without
    // one.
    EXPECT_EQ(STATEAIRPORT().GetLocationFileName(), u"airport_public.loc");
    EXPECT_EQ(STATEMAINMENU().GetLocationName(), u"mainmenu");
    EXPECT_EQ(STATENEWGAME().GetLocationName(), u"avatar");
}

TEST_F(GameStateTest, AMountsPlaceNeedsAnAnimalCompanion)
{
    UseFakeUsers();
    park.users.avatar = MakeTraveller(10, false);
    struct Case
    {
        const char* from;
        bool animal;
        bool companion;
        const char* reached;
    };
    // From "outdoor" only an animal companion opens the way; a companion of another kind or none
    // at all keeps the player there. The last row gets in without a companion, because a loaded
    // game is not held to the rule.
    const Case cases[] = {
        {"outdoor", false, true, "outdoor"},
        {"outdoor", false, false, "outdoor"},
        {"outdoor", true, true, "stabling"},
        {"loadgame", false, false, "stabling"},
    };
    for (const Case& c : cases)
    {
        ChangeTo(c.from);
        journal.lines.clear();
        // Set after the starting state is reached, so the companion matters only for the change to
        // "stabling".
        park.users.companion = c.companion ? MakeTraveller(11, c.animal) : nullptr;
        ChangeTo("stabling");
        EXPECT_EQ(game.GetCurrentState(), c.reached) << c.from << " animal " << c.animal;
        // The notice has to appear exactly when the change was refused, so a silent refusal fails
        // as well as a needless notice.
        EXPECT_EQ(journal.Has("notice mounted"), std::string(c.reached) != "stabling")
            << c.from << " animal " << c.animal;
    }
}

TEST_F(GameStateTest, MovingBetweenLocationsKeepsWhereTheAvatarAndItsListedCompanionAre)
{
    UseFakeUsers();
    const GameObjectPtr avatar = MakeTraveller(10, false);
    const GameObjectPtr companion = MakeTraveller(11, true);
    park.users.avatar = avatar;
    park.users.companion = companion;
    // The companion is written to only while its id is in this list.
    park.users.userActors = {11};
    STATEOUTDOOR().SetLocation(u"park");
    ChangeTo("outdoor");

    ChangeTo("airport");

    for (const GameObjectPtr& object : {avatar, companion})
    {
        EXPECT_EQ(object->GetVariable<String>(APPSTATE), "airport");
        // The airport was given no location here, so its own default is what both objects receive.
        EXPECT_EQ(object->GetVariable<WString>(APPLOCATION), u"airport_public");
        EXPECT_TRUE(object->GetFlag(APPLOCATIONCHANGE));
    }
    EXPECT_TRUE(journal.Has("hide GuiInventory"));
    EXPECT_FALSE(journal.Has("close all")) << "a location state keeps the in-game screens";

    // A companion that is not one of the user's actors stays as it is.
    park.users.userActors.clear();
    ChangeTo("room");
    EXPECT_EQ(avatar->GetVariable<String>(APPSTATE), "room");
    // No location was set for the room, so the avatar gets an empty one. The old "airport_public"
    // does not stay behind.
    EXPECT_EQ(avatar->GetVariable<WString>(APPLOCATION), u"");
    // The companion still has the value of the earlier change, now that it is off the list.
    EXPECT_EQ(companion->GetVariable<String>(APPSTATE), "airport");
}

TEST_F(GameStateTest, TheFrontEndLeavesTheAvatarAloneButAlwaysClearsNotices)
{
    UseFakeUsers();
    const GameObjectPtr avatar = MakeTraveller(10, false);
    park.users.avatar = avatar;
    ChangeTo("mainmenu");
    journal.lines.clear();

    ChangeTo("outdoor");
    // The change starts in the menu, which is no place in the park, so nothing is noted on the
    // avatar. Notices, voice-over and indications are cleared all the same.
    EXPECT_EQ(avatar->GetVariable<String>(APPSTATE), "");
    EXPECT_FALSE(journal.Has("hide GuiInventory"));
    EXPECT_TRUE(journal.Has("clear notices"));
    EXPECT_TRUE(journal.Has("stop voice-over"));
    EXPECT_TRUE(journal.Has("remove indications"));

    // Back to the menu: the in-game screens hide, the avatar keeps its place.
    ChangeTo("mainmenu");
    EXPECT_EQ(avatar->GetVariable<String>(APPSTATE), "");
    EXPECT_TRUE(journal.Has("hide GuiInventory"));
}

TEST_F(GameStateTest, EveryChangeIsReportedToTheQuestsWithBothLocations)
{
    STATEOUTDOOR().SetLocation(u"forest");
    ChangeTo("login");
    ChangeTo("outdoor");
    ASSERT_FALSE(park.quests.events.empty());
    // Refers to an entry in the list itself, so it is read before the next change reports another
    // event.
    const ObjectiveEvent& event = park.quests.events.back();
    EXPECT_EQ(event.typeCode, 403);
    EXPECT_EQ(event.targetLocation, "forest");
    // The login state's location is the main menu's.
    EXPECT_EQ(event.sourceLocation, "mainmenu");
    EXPECT_TRUE(journal.Has("refresh front-menu inventory"));

    ChangeTo("client");
    // The client has no location, so its state name is reported in its place.
    EXPECT_EQ(park.quests.events.back().targetLocation, "client");
}

TEST_F(GameStateTest, ALocationSwitchForcesOnlyANewLocation)
{
    UseFakeUsers();
    const GameObjectPtr avatar = MakeTraveller(10, false);
    park.users.avatar = avatar;
    game.SetLocationState(u"forest", u"", "outdoor", false);
    game.ChangeState();
    ASSERT_EQ(game.GetCurrentState(), "outdoor");
    EXPECT_TRUE(journal.Has("quest location forest"));

    // The same location again: no change, but the avatar notes where it was.
    loadBar.steps.clear();
    // State and location both match what is shown, so the change is not forced and the load bar
    // stays still. The avatar's last state and location are written nevertheless.
    game.SetLocationState(u"forest", u"", "outdoor", false);
    game.ChangeState();
    EXPECT_TRUE(loadBar.steps.empty());
    EXPECT_EQ(avatar->GetVariable<String>(APPLASTSTATE), "outdoor");
    EXPECT_EQ(avatar->GetVariable<WString>(APPLASTLOCATION), u"forest");

    // Another location of the same state re-enters it.
    game.SetLocationState(u"lake", u"", "outdoor", false);
    game.ChangeState();
    EXPECT_EQ(STATEOUTDOOR().GetLocationName(), u"lake");
    EXPECT_EQ(loadBar.steps.front(), "SavingUserProfile") << "leaving stores the profile";
    EXPECT_NE(std::find(loadBar.steps.begin(), loadBar.steps.end(), "LoadingLocation"),
              loadBar.steps.end());
}

TEST_F(GameStateTest, ALocationForAStateWithoutOneIsLoggedAndTheStateStillRequested)
{
    // The missing location is only logged and does not cancel the request for the state.
    game.SetLocationState(u"forest", u"", "client", false);
    EXPECT_EQ(game.GetRequestedState(), "client");
    EXPECT_NE(std::find(log.debugs.begin(), log.debugs.end(),
                        "Tried to set invalid location state! (forest,client)"),
              log.debugs.end());
}

TEST_F(GameStateTest, ADamagedSaveIsRefusedBeforeTheRunningStateIsLeft)
{
    std::vector<std::string> notices;
    GAMESERVICES().showNoticeWith = [&notices](std::string_view key, const WStringList&) {
        notices.emplace_back(key);
    };
    ChangeTo("outdoor");
    // This save breaks off inside its first object, with three tags still open; the one below
    // closes every tag it opens.
    levels.Write("damaged.sav",
                 "<game.st>qx1</game.st>\n<version.l>69</version.l>\n<objects>\n<0>\n<id.ul>");
    levels.Write("whole.sav", "<game.st>qx1</game.st>\n<version.l>18</version.l>\n");
    const WString folder(platform::FromHostPath(levels.Path().string()));
    // Kept for comparison: a refused save must leave the request as it was, so that no later
    // change leaves the running state.
    const String requested = game.GetRequestedState();

    game.SetLocationState(folder + u"\\damaged.sav", u"", "jyq3test", false);
    EXPECT_EQ(game.GetRequestedState(), requested) << "the running state stays";
    EXPECT_EQ(notices, std::vector<std::string>{"loadgamefailed"});
    // Counts the matching errors, so a save that is refused twice fails here too.
    EXPECT_EQ(std::count_if(log.errors.begin(), log.errors.end(),
                            [](const std::string& e) {
                                return e.find("damaged.sav refused") != std::string::npos;
                            }),
              1);

    game.SetLocationState(folder + u"\\whole.sav", u"", "jyq3test", false);
    EXPECT_EQ(game.GetRequestedState(), "jyq3test");
    // Still the one notice from the damaged file: the whole save is accepted silently.
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(GameStateTest, TheCampaignFlagReachesTheMainMenuOnly)
{
    // The flag is passed along with a state other than the menu and has to be dropped, or the menu
    // would open the campaign on some later visit.
    game.SetLocationState(u"", u"", "outdoor", true);
    EXPECT_FALSE(STATEMAINMENU().GetOpenCampaignMenu());
    game.SetLocationState(u"", u"", "mainmenu", true);
    EXPECT_TRUE(STATEMAINMENU().GetOpenCampaignMenu());
}

TEST_F(GameStateTest, AStartQuestIsCreatedOnceOnEntering)
{
    game.SetLocationState(u"forest", u"tutorial", "outdoor", false);
    // The quest waits in the state from the request until the entry, which creates it and clears
    // the name. The second entry finds it empty, so the log holds one creation after two entries.
    EXPECT_EQ(STATEOUTDOOR().GetStartQuest(), u"tutorial");
    game.ChangeState();
    ChangeTo("airport");
    ChangeTo("outdoor");
    EXPECT_EQ(park.log.Starting("QuestSystem::CreateQuest tutorial").size(), 1u);
    EXPECT_TRUE(STATEOUTDOOR().GetStartQuest().empty());
}

TEST_F(GameStateTest, TheTestLocationIsTheTestStatesOnlyWhileItIsCurrent)
{
    game.SetLocationState(u"park", u"", "jyq3test", false);
    // A value no state would give: it shows that a refused call leaves the caller's variable
    // untouched.
    WString location = u"unchanged";
    EXPECT_FALSE(game.GetTestLocation(location));
    EXPECT_EQ(location, u"unchanged");
    // The location was already set at the request, but it is given out only now that the test
    // state is current.
    game.ChangeState();
    EXPECT_TRUE(game.GetTestLocation(location));
    EXPECT_EQ(location, u"park");
}

TEST_F(GameStateTest, ParkObjectsFindThePortalsOfTheCurrentLocation)
{
    STATEOUTDOOR().SetLocation(u"zoo");
    STATEOUTDOOR().RegisterPortal(u"stable", "room", 42);
    ChangeTo("mainmenu");
    uint32_t portal = 7;
    // The portal belongs to the outdoor state at "zoo", and the search looks only at the current
    // state, so from the menu it is not found.
    EXPECT_FALSE(game.FindPortalId(u"stable", "room", portal));
    WString location;
    EXPECT_TRUE(game.GetCurrentLocation(location));
    EXPECT_EQ(location, u"mainmenu");

    ChangeTo("outdoor");
    EXPECT_TRUE(game.FindPortalId(u"stable", "room", portal));
    EXPECT_EQ(portal, 42u);
    ChangeTo("client");
    // The client state has no location to give, so the call reports failure.
    EXPECT_FALSE(game.GetCurrentLocation(location));
}

TEST_F(GameStateTest, APortalIsTheWayBackFromWhereItLed)
{
    STATEOUTDOOR().SetLocation(u"zoo");
    ChangeTo("outdoor");
    // Portal 9 leads from "zoo" to the hut, and the outdoor state keeps it under that target when
    // it is used.
    game.TravelThroughPortal(u"hut", "room", 9);
    game.ChangeState();
    ASSERT_EQ(game.GetCurrentState(), "room");
    EXPECT_EQ(STATEROOM().GetLocationName(), u"hut");

    game.TravelThroughPortal(u"zoo", "outdoor", 3);
    game.ChangeState();
    uint32_t portal = 0;
    // Back at "zoo", asking for the way to the hut gives 9, the portal first used there, and not
    // 3, the one that led back.
    EXPECT_TRUE(game.FindPortalId(u"hut", "room", portal));
    EXPECT_EQ(portal, 9u);
}

} // namespace
