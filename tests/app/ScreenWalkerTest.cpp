/*
 * Drives a ScreenWalker over a simulated screen. In every frame Walk() hands the shown widgets and
 * a value to Step() and applies the returned action to those widgets, so the walker sees the
 * effect of a press in a later frame. The recorded actions and the walker's counts, findings and
 * log are then compared. The outcome depends on the buttons the walker is told to leave alone and
 * on the way the popup can be closed.
 */
#include "app/script/ScreenWalker.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A screen "shop" with the buttons of a case, a popup some open, and a date
// that moves on every frame by itself, as a running park's does.
struct FakeScreens
{
    // The one means that removes the popup. With Never, neither Escape nor the cancel button works
    // and only reopening the screen helps.
    enum class Closes
    {
        ByEscape,
        ByItsCancel,
        Never,
    };
    std::vector<ShownWidget> widgets;
    bool popup = false;
    Closes closes = Closes::ByEscape;
    uint32_t date = 0;
    std::vector<ScreenWalker::Action> actions;

    FakeScreens()
    {
        // The screen has to be the first widget: the buttons name it as parent 0, and Walk()
        // changes widgets[0] and widgets[1] by index.
        widgets.push_back({.kind = ShownWidget::Kind::Screen,
                           .layout = u"shop",
                           .name = u"shop",
                           .rect = {0, 0, 800, 600}});
        for (const char16_t* name : {u"toggle", u"dead", u"open", u"close"})
        {
            // The index runs from 1 to 4 and also sets the position, so a pointer x divided by 100
            // gives the button back. "dead" has index 2 and spans 200 to 280; its middle, 240,
            // gives 2.
            const auto index = static_cast<int32_t>(widgets.size());
            widgets.push_back({.kind = ShownWidget::Kind::Button,
                               .layout = u"shop",
                               .name = name,
                               .parent = 0,
                               .rect = {index * 100, 10, index * 100 + 80, 30},
                               .pressable = true});
        }
    }

    std::vector<ShownWidget> Shown() const
    {
        // The popup is added to a copy, which keeps the fixed indices of the screen's own widgets
        // intact.
        std::vector<ShownWidget> shown = widgets;
        if (popup)
        {
            shown.push_back({.kind = ShownWidget::Kind::Screen,
                             .layout = u"popup",
                             .name = u"popup",
                             .rect = {0, 0, 800, 600}});
            // The parent is an index into the returned list: with five widgets of the screen, the
            // popup screen just added sits at index 5.
            shown.push_back({.kind = ShownWidget::Kind::Button,
                             .layout = u"popup",
                             .name = u"cancel",
                             .parent = static_cast<int32_t>(widgets.size()),
                             .rect = {500, 500, 580, 520},
                             .pressable = closes == Closes::ByItsCancel});
        }
        return shown;
    }

    // Walks until the walker is done, acting as the program would on its input.
    void Walk(ScreenWalker& walker)
    {
        // The pointer position outlives the frame, because a release acts on the spot of the last
        // MoveTo.
        int32_t pointerX = 0;
        // The limit turns a walk that never ends into a failed test.
        for (uint32_t frame = 0; frame < 10000; ++frame)
        {
            const std::vector<ShownWidget> shown = Shown();
            const std::map<std::string, std::string> values{{"date", std::to_string(date++)}};
            int32_t x = 0;
            int32_t y = 0;
            const ScreenWalker::Action action = walker.Step({shown, values}, x, y);
            // Idle frames are not recorded, so the tests do not depend on how long the walker
            // waits.
            if (action != ScreenWalker::Action::None)
            {
                actions.push_back(action);
            }
            switch (action)
            {
            case ScreenWalker::Action::MoveTo:
                pointerX = x;
                break;
            case ScreenWalker::Action::Release:
                // toggle at 100, dead at 200, open at 300; close closes the
                // screen but leaves it drawn.
                if (pointerX / 100 == 1)
                {
                    widgets[1].state = 1 - widgets[1].state;
                }
                popup = popup || pointerX / 100 == 3;
                // The widget is marked as closed but stays in the list, so it is still shown.
                widgets[0].open = widgets[0].open && pointerX / 100 != 4;
                break;
            case ScreenWalker::Action::Escape:
                popup = popup && closes != Closes::ByEscape;
                break;
            case ScreenWalker::Action::Click:
                // The cancel button spans 500 to 580, so only a click on its middle, 540, closes
                // the popup.
                popup = popup && !(x == 540 && closes == Closes::ByItsCancel);
                break;
            case ScreenWalker::Action::Reopen:
                popup = false;
                widgets[0].open = true;
                // The walker has to be told that the screen is back before its next step.
                walker.Reopened();
                break;
            case ScreenWalker::Action::Done:
                return;
            default:
                break;
            }
        }
        FAIL() << "the walk did not end";
    }
};

} // namespace

