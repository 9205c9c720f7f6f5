// The developer states: the test location, the stress schedule, the debug
// view, the performance test and the DS editor.
#include "ai/AITime.h"
#include "game/level/LoadSaveImpl.h"
#include "game/links/DeveloperStatesLink.h"
#include "game/states/StateTestSupport.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <set>

namespace {

// Writes each command as one line into the test's journal, so a test can check order and number of
// calls as well as their presence. IsDialogOpen answers from openDialogs, which the test fills;
// ToggleDialog only records the call and leaves that set as it is.
class FakeDeveloperStates : public DeveloperStatesLink
{
public:
    explicit FakeDeveloperStates(StateJournal& journal) : m_journal(journal) {}
    std::set<int32_t> openDialogs;

    void ResetStatistics() override { m_journal.Add("reset statistics"); }
    void DumpTextures(const WString& file) override
    {
        m_journal.Add("textures " + JournalText(file));
    }
    void DumpMemory(const WString& file) override { m_journal.Add("memory " + JournalText(file)); }
    void ShowMirrorTextureView(bool show) override
    {
        m_journal.Add(std::string("mirror view ") + (show ? "on" : "off"));
    }
    void ToggleFramerateView() override { m_journal.Add("toggle frame rate"); }
    void ResetRoundTripStatistics() override { m_journal.Add("reset round trips"); }
    void SetDSEditorMode(bool on) override
    {
        m_journal.Add(std::string("ds mode ") + (on ? "on" : "off"));
    }
    bool IsDialogOpen(int32_t type) const override { return openDialogs.contains(type); }
    void ToggleDialog(int32_t type) override
    {
        m_journal.Add("toggle dialog " + std::to_string(type));
    }

private:
    // Held by reference, so the journal must outlive this object.
    StateJournal& m_journal;
};

class DeveloperStatesTest : public GameStateTest
{
protected:
    DeveloperStatesTest()
    {
        GAMESERVICES().developer = &developer;
        LOADSAVE().SetCompress(false);
        // The folders are created relative to the working directory, and the game's path lists
        // name the same two, so a file saved by SavePark is found again by a state that searches
        // its list.
        std::filesystem::create_directories("levels");
        std::filesystem::create_directories("saves");
        game.m_levelPathList = {u"levels"};
        game.m_savePathList = {u"saves"};
    }
    ~DeveloperStatesTest() override
    {
        Singleton<LoadSaveImpl>::Destroy();
        Singleton<AITime>::Destroy();
        // Countdown, clock and schedule counter are static and outlive the state objects. Without
        // the reset, the next test would start in the middle of a countdown or with a fixed clock.
        StatePerfTest::SetCountdown(StatePerfTest::kStartCountdown);
        StatePerfTest::SetClock(nullptr);
        StateStressTest::SetScheduleCounter(0);
    }

