/*
 * Drives the quest system through giving, updating, ending, deleting, saving and restoring quests.
 * The fixture writes small quest files into a temporary folder and initializes the system on it;
 * tests then give quests by name and step time with Updates or through the event system. Results
 * are seen in two places: calls holds the game callbacks, and QuestJournal() holds what the test
 * commands and objectives did. The journal outlives a single test, so the fixture clears it before
 * use.
 */
#include "QuestTestSupport.h"
#include "ai/AITime.h"
#include "app/events/EventSystem.h"
#include "park/ParkServices.h"
#include "quest/GuiAvatarStatusQuestListLink.h"
#include "quest/QuestServices.h"
#include "support/CapturedLog.h"
#include "support/InstalledQuests.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Notes Refresh and ShowQuest as text so their order can be compared; the other two calls leave no
// trace.
class RecordingQuestList : public GuiAvatarStatusQuestListLink
{
public:
    void Refresh() override { calls.push_back("Refresh"); }
    void ShowQuest(int32_t kind, int32_t questId) override
    {
        calls.push_back("ShowQuest " + std::to_string(kind) + " " + std::to_string(questId));
    }
    void RebuildList() override {}
    void SelectEntry(GuiAvatarStatusQuestlistEntry*) override {}
    std::vector<std::string> calls;
};

class QuestSystemTest : public ::testing::Test
{
protected:
    QuestSystemTest()
    {
        RegisterTestCreators();
        QuestJournal().clear();
        // A quest without objectives counts as fulfilled at its first check, which several tests
        // use to end one quickly.
        Write("plain", "<visible.b>1</visible.b>");
        Write("equip", "<objectivelist>\n <count.ul>1</count.ul>\n"
                       " <obj0><type.st>itemequipped</type.st></obj0>\n</objectivelist>\n"
                       "<precommandlist>\n <count.ul>1</count.ul>\n"
                       " <pre0><type.st>itemgive</type.st><note.st>pre</note.st></pre0>\n"
                       "</precommandlist>\n"
                       "<postcommandlist>\n <count.ul>1</count.ul>\n"
                       " <post0><type.st>itemgive</type.st><note.st>post</note.st></post0>\n"
                       "</postcommandlist>\n");
        Write("short", "<timetolive.l>3</timetolive.l>\n<objectivelist>\n <count.ul>1</count.ul>\n"
                       " <obj0><type.st>itemequipped</type.st></obj0>\n</objectivelist>\n"
                       "<abortcommandlist>\n <count.ul>1</count.ul>\n"
                       " <abort0><type.st>itemgive</type.st><note.st>abort</note.st></abort0>\n"
                       "</abortcommandlist>\n");
        // Its objective is already fulfilled in the file. It would end at the first check if it
        // were examined, so its expiry proves that location "b" kept it out.
        Write("atb",
              "<assignedlocation.st>b</assignedlocation.st>\n<timetolive.l>3</timetolive.l>\n"
              "<objectivelist>\n <count.ul>1</count.ul>\n"
              " <obj0><type.st>itemequipped</type.st><fullfilled.b>1</fullfilled.b></obj0>\n"
              "</objectivelist>\n");
        // The first command deletes quests, its own included, while the list that holds the second
        // is still being worked through.
        Write("cleanup", "<postcommandlist>\n <count.ul>2</count.ul>\n"
                         " <post0><type.st>systemdeletequest</type.st></post0>\n"
                         " <post1><type.st>itemgive</type.st><note.st>after</note.st></post1>\n"
                         "</postcommandlist>\n");
        Write("selfdelete", "<precommandlist>\n <count.ul>1</count.ul>\n"
                            " <pre0><type.st>systemdeletequest</type.st></pre0>\n"
                            "</precommandlist>\n");
        Write("random\\levelone", "<questlevel.l>1</questlevel.l>\n");
        Write("random\\deeper\\leveltwo", "<questlevel.l>2</questlevel.l>\n");
        // Has no level, and must not be taken for one of level 0.
        Write("random\\nolevel", "<visible.b>1</visible.b>");
        // Written directly because Write would wrap the text into a well-formed quest. The random
        // search has to get past this file.
        m_folder.Write("quest/random/broken.qst", "<quest><a>");
        Write("badkind", "<type.st>missions</type.st>");
        m_folder.Write("quest/notag.qst", "<other><a.l>1</a.l></other>\n");
        system.Initialize({m_folder.Wide()}, false);
        // The answer decides the quest's fate: true lets it end, false keeps it running. Tests
        // change it through fulfil.
        system.m_fulfilledCallback = [this](QuestHandle quest) {
            calls.push_back("fulfilled " + Narrow(quest->m_sName));
            return fulfil;
        };
        system.m_expiredCallback = [this](QuestHandle quest) {
            calls.push_back("expired " + Narrow(quest->m_sName));
            return true;
        };
        system.m_startedCallback = [this](QuestHandle quest) {
            calls.push_back("started " + Narrow(quest->m_sName));
        };
    }
    ~QuestSystemTest() override
    {
        // A test may have set this to a list on its own stack, so it is cleared here even when the
        // test stops early.
        QUESTSERVICES().questList = nullptr;
        // Drops the timer callbacks and the time reached, so the next test starts with a new event
        // system.
        Singleton<EventSystem>::Destroy();
    }

