/*
 * Covers a quest as a record in a file: loading its scalar tags and its lists of objectives and
 * commands, deciding when it is fulfilled, saving and reading back, running the commands before it
 * and choosing its icon. Most tests load a quest from a short body of tags through LoadQuestText
 * and then look at its members. Durations are seconds in the file and ticks in memory, converted
 * with the timer interval of the event system. Test commands write their note to the shared
 * journal, which reveals what ran and in which order.
 */
#include "QuestTestSupport.h"
#include "app/events/EventSystem.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

namespace {
class QuestFile : public ::testing::Test
{
protected:
    // The creators have to be registered before a quest with lists is loaded, and the journal
    // emptied because it outlives a single test.
    QuestFile()
    {
        RegisterTestCreators();
        QuestJournal().clear();
    }
    // Drops the event system together with the timer interval a test may have set, so the next
    // test does not convert with it.
    ~QuestFile() override { Singleton<EventSystem>::Destroy(); }

    CapturedLog log;
};

// None of the three starts fulfilled, so a test controls the verdict by setting them one at a
// time.
const char kThreeObjectives[] = "<objectivelist>\n <count.ul>3</count.ul>\n"
                                " <obj0><type.st>itemequipped</type.st></obj0>\n"
                                " <obj1><type.st>itemequipped</type.st></obj1>\n"
                                " <obj2><type.st>itemequipped</type.st></obj2>\n"
                                "</objectivelist>\n";
} // namespace

TEST_F(QuestFile, ScalarTagsAndTheirFailures)
{
    // Kind, time and number of objectives are compared only for rows that load; in failing rows
    // they are placeholders. A null message means that the log is not checked.
    struct Case
    {
        std::string body;
        bool loads;
        int32_t kind;
        int32_t timeToLive;
        size_t objectives;
        const char* message;
    };
    // Times are given at 50 ticks a second: 60 becomes 3000, and 2000 becomes 100000, which 16
    // bits could not hold. Any negative time, here -5, ends up as -1. The largest 32-bit value
    // times 50 would overflow and stays at 2147483647.
    const std::vector<Case> cases = {
        {"<visible.b>1</visible.b>", true, 1, -1, 0, nullptr},
        {"<timetolive.l>60</timetolive.l>", true, 1, 3000, 0, nullptr},
        // Kept whole: no cut to 16 bits.
        {"<timetolive.l>2000</timetolive.l>", true, 1, 100000, 0, nullptr},
        {"<timetolive.l>-5</timetolive.l>", true, 1, -1, 0, nullptr},
        // Clamped to the 32-bit range instead of wrapping.
        {"<timetolive.l>2147483647</timetolive.l>", true, 1, 2147483647, 0, nullptr},
        {"<type.st>mission</type.st>", true, 16, -1, 0, nullptr},
        {"<type.st>missions</type.st>", false, 0, -1, 0, "invalid quest type!"},
        {"<objectivelist><x.l>1</x.l></objectivelist>", false, 1, -1, 0,
         "Could not load objective count"},
        {"<objectivelist>\n <count.ul>3</count.ul>\n <obj0><type.st>itemequipped</type.st></obj0>\n"
         " <obj2><type.st>itemequipped</type.st></obj2>\n</objectivelist>",
         true, 1, -1, 2, nullptr},
        // Items beyond the count are not read; a huge count costs nothing.
        {"<objectivelist>\n <count.ul>1</count.ul>\n <obj0><type.st>itemequipped</type.st></obj0>\n"
         " <obj1><type.st>itemequipped</type.st></obj1>\n</objectivelist>",
         true, 1, -1, 1, nullptr},
        {"<objectivelist><count.ul>4294967295</count.ul></objectivelist>", true, 1, -1, 0, nullptr},
        {"<objectivelist>\n <count.ul>1</count.ul>\n <obj0><type.st>presskey</type.st></obj0>\n"
         "</objectivelist>",
         false, 1, -1, 0, "Failed to create an objective"},
        {"<precommandlist>\n <count.ul>1</count.ul>\n <pre0><type.st>playmusic</type.st></pre0>\n"
         "</precommandlist>",
         false, 1, -1, 0, "Failed to create an precommand"},
        {"<postcommandlist>\n <count.ul>1</count.ul>\n "
         "<post0><type.st>playmusic</type.st></post0>\n"
         "</postcommandlist>",
         false, 1, -1, 0, "Failed to create a command"},
    };
    for (const Case& c : cases)
    {
        // Without this a message left by an earlier row could satisfy the check of a later one.
        log.Clear();
        Quest quest(u"q", 1);
        EXPECT_EQ(LoadQuestText(quest, c.body), c.loads) << c.body;
        if (c.message)
        {
            EXPECT_TRUE(log.HasConsole(c.message)) << c.body;
        }
        if (c.loads)
        {
            EXPECT_EQ(quest.m_lKind, c.kind) << c.body;
            EXPECT_EQ(quest.m_lTimeToLive, c.timeToLive) << c.body;
            // Items are looked up by index up to the count, and a gap is skipped: a count of 3
            // with obj1 absent gives 2 objectives. An item that is present but cannot be created
            // fails the whole quest instead.
            EXPECT_EQ(quest.m_objectives.size(), c.objectives) << c.body;
        }
    }
}

