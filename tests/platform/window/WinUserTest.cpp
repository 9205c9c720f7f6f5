/*
 * Feeds host input to a window through the SendHost functions and checks the Win32 messages that
 * PeekMessageW then returns, along with window life and timers. The window procedure journals what
 * it gets and passes it on to DefWindowProcW. Drain lists the messages taken from the queue, while
 * the journal also holds those sent straight to the procedure, such as WM_DESTROY. The journal is
 * one static list shared by both window classes, so the fixture clears it before it creates its
 * window.
 */
#include "platform/window/WinUser.h"
#include "platform/window/HostInput.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {
struct Received
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

std::vector<Received>& Journal()
{
    static std::vector<Received> journal;
    return journal;
}

LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Journal().push_back({message, wParam, lParam});
    return DefWindowProcW(window, message, wParam, lParam);
}

class WinUserTest : public ::testing::Test
{
protected:
    WinUserTest()
    {
        Journal().clear();
        WNDCLASSEXW windowClass;
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = &Procedure;
        windowClass.lpszClassName = u"TestClass";
        RegisterClassExW(&windowClass);
        // Both classes share the procedure and differ only in name and style; without CS_DBLCLKS
        // this one must not get double-click messages.
        WNDCLASSEXW plainClass = windowClass;
        plainClass.style = 0;
        plainClass.lpszClassName = u"PlainClass";
        RegisterClassExW(&plainClass);
        window = CreateWindowExW(0, u"TestClass", u"Test", WS_CAPTION, 0, 0, 320, 200, nullptr,
                                 nullptr, nullptr, nullptr);
    }
    ~WinUserTest() override
    {
        // Some tests close or destroy the window themselves, so it may be gone by now.
        if (IsWindow(window))
        {
            DestroyWindow(window);
        }
    }

    // Every message waiting now, each also handed to the window procedure.
    std::vector<Received> Drain()
    {
        std::vector<Received> messages;
        MSG msg;
        // The null filter takes messages of every window of the thread, which gives the check on
        // hwnd its meaning. The loop runs until the queue is empty, so messages posted during
        // translation or dispatch are collected too.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            EXPECT_EQ(msg.hwnd, window);
            messages.push_back({msg.message, msg.wParam, msg.lParam});
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        return messages;
    }

    HWND window = nullptr;
};
} // namespace

TEST_F(WinUserTest, WindowOpensHeadless)
{
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), WS_CAPTION);
    RECT client;
    ASSERT_TRUE(GetClientRect(window, &client));
    // The client area has the full 320 by 200 that was asked for; the caption takes nothing from
    // it.
    EXPECT_EQ(client.right, 320);
    EXPECT_EQ(client.bottom, 200);
    EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", u"x", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                              nullptr),
              nullptr);
}

TEST_F(WinUserTest, KeysBecomeKeyMessagesWithVirtualKeys)
{
    // The argument after the key is down or up; the next one marks a repeat, which sets the
    // previous-state bit, and the last one turns the message into its system form, here
    // WM_SYSKEYDOWN.
    ASSERT_TRUE(platform::SendHostKey(window, 'A', true));
    ASSERT_TRUE(platform::SendHostKey(window, 'A', true, true));
    ASSERT_TRUE(platform::SendHostKey(window, 'A', false));
    ASSERT_TRUE(platform::SendHostKey(window, VK_F12, true, false, true));
    ASSERT_TRUE(platform::SendHostKey(window, VK_ADD, true));
    // Five events give five messages although Drain translates each one, so a letter key adds no
    // WM_CHAR; text comes through SendHostText instead.
    const auto messages = Drain();
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_EQ(messages[0].message, WM_KEYDOWN);
    EXPECT_EQ(messages[0].wParam, static_cast<WPARAM>('A'));
    EXPECT_EQ(messages[0].lParam & kKeyPreviousStateBit, 0);
    EXPECT_EQ(messages[1].message, WM_KEYDOWN);
    EXPECT_NE(messages[1].lParam & kKeyPreviousStateBit, 0);
    EXPECT_EQ(messages[2].message, WM_KEYUP);
    EXPECT_EQ(messages[3].message, WM_SYSKEYDOWN);
    EXPECT_EQ(messages[3].wParam, static_cast<WPARAM>(VK_F12));
    EXPECT_EQ(messages[4].wParam, static_cast<WPARAM>(VK_ADD));
    // The procedure received the same messages.
    EXPECT_EQ(Journal().size(), 5u);
}

