/*
 * Runs the game's quest callbacks against a real quest system and checks what reaches the user
 * list, the news, the avatar and the recorded screens. Tests write small quest files, create
 * quests through the user manager or the daily draw, and then drive them with an update or a GUI
 * hook. AppQuestSystemTest starts the system in its constructor, before a test writes its files,
 * whereas RandomQuestTest writes its files first and then starts the system.
 */
#include "game/quests/AppQuestFixture.h"

#include "app/events/EventData.h"
#include "core/MTRand.h"
#include "objects/Keywords.h"

#include <functional>
#include <map>

namespace {

class AppQuestSystemTest : public AppQuestFixture
{
protected:
    // The system already runs when a test body begins. Files written there are still found as long
    // as they are written before the first quest lookup.
    AppQuestSystemTest() { StartQuestSystem(QuestRoot()); }

    // The news at the front: text key, object-id field, type, quest flag, camera jump.
    std::string FrontMessage() const
    {
        if (messages.GetMessageCount() == 0)
        {
            return "none";
        }
        const MessageSystem::tMessage& message = messages.GetMessage(0);
        // For example "news 1 15 quest" is key news, object id 1, category 15, quest flag set and
        // no camera jump.
        return PlainText(message.key) + " " + std::to_string(message.objectId) + " " +
               std::to_string(message.questCategory) + (message.questMessage ? " quest" : "") +
               (message.cameraJump ? " jump" : "");
    }
};

// In the outdoor state a primary quest shows its text and posts nothing, while optional and
// secondary quests post news under categories 15 and 14. An optional quest without newstext falls
// back to defaultquesttext. A primary quest started in the main menu shows nothing, and an
// optional one with visible set to 0 posts nothing.
TEST_F(AppQuestSystemTest, AStartedQuestShowsItsTextOrPostsItsNewsByKind)
{
    struct Case
    {
        const char* name;
        std::string body;
        const char* state;
        std::vector<std::string> calls;
        std::string message;
    };
    const Case cases[] = {
        {"primary",
         "<type.st>primary</type.st><text.st>intro</text.st><newstext.st>news</newstext.st>",
         "outdoor",
         {"instruction intro"},
         "none"},
        {"optional",
         "<type.st>optional</type.st><text.st>intro</text.st><newstext.st>news</newstext.st>",
         "outdoor",
         {},
         "news 1 15 quest"},
        {"optionalbare",
         "<type.st>optional</type.st><text.st>intro</text.st>",
         "outdoor",
         {},
         "defaultquesttext 1 15 quest"},
        {"secondary",
         "<type.st>secondary</type.st><newstext.st>news</newstext.st>",
         "outdoor",
         {},
         "news 1 14 quest"},
        {"inmenu", "<type.st>primary</type.st><text.st>intro</text.st>", "mainmenu", {}, "none"},
        {"hidden", "<type.st>optional</type.st><visible.b>0</visible.b>", "outdoor", {}, "none"},
    };
    // Written before the first lookup, which caches the quest folder's files.
    for (const Case& c : cases)
    {
        WriteQuest(c.name, c.body);
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fakes.locationStates.currentState = c.state;
        screens.calls.clear();
        // FrontMessage reads only entry 0, so news left by the row before could be taken for this
        // one's.
        messages.ClearMessages();
        ASSERT_TRUE(users.CreateQuest(NarrowToWide(c.name)));
        // Compared as a whole list, so an extra refresh of the radar map or the quest list during
        // the start fails as well.
        EXPECT_EQ(screens.calls, c.calls);
        EXPECT_EQ(FrontMessage(), c.message);
        users.RemoveAllUserQuests();
    }
}

// The file has no objectives, so the first update already finds the quest fulfilled. UserQuest
// returns null as soon as either the user list or the quest system lacks the quest, which is why
// the avatar's id list and the system are also checked separately.
TEST_F(AppQuestSystemTest, AFulfilledQuestLeavesTheUserListAndShowsItsIndication)
{
    WriteQuest("done", "<fullfilledindication.st>medal</fullfilledindication.st>");
    ASSERT_TRUE(users.CreateQuest(u"done"));
    // Read now, because the quest can no longer be asked for its id once the update has dropped
    // it.
    const uint32_t id = UserQuest(u"done")->GetId();
    screens.calls.clear();
    questSystem.Update(EventData());
    EXPECT_EQ(UserQuest(u"done"), nullptr);
    EXPECT_EQ(List(avatar, QUESTIDLIST).size(), 0u);
    QuestHandle gone;
    EXPECT_FALSE(questSystem.GetQuest(static_cast<int32_t>(id), gone)) << "the system drops it";
    EXPECT_EQ(avatar->GetVariable<WString>(INDICATIONOBJECTVISUALISATION), u"medal");
    EXPECT_NE(std::find(screens.calls.begin(), screens.calls.end(), "radarmap"),
              screens.calls.end());
}

// The countdown of 99999 keeps the objective open, so the time to live of 1 is what ends the
// quest; without an objective it would count as fulfilled on the first update.
TEST_F(AppQuestSystemTest, AnExpiredQuestClearsTheInstructionPanelAndLeavesTheUserList)
{
    WriteQuest("late", "<timetolive.l>1</timetolive.l><objectivelist><count.ul>1</count.ul>"
                       "<obj0><type.st>countdown</type.st><value.ll>99999</value.ll></obj0>"
                       "</objectivelist>");
    ASSERT_TRUE(users.CreateQuest(u"late"));
    screens.calls.clear();
    questSystem.Update(EventData());
    EXPECT_EQ(UserQuest(u"late"), nullptr);
    EXPECT_TRUE(questSystem.GetRunningQuests().empty());
    // Calling front() on an empty vector is undefined, so the test stops here if nothing was
    // shown.
    ASSERT_FALSE(screens.calls.empty());
    // The recorder writes "instruction " followed by the key, so nothing after the space means an
    // empty key.
    EXPECT_EQ(screens.calls.front(), "instruction ");
    EXPECT_NE(std::find(screens.calls.begin(), screens.calls.end(), "radarmap"),
              screens.calls.end());
}

// A default handle refers to no quest. OnQuestStarted returns no result to check, so the empty
// call list stands in for one.
TEST_F(AppQuestSystemTest, NullQuestsAreRefusedByEveryCallback)
{
    EXPECT_FALSE(AppQuestSystem::OnQuestFulfilled(QuestHandle()));
    EXPECT_FALSE(AppQuestSystem::OnQuestChanged(QuestHandle()));
    EXPECT_FALSE(AppQuestSystem::OnQuestExpired(QuestHandle()));
    AppQuestSystem::OnQuestStarted(QuestHandle());
    EXPECT_TRUE(screens.calls.empty());
}

TEST_F(AppQuestSystemTest, GuiHooksPostButtonAndContainerEvents)
{
    WriteQuest("gui",
               "<objectivelist><count.ul>3</count.ul>"
               "<obj0><type.st>guipressbutton</type.st><buttonname.st>ok</buttonname.st>"
               "<buttonfolder.st>menu</buttonfolder.st></obj0>"
               "<obj1><type.st>guicontainerstate</type.st><containername.st>shop</containername.st>"
               "<containeropen.b>1</containeropen.b></obj1>"
               "<obj2><type.st>guicontainerstate</type.st><containername.st>map</containername.st>"
               "<containeropen.b>0</containeropen.b></obj2>"
               "</objectivelist>");
    ASSERT_TRUE(users.CreateQuest(u"gui"));
    const Quest* quest = UserQuest(u"gui");
    ASSERT_TRUE(quest && fakes.gui.clickedHook && fakes.gui.shownHook && fakes.gui.hiddenHook);
    // Gives one digit per objective in file order, so "100" means that only the button objective
    // is fulfilled. It reads through the raw pointer from UserQuest, which stays usable because no
    // update runs in this test; an update drops a fulfilled quest.
    const auto states = [quest] {
        std::string text;
        for (const auto& objective : quest->m_objectives)
        {
            text += objective->GetFulfilled() ? '1' : '0';
        }
        return text;
    };
    fakes.gui.clickedHook("ok", "other");
    fakes.gui.shownHook("map");
    EXPECT_EQ(states(), "000") << "another layer's button, the wrong state";
    fakes.gui.clickedHook("ok", "menu");
    EXPECT_EQ(states(), "100");
    fakes.gui.shownHook("shop");
    fakes.gui.hiddenHook("map");
    EXPECT_EQ(states(), "111");
}

TEST_F(AppQuestSystemTest, ARandomQuestProbabilityAboveAHundredIsCapped)
{
    levelSettings.randomQuestsProbability = 250;
    // The constructor initialised the system before the setting was changed, so a second
    // Initialize is needed for the cap to apply: 250 becomes 100.
    ASSERT_TRUE(APPQUESTSYSTEM().Initialize(questSystem));
    EXPECT_EQ(levelSettings.randomQuestsProbability, 100);
}

// Sets up one quest on level 1, ten on level 2 and one on level 0, with meadow.loc as a free-play
// map and forest.loc as a mission, so a test can look at the draw's spread or break one of its
// conditions.
class RandomQuestTest : public AppQuestFixture
{
protected:
    RandomQuestTest()
    {
        UseInitFolder("mission_1=1\nforest.loc=1\n", "meadow.loc\n");
        EXPECT_TRUE(LEVELLISTS().LoadLevelLists());
        WriteQuest("random/lone", "<questlevel.l>1</questlevel.l>");
        for (int k = 0; k < 10; ++k)
        {
            WriteQuest("random/crowd" + std::to_string(k), "<questlevel.l>2</questlevel.l>");
        }
        WriteQuest("random/zero", "<questlevel.l>0</questlevel.l>");
        StartQuestSystem(QuestRoot());
        MeetEveryCondition();
        // A fixed seed makes the draws repeat from run to run, so the tolerance in the
        // distribution test does not fail by chance now and then.
        MTRAND().Seed(20121);
    }

