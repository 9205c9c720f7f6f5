/*
 * Runs AppAI on the fixture's fakes, from registering controllers by keyword to the work of a
 * frame and of the calendar. UpdateAI handles one timer event and takes as many AI steps as the
 * clock speed asks for, while StepAI takes exactly one. Journal controllers and the fakes' log
 * record who was called and when, so most checks compare an ordered list of lines. Much of the
 * state lies in global systems and in the slots of PARKSERVICES, which the tests set before the
 * call that reads them.
 */
#include "ControllerFixture.h"
#include "actors/visitor/DiseaseTable.h"
#include "ai/controllers/AIController.h"
#include "ai/controllers/AIControllerPtr.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventData.h"
#include "park/economy/ItemTableLink.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {
// Writes "<name>@<tick>:<id>" for every update into a shared journal.
class JournalController : public AIController
{
public:
    // Only a reference is kept, so the journal has to outlive the controller.
    explicit JournalController(std::vector<std::string>& journal) : m_journal(journal) {}
    void Update(GameObjectPtr object) override
    {
        // The tick is read during the update. The first step writes "@1", which shows that the
        // clock advances before the controllers run.
        m_journal.push_back(std::string(GetName()) + "@" + std::to_string(AITIME().GetCount()) +
                            ":" + std::to_string(object->id));
    }

private:
    std::vector<std::string>& m_journal;
};

class AppAITest : public ControllerFixture
{
protected:
    // Registers a journal controller in the given pass. The AI system and the held list both refer
    // to it; the raw pointer is returned so that a test can add objects in the same expression.
    JournalController* Add(const char* name, int32_t pass)
    {
        auto* controller = new JournalController(journal);
        held.emplace_back(controller);
        AISYSTEM().AddController(name, controller, pass);
        return controller;
    }

    // Members are destroyed in reverse order, so held lets go of its controllers before the
    // journal they write to is gone.
    std::vector<std::string> journal;
    std::vector<AIControllerPtr> held;
};

const EventData kTimerEvent{evtTimer};
} // namespace

TEST_F(AppAITest, KindsAreTheFortySevenKeywordsInOrder)
{
    // The vectors are compared element by element, so a kind that is added, dropped or moved in
    // the table fails here. The order is that of the table and is not alphabetical.
    const std::vector<std::string> expected = {"actor",
                                               "aircraft",
                                               "aircrafthome",
                                               "avatar",
                                               "boatai",
                                               "boathome",
                                               "celllist",
                                               "coasterai",
                                               "colliderscan",
                                               "decay",
                                               "decayanim",
                                               "decaydestroy",
                                               "door",
                                               "dooranim",
                                               "editmode",
                                               "emitter",
                                               "float",
                                               "garbagemanai",
                                               "gardenerai",
                                               "interactorlist",
                                               "lastwaycelllist",
                                               "mechanicai",
                                               "mountedvehiclehome",
                                               "need",
                                               "needposition",
                                               "mountedentertainer",
                                               "staffai",
                                               "staffenvironment",
                                               "staffhome",
                                               "syncanim",
                                               "velocityanim",
                                               "visitorai",
                                               "visitorbuildingsound",
                                               "visitordisease",
                                               "visitorenvironment",
                                               "visitorhome",
                                               "railhome",
                                               "railai",
                                               "railtriggeranim",
                                               "plantdecay",
                                               "plantenvironment",
                                               "bonemodification",
                                               "market",
                                               "systemtimeanim",
                                               "triggeranim",
                                               "trailerai",
                                               "navigation"};
    std::vector<std::string> keywords;
    for (const AppAI::Kind& kind : AppAI::GetKinds())
    {
        keywords.emplace_back(kind.keyword);
    }
    EXPECT_EQ(keywords, expected);
}

