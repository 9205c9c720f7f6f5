/*
 * Checks how mouse input travels from a real window to the direct-mouse events. MoveMouse and the
 * host calls queue input, Pump delivers it to the devices, Poll turns what has gathered into
 * posted events, and Update hands these to the recorder. Start brings the system to the state in
 * which polls report movement; the tests also cover polls before that state, after a loss of focus
 * and after a release.
 */
#include "EventTestSupport.h"
#include "app/events/DirectInputSystemImpl.h"
#include "app/events/InputSystemImpl.h"
#include "platform/window/HostInput.h"
#include "platform/window/HostWindow.h"
#include "support/QuietWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {
// A real window and the engine's DirectInput system over it; the direct-mouse
// events the polls post are dispatched to a recorder.
class DirectInputSystemTest : public ::testing::Test
{
protected:
    DirectInputSystemTest() : events(FreshEventSystem())
    {
        for (int32_t type : {evtDirectMouseMoveX, evtDirectMouseMoveY, evtDirectMouseMoveZ})
        {
            events.AddCallback("DirectInputSystemTest::Listen", recorder.Make("listen", false),
                               type, 0, 0, 1, 0);
        }
    }
    ~DirectInputSystemTest() override
    {
        // The singletons go before the window and the recorder, because members are destroyed only
        // after this body has run. The next test then begins with new ones.
        Singleton<DirectInputSystemImpl>::Destroy();
        Singleton<InputSystemImpl>::Destroy();
        Singleton<EventSystem>::Destroy();
    }

    void Pump()
    {
        // PeekMessageW returns at once when the queue is empty, so the loop ends instead of
        // waiting for input.
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            DispatchMessageW(&message);
        }
    }

    void MoveMouse(int dx, int dy)
    {
        // The event carries the window's ID and relative movement only. It stays in the SDL queue
        // until the next Pump.
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.windowID = SDL_GetWindowID(platform::HostSdlWindow(window));
        motion.motion.xrel = dx;
        motion.motion.yrel = dy;
        SDL_PushEvent(&motion);
    }

    // Pumps the host's input to the devices, polls, and dispatches what the
    // poll posted.
    bool PollAndDispatch()
    {
        // The order matters: pumping first lets the poll see the input queued so far, and Update
        // must follow the poll to dispatch what it posted. The result tells whether the poll
        // posted anything, not whether a callback ran.
        Pump();
        const bool posted = DIRECTINPUTSYSTEM().Poll();
        time += 0.01f;
        events.Update(time);
        return posted;
    }

    std::vector<std::tuple<int32_t, int32_t>> Posted() const
    {
        std::vector<std::tuple<int32_t, int32_t>> list;
        for (const auto& call : recorder.calls)
        {
            list.emplace_back(call.event.type, call.event.value);
            // Each direct-mouse event must have key and modifier 0, so every test that calls
            // Posted checks this as well.
            EXPECT_EQ(call.event.key, 0);
            EXPECT_EQ(call.event.modifier, 0);
        }
        return list;
    }

    bool Start()
    {
        if (!DIRECTINPUTSYSTEM().Initialize(window, &instanceToken, nullptr))
        {
            return false;
        }
        // Done before the system is made active, so input left over from opening the window cannot
        // show up in a test's first poll.
        PollAndDispatch(); // takes what the window saw before
        DIRECTINPUTSYSTEM().SetActive(true);
        INPUTSYSTEM().SetEnabled(true);
        return true;
    }

    int instanceToken = 0;
    // Must stay above window, which is initialized from it.
    QuietWindow quiet{64, 64};
    HWND window = quiet.Get();
    EventSystem& events;
    Recorder recorder;
    float time = 0.0f;
};

using Events = std::vector<std::tuple<int32_t, int32_t>>;

TEST_F(DirectInputSystemTest, PollsBeforeStartUpEndsPostNothing)
{
    // Initialize alone creates the mouse but posts nothing: SetActive and SetEnabled, which Start
    // adds, are left out here.
    ASSERT_TRUE(DIRECTINPUTSYSTEM().Initialize(window, &instanceToken, nullptr));
    ASSERT_NE(DIRECTINPUTSYSTEM().GetInputSystem()->GetMouse(), nullptr);
    MoveMouse(5, 5);
    EXPECT_FALSE(PollAndDispatch());
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(DirectInputSystemTest, MovementPostsXBeforeYAndWheelAsOneEvent)
{
    ASSERT_TRUE(Start());
    // Movement between two polls is summed for each axis: 3 - 5 = -2 for X and -4 + 0 = -4 for Y,
    // posted as one event each.
    MoveMouse(3, -4);
    MoveMouse(-5, 0);
    EXPECT_TRUE(PollAndDispatch());
    EXPECT_EQ(Posted(), (Events{{evtDirectMouseMoveX, -2}, {evtDirectMouseMoveY, -4}}));

    recorder.calls.clear();
    // One wheel step arrives as 120, the Windows unit for a wheel notch.
    ASSERT_TRUE(platform::SendHostWheel(window, 1));
    EXPECT_TRUE(PollAndDispatch());
    EXPECT_EQ(Posted(), (Events{{evtDirectMouseMoveZ, 120}}));

    recorder.calls.clear();
    EXPECT_FALSE(PollAndDispatch()) << "no movement, nothing posted";
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(DirectInputSystemTest, FirstPollAfterALossReacquiresAndReportsNothing)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(platform::SendHostWindowEvent(window, platform::HostWindowEvent::FocusLost));
    Pump();
    // Moved while the focus is away. These 7 units must not turn up later, so the second poll
    // reports 2 and not 9.
    MoveMouse(7, 0);
    ASSERT_TRUE(platform::SendHostWindowEvent(window, platform::HostWindowEvent::FocusGained));
    EXPECT_FALSE(PollAndDispatch());
    EXPECT_TRUE(recorder.calls.empty());
    MoveMouse(2, 0);
    EXPECT_TRUE(PollAndDispatch());
    EXPECT_EQ(Posted(), (Events{{evtDirectMouseMoveX, 2}}));
}

TEST_F(DirectInputSystemTest, ShutdownStopsPollingAndAFailedCreationIsReported)
{
    ASSERT_TRUE(Start());
    DIRECTINPUTSYSTEM().SetActive(false);
    DIRECTINPUTSYSTEM().Release();
    MoveMouse(1, 1);
    EXPECT_FALSE(PollAndDispatch());
    EXPECT_TRUE(recorder.calls.empty());

    // Without a window Initialize returns false and leaves no input system behind, so
    // GetInputSystem gives null.
    EXPECT_FALSE(DIRECTINPUTSYSTEM().Initialize(nullptr, &instanceToken, nullptr));
    EXPECT_EQ(DIRECTINPUTSYSTEM().GetInputSystem(), nullptr);
}
} // namespace
