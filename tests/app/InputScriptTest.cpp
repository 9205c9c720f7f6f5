/*
 * Plays input scripts against a test application and checks both the events they cause and the
 * lines they log. In each frame the fixture empties the message queue, updates the event system
 * and then gives the script its turn, so the script acts on the state that the frame has left. It
 * looks at the screen and the game through two link interfaces, for which fakes with settable
 * answers are used. A script that fails logs an error, reports HasFailed and stops the
 * application, which is why the tests count frames until it no longer runs.
 */
#include "app/script/InputScript.h"

#include "AppTestSupport.h"
#include "EventTestSupport.h"
#include "app/events/EventSystem.h"
#include "app/script/ScriptGameLink.h"
#include "app/script/ScriptWidgetsLink.h"
#include "platform/win32/MessageBox.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// Widgets by name; "moving" stands at a new place on each of its first
// looks, as a screen sliding in does, before it comes to rest.
class FakeScriptWidgets : public ScriptWidgetsLink
{
public:
    bool FindClickable(std::u16string_view name, int32_t& x, int32_t& y) const override
    {
        if (name != u"moving")
        {
            return false;
        }
        // Looks one to four give (30, 40), (40, 41), (50, 42) and (60, 43); from then on the place
        // no longer changes. The counter is mutable because the method is const.
        const int32_t step = std::min(looks++, 3);
        x = 30 + step * 10;
        y = 40 + step;
        return true;
    }
    // There are two ways to have no text: the widget blank is found with an empty text, an unknown
    // one is not found. A script has to treat both as nothing to read.
    bool ReadText(std::u16string_view name, WString& text) const override
    {
        const auto found = texts.find(std::u16string(name));
        if (found == texts.end())
        {
            return false;
        }
        text = WString(found->second);
        return true;
    }

    // Fills in both names in every case; the return value alone says whether a key is shown. An
    // empty shownKey stands for a screen that shows none.
    bool FindShownKey(WString& widget, WString& key) const override
    {
        widget = u"versiontext";
        key = shownKey;
        return !shownKey.empty();
    }
    bool FindBlankButton(WString& widget) const override
    {
        widget = blankButton;
        return !blankButton.empty();
    }
    void ListShown(std::vector<ShownWidget>& shown) const override { shown = drawn; }
    void ListLayouts(std::vector<WString>& layouts) const override { layouts = loaded; }

    mutable int32_t looks = 0;
    std::map<std::u16string, std::u16string> texts{{u"username", u"Newcomer"}, {u"blank", u""}};
    std::u16string shownKey;
    std::u16string blankButton;
    std::vector<ShownWidget> drawn;
    std::vector<WString> loaded;
};

// The game's values by name; a ground point shows at twice its x and three
// times its y, and nowhere when x is negative.
class FakeScriptGame : public ScriptGameLink
{
public:
    // The window point is written even when the answer is false, so a caller must go by the return
    // value. The ground point (5, 6) lands at (10, 18).
    bool GroundToWindow(float x, float y, int32_t& windowX, int32_t& windowY) const override
    {
        windowX = static_cast<int32_t>(x * 2.0f);
        windowY = static_cast<int32_t>(y * 3.0f);
        return x >= 0.0f;
    }
    bool ReadValue(std::string_view name, std::string& value) const override
    {
        const auto found = values.find(std::string(name));
        if (found == values.end())
        {
            return false;
        }
        value = found->second;
        return true;
    }

    std::map<std::string, std::string> values{{"money", "50000"}, {"camera.x", "-1.5"}};
};

class InputScriptTest : public ::testing::Test
{
protected:
    InputScriptTest() : events(FreshEventSystem())
    {
        // Listens to each type from evtChar to evtDoubleClick, which relies on the types being
        // consecutive numbers. The listener answers false, so that entries a test adds can still
        // get the events.
        for (int32_t type = evtChar; type <= evtDoubleClick; ++type)
        {
            events.AddCallback("InputScriptTest::Listen", recorder.Make("listen", false), type, 0,
                               0, 1, 0);
        }
        app.SetSize(320, 200);
        app.Create();
        app.SetRunning(true);
    }
    ~InputScriptTest() override { Singleton<EventSystem>::Destroy(); }

    // One frame of the program: its messages and events, then the script.
    void Frame(InputScript& script)
    {
        MSG msg;
        // Empties the whole queue, so that input waiting there has been dispatched before the
        // update hands out the events.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        events.Update(0.0f);
        script.AfterFrame(app, &widgets, &game);
    }