    // A local game outside the test state on a free-play map, random quests
    // on at 100 per cent for up to 3 quests, park level 2, and an avatar with
    // a quest level.
    void MeetEveryCondition()
    {
        game.SetNetworkRole(Game::kRoleStandAlone);
        fakes.locationStates.currentState = "outdoor";
        LOADSAVE().SetLevelName(u"meadow.loc");
        LevelSettings& settings = levelSettings;
        settings.randomQuestsActive = true;
        settings.randomQuestsProbability = 100;
        settings.randomQuestsNumber = 3;
        fakes.statistics.parkLevel = 2;
        // Added only when absent, since this also runs to restore the conditions after a case has
        // removed the variable. The value 0 is enough for a draw; having no variable prevents it.
        if (!avatar->HasVariable<uint32_t>(QUESTLEVEL))
        {
            avatar->AddVariable<uint32_t>("questlevel", 0);
        }
    }

    // The day's draw through the quest system's daily step; the name given, or "".
    std::string DrawOnce()
    {
        PARKSERVICES().quests->DailyRandomQuest();
        QuestList quests;
        users.GetUserQuests(quests);
        // Names the last quest in the user's list, so the list has to be empty beforehand: with
        // quests held over, a day without a draw would return an older name.
        return quests.empty() ? std::string() : PlainText(quests.back()->GetName());
    }
};

// Treating the two levels alike gives lone about 1000 of 2000 days, while treating the eleven
// quests alike would give it about 182. The standard deviation is about 22, the root of 2000 x
// 0.25, so the tolerance of 100 is wide but still tells the two apart.
TEST_F(RandomQuestTest, EachQuestLevelIsDrawnAlikeAndLevelZeroNever)
{
    std::map<std::string, int> drawn;
    for (int day = 0; day < 2000; ++day)
    {
        const std::string name = DrawOnce();
        ASSERT_FALSE(name.empty()) << "day " << day;
        // Five characters fold crowd0 to crowd9 into crowd and leave the shorter lone and zero as
        // they are.
        ++drawn[name.substr(0, 5)];
        // At most 3 quests may be held, so without this the draws would stop after the third day.
        users.RemoveAllUserQuests();
    }
    EXPECT_NEAR(drawn["lone"], 1000, 100) << "one quest on level 1 against ten on level 2";
    EXPECT_EQ(drawn["lone"] + drawn["crowd"], 2000);
    // count does not insert, whereas drawn["zero"] would add an entry.
    EXPECT_EQ(drawn.count("zero"), 0u);
}

TEST_F(RandomQuestTest, ADrawnQuestIsBoundToTheLocationItStartedIn)
{
    const std::string name = DrawOnce();
    ASSERT_FALSE(name.empty());
    const Quest* quest = UserQuest(NarrowToWide(name));
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->GetAssignedLocation(), "meadow");
    // The quest keeps meadow while the system moves on to forest, so the two no longer match.
    questSystem.SetLocationName("forest");
    EXPECT_FALSE(questSystem.IsAtCurrentLocation(*quest));
}

