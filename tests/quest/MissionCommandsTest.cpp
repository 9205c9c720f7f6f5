/*
 * Plays the message boxes that restart a mission or move on to the next one, with scripted
 * answers, and compares the calls that result. The fake game and the fake GUI write to one shared
 * log, so the tests can check the order of box, save and start as well as their presence. A
 * finished mission is recorded first, then the box is shown, then the exit prompt, and only then
 * is a level started. Fields of game.missions decide which level is running and which ones can
 * start.
 */
#include "ObjectiveFixture.h"
#include "QuestGameFakes.h"
#include "quest/commands/mission/NextMission.h"
#include "quest/commands/mission/RestartMission.h"

namespace {
class MissionCommandsTest : public ObjectiveFixture
{
protected:
    MissionCommandsTest()
    {
        // The path mixes both kinds of slash on purpose: the commands must still get
        // mission_02.loc out of it.
        game.missions.levelPath = u"C:\\levels/campaign\\mission_02.loc";
        game.missions.campaign = {"mission_02.loc", "mission_03.loc"};
        game.missions.freeMaps = {"island.loc"};
        // Only these names can be started. Tests remove entries to make a start fail.
        game.missions.available = {"mission_03.loc", "home.loc"};
    }

    // Both target levels are always given, so the two flags alone decide which buttons appear.
    std::unique_ptr<NextMission> Next(bool nextButton, bool homeButton)
    {
        return LoadCommand<NextMission>(
            "<text.st>done</text.st><caption.st>well</caption.st>"
            "<name.st>mission_03.loc</name.st><homepark.st>home.loc</homepark.st>"
            "<nextmissionbutton.b>" +
            std::string(nextButton ? "1" : "0") + "</nextmissionbutton.b><homeparkbutton.b>" +
            std::string(homeButton ? "1" : "0") + "</homeparkbutton.b>");
    }

    // The calls after the mission was completed.
    std::vector<std::string> CallsAfterCompletion() const
    {
        // A local copy, so the search and the returned range use iterators of the same vector.
        std::vector<std::string> calls = services.log.lines;
        const auto completed =
            std::find(calls.begin(), calls.end(), "Missions::SetMissionFinished mission_02.loc");
        EXPECT_NE(completed, calls.end());
        // If the completion entry is missing, the expectation above fails and an empty list comes
        // back, so the code never steps past the end.
        return {completed == calls.end() ? calls.end() : completed + 1, calls.end()};
    }

    // The numbers and captions run in the same order: 8 saves and exits, 9 exits and 10 cancels.
    static constexpr const char* kExitPrompt =
        "GuiManager::ShowMessageBox captionexitgame "
        "textquit 8 9 10 save & exit exit cancel nextmission";

    FakeQuestGame game{services.log};
};
} // namespace

TEST_F(MissionCommandsTest, RestartAsksForTheMainMenuOrARestartOfTheRunningLevel)
{
    auto restart =
        LoadCommand<RestartMission>("<text.st>again</text.st><caption.st>lost</caption.st>");
    ASSERT_TRUE(restart);
    game.missions.options.unlimitedCreditLine = true;

    // One answer is used per box. The first run gets 8 and goes to the main menu, the second gets
    // 9 and restarts the level.
    services.gui.answers = {8, 9};
    EXPECT_TRUE(restart->Execute());
    EXPECT_TRUE(restart->Execute());
    EXPECT_EQ(services.log.lines,
              (std::vector<std::string>{
                  "GuiManager::ShowMessageBox lost again 8 11 9 mainmenu restart  ",
                  "Missions::SetLocationState mainmenu true",
                  "GuiManager::ShowMessageBox lost again 8 11 9 mainmenu restart  ",
                  "Missions::StartCampaignMission mission_02.loc true false false false false "
                  "true false false -1 -1"}));

    // This level is not in the campaign list but is among the free maps, so the restart has to
    // take the other start call.
    game.missions.levelPath = u"levels\\island.loc";
    // The two queued answers are used up, so this single answer serves both this restart and the
    // one for the unlisted level.
    services.gui.answer = 9;
    services.log.Clear();
    EXPECT_TRUE(restart->Execute());
    EXPECT_EQ(services.log.Starting("Missions::Start").size(), 1u);
    EXPECT_TRUE(services.log.Starting("Missions::StartFreeGameMap island.loc").size() == 1);

    // The level is in neither list. Nothing starts and a message is written, yet Execute still
    // returns true.
    game.missions.levelPath = u"levels\\unlisted.loc";
    services.log.Clear();
    EXPECT_TRUE(restart->Execute());
    EXPECT_TRUE(services.log.Starting("Missions::Start").empty());
    EXPECT_TRUE(log.HasConsole("unknown freeplay map or mission, can't restart"));

    // Outside a level a restart does nothing.
    game.missions.levelPath.clear();
    // Both logs are emptied because the checks below need to see that this run wrote nothing about
    // missions or to the console.
    services.log.Clear();
    log.Clear();
    EXPECT_TRUE(restart->Execute());
    EXPECT_TRUE(services.log.Starting("Missions::").empty());
    EXPECT_TRUE(log.console.empty());
}

