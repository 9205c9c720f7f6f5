/*
 * Checks how the application's state machine carries out requests. RequestState only notes the
 * wish; the next TickStateMachine asks for permission, leaves the old state, enters the new one
 * under the load bar and then ticks the current state. Two fake states write these calls to a
 * shared journal, which the tests compare with the expected order. The load bar is reached through
 * the global frame services. The last tests cover the application object itself: its defaults, its
 * global pointer and the burnt time.
 */
#include "AppTestSupport.h"
#include "core/profile/Profiler.h"

#include <gtest/gtest.h>

namespace {
class StateMachineTest : public ::testing::Test
{
protected:
    StateMachineTest()
    {
        // The flag is read at each call, so a test can still withdraw the bar after the fixture is
        // built.
        FRAMESERVICES().loadBar = [this] { return withLoadBar ? &loadBar : nullptr; };
        app.AddState("mainmenu", &mainMenu);
        app.AddState("park", &park);
        // Lets MissingLoadBarQuits see the running flag fall.
        app.SetRunning(true);
    }
    // The callback captures this and must not outlive the fixture.
    ~StateMachineTest() override { FRAMESERVICES().loadBar = nullptr; }

    // Declared before the two states, which are constructed with it.
    std::vector<std::string> journal;
    FakeState mainMenu{"mainmenu", journal};
    FakeState park{"park", journal};
    FakeLoadBar loadBar;
    bool withLoadBar = true;
    TestApplication app;
    CapturedLog log;
};
} // namespace

TEST_F(StateMachineTest, StartsInInitAndChangesAtTheNextTick)
{
    EXPECT_EQ(app.GetCurrentState(), "init");
    app.RequestState("mainmenu", false);
    EXPECT_EQ(app.GetCurrentState(), "init");
    app.TickStateMachine();
    EXPECT_EQ(app.GetCurrentState(), "mainmenu");
    EXPECT_EQ(app.GetPreviousState(), "init");
    EXPECT_EQ(journal, (std::vector<std::string>{"mainmenu.Enter(init)", "mainmenu.Tick"}));
    // One start with 3 steps. No fake stands behind init, so the journal above has no Leave entry.
    EXPECT_EQ(loadBar.starts, std::vector<int>{3});
    EXPECT_FALSE(loadBar.running);
    EXPECT_TRUE(log.HasConsole("Perform state change to state mainmenu"));
    EXPECT_TRUE(log.HasConsole("Perform state change to state mainmenu succeed"));
}

TEST_F(StateMachineTest, TwoRequestsInOneTickTheLastWins)
{
    app.RequestState("park", false);
    app.RequestState("mainmenu", false);
    app.TickStateMachine();
    EXPECT_EQ(app.GetCurrentState(), "mainmenu");
    // The request for park is overwritten before the tick, so permission for it is never asked.
    EXPECT_EQ(app.permissionAsked, std::vector<std::string>{"init>mainmenu"});
}

TEST_F(StateMachineTest, RefusedRequestIsDroppedWithoutATick)
{
    app.RequestState("mainmenu", false);
    app.TickStateMachine();
    journal.clear();
    // Neither this name nor limbo further down was added as a state, yet only this one is refused.
    // The refusal therefore comes from the permission step and not from the registry.
    app.RequestState("nowhere", false);
    app.TickStateMachine();
    EXPECT_EQ(app.GetCurrentState(), "mainmenu");
    // A refused request falls back to the current state, so the following tick finds nothing to
    // change and runs normally.
    EXPECT_EQ(app.GetRequestedState(), "mainmenu");
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.HasConsole("Perform state change to state nowhere failed"));
    app.TickStateMachine();
    EXPECT_EQ(journal, std::vector<std::string>{"mainmenu.Tick"});
}

