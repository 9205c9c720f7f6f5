/*
 * Runs the mission commands that quests carry and checks which level is started, which state is
 * requested and which mission flags the avatar keeps. The commands are loaded from XML and reach
 * the real level lists through GameMissions, which the fixture links into QUESTSERVICES. Starting
 * a level is replaced by a function that records its name, and message boxes are answered from
 * fakes.gui. Further tests cover the save behind the exit prompt and the hidden build categories.
 */
#include "game/input/InputActionFakes.h"
#include "game/users/UserFixture.h"

#include "core/xml/XMLDocument.h"
#include "game/level/LoadSaveImpl.h"
#include "game/links/GameServices.h"
#include "game/quests/GameMissions.h"
#include "game/states/StateMainMenu.h"
#include "quest/QuestFactory.h"
#include "quest/QuestServices.h"
#include "quest/commands/gui/SetCategories.h"
#include "quest/commands/mission/NextMission.h"
#include "quest/commands/mission/RestartMission.h"
#include "quest/commands/mission/SetMissionAvailable.h"

namespace {

namespace fs = std::filesystem;

// The save dialog, which also notes the name it was offered.
class OfferedNameGui : public FakeInputGui
{
public:
    using FakeInputGui::FakeInputGui;
    int32_t ShowLoadSave(std::u16string_view extension, const WString& caption,
                         const WString& folder, bool load, WString& fileName) override
    {
        // Taken before the base call, because fileName carries the offered name in and the chosen
        // name out, so the call may overwrite it.
        offered = fileName;
        return FakeInputGui::ShowLoadSave(extension, caption, folder, load, fileName);
    }
    WString offered;
};

// The mission commands of quests against the real level lists of a user,
// with level files in a level folder and the message boxes scripted.
class GameMissionsTest : public UserFixture
{
protected:
    GameMissionsTest()
    {
        // forest.loc and home.loc begin as available missions, lake.loc as a listed but
        // unavailable one, and meadow.loc as a free-play map. The expected results in the tests
        // build on these states.
        UseInitFolder("forest.loc=1\nlake.loc=0\nhome.loc=1\n", "meadow.loc\n");
        avatar = Create(u"default", u"user");
        users.AddUser(u"anna");
        const fs::path levels = fs::current_path() / "levels";
        for (const char* name : {"forest.loc", "lake.loc", "home.loc", "meadow.loc"})
        {
            WriteLevel(levels / name);
        }
        game.m_levelPathList = {WString(platform::FromHostPath(levels.string()))};
        // Keeps a level from really being started. The names arrive without their extension, so
        // forest.loc is recorded as "forest".
        LEVELLISTS().startLocation = [this](const WString&, const String& quest) {
            started.emplace_back(quest.begin(), quest.end());
        };
        EXPECT_TRUE(LEVELLISTS().LoadLevelLists());
        QUESTSERVICES().missions = &missions;
        levelSettings.locationSource = u"forest.loc";
    }
    ~GameMissionsTest() override
    {
        // QUESTSERVICES points at the member missions, and GAMESERVICES may hold pointers and
        // lambdas that refer to a test's locals. Both are reset so that no later test can reach
        // them.
        QUESTSERVICES() = QuestServices();
        GAMESERVICES() = GameServices();
        // Destroyed so that an open campaign menu does not carry over into the next test.
        Singleton<StateMainMenu>::Destroy();
        Singleton<LoadSaveImpl>::Destroy();
    }

    static void WriteLevel(const fs::path& path)
    {
        WriteBytes(path, "");
        XMLDocument level;
        level.Open(WString(platform::FromHostPath(path.string())), XMLDocument::kCreate);
        level.OpenTag("locationsettings");
        level.Parameter("disposalenabled", true);
        level.CloseTag();
        level.Close();
    }