    void Write(const std::string& name, const std::string& body)
    {
        std::string path = "quest/" + name + ".qst";
        // Names are given with backslashes, but the path below the temporary folder uses forward
        // slashes.
        std::replace(path.begin(), path.end(), '\\', '/');
        m_folder.Write(path, QuestFileText(body));
    }

    static std::string Narrow(const WString& text)
    {
        const String narrow = WideToNarrow(text);
        return {narrow.begin(), narrow.end()};
    }

    // Calls the update directly, so one step stands for one second of quest time without the event
    // system's clock.
    void Updates(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            system.Update(EventData());
        }
    }

    bool Runs(int32_t id) const
    {
        QuestHandle quest;
        return system.GetQuest(id, quest);
    }

    // The order matters: members are destroyed in reverse, so the quest system goes while its
    // folder and the log capture still exist.
    CapturedLog log;
    TempFolder m_folder;
    InstalledQuests system;
    std::vector<std::string> calls;
    bool fulfil = true;
};
} // namespace

TEST_F(QuestSystemTest, GivenTwiceToOneOwnerRunsOnce)
{
    // The file is equip.qst: giving a quest ignores case, and the quest keeps the name as it was
    // asked for.
    const int32_t first = system.GiveQuest(u"", u"Equip", u"anna");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(system.GiveQuest(u"", u"Equip", u"anna"), first);
    EXPECT_EQ(QuestJournal(), std::vector<std::string>{"pre"});
    // The second call starts nothing new, hence the single "pre", but the started callback is
    // still told.
    EXPECT_EQ(calls, (std::vector<std::string>{"started Equip", "started Equip"}));
    EXPECT_EQ(system.GetRunningQuests().size(), 1u);
    // Another owner gets a quest of its own.
    EXPECT_EQ(system.GiveQuest(u"", u"Equip", u"bert"), 2);
    QuestHandle quest;
    ASSERT_TRUE(system.GetQuest(first, quest));
    EXPECT_TRUE(quest->m_bPreCommandsExecuted);
    EXPECT_EQ(quest->m_sOwner, u"anna");
}