TEST_F(QuestFile, TickLengthOfZeroCountsAsTheDefault)
{
    // An interval of zero cannot be divided by; the default of 0.02 seconds steps in, so 60
    // seconds are 3000 ticks.
    EVENTSYSTEM().SetTimerInterval(0.0f);
    Quest quest(u"q", 1);
    ASSERT_TRUE(LoadQuestText(quest, "<timetolive.l>60</timetolive.l>"));
    EXPECT_EQ(quest.m_lTimeToLive, 3000);
    EVENTSYSTEM().SetTimerInterval(0.1f);
    // The conversion follows the interval set just before: at 0.1 seconds a tick, 60 seconds are
    // 600 ticks, and the way back gives 60 again.
    EXPECT_EQ(Quest::SecondsToTicks(60), 600);
    EXPECT_EQ(Quest::TicksToSeconds(600), 60);
}

TEST_F(QuestFile, EmptyQuestIsAVisibleDefaultQuestFulfilledAtOnce)
{
    // An element without children is no element of a file: one default-valued tag stands for it.
    Quest quest(u"q", 1);
    ASSERT_TRUE(LoadQuestText(quest, "<visible.b>1</visible.b>"));
    EXPECT_EQ(quest.m_lKind, QUESTKIND_DEFAULT);
    EXPECT_TRUE(quest.m_bVisible);
    // -1 is the value of both the AI time and the level when their tags are absent.
    EXPECT_EQ(quest.m_llAITimeToLive, -1);
    EXPECT_EQ(quest.m_lQuestLevel, -1);
    EXPECT_EQ(quest.m_sFullfilledIndication, u"questcompleted");
    // With no objectives nothing is left to fulfil, so the check succeeds at once.
    EXPECT_TRUE(quest.CheckObjectives());
    EXPECT_FALSE(quest.Load(nullptr, false));
}

TEST_F(QuestFile, ScalarsOnlyLeavesTheListsOut)
{
    Quest quest(u"q", 1);
    XMLDocument xml;
    const std::string text = QuestFileText(std::string("<questlevel.l>2</questlevel.l>") +
                                           "<objectivelist><count.ul>1</count.ul></objectivelist>");
    ASSERT_TRUE(xml.OpenFromMemory(text, u"q.qst"));
    ASSERT_TRUE(xml.OpenTag("quest"));
    // The flag asks for the scalar tags alone; the level is still read.
    EXPECT_TRUE(quest.Load(&xml, true));
    EXPECT_EQ(quest.m_lQuestLevel, 2);
    EXPECT_TRUE(quest.m_objectives.empty());
}

TEST_F(QuestFile, ConjunctionDecidesAndChangesAreReported)
{
    // Without the conjunction tag all objectives are required; a value of 0 makes one enough.
    for (const bool all : {true, false})
    {
        Quest quest(u"q", 1);
        ASSERT_TRUE(LoadQuestText(
            quest, std::string(kThreeObjectives) +
                       (all ? "" : "<objectiveconjuction.b>0</objectiveconjuction.b>")));
        EXPECT_FALSE(quest.CheckObjectives());
        // The first check finds nothing fulfilled and so reports no change.
        EXPECT_FALSE(quest.m_bObjectivesChanged);
        quest.m_objectives[1]->SetFulfilled(true);
        // One of three is fulfilled: too few when all are needed, enough when any will do.
        EXPECT_EQ(quest.CheckObjectives(), !all);
        EXPECT_TRUE(quest.m_bObjectivesChanged);
        EXPECT_EQ(quest.CheckObjectives(), !all);
        // The flag describes the latest check only. A second check with nothing altered in between
        // clears it, so a caller has to read it before checking again.
        EXPECT_FALSE(quest.m_bObjectivesChanged);
        quest.m_objectives[0]->SetFulfilled(true);
        quest.m_objectives[2]->SetFulfilled(true);
        EXPECT_TRUE(quest.CheckObjectives());
    }
}