    // T has to be the class that CreateCommandOf builds, since the static_cast is not checked.
    // Ownership moves from the base pointer to the typed one. The result is null when the text
    // cannot be opened or no command was made, so callers test it before use.
    template <typename T> static std::unique_ptr<T> Load(const std::string& body)
    {
        XMLDocument xml;
        if (!xml.OpenFromMemory("<cmd>" + body + "</cmd>\n", u"test.qst") ||
            !xml.OpenTag("cmd", true))
        {
            ADD_FAILURE() << body;
            return nullptr;
        }
        std::unique_ptr<Command> command = QuestFactory::CreateCommandOf<T>(&xml);
        return std::unique_ptr<T>(static_cast<T*>(command.release()));
    }

    // Here name is the mission to go on to and home the park to go back to; the two switches
    // decide which buttons the message box offers.
    static std::unique_ptr<NextMission> Next(const std::string& name, const std::string& home,
                                             bool nextButton, bool homeButton)
    {
        return Load<NextMission>("<text.st>t</text.st><caption.st>c</caption.st><name.st>" + name +
                                 "</name.st><homepark.st>" + home +
                                 "</homepark.st><nextmissionbutton.b>" + (nextButton ? "1" : "0") +
                                 "</nextmissionbutton.b><homeparkbutton.b>" +
                                 (homeButton ? "1" : "0") + "</homeparkbutton.b>");
    }

    static uint32_t MissionFlags(const char* name)
    {
        const LevelEntry* entry = LEVELLISTS().Missions().Find(name);
        // 0xFFFFFFFF stands for a mission that is not listed. 0 could not, because it is also the
        // value of a listed mission without flags.
        return entry ? entry->flags : 0xFFFFFFFFu;
    }

    // The flags the avatar keeps for the mission; none when it keeps none.
    uint32_t StoredFlags(const String& name) const
    {
        const auto& names = avatar->GetVariable<STDvector<String>>(MISSIONLIST);
        const auto& flags = avatar->GetVariable<STDvector<uint32_t>>(MISSIONDATA);
        const auto found = std::find(names.begin(), names.end(), name);
        // The two lists run in parallel: the position of the name in MISSIONLIST selects its flags
        // in MISSIONDATA.
        return found == names.end() ? 0xFFFFFFFFu : flags[size_t(found - names.begin())];
    }

    size_t Count(const std::string& message) const
    {
        return size_t(std::count(log.console.begin(), log.console.end(), message));
    }