TEST_F(MissionCommandsTest, TheButtonFlagsChooseTheBox)
{
    const struct
    {
        bool next;
        bool home;
        const char* box;
    } cases[] = {
        {true, true, "GuiManager::ShowMessageBox well done 8 9 10 nextmission backtobase cancel "},
        {true, false, "GuiManager::ShowMessageBox well done 8 11 9 nextmission cancel  "},
        {false, true, "GuiManager::ShowMessageBox well done 11 8 9 backtobase cancel  "},
    };
    // The player answers "cancel" in every box: the mission is completed and
    // nothing else happens.
    for (const auto& entry : cases)
    {
        services.log.Clear();
        // The value for cancel depends on the box: 10 when both actions are offered, 9 when there
        // is only one.
        services.gui.answer = entry.next && entry.home ? 10 : 9;
        auto command = Next(entry.next, entry.home);
        ASSERT_TRUE(command);
        EXPECT_TRUE(command->Execute()) << entry.box;
        // The box must be the only entry after completion, so cancelling shows no exit prompt
        // either.
        EXPECT_EQ(CallsAfterCompletion(), std::vector<std::string>{entry.box});
    }

    services.log.Clear();
    // With no button to show there is no box, but the helper still demands that the mission was
    // recorded as finished.
    auto silent = Next(false, false);
    ASSERT_TRUE(silent);
    EXPECT_TRUE(silent->Execute());
    EXPECT_TRUE(CallsAfterCompletion().empty());
}

TEST_F(MissionCommandsTest, EveryAnswerOfTheExitPromptGoesOnAndOnlySaveAndExitSaves)
{
    // The mission is over: the prompt decides about the save, never about leaving.
    const struct
    {
        // In the box 8 means the next mission and 9 the home park. For {9, 8} the log must read
        // box, prompt, SaveGame, then the start of home.loc.
        int32_t box;
        int32_t prompt;
        const char* start;
        bool saves;
    } cases[] = {
        {8, 8, "Missions::StartMissionIfAvailable mission_03.loc", true},
        {8, 9, "Missions::StartMissionIfAvailable mission_03.loc", false},
        {8, 10, "Missions::StartMissionIfAvailable mission_03.loc", false},
        {9, 8, "Missions::StartMissionIfAvailable home.loc", true},
        {9, 10, "Missions::StartMissionIfAvailable home.loc", false},
    };
    auto next = Next(true, true);
    ASSERT_TRUE(next);
    for (const auto& entry : cases)
    {
        services.log.Clear();
        services.gui.answers = {entry.box, entry.prompt};
        EXPECT_TRUE(next->Execute()) << entry.prompt;
        std::vector<std::string> expected = {
            "GuiManager::ShowMessageBox well done 8 9 10 nextmission backtobase cancel ",
            kExitPrompt};
        // The save is expected before the start, since the list is compared in order.
        if (entry.saves)
        {
            expected.push_back("Missions::SaveGame");
        }
        expected.push_back(entry.start);
        EXPECT_EQ(CallsAfterCompletion(), expected) << entry.box << " " << entry.prompt;
    }
    // The console is not cleared between rows, so this covers all five runs.
    EXPECT_FALSE(log.HasConsole("Could not start next mission"));
}

TEST_F(MissionCommandsTest, ANextMissionThatDoesNotStartIsReportedTwice)
{
    game.missions.available.erase("mission_03.loc");
    auto next = Next(true, false);
    ASSERT_TRUE(next);
    services.gui.answers = {8, 9};
    EXPECT_FALSE(next->Execute());
    // The entries are counted because HasConsole could not tell one message from two.
    EXPECT_EQ(std::count(log.console.begin(), log.console.end(), "Could not start next mission"),
              2);
}

TEST_F(MissionCommandsTest, AHomeParkThatDoesNotStartLeadsToTheMainMenu)
{
    auto home = Next(false, true);
    ASSERT_TRUE(home);
    // Here 8 means the home park, because it is the only action offered. With both buttons shown
    // it would be 9.
    services.gui.answers = {8, 9};
    EXPECT_TRUE(home->Execute());
    EXPECT_EQ(CallsAfterCompletion().back(), "Missions::StartMissionIfAvailable home.loc");

    // With nothing left to start, the command falls back to the main menu and still succeeds,
    // whereas a next mission that does not start returns false.
    game.missions.available.clear();
    services.log.Clear();
    services.gui.answers = {8, 9};
    EXPECT_TRUE(home->Execute());
    EXPECT_EQ(CallsAfterCompletion().back(), "Missions::SetLocationState mainmenu false");
}

TEST_F(MissionCommandsTest, MissingTagsAreNamedInOrder)
{
    // The later rows each add one tag to the front of the sequence, so the message must name the
    // first tag still missing. The first row lacks almost everything and must complain about the
    // text only.
    const struct
    {
        const char* body;
        const char* message;
    } cases[] = {
        {"<caption.st>c</caption.st>", "Could not load text parameter"},
        {"<text.st>t</text.st>", "Could not load caption parameter"},
        {"<text.st>t</text.st><caption.st>c</caption.st>", "Could not load name parameter"},
        {"<text.st>t</text.st><caption.st>c</caption.st><name.st>n</name.st>",
         "Could not load homepark parameter"},
        {"<text.st>t</text.st><caption.st>c</caption.st><name.st>n</name.st>"
         "<homepark.st>h</homepark.st>",
         "Could not load nextmission button parameter"},
        {"<text.st>t</text.st><caption.st>c</caption.st><name.st>n</name.st>"
         "<homepark.st>h</homepark.st><nextmissionbutton.b>1</nextmissionbutton.b>",
         "Could not load homepark button parameter"},
    };
    for (const auto& entry : cases)
    {
        // Without this a message from an earlier row could satisfy the check.
        log.Clear();
        EXPECT_EQ(LoadCommand<NextMission>(entry.body), nullptr) << entry.message;
        EXPECT_TRUE(log.HasConsole(entry.message)) << entry.message;
    }
}