TEST_F(QuestSystemTest, GiveFailuresAreLoggedAndGiveZero)
{
    EXPECT_EQ(system.GiveQuest(u"", u"nothere", u"anna"), 0);
    EXPECT_TRUE(log.HasConsole("Quest file ( / nothere) does not exist"));
    EXPECT_EQ(system.GiveQuest(u"..", u"plain", u"anna"), 0);
    EXPECT_EQ(system.GiveQuest(u"", u"", u"anna"), 0);
    EXPECT_EQ(system.GiveQuest(u"", u"badkind", u"anna"), 0);
    EXPECT_TRUE(log.HasConsole("Quest (badkind) load failed!"));
    EXPECT_EQ(system.GiveQuest(u"", u"notag", u"anna"), 0);
    EXPECT_TRUE(log.HasConsole("Quest file doesn't contain <quest> tag!"));
    EXPECT_TRUE(system.GetRunningQuests().empty());
    // A quest that fails to load must not be announced as started.
    EXPECT_TRUE(calls.empty());
    // A subfolder below the quest folders is searched.
    EXPECT_NE(system.GiveQuest(u"random", u"levelone", u"anna"), 0);
}

TEST_F(QuestSystemTest, IdsReuseTheFirstFreeNumberAfterTheCount)
{
    EXPECT_EQ(system.GiveQuest(u"", u"plain", u"a"), 1);
    EXPECT_EQ(system.GiveQuest(u"", u"plain", u"b"), 2);
    EXPECT_TRUE(system.DeleteQuest(1));
    EXPECT_FALSE(system.DeleteQuest(1));
    // After the deletion one quest is left, so the search begins at 2, finds it taken and gives 3.
    // The freed number 1 is not handed out here.
    EXPECT_EQ(system.GiveQuest(u"", u"plain", u"c"), 3);
}

TEST_F(QuestSystemTest, FulfilledQuestEndsWithItsPostCommandsAtTheNextUpdate)
{
    const int32_t id = system.GiveQuest(u"", u"equip", u"anna");
    Updates(1);
    EXPECT_TRUE(Runs(id));

    // An event of another code reaches nobody.
    TestObjective other(OBJECTIVE_ITEMPURCHASED);
    EXPECT_FALSE(system.NotifyObjective(&other));
    EXPECT_FALSE(system.NotifyObjective(nullptr));
    // The link's event becomes the event objective of its code.
    ObjectiveEvent event;
    event.typeCode = OBJECTIVE_ITEMEQUIPPED;
    // Goes through the base interface, as code that knows just the link would. The objective is
    // evaluated at once, but the quest stays until the next update.
    static_cast<QuestSystemLink&>(system).NotifyObjective(event);
    EXPECT_EQ(QuestJournal(), (std::vector<std::string>{"pre", "evaluate 301"}));

    Updates(1);
    EXPECT_FALSE(Runs(id));
    EXPECT_EQ(QuestJournal(), (std::vector<std::string>{"pre", "evaluate 301", "post"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"started equip", "fulfilled equip"}));
    // The handlers went with the quest.
    TestObjective again(OBJECTIVE_ITEMEQUIPPED);
    EXPECT_FALSE(system.NotifyObjective(&again));
}

TEST_F(QuestSystemTest, FulfilledQuestStaysWhenTheGameSaysNo)
{
    fulfil = false;
    const int32_t id = system.GiveQuest(u"", u"plain", u"anna");
    Updates(3);
    EXPECT_TRUE(Runs(id));
    // With no callback set nobody agrees to the end, so the quest goes on just as it does after a
    // false.
    system.m_fulfilledCallback = nullptr;
    Updates(1);
    EXPECT_TRUE(Runs(id));
}