TEST_F(WinUserTest, BackspaceAlsoBecomesTheCharacterEightLikeATranslatedKeyDown)
{
    // Every key-down, repeats too, gives the character the text fields delete with; the
    // key-up does not.
    ASSERT_TRUE(platform::SendHostKey(window, VK_BACK, true));
    ASSERT_TRUE(platform::SendHostKey(window, VK_BACK, true, true));
    ASSERT_TRUE(platform::SendHostKey(window, VK_BACK, false));
    const auto messages = Drain();
    ASSERT_EQ(messages.size(), 5u);
    // The key-downs are at 0 and 2, each with its WM_CHAR right behind it, and the key-up is at 4,
    // which makes five messages from three events.
    for (const size_t down : {0u, 2u})
    {
        EXPECT_EQ(messages[down].message, WM_KEYDOWN);
        EXPECT_EQ(messages[down].wParam, static_cast<WPARAM>(VK_BACK));
        EXPECT_EQ(messages[down + 1].message, WM_CHAR);
        EXPECT_EQ(messages[down + 1].wParam, static_cast<WPARAM>(u'\b'));
    }
    EXPECT_EQ(messages[4].message, WM_KEYUP);
}

TEST_F(WinUserTest, TextBecomesUtf16Characters)
{
    // The input is UTF-8: the bytes C2 A7 form the single character U+00A7, so three bytes give
    // two messages.
    ASSERT_TRUE(platform::SendHostText(window, "a\xC2\xA7"));
    const auto messages = Drain();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].message, WM_CHAR);
    EXPECT_EQ(messages[0].wParam, static_cast<WPARAM>('a'));
    EXPECT_EQ(messages[1].wParam, static_cast<WPARAM>(0xA7));
}

TEST_F(WinUserTest, MouseMessages)
{
    ASSERT_TRUE(platform::SendHostMouseMove(window, 12, 34));
    // The arguments after the window are button, down, click count, x and y. Button 0 is left, 1
    // middle and 2 right, and a press with count 2 becomes a double-click.
    ASSERT_TRUE(platform::SendHostMouseButton(window, 0, true, 1, 12, 34));
    ASSERT_TRUE(platform::SendHostMouseButton(window, 0, false, 1, 12, 34));
    ASSERT_TRUE(platform::SendHostMouseButton(window, 0, true, 2, 12, 34));
    ASSERT_TRUE(platform::SendHostMouseButton(window, 2, true, 2, 12, 34));
    ASSERT_TRUE(platform::SendHostMouseButton(window, 1, false, 1, 12, 34));
    ASSERT_TRUE(platform::SendHostWheel(window, -1));
    const auto messages = Drain();
    ASSERT_EQ(messages.size(), 7u);
    EXPECT_EQ(messages[0].message, WM_MOUSEMOVE);
    // The position is packed into lParam with x in the low word and y in the high word.
    EXPECT_EQ(LOWORD(static_cast<uintptr_t>(messages[0].lParam)), 12);
    EXPECT_EQ(HIWORD(static_cast<uintptr_t>(messages[0].lParam)), 34);
    EXPECT_EQ(messages[1].message, WM_LBUTTONDOWN);
    EXPECT_EQ(messages[2].message, WM_LBUTTONUP);
    EXPECT_EQ(messages[3].message, WM_LBUTTONDBLCLK);
    EXPECT_EQ(messages[4].message, WM_RBUTTONDBLCLK);
    EXPECT_EQ(messages[5].message, WM_MBUTTONUP);
    EXPECT_EQ(messages[6].message, WM_MOUSEWHEEL);
    // The high word is unsigned, so a step of -1 reads as 65416 until the cast to 16 signed bits
    // makes it -120.
    EXPECT_EQ(static_cast<int16_t>(HIWORD(messages[6].wParam)), -WHEEL_DELTA);
}