TEST(ScreenWalkerTest, EveryButtonIsPressedOnceAndAPressWithoutEffectIsAFinding)
{
    FakeScreens screens;
    ScreenWalker walker(u"shop", {u"close"});
    screens.Walk(walker);
    // The dead button is pressed again after the others, in case it was a chosen
    // option. The date moved while nothing was pressed: the dead button did nothing.
    EXPECT_EQ(walker.GetPressed(), 4u);
    // Two of the four presses had an effect, toggle and open; the other two were both on the dead
    // button.
    EXPECT_EQ(walker.GetEffects(), 2u);
    EXPECT_EQ(walker.TakeFindings(),
              std::vector<std::string>{"shop/dead: the press has no effect"});
    EXPECT_EQ(walker.TakeLog(), (std::vector<std::string>{
                                    "pressed shop/toggle: shop/toggle changed",
                                    "pressed shop/dead: no effect; pressed again after the others",
                                    "pressed shop/open: popup/cancel appeared",
                                    "pressed shop/dead again: no effect"}));
}

TEST(ScreenWalkerTest, WhatAPressOpenedIsClosedByEscapeByItsCancelOrByReplayingTheWay)
{
    using Action = ScreenWalker::Action;
    const struct
    {
        FakeScreens::Closes closes;
        // Escape is tried twice before the next means. The cancel button is clicked only if it is
        // pressable, which it is not in the last case, so there the screen is reopened.
        std::vector<Action> wayBack;
    } cases[] = {
        {FakeScreens::Closes::ByEscape, {Action::Escape}},
        {FakeScreens::Closes::ByItsCancel, {Action::Escape, Action::Escape, Action::Click}},
        {FakeScreens::Closes::Never, {Action::Escape, Action::Escape, Action::Reopen}},
    };
    for (const auto& test : cases)
    {
        FakeScreens screens;
        screens.closes = test.closes;
        // The dead button is left alone.
        ScreenWalker walker(u"shop", {u"dead", u"close"});
        screens.Walk(walker);
        // Two presses, toggle and open. Only the second opens something, so the way back follows
        // it alone.
        std::vector<Action> expected{Action::MoveTo, Action::Press, Action::Release,
                                     Action::MoveTo, Action::Press, Action::Release};
        expected.insert(expected.end(), test.wayBack.begin(), test.wayBack.end());
        expected.push_back(Action::Done);
        EXPECT_EQ(screens.actions, expected) << static_cast<int>(test.closes);
        EXPECT_FALSE(screens.popup);
        EXPECT_EQ(walker.TakeFindings(), std::vector<std::string>());
    }
}

TEST(ScreenWalkerTest, AScreenAPressClosedButLeftDrawnIsAFinding)
{
    FakeScreens screens;
    // With the other three left alone, "close" is the only button pressed.
    ScreenWalker walker(u"shop", {u"toggle", u"dead", u"open"});
    screens.Walk(walker);
    EXPECT_EQ(walker.GetPressed(), 1u);
    EXPECT_EQ(walker.TakeFindings().front(), "shop/shop: closed by shop/close, but still drawn");
}