    // A park of one bench saved under the name; the park is empty afterwards.
    static void SavePark(const char16_t* folder, const char16_t* name)
    {
        // Emptying the park first makes the file hold exactly one bench. Emptying it again after
        // saving means that a later count of 1 can only come from a load. A failed ASSERT leaves
        // just this helper, and the calling test goes on.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        ASSERT_TRUE(GAMEOBJECTMANAGER().RegisterObject(u"deco", u"bench", 0));
        ASSERT_TRUE(LOADSAVE().SaveLocation(folder, name, false));
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
    // The benches in the park (a load adds the master camera beside them).
    static int32_t Benches() { return GAMEOBJECTMANAGER().GetRecordCount(u"bench"); }

    FakeDeveloperStates developer{journal};
};

TEST_F(DeveloperStatesTest, TheTestStateTellsSaveGamesFromLocations)
{
    struct Case
    {
        const char16_t* name;
        const char16_t* location;
        const char16_t* file;
        bool saveGame;
    };
    // The location name loses folder and ending and is put in lower case, while the file name
    // keeps its spelling and gets ".loc" only if it has no ending: "park" gives "park.loc", but
    // "Old.jyq" stays. The save game check ignores case, so "Forest.SAV" counts.
    const Case cases[] = {
        {u"park", u"park", u"park.loc", false},
        {u"Forest.SAV", u"forest", u"Forest.SAV", true},
        {u"Old.jyq", u"old", u"Old.jyq", false},
        {u"Meadow.LOC", u"meadow", u"Meadow.LOC", false},
        {u"saves\\Resume.sav", u"resume", u"saves\\Resume.sav", true},
    };
    for (const Case& c : cases)
    {
        StateTest& state = STATETEST();
        state.SetLocation(c.name);
        EXPECT_EQ(state.GetLocationName(), c.location) << JournalText(c.name);
        EXPECT_EQ(state.GetLocationFileName(), c.file) << JournalText(c.name);
        EXPECT_EQ(StateTest::IsSaveGame(state.GetLocationFileName()), c.saveGame)
            << JournalText(c.name);
    }
    // No park was saved here, so the file is missing; that is reported as a debug message only,
    // and the name is still taken, as the first case shows.
    EXPECT_TRUE(LogHas(log.debugs, "Targetlocation (park) for state (jyq3test) does not exist!"));
}

// The game hands the test state absolute paths of its own folders (a resumed
// save, a free-play copy in the user's folder); anything else absolute, or
// climbing out with "..", is refused and leaves the location as it was.
TEST_F(DeveloperStatesTest, TheTestStateTakesOnlyPathsInsideTheGamesFolders)
{
    ASSERT_NE(users.AddUser(u"anna"), 0u);
    WString userFolder;
    ASSERT_TRUE(users.GetActiveUserSaveFolder(userFolder));
    const WString saveFolder = GetFolderPath(kFolderSave, false);
    const std::u16string hostLevels =
        platform::FromHostPath(std::filesystem::absolute("levels").string());
    const WString levelFolder(hostLevels.begin(), hostLevels.end());
    struct Case
    {
        WString name;
        const char16_t* location; // nullptr: refused
    };
    // What counts is where the path ends up, not whether it contains "..":
    // "levels\deep\..\Forest.loc" stays inside the level folder and is taken, while
    // "levels\..\..\x.loc" ends above the working directory and is refused.
    const Case cases[] = {
        {u"Meadow.loc", u"meadow"},
        {u"levels\\Lake.loc", u"lake"},
        {saveFolder + u"\\Park1.SAV", u"park1"},
        {userFolder + u"\\freeplay.sav", u"freeplay"},
        {levelFolder + u"\\deep\\..\\Forest.loc", u"forest"},
        {u"..\\x", nullptr},
        {u"levels\\..\\..\\x.loc", nullptr},
        {saveFolder + u"\\..\\..\\x.sav", nullptr},
        {u"/etc/park.sav", nullptr},
        {u"C:\\Elsewhere\\park1.sav", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(JournalText(c.name));
        StateTest& state = STATETEST();
        // Each case starts from a known location, so a refusal can be seen by "before" still
        // standing. The errors are cleared after this call, so that the count below belongs to the
        // tested name alone.
        state.SetLocation(u"before");
        log.errors.clear();
        state.SetLocation(c.name);
        EXPECT_EQ(state.GetLocationName(), c.location ? c.location : u"before");
        EXPECT_EQ(state.GetLocationFileName(), c.location ? c.name : WString(u"before.loc"));
        EXPECT_EQ(log.errors.size(), c.location ? 0u : 1u);
    }
}

TEST_F(DeveloperStatesTest, TheTestStateLoadsFromTheFoldersOfItsKind)
{
    // Without a name it loads "jyq3test.loc" from the level folders.
    SavePark(u"levels", u"jyq3test.loc");
    ChangeTo("jyq3test");
    EXPECT_EQ(Benches(), 1);
    EXPECT_EQ(loadBar.steps, std::vector<std::string>{"LoadingLocation"});
    EXPECT_TRUE(journal.Has("stop music"));
    EXPECT_TRUE(journal.Has("hide GuiMainMenu"));
    EXPECT_TRUE(journal.Has("show GuiTradeShop"));
    EXPECT_TRUE(journal.Has("camera master"));
    // The first start leaves no state before, so the test state itself hides
    // the in-game screens before it shows its own.
    const auto closed = std::find(journal.lines.begin(), journal.lines.end(), "close all");
    // If "close all" were missing, closed would be the end of the list, which is less than no
    // position, so the check would fail then too.
    EXPECT_LT(closed, std::find(journal.lines.begin(), journal.lines.end(), "show GuiFrontend"));

    // A save game is searched in the save folders only.
    SavePark(u"saves", u"resume.sav");
    STATETEST().SetLocation(u"Resume.SAV");
    // Changing to another state first makes the next change a fresh entry, which is what loads the
    // newly set location.
    ChangeTo("outdoor");
    ChangeTo("jyq3test");
    EXPECT_EQ(Benches(), 1);
    // This file lies in the level folders only. The park is empty after SavePark, so the count of
    // 0 shows that a ".sav" name is not looked up there.
    SavePark(u"levels", u"onlylevel.sav");
    STATETEST().SetLocation(u"onlylevel.sav");
    ChangeTo("outdoor");
    ChangeTo("jyq3test");
    EXPECT_EQ(Benches(), 0);
}

TEST_F(DeveloperStatesTest, TheStressScheduleRunsOneActionPerTick)
{
    std::filesystem::create_directories("save");
    StateStressTest& stress = STATESTRESSTEST();
    struct Case
    {
        // The width matters: a tick raises the counter before it looks at the schedule, so 358
        // runs the action of 359, and 65535 wraps round to 0.
        uint16_t before;
        const char* console;
        bool menu;
    };
    const Case cases[] = {
        // 11639 = 103 x 113: only the menu, which is tested first.
        {11638, "StressTestOpenMenu", true},
        {358, "StressTestSaveSav: Start", false},
        // After 65535 comes 0, a multiple of every period.
        {65535, "FrameCounter: (0)", true},
        {59, "FrameCounter: (60)", false},
    };
    for (const Case& c : cases)
    {
        StateStressTest::SetScheduleCounter(c.before);
        journal.lines.clear();
        log.console.clear();
        stress.Tick();
        EXPECT_TRUE(LogHas(log.console, c.console)) << c.before;
        // The menu action toggles the list twice within its tick, so the list ends as it began.
        // The frame counter line is no action of its own: the tick to 0 prints it and still opens
        // the menu, the tick to 60 prints it alone.
        EXPECT_EQ(journal.Count("toggle facility list"), c.menu ? 2u : 0u) << c.before;
        EXPECT_EQ(journal.Has("front menu to front"), c.menu) << c.before;
        EXPECT_EQ(LogHas(log.console, "StressTestBuildObjects"), false) << c.before;
    }
    EXPECT_TRUE(std::filesystem::exists("save/stresstest2.sav"));
    EXPECT_FALSE(std::filesystem::exists("save/stresstest0.sav"));
}

TEST_F(DeveloperStatesTest, TheStressDeletionSparesTheAvatar)
{
    UseFakeUsers();
    struct Case
    {
        bool isAvatar;
        size_t left;
    };
    // The second object's id equals the active user's id, 1: it is no avatar.
    for (const Case& c : {Case{true, 1}, Case{false, 0}})
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        const GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"deco", u"bench", 1);
        ASSERT_TRUE(object);
        park.users.userId = 1;
        park.users.avatar = c.isAvatar ? object : nullptr;
        // The tick moves the counter to 409, where the deletion is due. It is set anew for each
        // case because the tick before has moved it on.
        StateStressTest::SetScheduleCounter(408);
        STATESTRESSTEST().Tick();
        EXPECT_TRUE(LogHas(log.console, "StressTestDeleteObjects"));
        EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), c.left) << c.isAvatar;
    }
    park.users.avatar = nullptr;
}