// Each case breaks one condition and leaves the rest met, so a quest that is drawn anyway points
// to the one check that did not hold.
TEST_F(RandomQuestTest, NoQuestIsDrawnWhenAConditionFails)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
    };
    // The "enough quests" case sets the limit to 0, which an empty list already reaches, so no
    // quests have to be created for it.
    const Case cases[] = {
        {"probability 0", [this] { levelSettings.randomQuestsProbability = 0; }},
        {"inactive", [this] { levelSettings.randomQuestsActive = false; }},
        {"client", [this] { game.SetNetworkRole(Game::kRoleClient); }},
        {"server", [this] { game.SetNetworkRole(Game::kRoleServer); }},
        {"test state", [this] { fakes.locationStates.currentState = "jyq3test"; }},
        {"campaign level", [] { LOADSAVE().SetLevelName(u"forest.loc"); }},
        {"enough quests", [this] { levelSettings.randomQuestsNumber = 0; }},
        {"park level 0", [this] { fakes.statistics.parkLevel = 0; }},
        {"no quest level", [this] { avatar->RemoveVariable<uint32_t>(QUESTLEVEL); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.arrange();
        for (int day = 0; day < 50; ++day)
        {
            ASSERT_EQ(DrawOnce(), "");
        }
        // Undoes what the case changed. A new case may therefore only change things that
        // MeetEveryCondition sets again.
        MeetEveryCondition();
    }
    EXPECT_NE(DrawOnce(), "") << "with every condition met again, a quest is drawn";
}
} // namespace