    // Runs frames until the program quits; the number of frames it took, or 0.
    int FramesUntilQuit(InputScript& script, int limit)
    {
        for (int frame = 1; frame <= limit; ++frame)
        {
            // The check comes after the frame has run, so a script that quits at once gives 1, and
            // 0 is left to mean that the program still runs.
            Frame(script);
            if (!app.IsRunning())
            {
                return frame;
            }
        }
        return 0;
    }

    std::vector<std::tuple<int32_t, int32_t, int32_t>> Delivered() const
    {
        return recorder.Input();
    }

    EventSystem& events;
    Recorder recorder;
    CapturedLog log;
    TestApplication app;
    FakeScriptWidgets widgets;
    FakeScriptGame game;
};

} // namespace

TEST_F(InputScriptTest, RefusedLinesAreLoggedAndNoneOfTheScriptIsPlayed)
{
    // Covers unknown words, missing and surplus arguments, wrong letter case and numbers just past
    // their range. The limits pair up with the accepted lines below: wait takes 100000 but not
    // 100001, move 16384 but not 16385, and a drag 1000 frames but not 1001.
    const char* const refused[] = {
        "wait 0",
        "wait 100001",
        "wait ten",
        "wait",
        "box 0",
        "box 12",
        "key Enter",
        "key F13",
        "key ab",
        "key Alt+Z",
        "key Control+",
        "key +Z",
        "key Control+Zz",
        "click",
        "click ok 0",
        "click ok 5 6",
        "state menu x",
        "text",
        "text a\tb",
        "quit now",
        "nokeys here",
        "jump 3",
        "read",
        "Wait 1",
        "key",
        "move 1",
        "move -1 2",
        "move 1 16385",
        "press",
        "press left right",
        "release up",
        "drag left 1 2 3",
        "drag left 1 2 3 4 0",
        "drag left 1 2 3 4 1001",
        "wheel 0",
        "wheel 101",
        "wheel x",
        "hold W",
        "hold Nokey 3",
        "hold W 0",
        "point 1",
        "point a b",
        "point 1 2e9",
        "expect money",
        "expect money = 1",
        "expect money == 1 2",
        "until money",
        "until money == 1 0",
        "until money == 1 x",
        "until money == 1 2 3",
        "note",
        "note a b",
        "shot",
        "shot a.bmp",
        "shot ../a.png",
        "shot .png",
        "layout now",
        "mark here",
        "pressall",
        "walked all",
        "escapeto",
        "escapeto menu 0",
        "escapeto menu 101",
        "escapeto menu 1 2",
    };
    for (const char* line : refused)
    {
        log.Clear();
        // The bad line stands between two good ones: its number, 2, has to appear in the message,
        // and the good lines must not be played either.
        InputScript script = InputScript::Parse(std::string("wait 1\n") + line + "\nquit\n", "t");
        EXPECT_FALSE(script.IsActive()) << line;
        ASSERT_EQ(log.errors.size(), 2u) << line;
        EXPECT_EQ(log.errors[0].rfind("InputScript: t line 2 refused", 0), 0u) << log.errors[0];
        EXPECT_EQ(log.errors[1], "InputScript: t not played");
        EXPECT_TRUE(script.HasFailed()) << line;
    }
    // The run asked for a script ends at its first frame, as a failed one.
    InputScript refusedScript = InputScript::Parse("jump 3\n", "t");
    log.Clear();
    // With no steps to play, the script must still stop the program, or a run started for it would
    // go on without an end.
    EXPECT_EQ(FramesUntilQuit(refusedScript, 3), 1);
    EXPECT_EQ(log.errors,
              std::vector<std::string>{"InputScript: the script was refused; the program ends"});
    const char* const accepted[] = {"wait 100000",
                                    "box 6",
                                    "key Return",
                                    "key F12",
                                    "key q",
                                    "key 7",
                                    "key Control+Z",
                                    "key Shift+F2",
                                    "click ok",
                                    "click ok 5",
                                    "state park",
                                    "read name 100",
                                    "text a b ",
                                    "  quit",
                                    "move 0 16384",
                                    "press middle",
                                    "release right",
                                    "drag right 1 2 3 4",
                                    "drag left 1 2 3 4 1000",
                                    "wheel -100",
                                    "hold PageDown 3",
                                    "key Pause",
                                    "point -1.5 20",
                                    "expect money >= 1.5",
                                    "expect a != noted",
                                    "until date > noted",
                                    "until money >= 1 100000",
                                    "note camera.x",
                                    "shot out/a.png"};
    for (const char* line : accepted)
    {
        log.Clear();
        EXPECT_TRUE(
            InputScript::Parse(std::string("# comment\n\n") + line + "\r\n", "t").IsActive())
            << line;
        EXPECT_TRUE(log.errors.empty()) << line;
    }
}