TEST_F(QuestFile, SaveWritesTheRecordAndLoadsBack)
{
    Quest quest(u"q", 1);
    ASSERT_TRUE(LoadQuestText(
        quest, "<timetolive.l>60</timetolive.l>\n<type.st>tutorial</type.st>\n"
               "<assignedlocation.st>park</assignedlocation.st>\n<visible.b>0</visible.b>\n"
               "<objectivelist>\n <count.ul>2</count.ul>\n"
               " <obj0><type.st>itemequipped</type.st></obj0>\n"
               " <obj1><type.st>datereached</type.st><fullfilled.b>1</fullfilled.b></obj1>\n"
               "</objectivelist>\n"
               "<precommandlist>\n <count.ul>1</count.ul>\n"
               " <pre0><type.st>itemgive</type.st><note.st>hi</note.st></pre0>\n"
               "</precommandlist>\n"));
    // Set by hand, as the text above has no folder tag; the save must write it all the same.
    quest.m_sFolder = u"tutorials";
    XMLDocument saved;
    ASSERT_TRUE(quest.Save(&saved));

    int32_t seconds = 0;
    String kind;
    String location;
    WString folder;
    bool visible = true;
    EXPECT_TRUE(saved.GetParameter(true, "timetolive", seconds));
    // Saved as seconds again. Writing the 3000 ticks instead would turn into 150000 on the next
    // load.
    EXPECT_EQ(seconds, 60);
    EXPECT_TRUE(saved.GetParameter(true, "type", kind));
    EXPECT_EQ(kind, "tutorial");
    EXPECT_TRUE(saved.GetParameter(true, "assignedlocation", location));
    EXPECT_TRUE(saved.GetParameter(true, "folder", folder));
    EXPECT_EQ(folder, u"tutorials");
    // Brought back from the file on restore, not saved.
    EXPECT_FALSE(saved.GetParameter(true, "visible", visible));
    EXPECT_FALSE(saved.GetParameter(true, "questlevel", seconds));

    // The saved quest reads back as a quest of its own.
    const String text = saved.GetTree().WriteText();
    XMLDocument reread;
    ASSERT_TRUE(reread.OpenFromMemory(text, u"saved.xml"));
    Quest again(u"q", 2);
    // No tag is opened first: Save wrote its tags at the top level of the document, unlike a quest
    // file, where they sit inside "quest".
    ASSERT_TRUE(again.Load(&reread, false));
    ASSERT_EQ(again.m_objectives.size(), 2u);
    // The objective was loaded as "datereached" but carries the code of a day change, so this is
    // the expected code and not a mix-up.
    EXPECT_EQ(again.m_objectives[1]->GetTypeCode(), OBJECTIVE_DAYCHANGE);
    EXPECT_TRUE(again.m_objectives[1]->GetFulfilled());
    ASSERT_EQ(again.m_preCommands.size(), 1u);
    EXPECT_EQ(again.m_lTimeToLive, 3000);
    EXPECT_EQ(again.m_lKind, QUESTKIND_TUTORIAL);
    EXPECT_TRUE(again.ExecutePreCommands(false));
    // The note reaches the journal only if the command's own tag survived both the save and the
    // second load.
    EXPECT_EQ(QuestJournal(), std::vector<std::string>{"hi"});
    EXPECT_FALSE(quest.Save(nullptr));
}

TEST_F(QuestFile, OnLoadOnlyRunsMarkedPreCommands)
{
    Quest quest(u"q", 1);
    ASSERT_TRUE(LoadQuestText(
        quest, "<precommandlist>\n <count.ul>2</count.ul>\n"
               " <pre0><type.st>itemgive</type.st><note.st>always</note.st></pre0>\n"
               " <pre1><type.st>itemgive</type.st><note.st>onload</note.st><onload.b>1</onload.b>"
               "</pre1>\n</precommandlist>\n"));
    // True limits the run to commands marked onload; false runs the whole list in file order,
    // marked ones included.
    quest.ExecutePreCommands(true);
    EXPECT_EQ(QuestJournal(), std::vector<std::string>{"onload"});
    quest.ExecutePreCommands(false);
    // The journal is not emptied between the runs: the first entry is from the earlier call, the
    // other two from this one.
    EXPECT_EQ(QuestJournal(), (std::vector<std::string>{"onload", "always", "onload"}));
}

TEST_F(QuestFile, IconOfTheQuestElseOfTheFirstObjectiveThatHasOne)
{
    Quest quest(u"q", 1);
    // The quest has an icon name without a folder, which is no icon. The first objective has none
    // either, so the search goes on to the second.
    ASSERT_TRUE(LoadQuestText(
        quest, "<iconname.st>questicon</iconname.st>\n<objectivelist>\n <count.ul>2</count.ul>\n"
               " <obj0><type.st>itemequipped</type.st></obj0>\n"
               " <obj1><type.st>itemequipped</type.st><iconname.st>star</iconname.st>"
               "<iconfolder.st>icons</iconfolder.st></obj1>\n</objectivelist>\n"));
    WString name;
    WString folder;
    EXPECT_TRUE(quest.GetIcon(name, folder));
    EXPECT_EQ(name, u"star");
    EXPECT_EQ(folder, u"icons");
    // Name and folder are now both present, and the quest's own icon takes precedence over the
    // objective's.
    quest.m_sIconFolder = u"quests";
    EXPECT_TRUE(quest.GetIcon(name, folder));
    EXPECT_EQ(name, u"questicon");
    EXPECT_EQ(folder, u"quests");
}