TEST_F(DeveloperStatesTest, DebugAndPerformanceLocationsGetTheirEnding)
{
    // Only ".loc", in upper or lower case, counts as an ending here, so "park.sav" becomes
    // "park.sav.loc". The test state differs: it keeps a ".sav" name as it is.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"camp", u"camp.loc"},
        {u"reference.loc", u"reference.loc"},
        {u"Ref.LOC", u"Ref.LOC"},
        {u"park.sav", u"park.sav.loc"},
    };
    for (const auto& [name, location] : cases)
    {
        STATEPERFTEST().SetLocation(name);
        EXPECT_EQ(STATEPERFTEST().GetLocationName(), location) << JournalText(name);
        STATEDEBUG().SetLocation(name);
        EXPECT_EQ(STATEDEBUG().GetLocationName(), location) << JournalText(name);
    }
}

TEST_F(DeveloperStatesTest, TheDebugStateLoadsItsFixedLocationWithTheAIStopped)
{
    SavePark(u"levels", u"perftest.loc");
    // The name set here must have no effect: only perftest.loc was saved, so the one bench found
    // later proves that the state loaded its fixed location.
    STATEDEBUG().SetLocation(u"elsewhere");
    // A value other than 0 is needed beforehand, or the check for 0 could not show that entering
    // the state stops the AI.
    AITIME().ticksPerTimerEvent = 2;
    ChangeTo("debug");
    EXPECT_EQ(Benches(), 1);
    EXPECT_EQ(AITIME().ticksPerTimerEvent, 0);
    EXPECT_TRUE(journal.Has("mirror view on"));
    ChangeTo("mainmenu");
    EXPECT_TRUE(journal.Has("mirror view off"));
    EXPECT_EQ(loadBar.steps.front(), "LoadingLocation");
    EXPECT_TRUE(std::find(loadBar.steps.begin(), loadBar.steps.end(), "SavingUserProfile") !=
                loadBar.steps.end());
}