TEST_F(InputScriptTest, ClicksWhereTheWidgetCameToRestThenTypesAndQuits)
{
    InputScript script = InputScript::Parse("click moving\n"
                                            "key Return\n"
                                            "text h\xC3\xA9 \n"
                                            "read username\n"
                                            "wait 2\n"
                                            "quit\n",
                                            "t");
    // The widget rests from its fourth look; three looks in one place make the click.
    EXPECT_EQ(FramesUntilQuit(script, 20), 10);
    EXPECT_FALSE(script.IsActive());
    const int32_t rest = 60 | (43 << 16);
    // The click moves the pointer once, to the place of rest, and not to the places on the way.
    // Return brings a press and a release but no character, while text brings characters without
    // key presses. The two bytes C3 A9 are one character in UTF-8, 0xE9, and the blank at the end
    // of the line is kept.
    const std::vector<std::tuple<int32_t, int32_t, int32_t>> expected = {
        {evtMouseMove, 0, rest},
        {evtKeyPress, kKeyMouseLeft, 0},
        {evtKeyRelease, kKeyMouseLeft, 0},
        {evtKeyPress, VK_RETURN, 0},
        {evtKeyRelease, VK_RETURN, 0},
        {evtChar, 0, 'h'},
        {evtChar, 0, 0xE9},
        {evtChar, 0, ' '},
    };
    EXPECT_EQ(Delivered(), expected);
    EXPECT_TRUE(log.HasConsole("InputScript: [username] reads [Newcomer]"));
    EXPECT_TRUE(log.errors.empty());
    EXPECT_FALSE(app.IsRestartRequested());
    EXPECT_FALSE(script.HasFailed());
}

TEST_F(InputScriptTest, ABoxAnswerGoesToTheBoxTheNextStepOpensOrFailsTheScript)
{
    // Return opens a system box, as a question asked on a key would.
    std::vector<int> answers;
    events.AddCallback(
        "InputScriptTest::Ask",
        recorder.Make(
            "ask", false,
            [&answers] { answers.push_back(MessageBoxA(nullptr, "sure?", "ask", MB_YESNO)); }),
        evtKeyPress, 0, 0, 1, 0);
    platform::ResetBoxes();
    // 7 is IDNO. The answer has to be lined up before the key is sent, as the box opens inside the
    // delivery of the press and MessageBoxA does not return until it is answered.
    InputScript taken = InputScript::Parse("box 7\nkey Return\nwait 1\nquit\n", "t");
    EXPECT_EQ(FramesUntilQuit(taken, 10), 2);
    EXPECT_EQ(answers, std::vector<int>{IDNO});
    EXPECT_TRUE(log.errors.empty());
    EXPECT_FALSE(taken.HasFailed());

    // No box comes with the step after the answer: the answer is dropped, so
    // the box of a later step is not answered with it, and the script fails.
    const struct
    {
        const char* script;
        int frames;
    } untaken[] = {
        {"box 6\nwait 2\nkey Return\n", 3},
        {"box 6\nbox 7\nwait 1\nquit\n", 2},
        {"wait 1\nbox 6\n", 2},
    };
    // First row: wait 2 opens no box, so the script ends in frame 3, and the box that Return would
    // open does not come. Second row: the step after box 6 is another box line, which opens
    // nothing either. Third row: nothing follows the answer at all.
    for (const auto& test : untaken)
    {
        log.Clear();
        answers.clear();
        // The script before has stopped the program; without this the next one would count as done
        // after its first frame.
        app.SetRunning(true);
        InputScript script = InputScript::Parse(test.script, "t");
        EXPECT_EQ(FramesUntilQuit(script, 10), test.frames) << test.script;
        EXPECT_TRUE(answers.empty()) << test.script;
        EXPECT_TRUE(script.HasFailed()) << test.script;
        ASSERT_EQ(log.errors.size(), 1u) << test.script;
        EXPECT_NE(log.errors[0].find("no system message box took the answer"), std::string::npos)
            << log.errors[0];
        // Nothing is left to drop, so the script itself has taken back the unused answer; left in
        // place it could answer some later box.
        EXPECT_EQ(platform::DropBoxAnswers(), 0u) << test.script;
    }
    platform::ResetBoxes();
}

