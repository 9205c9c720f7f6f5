/*
 * Feeds host keyboard, text, mouse and window events into a real window and checks what comes out
 * of the event system. SendHost calls post input, PumpMessages lets the window procedure turn it
 * into event records, and EventSystem::Update then hands those records to the recorder's
 * callbacks. That order matters: a check on delivered records needs both the pump and the update,
 * while closing the window and steering a replay take effect during the pump alone.
 */
#include "AppTestSupport.h"
#include "EventTestSupport.h"
#include "app/events/EventSystem.h"
#include "platform/window/HostInput.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
class WindowTest : public ::testing::Test
{
protected:
    WindowTest() : events(FreshEventSystem())
    {
        // Walks the event types as plain integers, so the recorder hears every type from evtChar
        // to evtDoubleClick, both ends included.
        for (int32_t type = evtChar; type <= evtDoubleClick; ++type)
        {
            events.AddCallback("WindowTest::Listen", recorder.Make("listen", false), type, 0, 0, 1,
                               0);
        }
        app.SetSize(320, 200);
        app.Create();
        app.SetRunning(true);
    }
    ~WindowTest() override { Singleton<EventSystem>::Destroy(); }

    void PumpMessages()
    {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    std::vector<std::tuple<int32_t, int32_t, int32_t>> Delivered() const
    {
        return recorder.Input();
    }

    // Refers to the singleton that the destructor destroys, so it must not be used after that.
    EventSystem& events;
    Recorder recorder;
    CapturedLog log;
    TestApplication app;
};
} // namespace

TEST_F(WindowTest, InputArrivesAsEventRecordsAndCloseQuits)
{
    const HWND window = app.GetHandle();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(app.GetOuterWidth(), 320);

    ASSERT_TRUE(platform::SendHostKey(window, 'A', true));
    ASSERT_TRUE(platform::SendHostKey(window, 'A', true, true)); // auto-repeat: ignored
    ASSERT_TRUE(platform::SendHostText(window, "a"));
    ASSERT_TRUE(platform::SendHostKey(window, 'A', false));
    ASSERT_TRUE(platform::SendHostMouseMove(window, 5, 6));
    ASSERT_TRUE(platform::SendHostMouseButton(window, 0, true, 1, 5, 6));
    ASSERT_TRUE(platform::SendHostMouseButton(window, 0, false, 1, 5, 6));
    // A right double click posts only the double click; its release is dropped.
    ASSERT_TRUE(platform::SendHostMouseButton(window, 2, true, 2, 5, 6));
    ASSERT_TRUE(platform::SendHostMouseButton(window, 2, false, 2, 5, 6));
    // A left double click is a press as well.
    ASSERT_TRUE(platform::SendHostMouseButton(window, 0, true, 2, 5, 6));
    ASSERT_TRUE(platform::SendHostWheel(window, 1));
    PumpMessages();
    events.Update(0.0f);

    // A mouse move packs x into the low 16 bits and y into the high 16 bits: 5 and 6 give 5 + 6 *
    // 65536 = 393221. One wheel step arrives as 120.
    const std::vector<std::tuple<int32_t, int32_t, int32_t>> expected = {
        {evtKeyPress, 'A', 0},
        {evtChar, 0, 'a'},
        {evtKeyRelease, 'A', 0},
        {evtMouseMove, 0, 5 | (6 << 16)},
        {evtKeyPress, kKeyMouseLeft, 0},
        {evtKeyRelease, kKeyMouseLeft, 0},
        {evtDoubleClick, kKeyMouseRight, 0},
        {evtKeyPress, kKeyMouseLeft, 0},
        {evtDoubleClick, kKeyMouseLeft, 0},
        {evtMouseWheel, 0, 120},
    };
    EXPECT_EQ(Delivered(), expected);

    ASSERT_TRUE(platform::SendHostWindowEvent(window, platform::HostWindowEvent::Close));
    PumpMessages();
    EXPECT_FALSE(app.IsRunning());
    // Closing only ends the running state; the window itself still exists afterwards.
    EXPECT_TRUE(IsWindow(window));
}

TEST_F(WindowTest, LosingTheFocusForgetsHeldKeys)
{
    const HWND window = app.GetHandle();
    ASSERT_TRUE(platform::SendHostKey(window, 'W', true));
    PumpMessages();
    events.Update(0.0f);
    EXPECT_TRUE(events.IsKeyHeld('W'));
    ASSERT_TRUE(platform::SendHostWindowEvent(window, platform::HostWindowEvent::FocusLost));
    ASSERT_TRUE(platform::SendHostKey(window, 'W', false));
    PumpMessages();
    // Drops the press recorded by the first update, so the empty check below covers only the
    // second one. The late release of W must add no record, since the focus loss already forgot
    // the key.
    recorder.calls.clear();
    events.Update(0.02f);
    EXPECT_FALSE(events.IsKeyHeld('W'));
    EXPECT_TRUE(Delivered().empty());
}

TEST_F(WindowTest, ReplayKeysSteerTheReplayInsteadOfTheGame)
{
    TempFolder folder;
    folder.Write("r.rec", std::string(24 * 4, '\0'));
    ASSERT_TRUE(events.OpenReplay(NarrowToWide((folder.Path() / "r.rec").string())));
    const HWND window = app.GetHandle();
    // The scale carries over from step to step: VK_ADD doubles 2 to 4, VK_SUBTRACT halves it to 2,
    // and the second VK_PAUSE resumes at 1, not at the 2 from before the pause. Q changes nothing.
    const struct
    {
        int key;
        float scale;
    } steps[] = {{VK_ADD, 2.0f},   {VK_ADD, 4.0f},   {VK_SUBTRACT, 2.0f},
                 {VK_PAUSE, 0.0f}, {VK_PAUSE, 1.0f}, {'Q', 1.0f}};
    for (const auto& step : steps)
    {
        ASSERT_TRUE(platform::SendHostKey(window, step.key, true));
        ASSERT_TRUE(platform::SendHostKey(window, step.key, false));
        PumpMessages();
        EXPECT_FLOAT_EQ(app.GetTimeScale(), step.scale) << step.key;
    }
    ASSERT_TRUE(platform::SendHostKey(window, VK_ESCAPE, true));
    PumpMessages();
    EXPECT_FALSE(events.IsReplaying());
}