TEST_F(WinUserTest, DoubleClicksOnlyForClassesThatAskForThem)
{
    HWND plain = CreateWindowExW(0, u"PlainClass", u"Plain", WS_CAPTION, 0, 0, 50, 50, nullptr,
                                 nullptr, nullptr, nullptr);
    ASSERT_NE(plain, nullptr);
    ASSERT_TRUE(platform::SendHostMouseButton(plain, 0, true, 2, 1, 1));
    MSG msg;
    // The filter names the plain window, so messages waiting for the fixture's own window cannot
    // be picked up instead.
    ASSERT_TRUE(PeekMessageW(&msg, plain, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_LBUTTONDOWN);
    // The fixture destroys only its own window, so this one has to go here.
    DestroyWindow(plain);
}

TEST_F(WinUserTest, FocusSizeAndCloseMessages)
{
    ASSERT_TRUE(platform::SendHostWindowEvent(window, platform::HostWindowEvent::FocusGained));
    ASSERT_TRUE(platform::SendHostWindowEvent(window, platform::HostWindowEvent::FocusLost));
    ASSERT_TRUE(
        platform::SendHostWindowEvent(window, platform::HostWindowEvent::Resized, 640, 480));
    ASSERT_TRUE(platform::SendHostWindowEvent(window, platform::HostWindowEvent::Close));
    std::vector<UINT> kinds;
    for (const Received& r : Drain())
    {
        // A WM_SIZE with another size, such as one from opening the window, is left out, so it
        // cannot upset the expected order.
        if (r.message != WM_SIZE || r.lParam == MAKELPARAM(640, 480))
        {
            kinds.push_back(r.message);
        }
    }
    // Each focus event gives two messages, WM_ACTIVATE first, so four events make six entries.
    EXPECT_EQ(kinds, (std::vector<UINT>{WM_ACTIVATE, WM_SETFOCUS, WM_ACTIVATE, WM_KILLFOCUS,
                                        WM_SIZE, WM_CLOSE}));
    // The default procedure destroys a window on WM_CLOSE, with WM_DESTROY first.
    EXPECT_FALSE(IsWindow(window));
    ASSERT_FALSE(Journal().empty());
    // WM_DESTROY goes straight to the procedure without passing through the queue, so it shows up
    // in the journal and not in the drained list.
    EXPECT_EQ(Journal().back().message, WM_DESTROY);
}

namespace {
// Waits for the next message of the window.
bool NextMessage(HWND window, MSG& msg)
{
    // The message is removed from the queue as it is found; msg holds a result only when the
    // answer is true.
    return WaitUntil([&] { return PeekMessageW(&msg, window, 0, 0, PM_REMOVE) != FALSE; });
}

TEST_F(WinUserTest, TimerRepeatsBehindQueuedMessagesUntilKilled)
{
    ASSERT_EQ(SetTimer(window, 7, 10, nullptr), 7u);
    // Twice the timer's 10 ms period, so the timer is already due when the message is posted.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    PostMessageW(window, WM_APP + 2, 0, 0);
    MSG msg;
    ASSERT_TRUE(NextMessage(window, msg)) << "the posted message never came";
    EXPECT_EQ(msg.message, WM_APP + 2) << "a due timer waits for the queue";
    // One SetTimer call has to serve both rounds, which shows that the timer repeats.
    for (int round = 0; round < 2; ++round)
    {
        ASSERT_TRUE(NextMessage(window, msg)) << "timer round " << round << " never came";
        EXPECT_EQ(msg.message, WM_TIMER);
        EXPECT_EQ(msg.wParam, 7u);
    }
    EXPECT_TRUE(KillTimer(window, 7));
    EXPECT_FALSE(KillTimer(window, 7));
    // Long enough for two more periods, so a timer that was still running would show up in the
    // peek below.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(PeekMessageW(&msg, window, 0, 0, PM_REMOVE));
}

TEST_F(WinUserTest, TimersEndWithTheirWindow)
{
    ASSERT_NE(SetTimer(window, 3, 10, nullptr), 0u);
    DestroyWindow(window);
    // A window that no longer exists gets no timer, and the answer is 0 instead of the id.
    EXPECT_EQ(SetTimer(window, 3, 10, nullptr), 0u);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    MSG msg;
    // With a null filter, a WM_TIMER left over from the destroyed window would be found as well.
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}
} // namespace