TEST_F(InputScriptTest, AStepThatCannotBeDoneIsLoggedAndEndsTheProgramAfterItsBudget)
{
    const struct
    {
        const char* script;
        int frames;
        const char* error;
    } cases[] = {
        {"state park 4\nquit\n", 4,
         "InputScript: line 1: state park not reached; the program ends"},
        {"wait 2\nclick gone 3\n", 4,
         "InputScript: line 2: no shown widget gone to click; the program ends"},
        {"read blank 2\n", 2, "InputScript: line 1: no text shown in blank; the program ends"},
        {"read gone 2\n", 2, "InputScript: line 1: no text shown in gone; the program ends"},
    };
    // The number at the end of a step is its budget in frames. With click gone 3 after wait 2, the
    // program ends in frame 4: the click has frames 2, 3 and 4, so the wait gives way within its
    // second frame.
    for (const auto& test : cases)
    {
        log.Clear();
        app.SetRunning(true);
        InputScript script = InputScript::Parse(test.script, "t");
        EXPECT_EQ(FramesUntilQuit(script, 10), test.frames) << test.script;
        EXPECT_FALSE(script.IsActive()) << test.script;
        EXPECT_TRUE(script.HasFailed()) << test.script;
        EXPECT_EQ(log.errors, std::vector<std::string>{test.error}) << test.script;
    }
    // A state already reached lets the script go on in the same frame.
    std::vector<std::string> journal;
    FakeState park("park", journal);
    app.AddState("park", &park);
    app.RequestState("park", false);
    // The state has to be current before the script starts, as its budget of 1 leaves no frame for
    // waiting.
    app.TickStateMachine();
    app.SetRunning(true);
    InputScript reached = InputScript::Parse("state park 1\nquit\n", "t");
    EXPECT_EQ(FramesUntilQuit(reached, 3), 1);
}

TEST_F(InputScriptTest, PointerWheelDragAndHoldTravelTheWindowsInput)
{
    InputScript script = InputScript::Parse("move 10 20\n"
                                            "press right\n"
                                            "release right\n"
                                            "wheel -2\n"
                                            "drag middle 0 0 40 20 2\n"
                                            "hold Up 2\n"
                                            "point 5 6\n"
                                            "quit\n",
                                            "t");
    ASSERT_GT(FramesUntilQuit(script, 30), 0);
    // Packs a point as the mouse events carry it, x low and y high. Below, the wheel gives -2 *
    // 120 = -240, the drag to (40, 20) in 2 parts stops at (20, 10) on its way, and the ground
    // point (5, 6) shows at (5 * 2, 6 * 3) = (10, 18).
    const auto at = [](int32_t x, int32_t y) { return x | (y << 16); };
    // Buttons and the wheel act where the pointer is; a drag presses at its
    // start, moves in equal parts and releases at its end; a held key goes
    // down and, two frames on, up.
    const std::vector<std::tuple<int32_t, int32_t, int32_t>> expected = {
        {evtMouseMove, 0, at(10, 20)},
        {evtKeyPress, kKeyMouseRight, 0},
        {evtKeyRelease, kKeyMouseRight, 0},
        {evtMouseWheel, 0, -240},
        {evtMouseMove, 0, at(0, 0)},
        {evtKeyPress, kKeyMouseMiddle, 0},
        {evtMouseMove, 0, at(20, 10)},
        {evtMouseMove, 0, at(40, 20)},
        {evtKeyRelease, kKeyMouseMiddle, 0},
        {evtKeyPress, 0x26, 0},
        {evtKeyRelease, 0x26, 0},
        {evtMouseMove, 0, at(10, 18)},
    };
    EXPECT_EQ(Delivered(), expected);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_FALSE(script.HasFailed());
}