TEST_F(AppAITest, InitializeRegistersTheBuiltKindsAndTheTimerCallback)
{
    CapturedLog log;
    ASSERT_TRUE(appAI.Initialize());
    AISystemImpl& ai = AISYSTEM();
    for (const AppAI::Kind& kind : AppAI::GetKinds())
    {
        AIController* controller = ai.GetController(kind.keyword);
        SCOPED_TRACE(kind.keyword);
        // A kind without a create function has nothing to build: its keyword stays free in the AI
        // system and the console names it.
        if (!kind.create)
        {
            EXPECT_EQ(controller, nullptr);
            EXPECT_TRUE(log.HasConsole(std::string(kind.keyword) + " not available"));
            continue;
        }
        // Navigation alone goes into the second pass, so it runs after the controllers of pass 0
        // have updated.
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->GetUpdatePass(),
                  std::string_view(kind.keyword) == "navigation" ? 1 : 0);
    }
    // The AI callback, and the avatar's portal check every quarter second.
    const auto& callbacks = EVENTSYSTEM().GetCallbacks(evtTimer);
    ASSERT_EQ(callbacks.size(), 2u);
    // Looks entries up by name, so the checks do not depend on the order in which the two
    // callbacks were added.
    const auto named = [&callbacks](std::string_view name) {
        return std::find_if(callbacks.begin(), callbacks.end(),
                            [name](const EventCallbackEntry& e) { return e.name == name; });
    };
    ASSERT_NE(named("avatar"), callbacks.end());
    // 0.25 / 0.02 is 12.5, and the interval counts whole ticks, so the half tick is dropped.
    EXPECT_EQ(named("avatar")->interval, 12u) << "0.25 s of 0.02 s ticks";
    ASSERT_NE(named(AppAI::kCallbackName), callbacks.end());
    const EventCallbackEntry& entry = *named(AppAI::kCallbackName);
    EXPECT_EQ(entry.key, 0);
    EXPECT_EQ(entry.modifierKey, 0);
    EXPECT_EQ(entry.interval, 1u);
    EXPECT_EQ(entry.level, 1u);
    EXPECT_FALSE(entry.removed);

    // A missing kind is reported once, however often it is asked for.
    const size_t reports = log.console.size();
    appAI.Initialize();
    EXPECT_EQ(log.console.size(), reports);

    // The avatar's check goes with its controller, which the AI system holds.
    appAI.Release();
    // An entry that is still listed must be marked as removed exactly when it is AppAI's own. The
    // avatar's entry stays active because the AI system has not let go of its controller.
    for (const EventCallbackEntry& left : EVENTSYSTEM().GetCallbacks(evtTimer))
    {
        EXPECT_EQ(left.removed, left.name == AppAI::kCallbackName) << left.name;
    }
}

TEST_F(AppAITest, TakenKeywordKeepsItsFirstControllerAndHigherLayersInstallTheirs)
{
    // Added before Initialize, so the keyword is already taken when the built kinds are
    // registered, and the existing controller must stay.
    JournalController* first = Add("syncanim", 0);
    // A factory can only be set for a keyword of the table; an unknown one is refused.
    EXPECT_FALSE(appAI.SetControllerFactory("nokind", [] { return (AIController*)nullptr; }));
    // Static because the factory lambda captures nothing, and so that the journal outlives the
    // controller that refers to it.
    static std::vector<std::string> marketJournal;
    ASSERT_TRUE(appAI.SetControllerFactory(
        "market", [] { return (AIController*)new JournalController(marketJournal); }));
    // The factory has to be in place by now, since this call creates the controllers.
    appAI.Initialize();
    EXPECT_EQ(AISYSTEM().GetController("syncanim"), first);
    ASSERT_NE(AISYSTEM().GetController("market"), nullptr);
    EXPECT_EQ(AISYSTEM().GetController("market")->GetUpdatePass(), 0);
}

TEST_F(AppAITest, StepsOfAFrameFollowTheClockSpeed)
{
    appAI.Initialize();
    // Sets the frame time of 1.5 that the terraform step is expected to log below.
    EVENTSYSTEM().Update(1.5f);
    for (const int32_t speed : {0, 1, 4})
    {
        SCOPED_TRACE(speed);
        // Cleared for each speed, so that the single Integrate line can only come from this frame.
        fakes.log.Clear();
        AITIME().ticksPerTimerEvent = speed;
        const int64_t ticks = AITIME().GetCount();
        const int32_t weatherTicks = AIWEATHERSYSTEM().weatherTickCount;
        EXPECT_FALSE(appAI.UpdateAI(kTimerEvent));
        // The terraform step runs on every frame, also while paused.
        EXPECT_EQ(fakes.log.Starting("TerraformSystem::Integrate"),
                  std::vector<std::string>{"TerraformSystem::Integrate 1.5"});
        // The speed is the number of AI steps in the frame: 0 leaves the clock and the weather
        // standing, 4 moves both by four ticks.
        EXPECT_EQ(AITIME().GetCount(), ticks + speed);
        EXPECT_EQ(AIWEATHERSYSTEM().weatherTickCount, weatherTicks + speed);
    }
}