    GameMissions missions{game};
    std::vector<std::string> started;
};

// Answer 9 restarts the level and 8 leaves for the campaign menu. A mission (forest) and a
// free-play map (meadow) can both be restarted; an unlisted level only logs a message, and outside
// a level nothing is started. Execute returns true in all of these cases.
TEST_F(GameMissionsTest, RestartStartsTheRunningLevelFromItsListOrGoesToTheCampaignMenu)
{
    const struct
    {
        const char16_t* source;
        bool inLevel;
        int32_t answer;
        const char* startedLevel;
        bool mainMenu;
        bool unknown;
    } cases[] = {
        {u"forest.loc", true, 9, "forest", false, false},
        {u"meadow.loc", true, 9, "meadow", false, false},
        {u"unlisted.loc", true, 9, "", false, true},
        {u"forest.loc", false, 9, "", false, false},
        {u"forest.loc", true, 8, "", true, false},
    };
    auto restart = Load<RestartMission>("<text.st>t</text.st><caption.st>c</caption.st>");
    ASSERT_TRUE(restart);
    for (const auto& c : cases)
    {
        // The distance of c from the start of the array is its index, which works only because c
        // is a reference and not a copy.
        const std::string name = "case " + std::to_string(&c - cases);
        started.clear();
        log.Clear();
        // Each row begins with a known state and a fresh main menu, so a value left by an earlier
        // row can neither satisfy nor spoil its checks.
        game.RequestState("outdoor", false);
        Singleton<StateMainMenu>::Destroy();
        levelSettings.locationSource = c.source;
        fakes.locationStates.isLocationState = c.inLevel;
        fakes.gui.answer = c.answer;
        EXPECT_TRUE(restart->Execute()) << name;
        EXPECT_EQ(started, c.startedLevel[0] ? std::vector<std::string>{c.startedLevel}
                                             : std::vector<std::string>())
            << name;
        EXPECT_EQ(game.GetRequestedState() == "mainmenu", c.mainMenu) << name;
        EXPECT_EQ(STATEMAINMENU().GetOpenCampaignMenu(), c.mainMenu) << name;
        EXPECT_EQ(log.HasConsole("unknown freeplay map or mission, can't restart"), c.unknown)
            << name;
    }
}

// The options in force at the restart have to reach the user's copy of the level, anna/forest.sav,
// under locationsettings. Two options are switched on and a third is left off, so the test also
// notices a copy that switches everything on.
TEST_F(GameMissionsTest, ARestartKeepsTheRunningLevelsOptions)
{
    levelSettings.options.unlimitedCreditLine = true;
    levelSettings.options.lockedParkLevel = true;
    auto restart = Load<RestartMission>("<text.st>t</text.st><caption.st>c</caption.st>");
    ASSERT_TRUE(restart);
    fakes.gui.answer = 9;
    restart->Execute();
    ASSERT_EQ(started, std::vector<std::string>{"forest"});

    XMLDocument copy;
    ASSERT_TRUE(copy.Open(WString(platform::FromHostPath(SettingsFile("anna/forest.sav").string())),
                          XMLDocument::kRead));
    ASSERT_TRUE(copy.OpenTag("locationsettings"));
    // Each variable starts with the opposite of the value expected, so a read that leaves it alone
    // fails the check.
    bool credit = false;
    bool locked = false;
    bool facilities = true;
    EXPECT_TRUE(copy.GetParameter(false, "unlimitedcreditline", credit) && credit);
    EXPECT_TRUE(copy.GetParameter(false, "lockedparklevel", locked) && locked);
    EXPECT_TRUE(copy.GetParameter(false, "unlockedfacilities", facilities) && !facilities);
}

// Follows one command through failure and success. lake.loc starts out unavailable, so the first
// run returns false; SetMissionAvailable then opens it and the same command object succeeds.
TEST_F(GameMissionsTest, OnlyAnAvailableNextMissionStarts)
{
    auto toLake = Next("lake.loc", "home.loc", true, false);
    ASSERT_TRUE(toLake);
    // The answers are used in order: 8 presses the button of the mission box and 9 leaves at the
    // exit prompt without saving.
    fakes.gui.answers = {8, 9};
    EXPECT_FALSE(toLake->Execute()) << "lake.loc is listed but not available";
    // A single failed run logs this line twice, so the count is 2 and not 1.
    EXPECT_EQ(Count("Could not start next mission"), 2u);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(MissionFlags("forest.loc"), LevelEntry::kAvailable | LevelEntry::kFinished)
        << "the running mission is finished before the box";
    // The flags live in two places, the loaded level list and the lists on the avatar, and
    // finishing a mission has to change both.
    EXPECT_EQ(StoredFlags("forest.loc"), LevelEntry::kAvailable | LevelEntry::kFinished);

    // What a finished mission's quest does: open the next one, then go on.
    auto open = Load<SetMissionAvailable>("<location.st>lake.loc</location.st>");
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->Execute());
    EXPECT_EQ(StoredFlags("lake.loc"), LevelEntry::kAvailable);
    // Otherwise the two lines of the failed run would still be counted below.
    log.Clear();
    fakes.gui.answers = {8, 9};
    EXPECT_TRUE(toLake->Execute());
    EXPECT_EQ(started, std::vector<std::string>{"lake"});
    EXPECT_EQ(Count("Could not start next mission"), 0u);
}

// A name outside the mission list is passed over without an error: both commands return true, and
// the list keeps its 3 entries, forest, lake and home.
TEST_F(GameMissionsTest, AnUnlistedNameChangesNoList)
{
    levelSettings.locationSource = u"unlisted.loc";
    auto next = Next("home.loc", "home.loc", false, false);
    auto open = Load<SetMissionAvailable>("<location.st>elsewhere.loc</location.st>");
    ASSERT_TRUE(next && open);
    EXPECT_TRUE(next->Execute());
    EXPECT_TRUE(open->Execute());
    EXPECT_EQ(LEVELLISTS().Missions().Size(), 3u);
    EXPECT_EQ(StoredFlags("unlisted.loc"), 0xFFFFFFFFu);
    EXPECT_TRUE(fakes.log.Starting("GuiManager::ShowMessageBox").empty())
        << "no box without buttons";
}