TEST_F(InputScriptTest, AKeyWithAModifierReachesOnlyTheBindingOfThatModifier)
{
    // Bindings of Z with and without Control, as the game's undo key has.
    std::vector<std::string> calls;
    // The inner function takes who by value, since the parameter is gone when count returns; calls
    // is a local of the test and can be taken by reference.
    const auto count = [&calls](const char* who) {
        return [&calls, who] { calls.push_back(who); };
    };
    events.AddCallback("InputScriptTest::ControlZ", recorder.Make("z", false, count("control")),
                       evtKeyPress, 'Z', kKeyControl, 0, 0);
    events.AddCallback("InputScriptTest::PlainZ", recorder.Make("z", false, count("plain")),
                       evtKeyPress, 'Z', 0, 0, 0);
    InputScript script = InputScript::Parse("key Control+Z\nkey Z\nquit\n", "t");
    ASSERT_GT(FramesUntilQuit(script, 5), 0);
    // The first press must not reach the plain entry although its key fits, and the second can
    // reach it only if the script has let go of Control after the first key.
    EXPECT_EQ(calls, (std::vector<std::string>{"control", "plain"}));
    EXPECT_FALSE(script.HasFailed());
}

TEST_F(InputScriptTest, ChecksCompareGameValuesAndShownTextsAndNotedValues)
{
    // money and camera.x come from the game's values, username from a text widget, so one kind of
    // check covers both sources. camera.x <= -1.5 holds at equality, and money == noted compares
    // with what the note line stored.
    InputScript script = InputScript::Parse("expect money == 50000\n"
                                            "expect money > 4999.5\n"
                                            "expect camera.x <= -1.5\n"
                                            "expect username == Newcomer\n"
                                            "expect username != Other\n"
                                            "note money\n"
                                            "expect money == noted\n"
                                            "nokeys\n"
                                            "quit\n",
                                            "t");
    ASSERT_GT(FramesUntilQuit(script, 5), 0);
    EXPECT_FALSE(script.HasFailed()) << (log.errors.empty() ? "" : log.errors.front());
    EXPECT_TRUE(log.HasConsole("InputScript: [money] noted as [50000]"));
    EXPECT_TRUE(log.HasConsole("InputScript: [username] is [Newcomer]"));
    EXPECT_TRUE(log.HasConsole("InputScript: line 8: no text key shown"));
}

TEST_F(InputScriptTest, AFalseOrImpossibleCheckEndsTheRunAsFailed)
{
    // Ordering needs a number, so username > 3 fails on the value Newcomer and the message says
    // why. The last row uses a negative x, for which the fake game shows no point.
    const struct
    {
        const char* line;
        const char* error;
    } cases[] = {
        {"expect money < 100", "expected money < 100, but it is 50000"},
        {"expect money == 50001", "expected money == 50001, but it is 50000"},
        {"expect username > 3", "expected username > 3, but it is Newcomer (not a number)"},
        {"expect nosuch == 1", "no game value and no shown text widget nosuch"},
        {"until nosuch == 1", "no game value and no shown text widget nosuch"},
        {"expect money == noted", "money was not noted before"},
        {"note nosuch", "no game value and no shown text widget nosuch"},
        {"point -1 0", "no camera shows that ground point"},
    };
    for (const auto& test : cases)
    {
        log.Clear();
        app.SetRunning(true);
        // The wait 5 is there to be cut off: ending in frame 1 shows that the failed line stopped
        // the program, not the end of the script. Even until gives up at once when its name is
        // unknown, instead of waiting for it to turn up.
        InputScript script = InputScript::Parse(std::string(test.line) + "\nwait 5\n", "t");
        EXPECT_EQ(FramesUntilQuit(script, 10), 1) << test.line;
        EXPECT_TRUE(script.HasFailed()) << test.line;
        ASSERT_EQ(log.errors.size(), 1u) << test.line;
        EXPECT_EQ(log.errors[0],
                  std::string("InputScript: line 1: ") + test.error + "; the program ends");
    }

    // The screen check fails on a shown key and on a blank button alike.
    const struct
    {
        std::u16string shownKey;
        std::u16string blankButton;
        const char* error;
    } screens[] = {
        {u"versiontext", u"", "the text widget versiontext shows the key versiontext"},
        {u"", u"instructionpanel/continue",
         "the button instructionpanel/continue shows neither an icon nor a caption"},
    };
    for (const auto& screen : screens)
    {
        log.Clear();
        app.SetRunning(true);
        widgets.shownKey = screen.shownKey;
        widgets.blankButton = screen.blankButton;
        InputScript keys = InputScript::Parse("nokeys\nwait 5\n", "t");
        EXPECT_EQ(FramesUntilQuit(keys, 10), 1) << screen.error;
        EXPECT_TRUE(keys.HasFailed()) << screen.error;
        EXPECT_EQ(log.errors, std::vector<std::string>{std::string("InputScript: line 1: ") +
                                                       screen.error + "; the program ends"});
    }
}