TEST_F(AppAITest, DayBoundaryInsideAFastFrameCallsTheDayCallbackOnce)
{
    CDateImpl& date = GLOBALDATE();
    date.SetTicksPerDay(4);
    date.SetDate(2012, 1, 1);
    // A function of a local struct cannot reach the automatic variables around it, so the counter
    // is static. It is set to 0 separately because the initializer runs only once per process.
    static int days = 0;
    days = 0;
    struct CountDays
    {
        static void Count(int*) { ++days; }
    };
    // The handler passes the pointer along, but Count ignores it and adds to the static directly.
    date.SetDayHandler(std::make_unique<MethodCallback<int>>(&days, &CountDays::Count));
    // Four ticks make a day and the frame takes four steps, so exactly one boundary is crossed
    // within this single event.
    AITIME().ticksPerTimerEvent = 4;
    appAI.UpdateAI(kTimerEvent);
    EXPECT_EQ(days, 1);
}

TEST_F(AppAITest, IntervalSpreadsObjectsOverTheTicksByTheirIds)
{
    MakeObject(6);
    Add("quarter", 0)->AddObjectById(6);
    for (int step = 0; step < 8; ++step)
    {
        appAI.StepAI();
    }
    // Eight steps cover the ticks 1 to 8, and the object is due every fourth. Its id sets the
    // offset: 6 mod 4 = 2, so ticks 2 and 6. Objects with other ids fall on other ticks, which
    // spreads the load.
    EXPECT_EQ(journal, (std::vector<std::string>{"quarter@2:6", "quarter@6:6"}));
}

TEST_F(AppAITest, PassZeroRunsInNameOrderAndNavigationLast)
{
    MakeObject(1);
    // Added out of order on purpose. By name alone navigation would run between "mid" and "zeta";
    // its pass puts it last.
    for (const char* name : {"zeta", "navigation", "alpha", "mid"})
    {
        Add(name, std::string_view(name) == "navigation" ? 1 : 0)->AddObjectById(1);
    }
    // Navigation is taken already, so Initialize leaves the journal controller in place under that
    // keyword.
    appAI.Initialize();
    appAI.StepAI();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"alpha@1:1", "mid@1:1", "zeta@1:1", "navigation@1:1"}));
}

TEST_F(AppAITest, TerrainClockFollowsTheRunAndHoldsWhileTheGroundChanges)
{
    EVENTSYSTEM().SetTimerInterval(0.02f);
    TerrainImpl& terrain = TERRAIN();
    terrain.SetLastStepTime(0.0);
    for (int step = 0; step < 3; ++step)
    {
        appAI.StepAI();
    }
    // A step stores the time at which it begins: the third starts after two intervals, 2 * 0.02 =
    // 0.04.
    EXPECT_NEAR(terrain.GetLastStepTime(), 0.04, 1e-6);
    EXPECT_NEAR(terrain.GetStepFraction(), 1.0f, 1e-4f);

    fakes.terraform.groundChanged = true;
    for (int step = 0; step < 5; ++step)
    {
        appAI.StepAI();
    }
    EXPECT_NEAR(terrain.GetLastStepTime(), 0.04, 1e-6);
    fakes.terraform.groundChanged = false;
    appAI.StepAI();
    // The run went on during the five held steps. This ninth step begins at 8 * 0.02 = 0.16, so
    // the terrain clock jumps there and does not resume at 0.06.
    EXPECT_NEAR(terrain.GetLastStepTime(), 0.16, 1e-6);
}

TEST_F(AppAITest, MissingTerraformLinkIsReportedOnceAndTheStepsRun)
{
    CapturedLog log;
    PARKSERVICES().terraform = nullptr;
    // Without the terraform link a frame still takes its AI steps. Two frames of one step each
    // bring the clock to 2, and the second adds no further console line.
    appAI.UpdateAI(kTimerEvent);
    appAI.UpdateAI(kTimerEvent);
    EXPECT_EQ(std::count(log.console.begin(), log.console.end(),
                         std::string("TERRAFORMSYSTEM not available")),
              1);
    EXPECT_EQ(AITIME().GetCount(), 2);
}