// The home park starts only if it is an available mission. lake.loc is listed but unavailable and
// nowhere.loc is not listed, so both lead to the main menu, with its campaign menu closed, unlike
// leaving from the restart box.
TEST_F(GameMissionsTest, AfterTheExitPromptTheHomeParkStartsOrTheMainMenuOpens)
{
    const struct
    {
        const char* home;
        int32_t exitAnswer;
        const char* startedLevel;
        const char* requested;
    } cases[] = {
        {"home.loc", 9, "home", "outdoor"},
        // Cancelling only skips the save: the mission is over all the same.
        {"home.loc", 10, "home", "outdoor"},
        {"lake.loc", 9, "", "mainmenu"},
        {"nowhere.loc", 9, "", "mainmenu"},
    };
    for (const auto& c : cases)
    {
        const std::string name = std::string(c.home) + " " + std::to_string(c.exitAnswer);
        started.clear();
        game.RequestState("outdoor", false);
        auto home = Next("lake.loc", c.home, false, true);
        ASSERT_TRUE(home) << name;
        // 8 presses the home park button; the second answer goes to the exit prompt, where 9
        // leaves unsaved and 10 cancels.
        fakes.gui.answers = {8, c.exitAnswer};
        EXPECT_TRUE(home->Execute()) << name;
        EXPECT_EQ(started, c.startedLevel[0] ? std::vector<std::string>{c.startedLevel}
                                             : std::vector<std::string>())
            << name;
        // startLocation only records here, so a started level leaves the requested state at the
        // outdoor set above.
        EXPECT_EQ(game.GetRequestedState(), c.requested) << name;
        EXPECT_FALSE(STATEMAINMENU().GetOpenCampaignMenu()) << name;
    }
}

TEST_F(GameMissionsTest, SaveAndExitSavesThroughTheGameBeforeTheNextMissionStarts)
{
    const fs::path saves = fs::current_path() / "saves";
    fs::create_directories(saves);
    const WString folder(platform::FromHostPath(saves.string()));
    game.m_savePathList = {folder};
    StateJournal journal;
    OfferedNameGui gui(journal);
    gui.dialogAnswer = InputGuiLink::kButtonOk;
    gui.chosenFile = u"mypark.sav";
    GameServices& services = GAMESERVICES();
    services.inputGui = &gui;
    services.parkName = [] { return WString(u"parks\\Sunny Hill.sav"); };
    std::vector<WStringList> notices;
    services.showNoticeWith = [&notices](std::string_view key, const WStringList& texts) {
        EXPECT_EQ(key, "savegamesucceed");
        notices.push_back(texts);
    };
    // Both start empty, so the values read after the run come from the save.
    avatar->AddVariable<String>("appstate", "");
    avatar->AddVariable<WString>("applocation", u"");

    auto next = Next("home.loc", "home.loc", true, false);
    ASSERT_TRUE(next);
    // The second 8 chooses to save at the exit prompt, which opens the save dialog.
    fakes.gui.answers = {8, 8};
    EXPECT_TRUE(next->Execute());
    EXPECT_TRUE(fs::exists(saves / "mypark.sav"));
    // The offered name drops the folder and the extension of the park name and is in lower case:
    // parks\Sunny Hill.sav becomes sunny hill.
    EXPECT_EQ(gui.offered, u"sunny hill");
    EXPECT_EQ(avatar->GetVariable<WString>(APPLOCATION), folder + u"\\mypark.sav");
    EXPECT_EQ(avatar->GetVariable<String>(APPSTATE), "jyq3test");
    EXPECT_EQ(notices, std::vector<WStringList>{WStringList{u"mypark"}});
    EXPECT_EQ(started, std::vector<std::string>{"home"}) << "the mission starts after the save";

    // A cancelled save dialog saves nothing, and the player still leaves.
    fs::remove(saves / "mypark.sav");
    gui.dialogAnswer = InputGuiLink::kDialogCancelled;
    fakes.gui.answers = {8, 8};
    EXPECT_TRUE(next->Execute());
    EXPECT_FALSE(fs::exists(saves / "mypark.sav"));
    // started was not cleared, so 2 means that the mission was started once more although nothing
    // was saved.
    EXPECT_EQ(started.size(), 2u);
}

