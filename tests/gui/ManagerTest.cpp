/*
 * Tests the GUI manager as the hub between the event system and the widget tree: which input it
 * takes, how modal windows run and end, in what order it draws, and what it forgets when a widget
 * dies. Input handlers return true when the GUI took the event. Some tests call them directly for
 * that answer, others post events through the fixture. Showing a window marked modal blocks in a
 * loop that calls the frame callback, so such tests act from inside that callback. Tests that need
 * a modal window without the loop add it and push it by hand.
 */
#include "GuiTestSupport.h"
#include "gui/Container.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"

using gui::Component;
using gui::Container;
using gui::EventOf;
using gui::GuiEvent;
using guitest::EventLog;
using guitest::GuiTest;

namespace {

class ManagerTest : public GuiTest
{
protected:
    // The window has no parent, so a test must show it or add it to the manager itself. Its child
    // covers the same 100 x 100 area and gives the mouse something to hit. With modal set, Show
    // does not return until the loop ends.
    static Container* MakeWindow(int32_t x, int32_t y, bool modal)
    {
        auto* window = new Container(nullptr);
        window->SetPixelRect(x, y, 100, 100, true);
        window->SetModal(modal);
        auto* body = new Component(1, window);
        body->SetPixelRect(x, y, 100, 100, false);
        return window;
    }
};

TEST_F(ManagerTest, RegistersItsCallbacksWithTheirLevels)
{
    struct Expected
    {
        int32_t type;
        const char* name;
        int32_t key;
        int32_t modifier;
        uint16_t level;
    };
    // Keys 256, 257 and 258 go with the L, M and R double clicks. The left release is expected at
    // level 0, unlike the general KeyRelease at level 3, although both listen to the same event
    // type.
    const Expected expected[] = {
        {evtTimer, "Manager::UpdateGui", 0, 0, 3},
        {evtMouseMove, "Manager::MouseMove", 0, 0, 3},
        {evtDoubleClick, "Manager::MouseDoubleClickL", 256, 0, 3},
        {evtDoubleClick, "Manager::MouseDoubleClickM", 257, 0, 3},
        {evtDoubleClick, "Manager::MouseDoubleClickR", 258, 0, 3},
        {evtMouseWheel, "Manager::MouseWheel", 0, 0, 3},
        {evtKeyRelease, "Manager::MouseReleaseL", 256, 0, 0},
        {evtChar, "Manager::KeyPressChar", 0, 0, 3},
        {evtKeyPress, "Manager::KeyPress", 0, 0, 3},
        {evtKeyRepeat, "Manager::KeyRepeat", 0, 0, 3},
        {evtKeyRelease, "Manager::KeyRelease", 0, 0, 3},
        {evtKeyPress, "Manager::KeyPress", 0, 16, 3},
        {evtKeyRelease, "Manager::KeyRelease", 0, 16, 3},
        {evtKeyPress, "Manager::KeyPress", 0, 17, 3},
    };
    size_t found = 0;
    for (const Expected& e : expected)
    {
        for (const EventCallbackEntry& entry : EVENTSYSTEM().GetCallbacks(e.type))
        {
            // The level is left out of the match, so a callback at a wrong level fails on its own
            // line below instead of looking like an absent one.
            if (entry.name == e.name && entry.key == e.key && entry.modifierKey == e.modifier)
            {
                EXPECT_EQ(entry.level, e.level) << e.name;
                ++found;
            }
        }
    }
    EXPECT_EQ(found, std::size(expected));
}

TEST_F(ManagerTest, AnInactiveGuiTakesNothingAndDrawsNothing)
{
    auto* widget = new Component(1, &Gui());
    widget->SetPixelRect(0, 0, 50, 50, false);
    // The widget stays in place, so the refusals below come from the inactive state and not from
    // an empty GUI.
    Gui().SetGuiActive(false);
    EventData press;
    press.type = evtKeyPress;
    press.key = kKeyMouseLeft;
    EXPECT_FALSE(Gui().KeyPress(press));
    EXPECT_FALSE(Gui().UpdateGui(EventData()));
    EXPECT_FALSE(Gui().MouseMove(EventData()));
    EXPECT_FALSE(widget->IsPressed());
    Gui().Draw();
    EXPECT_EQ(renderer.begins, 0);
    EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(ManagerTest, APressNoWidgetTookIsNotTakenOnReleaseOrRepeat)
{
    // The GUI holds no widget here. The release and the repeat have to follow the answer given to
    // the press, or other listeners would see half of a key stroke.
    EventData event;
    event.key = kKeyMouseLeft;
    EXPECT_FALSE(Gui().KeyPress(event));
    EXPECT_FALSE(Gui().KeyRepeat(event));
    EXPECT_FALSE(Gui().KeyRelease(event));
}

TEST_F(ManagerTest, APressOnAWidgetIsTakenUntilItsRelease)
{
    auto* widget = new Component(1, &Gui());
    widget->SetPixelRect(0, 0, 50, 50, false);
    MoveMouse(10, 10);
    EventData event;
    event.key = kKeyMouseLeft;
    EXPECT_TRUE(Gui().KeyPress(event));
    EXPECT_TRUE(Gui().KeyRepeat(event));
    // The mouse leaves the widget before the release. The manager still takes the release because
    // it took the press, and the widget must end up neither pressed nor hovered.
    MoveMouse(300, 300);
    EXPECT_TRUE(Gui().KeyRelease(event));
    EXPECT_FALSE(widget->IsPressed());
    EXPECT_FALSE(widget->IsMouseOver());
}

TEST_F(ManagerTest, WithAModalOpenOnlyItTakesPresses)
{
    Container* behind = MakeWindow(0, 0, false);
    behind->Show();
    Container* modal = MakeWindow(300, 300, true);
    // Pushing the window directly, instead of calling Show, makes it modal without starting its
    // loop.
    Gui().PushModal(modal);
    Gui().AddComponent(modal, true, true);

    EventData event;
    event.key = kKeyMouseLeft;
    MoveMouse(10, 10);
    EXPECT_FALSE(Gui().KeyPress(event)) << "the window behind sees the press only as covered";
    EXPECT_FALSE(behind->GetChildren().front()->IsPressed());
    // Ends the refused press before the mouse moves on, so the next press starts from a clean
    // state.
    Gui().KeyRelease(event);
    MoveMouse(310, 310);
    EXPECT_TRUE(Gui().KeyPress(event));
    EXPECT_TRUE(Gui().UpdateGui(EventData())) << "ticks are taken while a modal is open";
}

TEST_F(ManagerTest, TheWheelOverTheGuiIsTakenEvenWhenNoWidgetUsesIt)
{
    auto* widget = new Component(1, &Gui());
    widget->SetPixelRect(0, 0, 50, 50, false);
    MoveMouse(10, 10);
    EventData wheel;
    wheel.value = 120;
    EXPECT_TRUE(Gui().MouseWheel(wheel));
    MoveMouse(400, 400);
    EXPECT_FALSE(Gui().MouseWheel(wheel));
}

TEST_F(ManagerTest, ShowOfAModalWindowRunsItsLoopAtLevelThreeUntilHidden)
{
    Container* modal = MakeWindow(0, 0, true);
    auto* backdrop = new Container(nullptr);
    backdrop->SetLayoutName(u"modalback");
    Gui().SetModalBackdrop(backdrop);
    std::vector<std::string> shown;
    Gui().SetShownHook(
        [&](const String& layout) { shown.emplace_back(layout.begin(), layout.end()); });
    modal->SetLayoutName(u"dialog");
    std::vector<uint16_t> levels;
    int frames = 0;
    Gui().SetApplicationCallbacks([] { return false; },
                                  [&] {
                                      // At this point the backdrop has been announced but the
                                      // dialog has not, as its turn comes after the loop.
                                      levels.push_back(EVENTSYSTEM().GetCallbackLevel());
                                      EXPECT_TRUE(backdrop->IsShown());
                                      EXPECT_EQ(shown, std::vector<std::string>{"modalback"});
                                      if (++frames == 3)
                                      {
                                          modal->Hide();
                                      }
                                  });
    // Level 1 differs from the loop's level 3, so the check after Show proves that the old level
    // was put back.
    EVENTSYSTEM().SetCallbackLevel(1);
    modal->Show();
    // Hide in the third frame ends the loop, so there is no fourth entry.
    EXPECT_EQ(levels, (std::vector<uint16_t>{3, 3, 3}));
    EXPECT_EQ(EVENTSYSTEM().GetCallbackLevel(), 1);
    EXPECT_FALSE(Gui().HasModal());
    EXPECT_TRUE(backdrop->IsHiding()) << "hiding the last modal hides the backdrop";
    EXPECT_EQ(shown, (std::vector<std::string>{"modalback", "dialog"}))
        << "a modal window is announced once its loop has ended";
}

TEST_F(ManagerTest, HidingOneOfTwoModalsKeepsTheBackdrop)
{
    auto* backdrop = new Container(nullptr);
    Gui().SetModalBackdrop(backdrop);
    // These windows are not marked modal, so hiding them is tested purely through the modal stack,
    // with no loop running.
    Container* first = MakeWindow(0, 0, false);
    Container* second = MakeWindow(0, 0, false);
    Gui().AddComponent(first, true, true);
    Gui().AddComponent(second, true, true);
    Gui().PushModal(first);
    Gui().PushModal(second);
    second->Hide();
    EXPECT_TRUE(backdrop->IsShown());
    EXPECT_EQ(Gui().GetModalFront(), first);
    first->Hide();
    EXPECT_FALSE(backdrop->IsShown());
}

// The backdrop stands beside the widget tree, so the manager's ticks must carry its fade
// in and out: otherwise it never lights up and nothing behind a dialog darkens.
TEST_F(ManagerTest, TheModalBackdropFadesInAndOutWithTheTicks)
{
    auto* backdrop = new Container(nullptr);
    // The backdrop fades to an alpha of 0.5 and back, with 3 ticks for each way. The loops below
    // run 5 ticks, enough for either fade to finish.
    Component::AttachShowHideControllers(backdrop, 0.5f, 3, 3);
    Gui().SetModalBackdrop(backdrop);
    Container* modal = MakeWindow(0, 0, false);
    Gui().AddComponent(modal, true, true);
    Gui().PushModal(modal);
    for (int tick = 0; tick < 5; ++tick)
    {
        Gui().UpdateGui(EventData());
    }
    EXPECT_TRUE(backdrop->IsShownAtOnce());
    EXPECT_FLOAT_EQ(backdrop->GetColor().a, 0.5f);
    modal->Hide();
    for (int tick = 0; tick < 5; ++tick)
    {
        Gui().UpdateGui(EventData());
    }
    EXPECT_FALSE(backdrop->IsVisible());
}

TEST_F(ManagerTest, QuittingEndsNestedModalLoops)
{
    Container* outer = MakeWindow(0, 0, true);
    Container* inner = MakeWindow(0, 0, true);
    FRAMESERVICES().guiStateReset = [] { Gui().EndModal(); };
    int frames = 0;
    Gui().SetApplicationCallbacks([] { return false; },
                                  [&] {
                                      if (++frames == 1)
                                      {
                                          inner->Show();
                                      }
                                      else if (FRAMESERVICES().guiStateReset)
                                      {
                                          FRAMESERVICES().guiStateReset();
                                      }
                                  });
    // The outer loop's first frame shows the inner window, which starts a nested loop. The second
    // frame runs in that nested loop and calls the reset hook, whose EndModal has to end both
    // loops. A count of 2 proves that the outer loop draws no further frame once the inner Show
    // returns.
    outer->Show();
    // The hook is shared state outside the fixture's GUI, so it must not stay set for later tests.
    FRAMESERVICES().guiStateReset = nullptr;
    EXPECT_FALSE(outer->IsModalLoopRunning());
    EXPECT_FALSE(inner->IsModalLoopRunning());
    EXPECT_EQ(frames, 2);
}

TEST_F(ManagerTest, AModalWindowWithoutAFrameCallbackDoesNotHang)
{
    Container* modal = MakeWindow(0, 0, true);
    // With no frame callback nothing could ever hide the window from within the loop. Show
    // therefore has to return by itself, and the window stays on the modal stack.
    modal->Show();
    EXPECT_FALSE(modal->IsModalLoopRunning());
    EXPECT_TRUE(Gui().HasModal());
}

TEST_F(ManagerTest, AModalWindowDeletedInsideItsLoopEndsTheLoop)
{
    Container* modal = MakeWindow(0, 0, true);
    int frames = 0;
    Gui().SetApplicationCallbacks([] { return false; },
                                  [&] {
                                      ++frames;
                                      // The window dies while its own Show is still on the call
                                      // stack, so Show must not touch its members after this
                                      // frame. For the same reason the checks below ask only the
                                      // manager.
                                      delete modal;
                                  });
    modal->Show();
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(Gui().HasModal());
}

TEST_F(ManagerTest, AManagerGoneLeavesNoCallbacksBehind)
{
    // The event system outlives the manager. The events posted next would call into a destroyed
    // object if a callback were still active.
    StopGui();
    MoveMouse(5, 5);
    PressLeft();
    ReleaseLeft();
    Ticks(1);
    for (const int32_t type : {evtTimer, evtMouseMove, evtKeyPress, evtKeyRelease})
    {
        for (const EventCallbackEntry& entry : EVENTSYSTEM().GetCallbacks(type))
        {
            // An entry may still be listed after its removal, as long as it is flagged and no
            // longer called.
            EXPECT_TRUE(entry.removed) << entry.name;
        }
    }
}

TEST_F(ManagerTest, DrawsTheBackdropJustBeforeTheNewestModal)
{
    auto* backdrop = new Container(nullptr);
    backdrop->SetDrawBackground(true);
    backdrop->SetBackgroundColor(NiColorA(0.0f, 0.0f, 0.0f, 0.5f));
    Gui().SetModalBackdrop(backdrop);
    Container* older = MakeWindow(0, 0, false);
    Container* newer = MakeWindow(0, 0, false);
    for (Container* window : {older, newer})
    {
        window->SetDrawBackground(true);
        Gui().AddComponent(window, true, true);
        Gui().PushModal(window);
    }
    older->SetBackgroundColor(NiColorA(1.0f, 0.0f, 0.0f, 1.0f));
    newer->SetBackgroundColor(NiColorA(0.0f, 1.0f, 0.0f, 1.0f));
    Gui().Draw();
    std::vector<float> reds;
    std::vector<float> greens;
    for (const guitest::DrawCall& call : renderer.calls)
    {
        reds.push_back(call.color.r);
        greens.push_back(call.color.g);
    }
    // Red marks the older window, green the newer one, and the backdrop has neither. Read by
    // position, the calls are older, backdrop, newer, so the backdrop darkens the older dialog but
    // not the newest.
    EXPECT_EQ(reds, (std::vector<float>{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(greens, (std::vector<float>{0.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(renderer.calls[1].color.a, 0.5f) << "the fill colour is the backdrop's";
    EXPECT_EQ(renderer.begins, 1);
    EXPECT_EQ(renderer.ends, 1);
}

TEST_F(ManagerTest, FillRectDrawsTheColourUnclamped)
{
    Gui().FillRect(NiColorA(2.0f, 0.0f, 0.0f, 0.5f), 1, 2, 3, 4);
    ASSERT_EQ(renderer.calls.size(), 1u);
    EXPECT_EQ(renderer.calls[0].color, NiColorA(2.0f, 0.0f, 0.0f, 0.5f));
    // The 4 x 4 fill texture stretched over (1, 2)-(4, 6).
    ASSERT_NE(renderer.calls[0].transform, nullptr);
    const D3DMATRIX& placed = renderer.calls[0].transform->matrix;
    // Width 3 over 4 texels gives a scale of 0.75, and height 4 over 4 gives 1. Direct3D keeps the
    // translation in the fourth row, so m[3][0] and m[3][1] hold the position (1, 2).
    EXPECT_FLOAT_EQ(placed.m[0][0], 3.0f / 4.0f);
    EXPECT_FLOAT_EQ(placed.m[1][1], 1.0f);
    EXPECT_FLOAT_EQ(placed.m[3][0], 1.0f);
    EXPECT_FLOAT_EQ(placed.m[3][1], 2.0f);
}

TEST_F(ManagerTest, HooksHearOfClicksAndShownScreens)
{
    std::vector<std::string> heard;
    Gui().SetButtonClickedHook([&](const String& name, const String& layout) {
        const String both = name + "@" + layout;
        heard.emplace_back(both.begin(), both.end());
    });
    auto* button = new gui::Button(&Gui());
    button->SetName(u"ok");
    button->SetLayoutName(u"menu");
    button->SetPixelRect(0, 0, 40, 40, false);
    ClickAt(10, 10);
    EXPECT_EQ(heard, (std::vector<std::string>{"ok@menu"}));
}

TEST_F(ManagerTest, DeletingAFocusedHighlightedModalWidgetWithQueuedEventsIsClean)
{
    auto* window = new Container(nullptr);
    Gui().AddComponent(window, true, true);
    auto* button = new gui::Button(window);
    auto* picture = new gui::Picture();
    // A button without a picture cannot be highlighted, so without this the highlight check after
    // the deletion would pass for the wrong reason.
    picture->SetTexture(textures.CreateSolidColorTexture(8, 8, NiColorA()), 1.0f, 1.0f);
    button->SetPicture(picture);
    Gui().RegisterNamedWidget(button);
    Gui().SetHighlight(button);
    Gui().SetFocusWidget(button);
    Gui().SetNextFocus(window);
    Gui().SetPendingFocus(button);
    Gui().PushModal(window);
    // Press and Select only queue their events here; nothing is delivered before the window is
    // deleted.
    button->Press();
    window->Select();
    int fired = 0;
    window->AddHandler(EventOf(GuiEvent::Select), [&] { ++fired; });
    // Deletes the button along with its parent. Each place where the manager remembers one of the
    // two has to be cleared, as a pointer left behind would be used by the flush and the ticks
    // below.
    delete window;
    EXPECT_EQ(Gui().GetFocusWidget(), nullptr);
    EXPECT_EQ(Gui().GetNextFocus(), nullptr);
    EXPECT_EQ(Gui().GetPendingFocus(), nullptr);
    EXPECT_EQ(Gui().GetHighlightedButton(), nullptr);
    EXPECT_FALSE(Gui().HasModal());
    EXPECT_EQ(Gui().GetQueuedEventCount(), 0u);
    EXPECT_EQ(Gui().FindNamedWidget("", ""), nullptr);
    Gui().FlushEvents();
    Ticks(2);
    EXPECT_EQ(fired, 0);
}

TEST_F(ManagerTest, AHandlerThatDeletesAWidgetStopsItsQueuedEvents)
{
    auto* first = new Component(1, &Gui());
    auto* second = new Component(1, &Gui());
    int secondFired = 0;
    // Both events are already queued when the flush starts, and first was pressed first. Its
    // handler deletes second in the middle of the flush, so the manager has to drop the waiting
    // event instead of delivering it to a dead widget.
    first->AddHandler(EventOf(GuiEvent::Press), [second] { delete second; });
    second->AddHandler(EventOf(GuiEvent::Press), [&] { ++secondFired; });
    first->Press();
    second->Press();
    Gui().FlushEvents();
    EXPECT_EQ(secondFired, 0);
}

} // namespace