TEST_F(QuestSystemTest, TimeToLiveRunsOutAtTheThirdUpdateEvenAtAnotherLocation)
{
    system.SetLocationName("a");
    const int32_t shortId = system.GiveQuest(u"", u"short", u"anna");
    const int32_t elsewhere = system.GiveQuest(u"", u"atb", u"anna");
    // Bound to "b": its objective gets no event and it is not examined.
    TestObjective event(OBJECTIVE_ITEMEQUIPPED);
    // True because the objective of "short" took the event. The single "evaluate" in the journal
    // shows that the one in "atb" did not.
    EXPECT_TRUE(system.NotifyObjective(&event));
    EXPECT_EQ(QuestJournal(), std::vector<std::string>{"evaluate 301"});
    Updates(2);
    EXPECT_TRUE(Runs(elsewhere));
    // "short" was fulfilled by the event and ended.
    EXPECT_FALSE(Runs(shortId));
    // This is the third update, and "atb" was given three seconds. Its time runs down at a foreign
    // location although its objectives are left alone.
    Updates(1);
    EXPECT_FALSE(Runs(elsewhere));
    EXPECT_EQ(calls, (std::vector<std::string>{"started short", "started atb", "fulfilled short",
                                               "expired atb"}));
}

TEST_F(QuestSystemTest, ExpiryRunsTheAbortCommandsUnlessTheGameKeepsTheQuest)
{
    const int32_t id = system.GiveQuest(u"", u"short", u"anna");
    bool keep = true;
    // False from the callback keeps an expired quest, and the question comes again at the next
    // update. That is why the quest ends at the fourth update once keep is false.
    system.m_expiredCallback = [&keep](QuestHandle) { return !keep; };
    Updates(3);
    EXPECT_TRUE(Runs(id));
    keep = false;
    Updates(1);
    EXPECT_FALSE(Runs(id));
    // The abort commands run once, when the quest really ends, and not during the update that kept
    // it.
    EXPECT_EQ(QuestJournal(), (std::vector<std::string>{"abort"}));
}

TEST_F(QuestSystemTest, GameClockLimitExpiresTheQuest)
{
    const int32_t id = system.GiveQuest(u"", u"equip", u"anna");
    QuestHandle quest;
    ASSERT_TRUE(system.GetQuest(id, quest));
    quest->m_llCreationTime = AITIME().GetCount();
    // Zero is a limit that has already run out, not the absence of one. The quest has no
    // timetolive and its objective is open, so nothing else could end it here.
    quest->m_llAITimeToLive = 0;
    Updates(1);
    EXPECT_FALSE(Runs(id));
}

TEST_F(QuestSystemTest, TheEventSystemRunsTheUpdateOnceASecond)
{
    const int32_t id = system.GiveQuest(u"", u"short", u"anna");
    EventSystem& events = EVENTSYSTEM();
    int frame = 0;
    // The frame counter lives outside the lambda, so time carries on from one call to the next
    // instead of starting again.
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i)
        {
            events.Update(static_cast<float>(++frame) * 0.02f);
        }
    };
    // 60 frames of 0.02 make 1.2 seconds, too few for the three updates that "short" lasts.
    frames(60);
    EXPECT_TRUE(Runs(id));
    // Now at 160 frames, or 3.2 seconds, so the third update has taken place.
    frames(100);
    EXPECT_FALSE(Runs(id));
    system.SetEnabled(false);
    const int32_t paused = system.GiveQuest(u"", u"short", u"anna");
    // Another 6 seconds, twice the quest's lifetime; it survives because a disabled system does
    // not count time down.
    frames(300);
    EXPECT_TRUE(Runs(paused));
    system.Release();
    EXPECT_TRUE(system.GetRunningQuests().empty());
    // Release marks its timer entries as removed and does not take them out of the list at once,
    // so the flag is what can be checked.
    for (const EventCallbackEntry& entry : events.GetCallbacks(evtTimer))
    {
        EXPECT_TRUE(entry.removed) << entry.name;
    }
}