// A cancelled dialog and a failed save both leave no file, and only the outcome and the notice
// tell them apart: a cancel stays silent, a failure reports savegamefailed.
TEST_F(GameMissionsTest, TheSaveTellsACancelledDialogFromAFailedSave)
{
    const fs::path saves = fs::current_path() / "outcomes";
    fs::create_directories(saves);
    StateJournal journal;
    OfferedNameGui gui(journal);
    gui.chosenFile = u"mypark.sav";
    GAMESERVICES().inputGui = &gui;
    // This folder is never created, so the dialog is confirmed but the write fails.
    const WString missing(platform::FromHostPath((saves / "missing").string()));
    const struct
    {
        const char* what;
        int32_t answer;
        WString folder;
        SaveOutcome outcome;
    } cases[] = {
        {"saved", InputGuiLink::kButtonOk, WString(platform::FromHostPath(saves.string())),
         SaveOutcome::Saved},
        {"cancelled", InputGuiLink::kDialogCancelled,
         WString(platform::FromHostPath(saves.string())), SaveOutcome::Cancelled},
        {"folder missing", InputGuiLink::kButtonOk, missing, SaveOutcome::Failed},
    };
    std::vector<std::string> notices;
    GAMESERVICES().showNoticeWith = [&notices](std::string_view key, const WStringList&) {
        notices.emplace_back(key);
    };
    for (const auto& row : cases)
    {
        game.m_savePathList = {row.folder};
        gui.dialogAnswer = row.answer;
        // Starts with text so that clearing it shows: the name comes back as mypark.sav after a
        // save and empty after a cancel or a failure.
        WString name = u"stale";
        notices.clear();
        EXPECT_EQ(game.SaveGameWithOutcome(name), row.outcome) << row.what;
        EXPECT_EQ(name, row.outcome == SaveOutcome::Saved ? u"mypark.sav" : u"") << row.what;
        // The player hears of a save that was written and of one that failed.
        const std::vector<std::string> told =
            row.outcome == SaveOutcome::Saved    ? std::vector<std::string>{"savegamesucceed"}
            : row.outcome == SaveOutcome::Failed ? std::vector<std::string>{"savegamefailed"}
                                                 : std::vector<std::string>{};
        EXPECT_EQ(notices, told) << row.what;
    }
    // With both links cleared, the save has no dialog to ask for a name and no notice to show, and
    // still has to return Failed.
    GAMESERVICES().showNoticeWith = nullptr;
    GAMESERVICES().inputGui = nullptr;
    WString name;
    EXPECT_EQ(game.SaveGameWithOutcome(name), SaveOutcome::Failed) << "no GUI to ask";
}

TEST_F(GameMissionsTest, HiddenBuildCategoriesGoToTheLevelSettingsAndTheBuildMenu)
{
    // This entry has to disappear, because the command replaces the list and does not add to it.
    levelSettings.buildCategoriesHidden = {"old"};
    StringList listed;
    GAMESERVICES().refreshBuildMenu = [this, &listed] {
        // Copies the setting at the moment of the refresh. If the refresh came before the change,
        // listed would hold "old".
        listed = levelSettings.buildCategoriesHidden;
    };
    // size.ul gives the number of entries, and the tags inside vector are named by their index,
    // 0.st and 1.st.
    auto hide = Load<SetCategories>("<categories><size.ul>2</size.ul><vector><0.st>paths</0.st>"
                                    "<1.st>shops</1.st></vector></categories>");
    ASSERT_TRUE(hide);
    EXPECT_TRUE(hide->Execute());
    EXPECT_EQ(levelSettings.buildCategoriesHidden, (StringList{"paths", "shops"}));
    // The menu lists again after the setting changed.
    EXPECT_EQ(listed, (StringList{"paths", "shops"}));
}

} // namespace
