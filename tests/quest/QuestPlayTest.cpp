/*
 * Plays one quest from start to end against a scripted park and compares the trace of two runs.
 * The fixture registers the real objective classes and writes the quest file; Play then moves the
 * clock by hand, changes the park at fixed ticks and updates the quest system every 50 ticks. The
 * trace holds the callback, the state of each objective and the bytes of a save, so a difference
 * in any of them shows as a difference between two strings.
 */
#include "ObjectiveFixture.h"
#include "app/events/EventSystem.h"
#include "park/quest/ObjectiveEvent.h"
#include "quest/Quest.h"
#include "quest/QuestCodes.h"
#include "quest/objectives/actor/ActorChangeLocation.h"
#include "quest/objectives/items/ItemsInInventory.h"
#include "quest/objectives/park/Countdown.h"
#include "quest/objectives/park/DepositReached.h"
#include "support/InstalledQuests.h"

#include <fstream>
#include <sstream>

namespace {
// A quest of four objectives of the game's classes, played by the quest
// system over a scripted park: the deposit rises, items arrive and the
// player changes location, while the clock runs.
class QuestPlayTest : public ObjectiveFixture
{
protected:
    QuestPlayTest()
    {
        QuestFactory::RegisterObjective(OBJECTIVE_COUNTDOWN,
                                        &QuestFactory::CreateObjectiveOf<Countdown>);
        QuestFactory::RegisterObjective(OBJECTIVE_DEPOSITREACHED,
                                        &QuestFactory::CreateObjectiveOf<DepositReached>);
        QuestFactory::RegisterObjective(OBJECTIVE_ITEMSININVENTORY,
                                        &QuestFactory::CreateObjectiveOf<ItemsInInventory>);
        QuestFactory::RegisterObjective(OBJECTIVE_ACTORCHANGELOCATION,
                                        &QuestFactory::CreateObjectiveOf<ActorChangeLocation>);
        // The location objective also needs a builder, which turns the park's ObjectiveEvent into
        // the objective that is matched against the quest.
        QuestFactory::RegisterEventBuilder(OBJECTIVE_ACTORCHANGELOCATION,
                                           &ActorChangeLocation::BuildEvent);
        services.users.avatar = Add(1, u"anna", u"avatar");
        // Both hats are separate objects with the same name and folder, which is what the
        // objective's number of 2 counts.
        Register(services.users.avatar);
        Register(Add(10, u"hat", u"item"));
        Register(Add(11, u"hat", u"item"));
        m_folder.Write(
            "quest/play.qst",
            "<quest>\n<assignedlocation.st>park</assignedlocation.st>\n"
            "<objectivelist>\n <count.ul>4</count.ul>\n"
            " <obj0><type.st>countdown</type.st><value.ll>400</value.ll></obj0>\n"
            " <obj1><type.st>depositreached</type.st><value.ll>1000</value.ll></obj1>\n"
            " <obj2><type.st>itemsininventory</type.st><objectname.st>hat</objectname.st>"
            "<objectfolder.st>item</objectfolder.st><objectnumber.l>2</objectnumber.l></obj2>\n"
            " <obj3><type.st>actorchangelocation</type.st>"
            "<targetlocation.st>zoo</targetlocation.st></obj3>\n"
            "</objectivelist>\n</quest>\n");
    }
    // Runs before the base fixture is torn down, so the quest system lets go while the park
    // services still exist.
    ~QuestPlayTest() override { system.Release(); }

    // What the quest system did, tick by tick, with the bytes of a save taken
    // half-way.
    std::string Play()
    {
        system.Initialize({m_folder.Wide()}, false);
        // The quest is assigned to "park"; at another location it would not be examined.
        system.SetLocationName("park");
        std::ostringstream trace;
        // The callback refers to the local trace, so it is usable only while Play runs; the next
        // Play puts its own in place.
        system.m_fulfilledCallback = [&trace](QuestHandle quest) {
            trace << "fulfilled " << quest->m_lId << "\n";
            return true;
        };
        // Deposit, inventory and clock are set back because the run before left them changed;
        // otherwise the second trace would differ.
        services.ecoSim.deposit = 0;
        services.inventory.items[1] = {};
        AITIME().SetCount(0);
        const int32_t id = system.GiveQuest(u"", u"play", u"anna");
        trace << "given " << id << "\n";
        // The park changes come before the update of the same tick, so the items given at 200
        // already count in the line for 200.
        for (int64_t tick = 1; tick <= 600; ++tick)
        {
            AITIME().SetCount(tick);
            if (tick == 100)
            {
                services.ecoSim.deposit = 1500;
            }
            if (tick == 200)
            {
                services.inventory.items[1] = {10, 11};
            }
            if (tick == 300)
            {
                ObjectiveEvent event;
                event.typeCode = ObjectiveEvent::kActorChangeLocation;
                event.sourceLocation = "park";
                event.targetLocation = "zoo";
                system.NotifyObjective(event);
            }
            if (tick % 50 == 0)
            {
                system.Update(EventData());
                QuestHandle quest;
                trace << tick << (system.GetQuest(id, quest) ? " runs" : " ended");
                // After the quest has ended the handle is empty, and the line stops at "ended".
                for (size_t k = 0; quest && k < quest->m_objectives.size(); ++k)
                {
                    trace << " " << quest->m_objectives[k]->GetFulfilled();
                }
                trace << "\n";
                // By tick 250 the items are reached and the location is not, so the save holds
                // both kinds of state.
                if (tick == 250 && quest)
                {
                    trace << SavedBytes(*quest);
                }
            }
        }
        system.Release();
        return trace.str();
    }

    std::string SavedBytes(Quest& quest)
    {
        // The inner block ends the document's life before the file is read. Binary mode keeps the
        // line ends as they were written.
        const WString path = m_folder.Wide("saved.xml");
        {
            XMLDocument document;
            EXPECT_TRUE(document.Open(path, XMLDocument::kCreate));
            EXPECT_TRUE(document.OpenTag("quest") && quest.Save(&document) && document.CloseTag());
            EXPECT_TRUE(document.Close());
        }
        std::ifstream file(m_folder.Path() / "saved.xml", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    TempFolder m_folder;
    InstalledQuests system;
};

TEST_F(QuestPlayTest, AFixtureQuestPlaysTheSameTwiceAndEndsWhenAllIsReached)
{
    const std::string first = Play();
    const std::string second = Play();
    EXPECT_EQ(first, second);
    // Events are kept as they come (items, then the location change); the
    // figures are asked at each check, and the quest ends at the first check
    // once the countdown has run out, since the deposit has risen by then.
    EXPECT_NE(first.find("200 runs 0 0 1 0\n"), std::string::npos) << first;
    // The deposit has been 1500 since tick 100, yet its flag still reads 0: flags show what is
    // kept, and the deposit is not.
    EXPECT_NE(first.find("300 runs 0 0 1 1\n"), std::string::npos) << first;
    // The callback runs inside Update, so its line comes before the one for tick 400.
    EXPECT_NE(first.find("350 runs 0 0 1 1\nfulfilled 1\n400 ended\n"), std::string::npos) << first;
    // The quest files spell this tag with a double l, so the search must too.
    EXPECT_NE(first.find("fullfilled"), std::string::npos) << "the save holds the progress";
}
} // namespace