TEST_F(DeveloperStatesTest, ThePerformanceTestWritesTwoReportPairsAndQuits)
{
    std::tm when{};
    // Months count from 0 and years from 1900, so 2 is March and the reports carry 2009_03_07.
    // With tm_isdst at -1, mktime works out daylight saving itself, which keeps the local hour at
    // 15.
    when.tm_year = 2009 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 7;
    when.tm_hour = 15;
    when.tm_min = 45;
    when.tm_sec = 1;
    when.tm_isdst = -1;
    const std::time_t fixed = std::mktime(&when);
    // The clock stands still, so both report pairs carry the same time and the file names can be
    // compared whole.
    StatePerfTest::SetClock([fixed] { return fixed; });
    game.SetRunning(true);
    ChangeTo("perftest");
    EXPECT_EQ(STATEPERFTEST().GetLocationName(), u"reference.loc");
    EXPECT_TRUE(journal.Has("show GuiNewsMenu"));
    EXPECT_TRUE(journal.Has("load bar to front"));

    journal.lines.clear();
    // The quit clears the running flag, which ends the loop; the limit of 4000 keeps the test from
    // hanging if the quit never comes.
    for (int ticks = 0; game.IsRunning() && ticks < 4000; ++ticks)
    {
        STATEPERFTEST().Tick();
    }
    // The quit came with the tick at 10.
    EXPECT_EQ(StatePerfTest::GetCountdown(), 9);
    EXPECT_EQ(AITIME().ticksPerTimerEvent, 1);
    // The lists are compared whole, so order and number count. The first pair is measured without
    // the AI and the second with it, which agrees with the one AI tick per timer event left at the
    // end. The name holds the location without its ending: "reference.loc" gives "reference".
    const std::vector<std::string> expected = {
        "toggle frame rate",
        "reset statistics",
        "reset round trips",
        "textures PerfTestRun_reference_noAI_2009_03_07_154501.log",
        "memory MemTestRun_reference_noAI_2009_03_07_154501.log",
        "reset statistics",
        "reset round trips",
        "textures PerfTestRun_reference_wiAI_2009_03_07_154501.log",
        "memory MemTestRun_reference_wiAI_2009_03_07_154501.log",
    };
    EXPECT_EQ(journal.lines, expected);

    // The countdown goes on past its end without further reports.
    journal.lines.clear();
    // Twenty ticks are more than the 9 left, so the countdown passes its end within this loop.
    for (int i = 0; i < 20; ++i)
    {
        STATEPERFTEST().Tick();
    }
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(DeveloperStatesTest, TheDSEditorOpensOnlyTheDialogsThatAreClosed)
{
    // A toggle would close a dialog that is already open, so the state has to ask first. The
    // opener is marked open here and gets no toggle, while dialog 14 is not in the set and gets
    // one.
    developer.openDialogs = {DeveloperStatesLink::kDialogOpener};
    ChangeTo("dseditor");
    EXPECT_TRUE(journal.Has("close all"));
    EXPECT_TRUE(journal.Has("ds mode on"));
    EXPECT_FALSE(journal.Has("toggle dialog 1"));
    EXPECT_TRUE(journal.Has("toggle dialog 14"));
    ChangeTo("mainmenu");
    EXPECT_TRUE(journal.Has("ds mode off"));
}

} // namespace