TEST_F(InputScriptTest, UntilWaitsForItsCheckToHoldAndFailsAfterItsBudget)
{
    InputScript script = InputScript::Parse("until money >= 50010 20\nquit\n", "t");
    // 0 means that the script still waits after three frames of its 20, as 50000 is below 50010.
    EXPECT_EQ(FramesUntilQuit(script, 3), 0);
    // Changed between two frames: the script has to read the value afresh while it waits and not
    // keep the first one.
    game.values["money"] = "50010";
    EXPECT_GT(FramesUntilQuit(script, 3), 0);
    EXPECT_FALSE(script.HasFailed());
    EXPECT_TRUE(log.HasConsole("InputScript: [money] is [50010]"));

    log.Clear();
    app.SetRunning(true);
    InputScript late = InputScript::Parse("until money > 60000 4\nwait 5\n", "t");
    EXPECT_EQ(FramesUntilQuit(late, 10), 4);
    EXPECT_TRUE(late.HasFailed());
    EXPECT_EQ(log.errors, std::vector<std::string>{"InputScript: line 1: expected money > 60000, "
                                                   "but it is 50010 after 4 frames; the program "
                                                   "ends"});
}

TEST_F(InputScriptTest, TheWalksLogEachFindingOnceAndTheirSummaryFailsARunWithFindings)
{
    // A shown panel whose caption lies beside it, checked twice; one of two
    // layouts shown; a walk of a screen that is not open.
    widgets.drawn = {
        {.kind = ShownWidget::Kind::Screen, .layout = u"shop", .rect = {0, 0, 320, 200}},
        {.kind = ShownWidget::Kind::Text,
         .layout = u"shop",
         .name = u"caption",
         .parent = 0,
         .rect = {300, 10, 340, 30},
         .text = u"Shop",
         .textRect = {300, 10, 330, 30}},
    };
    // The screen is 320 wide and the caption ends at 340, which gives the 20 in the finding. The
    // caption's parent, 0, is the place of the screen in the list. rating is loaded but not drawn,
    // so 1 of 2 layouts is visited.
    widgets.loaded = {u"shop", u"rating"};
    InputScript script =
        InputScript::Parse("layout\nlayout\npressall deposit\nwalked\nwait 5\n", "t");
    EXPECT_GT(FramesUntilQuit(script, 10), 0);
    EXPECT_TRUE(script.HasFailed());
    const char* const findings[] = {
        "shop/caption: lies outside its parent shop/ by 0,0,20,0 px",
        "deposit/: the screen is not open, its buttons cannot be pressed",
        "rating: the layout was never shown",
    };
    for (const char* finding : findings)
    {
        // Counts whole lines, so a second layout step that logged its finding again would give 2.
        EXPECT_EQ(std::ranges::count(log.console, std::string("Walker: finding: ") + finding), 1)
            << finding;
        EXPECT_TRUE(log.HasConsole(std::string("Walker: found: ") + finding)) << finding;
    }
    EXPECT_TRUE(log.HasConsole("Walker: layouts visited 1 of 2 shipped, buttons pressed 0, "
                               "effects seen 0, findings 3"));
    EXPECT_EQ(log.errors,
              std::vector<std::string>{"InputScript: line 4: the walks made 3 findings; the "
                                       "program ends"});
}

TEST_F(InputScriptTest, EscapeToPressesEscapeUntilItsScreenIsDrawnAndFailsAfterItsPresses)
{
    InputScript script = InputScript::Parse("escapeto menu 2\nquit\n", "t");
    // No screen is drawn, so both presses are used up. More than 20 frames pass, which shows that
    // the script gives the screen time to appear before it gives up.
    EXPECT_GT(FramesUntilQuit(script, 100), 20);
    EXPECT_TRUE(script.HasFailed());
    EXPECT_EQ(log.errors, std::vector<std::string>{"InputScript: line 1: Escape did not bring "
                                                   "the screen menu; the program ends"});

    log.Clear();
    app.SetRunning(true);
    widgets.drawn = {{.kind = ShownWidget::Kind::Screen, .layout = u"menu"},
                     {.kind = ShownWidget::Kind::Button, .layout = u"menu", .parent = 0}};
    InputScript drawn = InputScript::Parse("escapeto menu 2\nquit\n", "t");
    // The screen is already drawn, so the step is done at once and quit follows in the same frame.
    EXPECT_EQ(FramesUntilQuit(drawn, 100), 1);
    EXPECT_FALSE(drawn.HasFailed());
}