TEST_F(AppAITest, InitializeFillsTheParameterTablesAndReleaseEmptiesThem)
{
    // Here "price" is a float: the integer column reads 0.
    PARKSERVICES().itemTable = nullptr;
    PARKSERVICES().rating = nullptr;
    appAI.Initialize();
    const ItemTableLink* table = PARKSERVICES().itemTable;
    ASSERT_NE(table, nullptr);
    // Starts at -1, so the 0 read below must have been written by the call.
    int32_t value = -1;
    ASSERT_TRUE(table->GetItemPrice("item\\cola", value));
    EXPECT_EQ(value, 0);
    ASSERT_TRUE(table->GetItemMaxFee("item\\cola", value));
    EXPECT_EQ(value, 4);
    String cure;
    EXPECT_TRUE(DISEASETABLE().GetDiseaseCure("cold", cure));
    EXPECT_EQ(cure, "lightdisease");
    // Empty slots get the tables and evaluations; installed ones stay.
    EXPECT_NE(PARKSERVICES().rating, nullptr);
    // The fixture had already filled this slot, so Initialize must not replace it and Release must
    // not clear it.
    EXPECT_EQ(PARKSERVICES().items, &fakes.items);

    appAI.Release();
    // The table is still used through the pointer taken earlier. Release empties it and clears its
    // slot, but the object itself stays alive, so such a pointer finds no entries and does not
    // dangle.
    EXPECT_FALSE(table->GetItemMaxFee("item\\cola", value));
    EXPECT_FALSE(DISEASETABLE().GetDiseaseCure("cold", cure));
    EXPECT_EQ(PARKSERVICES().itemTable, nullptr);
    EXPECT_EQ(PARKSERVICES().rating, nullptr);
    EXPECT_EQ(PARKSERVICES().items, &fakes.items);
}

TEST_F(AppAITest, TheCalendarRunsTheMonthStepBeforeTheDayStep)
{
    appAI.Initialize();
    CDateImpl& date = GLOBALDATE();
    date.SetTicksPerDay(4);
    // The one day that this frame completes takes the date over a month boundary as well, so both
    // calendar steps fall into the same tick.
    date.SetDate(2012, 1, 30);
    AITIME().ticksPerTimerEvent = 4;
    // Drops what Initialize logged, so that only the calendar's calls are compared.
    fakes.log.Clear();
    appAI.UpdateAI(kTimerEvent);
    const std::vector<std::string> expected = {
        "QuestSystem::NotifyObjective 426",
        "Statistic::MonthlyUpdate",
        "EcoSim::UpdateDay",
        "Statistic::DailyUpdate",
        "QuestSystem::NotifyObjective 425",
        "QuestSystem::DailyRandomQuest",
    };
    std::vector<std::string> calendar;
    // Keeps only the lines that begin with one of the expected steps. Other calls may come in
    // between, but a step that is missing, repeated or out of order fails the comparison.
    for (const std::string& line : fakes.log.lines)
    {
        for (const std::string& step : expected)
        {
            if (line.rfind(step, 0) == 0)
            {
                calendar.push_back(step);
            }
        }
    }
    EXPECT_EQ(calendar, expected);
    ASSERT_EQ(fakes.quests.events.size(), 2u);
    // The month's notification comes first and does not carry the day flag; the day's follows with
    // it set.
    EXPECT_FALSE(fakes.quests.events[0].dayChanged);
    EXPECT_TRUE(fakes.quests.events[1].dayChanged);
}

TEST_F(AppAITest, MissingCalendarServicesAreReportedOnce)
{
    CapturedLog log;
    PARKSERVICES().ecoSim = nullptr;
    PARKSERVICES().statistics = nullptr;
    PARKSERVICES().quests = nullptr;
    // The handlers are called directly, without a clock. Month and day steps share the statistics
    // and the quests, so one report per service has to cover all three calls.
    appAI.OnDayChange();
    appAI.OnDayChange();
    appAI.OnMonthChange();
    for (const char* name : {"ECOSIM", "STATISTIC", "QUESTSYSTEM"})
    {
        EXPECT_EQ(std::count(log.console.begin(), log.console.end(),
                             std::string(name) + " not available"),
                  1)
            << name;
    }
}