TEST_F(StateMachineTest, ForcedRequestReentersTheSameState)
{
    app.RequestState("park", false);
    app.TickStateMachine();
    journal.clear();
    loadBar.starts.clear();
    // Without force, asking for the current state changes nothing and leaves just the tick. The
    // journal is not cleared afterwards, which is why the next list begins with that park.Tick.
    app.RequestState("park", false);
    app.TickStateMachine();
    EXPECT_EQ(journal, std::vector<std::string>{"park.Tick"});
    app.RequestState("park", true);
    app.TickStateMachine();
    EXPECT_EQ(journal, (std::vector<std::string>{"park.Tick", "park.Leave(park)",
                                                 "park.Enter(park)", "park.Tick"}));
    // Leaving and entering steps together, and the running bar is not started again.
    EXPECT_EQ(loadBar.starts, std::vector<int>{4});
}

TEST_F(StateMachineTest, UnknownStateIsLoggedEveryTick)
{
    app.RequestState("limbo", false);
    app.TickStateMachine();
    EXPECT_EQ(app.GetCurrentState(), "limbo");
    app.TickStateMachine();
    // The first of the two ticks also makes the change, so the line appears once per tick and not
    // once per change.
    EXPECT_EQ(std::count(log.console.begin(), log.console.end(), "Unknown State limbo ticked"), 2);
}

TEST_F(StateMachineTest, MissingLoadBarQuits)
{
    withLoadBar = false;
    app.RequestState("mainmenu", false);
    app.TickStateMachine();
    EXPECT_TRUE(log.HasError("Could not get Loadbar, App will quit"));
    EXPECT_FALSE(app.IsRunning());
    // Nothing is entered without a load bar; the new current state still ticks.
    EXPECT_EQ(journal, std::vector<std::string>{"mainmenu.Tick"});
}

TEST_F(StateMachineTest, ShutdownLeavesTheCurrentStateWithoutEnteringAnother)
{
    app.RequestState("park", false);
    app.TickStateMachine();
    journal.clear();
    app.LeaveCurrentState();
    // The parentheses hold the next state's name, empty here because no state follows.
    EXPECT_EQ(journal, std::vector<std::string>{"park.Leave()"});
    EXPECT_EQ(app.GetCurrentState(), "park");
}

TEST_F(StateMachineTest, DestroyStatesSkipsMissingStatesAndEmptiesTheRegistry)
{
    app.AddState("ghost", nullptr);
    app.DestroyStates();
    // Sorted so that the test doesn't depend on the order in which the registry releases its
    // states.
    std::sort(journal.begin(), journal.end());
    EXPECT_EQ(journal, (std::vector<std::string>{"mainmenu.Release", "park.Release"}));
    EXPECT_EQ(app.GetState("park"), nullptr);
}

TEST(ApplicationObject, IdentityAfterConstruction)
{
    TestApplication app;
    EXPECT_EQ(GetApplication(), &app);
    EXPECT_EQ(app.GetApplicationName(), u"app_tests");
    EXPECT_EQ(app.GetApplicationVersion(), u"v0.0");
    EXPECT_EQ(app.GetLanguage(), u"en");
    EXPECT_EQ(app.GetTitle(), u"Application");
    EXPECT_EQ(app.GetNetworkRole(), BaseApplication::kRoleStandAlone);
    // The count is one past the last valid index, so this checks the upper bound.
    EXPECT_EQ(app.GetDLCName(app.GetDLCCount()), nullptr);
    EXPECT_FLOAT_EQ(app.GetTimeScale(), 1.0f);
    EXPECT_EQ(app.GetSpecialFlags(), 0u);
}

TEST(ApplicationObject, PointerClearedWithTheApplication)
{
    {
        TestApplication app;
    }
    EXPECT_EQ(GetApplication(), nullptr);
}

TEST(ApplicationObject, BurntTimeAddsUpInTheProfiler)
{
    // The total is static and shared with other tests. Starting from zero makes 1.5 + 0.5 give
    // exactly 2.0.
    Profiler::ResetProfiler();
    Application::BurnFrameTime(1.5f);
    Application::BurnFrameTime(0.5f);
    EXPECT_DOUBLE_EQ(Profiler::GetBurnedMilliseconds(), 2.0);
    Profiler::ResetProfiler();
}