TEST_F(QuestSystemTest, CommandsDeletingTheirOwnQuestFinishTheirList)
{
    system.GiveQuest(u"", u"equip", u"anna");
    system.GiveQuest(u"", u"cleanup", u"anna");
    Updates(1);
    EXPECT_TRUE(system.GetRunningQuests().empty());
    // "after" shows that the command list outlives its deleted quest. "equip" is deleted as well,
    // and without its "post", since deletion is not fulfilment.
    EXPECT_EQ(QuestJournal(), (std::vector<std::string>{"pre", "deleted all", "after"}));

    // A pre-command that deletes its own quest: nothing runs afterwards.
    EXPECT_EQ(system.GiveQuest(u"", u"selfdelete", u"anna"), 0);
    EXPECT_TRUE(log.HasConsole("Quest (selfdelete) load failed!"));
    EXPECT_TRUE(system.GetRunningQuests().empty());
}

TEST_F(QuestSystemTest, TheGameMayDeleteQuestsFromItsCallbacks)
{
    system.GiveQuest(u"", u"plain", u"a");
    system.GiveQuest(u"", u"plain", u"b");
    system.GiveQuest(u"", u"short", u"c");
    // Whichever of quests 1 and 2 is asked first deletes the other and number 3, so the update
    // must cope with quests vanishing while it goes through them.
    system.m_fulfilledCallback = [this](QuestHandle quest) {
        const int32_t other = quest->m_lId == 1 ? 2 : 1;
        system.DeleteQuest(other);
        system.DeleteQuest(3);
        return true;
    };
    Updates(1);
    EXPECT_TRUE(system.GetRunningQuests().empty());
    // "short" has an abort command, but being deleted does not run it.
    EXPECT_TRUE(QuestJournal().empty());
}

TEST_F(QuestSystemTest, RandomQuestsByLevelAndFileLookup)
{
    // Each level has a single file, so the random pick is certain. Level 2 lies one folder deeper
    // and still comes back as a bare name.
    EXPECT_EQ(system.GetRandomQuestName(1), u"levelone");
    EXPECT_EQ(system.GetRandomQuestName(2), u"leveltwo");
    EXPECT_EQ(system.GetRandomQuestName(0), u"");
    EXPECT_TRUE(system.QuestFileExists(u"plain"));
    EXPECT_TRUE(system.QuestFileExists(u"leveltwo"));
    // The lookup minds the case, unlike GiveQuest, which accepts "Equip" for equip.qst.
    EXPECT_FALSE(system.QuestFileExists(u"Plain"));
    EXPECT_FALSE(system.QuestFileExists(u""));
}

TEST_F(QuestSystemTest, InstallsItselfAsTheParkServicesQuestLink)
{
    // The fixture has already initialized the system, so the link is cleared to show that
    // Initialize sets it.
    PARKSERVICES().quests = nullptr;
    system.Initialize({m_folder.Wide()}, false);
    EXPECT_EQ(PARKSERVICES().quests, &system);
    RecordingQuestList list;
    QUESTSERVICES().questList = &list;
    const int32_t id = system.GiveQuest(u"", u"plain", u"anna");
    EXPECT_TRUE(PARKSERVICES().quests->RemoveQuest(static_cast<uint32_t>(id)));
    EXPECT_FALSE(PARKSERVICES().quests->RemoveQuest(static_cast<uint32_t>(id)));
    // One entry: neither giving the quest nor the failed second removal refreshes the list.
    EXPECT_EQ(list.calls, std::vector<std::string>{"Refresh"});
    system.Release();
    EXPECT_EQ(PARKSERVICES().quests, nullptr);
}

