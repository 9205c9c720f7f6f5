/*
 * Checks how a location state turns a name into a location and a level file, which names it
 * refuses, and how it keeps portals. The plain cases use a bare state object, while the later ones
 * run whole state changes on the shared fixture. Those compare the load bar steps: entering the
 * place already shown only saves the profile, and a different place is loaded as well. Failed
 * loads are followed through to the state and location the game falls back on.
 */
#include "game/states/LocationState.h"
#include "game/links/GameServices.h"
#include "game/states/StateTestSupport.h"

namespace {

// Gives the base class a fixed state name, so that location handling can be tested without
// entering any of the game's own states.
class NamedLocation : public LocationState
{
public:
    NamedLocation() : LocationState("named") {}
};

TEST(LocationStateTest, ALocationNameGivesTheLocationAndItsFile)
{
    struct Case
    {
        const char16_t* name;
        const char16_t* location;
        const char16_t* file;
    };
    const Case cases[] = {
        {u"forest", u"forest", u"forest.loc"},
        {u"Levels\\Forest.loc", u"forest", u"Levels\\Forest.loc"},
        {u"Levels/Deep/Lake.loc", u"lake", u"Levels/Deep/Lake.loc"},
        // ".loc" anywhere makes it a file name.
        {u"Farm.loc.old", u"farm.loc", u"Farm.loc.old"},
    };
    // The location is the last path part in lower case without its final extension; the file keeps
    // the name as given. "Levels\\Forest.loc" gives "forest" and an unchanged file, while the bare
    // "forest" has ".loc" added. "Farm.loc.old" loses only ".old", which leaves "farm.loc".
    for (const Case& c : cases)
    {
        NamedLocation state;
        state.SetLocation(c.name);
        EXPECT_EQ(state.GetLocationName(), c.location) << JournalText(c.name);
        EXPECT_EQ(state.GetLocationFileName(), c.file) << JournalText(c.name);
    }
}

TEST(LocationStateTest, AnEmptyNameKeepsTheFile)
{
    NamedLocation state;
    state.SetLocation(u"forest");
    // An empty name clears the location but not the file, so afterwards the two no longer describe
    // the same place.
    state.SetLocation(u"");
    EXPECT_TRUE(state.GetLocationName().empty());
    EXPECT_EQ(state.GetLocationFileName(), u"forest.loc");
}

TEST(LocationStateTest, NamesThatLeaveTheLevelFoldersAreRefused)
{
    CapturedLog log;
    // The names cover steps to a parent folder at the start and in the middle, rooted paths with
    // either slash, and a drive letter.
    for (const char16_t* name : {u"..\\secret.loc", u"..", u"a\\..\\..\\b", u"\\etc\\passwd.loc",
                                 u"/etc/park", u"C:\\park.loc"})
    {
        NamedLocation state;
        // A valid location is set first, so a refusal shows as both values staying at "forest" and
        // not as two empty strings.
        state.SetLocation(u"forest");
        log.errors.clear();
        state.SetLocation(name);
        EXPECT_EQ(state.GetLocationName(), u"forest") << JournalText(name);
        EXPECT_EQ(state.GetLocationFileName(), u"forest.loc") << JournalText(name);
        EXPECT_EQ(log.errors.size(), 1u) << JournalText(name);
    }
}

TEST(LocationStateTest, PortalsAreKeptPerLocationAndTarget)
{
    CapturedLog log;
    NamedLocation state;
    // Portals belong to the current location, so before one is set the call only logs, and the
    // search gives 0, the answer for no portal.
    state.RegisterPortal(u"stable", "room", 5);
    EXPECT_EQ(log.console.back(), "empty location in location state?");
    EXPECT_EQ(state.FindPortal(u"stable", "room"), 0u);

    state.SetLocation(u"zoo");
    state.RegisterPortal(u"stable", "room", 5);
    // The same target and state again replaces the earlier id: 6 is found below, not 5.
    state.RegisterPortal(u"stable", "room", 6);
    state.RegisterPortal(u"lake", "outdoor", 7);
    state.RegisterPortal(u"lake", "", 8);
    EXPECT_EQ(log.console.back(), "empty target location?");
    EXPECT_EQ(state.FindPortal(u"stable", "room"), 6u);
    EXPECT_EQ(state.FindPortal(u"lake", "outdoor"), 7u);
    // The state is part of the key, so the portal to "lake" under "outdoor" is not found under
    // "room".
    EXPECT_EQ(state.FindPortal(u"lake", "room"), 0u);
    EXPECT_EQ(state.FindPortal(u"lake", ""), 0u);

    // Another location of the same state has portals of its own.
    state.SetLocation(u"farm");
    EXPECT_EQ(state.FindPortal(u"stable", "room"), 0u);
}

TEST(LocationStateTest, LocationStateNamesAreAFixedExactList)
{
    for (const char* name : {"outdoor", "camp", "stabling", "dressingroom", "jyq3test", "room"})
    {
        EXPECT_TRUE(IsLocationStateName(name)) << name;
    }
    // The comparison is exact: "Outdoor" fails on its capital letter, and states such as
    // "mainmenu" are refused although they do have a location.
    for (const char* name : {"mainmenu", "login", "dseditor", "perftest", "Outdoor", ""})
    {
        EXPECT_FALSE(IsLocationStateName(name)) << name;
    }
}

TEST_F(GameStateTest, LocationsChangeOnlyBetweenStatesShowingDifferentPlaces)
{
    STATEOUTDOOR().SetLocation(u"park");
    STATEROOM().SetLocation(u"park");
    EXPECT_FALSE(LocationChanged("outdoor", "room"));
    // A state compared with itself counts as changed, even with the same location. That lets a
    // state be entered again for a new park.
    EXPECT_TRUE(LocationChanged("outdoor", "outdoor"));
    EXPECT_TRUE(LocationChanged("outdoor", "client"));
    EXPECT_TRUE(LocationChanged("outdoor", "camp"));
    STATEROOM().SetLocation(u"hut");
    EXPECT_TRUE(LocationChanged("outdoor", "room"));
}

TEST_F(GameStateTest, EnteringTheSamePlaceStoresTheProfileInsteadOfLoading)
{
    STATEOUTDOOR().SetLocation(u"park");
    STATEAIRPORT().SetLocation(u"park");
    ChangeTo("outdoor");
    // Entering "outdoor" has filled the list already; without this the exact comparison below
    // would include those steps.
    loadBar.steps.clear();

    ChangeTo("airport");
    EXPECT_EQ(loadBar.steps, std::vector<std::string>{"SavingUserProfile"});
    // Failing to store the user objects is only logged; the entry still goes on to set the camera.
    EXPECT_NE(std::find(log.debugs.begin(), log.debugs.end(), "Could not store User Objects"),
              log.debugs.end());
    EXPECT_TRUE(journal.Has("camera master"));

    STATEOUTDOOR().SetLocation(u"forest");
    loadBar.steps.clear();
    ChangeTo("outdoor");
    EXPECT_EQ(loadBar.steps, (std::vector<std::string>{"SavingUserProfile", "LoadingLocation",
                                                       "LoadingUserProfile"}));
}

TEST_F(GameStateTest, ALocationThatFailsToLoadIsToldAndTheParkBeforeStays)
{
    STATEOUTDOOR().SetLocation(u"park");
    ChangeTo("outdoor");
    // The bench marks the loaded park: finding the same object later shows that the park was
    // neither emptied nor loaded again.
    const GameObjectPtr bench = MakeTraveller(500, false);
    ASSERT_TRUE(GAMEOBJECTMANAGER().AddObject(bench));

    // Another state: the player is told, and the state before comes back
    // without loading its park again.
    STATEAIRPORT().SetLocation(u"nowhere");
    journal.lines.clear();
    loadBar.steps.clear();
    ChangeTo("airport");
    EXPECT_TRUE(journal.Has("message box locationloadfailed"));
    EXPECT_FALSE(journal.Has("camera master"));
    // The list ends at the failed load: no user profile is loaded for a park that is not there.
    EXPECT_EQ(loadBar.steps, (std::vector<std::string>{"SavingUserProfile", "LoadingLocation"}));
    EXPECT_NE(
        std::find(log.debugs.begin(), log.debugs.end(), "Could not load location nowhere.loc"),
        log.debugs.end());
    // The failed entry only requests the way back, and this second change carries it out. The
    // airport then takes over "park", the location still in the world, in place of "nowhere".
    game.ChangeState();
    EXPECT_EQ(game.GetCurrentState(), "outdoor");
    EXPECT_EQ(STATEAIRPORT().GetLocationName(), u"park");
    EXPECT_EQ(GAMEOBJECTMANAGER().FindObject(500), bench);

    // The same state with another location: it stays, on the park it shows.
    journal.lines.clear();
    game.SetLocationState(u"nowhere", u"", "outdoor", false);
    // The first change tries "nowhere" and fails, the second settles the state on the park it
    // still shows.
    game.ChangeState();
    game.ChangeState();
    EXPECT_TRUE(journal.Has("message box locationloadfailed"));
    EXPECT_EQ(game.GetCurrentState(), "outdoor");
    EXPECT_EQ(STATEOUTDOOR().GetLocationName(), u"park");
    EXPECT_EQ(STATEOUTDOOR().GetLocationFileName(), u"park.loc");
    EXPECT_EQ(GAMEOBJECTMANAGER().FindObject(500), bench);
}

TEST_F(GameStateTest, TheLocationPanelsRunFromEntryToExitOfEachLocationState)
{
    std::vector<std::string> calls;
    GAMESERVICES().locationStateEntered = [&calls] { calls.push_back("entered"); };
    GAMESERVICES().locationStateLeft = [&calls] { calls.push_back("left"); };
    STATEOUTDOOR().SetLocation(u"park");
    STATEAIRPORT().SetLocation(u"park");
    ChangeTo("outdoor");
    ChangeTo("airport");
    // Both states show the same park, yet the panels are still left and entered again, with the
    // leaving first.
    EXPECT_EQ(calls, (std::vector<std::string>{"entered", "left", "entered"}));
    // Both callbacks hold a reference to the local list, so they have to be gone before it is.
    GAMESERVICES().locationStateEntered = nullptr;
    GAMESERVICES().locationStateLeft = nullptr;
}

TEST_F(GameStateTest, WithoutALoadBarALocationStateQuitsAndLoadsNothing)
{
    STATEOUTDOOR().SetLocation(u"park");
    FRAMESERVICES().loadBar = nullptr;
    game.SetRunning(true);
    // Enter is called directly, so that what follows comes from this entry alone and not from
    // leaving a state before it.
    STATEOUTDOOR().Enter("mainmenu");
    EXPECT_FALSE(game.IsRunning());
    EXPECT_EQ(log.errors.back(), "Could not get Loadbar, App will quit");
    EXPECT_FALSE(journal.Has("camera master"));
}

} // namespace