TEST_F(QuestSystemTest, LocationSaveRestoresStateAndADamagedQuestCostsOnlyItself)
{
    // Builds a quest body whose objective 1 is "datereached" and the others "itemequipped".
    // parkQuest(3) therefore differs from parkQuest(2) by one more "itemequipped" at the end.
    const auto parkQuest = [](int objectives) {
        std::string body = "<assignedlocation.st>park</assignedlocation.st>\n"
                           "<timetolive.l>60</timetolive.l>\n<objectivelist>\n <count.ul>" +
                           std::to_string(objectives) + "</count.ul>\n";
        for (int i = 0; i < objectives; ++i)
        {
            const std::string type = i == 1 ? "datereached" : "itemequipped";
            body += " <obj" + std::to_string(i) + "><type.st>" + type + "</type.st></obj" +
                    std::to_string(i) + ">\n";
        }
        return body + "</objectivelist>\n<precommandlist>\n <count.ul>1</count.ul>\n"
                      " <pre0><type.st>itemgive</type.st><note.st>pre</note.st></pre0>\n"
                      "</precommandlist>\n";
    };
    Write("first", parkQuest(2));
    Write("second", parkQuest(2));
    Write("third", parkQuest(2));
    system.SetLocationName("park");
    XMLDocument save;
    save.OpenTag("quests");
    int index = 0;
    for (const char16_t* name : {u"first", u"second", u"third"})
    {
        QuestHandle quest;
        ASSERT_TRUE(system.GetQuest(system.GiveQuest(u"", name, u"anna"), quest));
        // The two objectives get different states, so a restore that mixed them up would show.
        quest->m_objectives[1]->SetFulfilled(true);
        quest->m_objectives[0]->SetCreationTime(1234);
        quest->m_llCreationTime = 77;
        // Time is counted in fiftieths of a second. The file's 60 seconds would give 3000, so
        // finding 1000 later proves that the value came from the save.
        quest->m_lTimeToLive = 1000; // 20 seconds left
        save.OpenTag(std::to_string(index++));
        save.Parameter("execprecommands", quest->m_bPreCommandsExecuted);
        save.Parameter("questid", static_cast<uint32_t>(quest->m_lId));
        ASSERT_TRUE(quest->Save(&save));
        save.CloseTag();
    }
    // Brings the document back to its top, so that "quests" can be opened again for reading from
    // the same tree.
    save.CloseTag();
    // Ends the three running quests, so what runs later can come only from the restore.
    system.Release();
    system.Initialize({m_folder.Wide()}, true);
    QuestJournal().clear();

    // The second quest's file changed since the save: one objective more.
    Write("second", parkQuest(3));
    std::vector<uint32_t> restored;
    ASSERT_TRUE(save.OpenTag("quests"));
    for (const char* element : {"0", "1", "2"})
    {
        ASSERT_TRUE(save.OpenTag(element));
        restored.push_back(system.RestoreQuest(save, "park", u"anna"));
        // Closing here relies on RestoreQuest leaving the document at the element it was given,
        // also when it fails; otherwise the next element would not be found.
        save.CloseTag();
    }
    EXPECT_NE(restored[0], 0);
    // The save has two objectives and the file now three, so the two no longer fit and the quest
    // is refused. The third is still restored.
    EXPECT_EQ(restored[1], 0);
    EXPECT_NE(restored[2], 0);
    EXPECT_EQ(system.GetRunningQuests().size(), 2u);
    // The changed quest started nothing.
    EXPECT_EQ(QuestJournal(), (std::vector<std::string>{"pre", "pre"}));
    for (const uint32_t id : {restored[0], restored[2]})
    {
        QuestHandle quest;
        ASSERT_TRUE(system.GetQuest(static_cast<int32_t>(id), quest));
        EXPECT_EQ(quest->m_lTimeToLive, 1000);
        EXPECT_EQ(quest->m_llCreationTime, 77);
        EXPECT_FALSE(quest->m_objectives[0]->GetFulfilled());
        EXPECT_TRUE(quest->m_objectives[1]->GetFulfilled());
        // The cast holds because the registered test creators build TestObjective instances.
        EXPECT_EQ(static_cast<TestObjective&>(*quest->m_objectives[0]).m_creationTime, 1234);
    }
    // Quests of another location are left for that location.
    ASSERT_TRUE(save.OpenTag("0"));
    EXPECT_EQ(system.RestoreQuest(save, "airport", u"anna"), 0);
    save.CloseTag();
}
