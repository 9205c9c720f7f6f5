/*
 * Checks a container whose children move with a scroll bar, and the console that keeps numbered
 * lines of text. The bar holds a fraction from 0 to 1, which the container multiplies by the
 * height its content has beyond its own; this gives the pixels by which children are shifted.
 * Arrow, wheel and page clicks all end in that fraction. The console stores lines while hidden and
 * fills its text widget when shown.
 */
#include "gui/widgets/ScrollableContainer.h"
#include "GuiTestSupport.h"
#include "gui/Manager.h"
#include "gui/dialogs/Console.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/Slider.h"
#include "gui/widgets/Text.h"

using gui::Component;
using gui::ScrollableContainer;
using gui::ScrollBar;
using gui::Slider;
using guitest::GuiTest;

namespace {

// Every list here is 200 high, so the scrollable surplus is the content height minus 200.
class ScrollableContainerTest : public GuiTest
{
protected:
    // A list 200 px high at (100, 50) with a vertical bar beside it.
    ScrollableContainer* MakeList()
    {
        auto* list = new ScrollableContainer(&Gui());
        list->SetPixelRect(100, 50, 100, 200, true);
        auto* bar = new ScrollBar();
        bar->SetPixelRect(200, 50, 10, 200, true);
        auto* slider = new Slider();
        bar->SetSlider(slider);
        auto* top = new gui::Button();
        top->SetPixelRect(200, 50, 10, 10, true);
        auto* bottom = new gui::Button();
        bottom->SetPixelRect(200, 240, 10, 10, true);
        bar->SetTopButton(top);
        bar->SetBottomButton(bottom);
        bar->orientation = 1;
        // Called once both arrows are set, so that the slider fills the space between them, y 60
        // to 240; the thumb then starts at its top.
        bar->LayoutParts();
        auto* thumb = new gui::Button();
        thumb->SetPixelRect(200, 60, 10, 10, true);
        slider->SetThumb(thumb);
        list->SetVerticalScrollBar(bar);
        return list;
    }
    // A child 10 px high whose bottom edge lies height px below the list's top.
    static Component* AddContent(ScrollableContainer& list, int32_t height)
    {
        auto* item = new Picture(&list);
        // The list starts at y 50, so the child's bottom edge lands at 50 + height. A height of
        // 500 puts the child at y 540.
        item->SetPixelRect(100, 50 + height - 10, 50, 10, true);
        // Moving the child comes after adding it, so the list is told to measure its content
        // again.
        list.ContentChanged();
        return item;
    }
    using Picture = gui::Picture;
};

TEST_F(ScrollableContainerTest, BarValueScrollsTheSurplus)
{
    ScrollableContainer* list = MakeList();
    Component* item = AddContent(*list, 500);
    EXPECT_EQ(list->GetContentHeight(), 500);
    EXPECT_TRUE(list->GetVerticalScrollBar()->IsEnabled());
    // Content of 500 leaves a surplus of 300: 0.5 scrolls 150, 1.5 is clamped to the full 300, and
    // -0.2 to 0.
    list->SetScrollPosition(0.5f);
    EXPECT_EQ(list->GetScrollY(), 150);
    EXPECT_EQ(item->GetPixelY(), 50 + 490 - 150) << "children follow the bar at once";
    list->SetScrollPosition(1.5f);
    EXPECT_EQ(list->GetScrollY(), 300);
    list->SetScrollPosition(-0.2f);
    EXPECT_EQ(list->GetScrollY(), 0);

    ScrollableContainer* small = MakeList();
    // Content of 150 fits into 200. There is no surplus, so no value of the bar scrolls anything
    // and the bar is disabled.
    AddContent(*small, 150);
    small->SetScrollPosition(0.5f);
    EXPECT_EQ(small->GetScrollY(), 0);
    EXPECT_FALSE(small->GetVerticalScrollBar()->IsEnabled());
}

TEST_F(ScrollableContainerTest, ArrowStepMovesScrollStepPixels)
{
    ScrollableContainer* list = MakeList();
    Component* item = AddContent(*list, 1200);
    EXPECT_FLOAT_EQ(list->GetVerticalScrollBar()->step, 0.01f);
    const int32_t before = item->GetPixelY();
    // Clicks the bottom arrow, which spans y 240 to 250. One step of 0.01 of the surplus 1200 -
    // 200 = 1000 makes 10 pixels.
    ClickAt(205, 245);
    EXPECT_EQ(before - item->GetPixelY(), 10);
}

TEST_F(ScrollableContainerTest, WheelIsTakenOverTheListEvenWithoutABar)
{
    ScrollableContainer* list = MakeList();
    // The only child lies far below the mouse, so without this the list would offer nothing to hit
    // at that point.
    list->SetHitAsWhole(true);
    AddContent(*list, 1200);
    MoveMouse(150, 100);
    EXPECT_TRUE(list->OnMouseWheel(0, false));
    EXPECT_FLOAT_EQ(list->GetScrollPosition(), 0.05f) << "five steps of 10 px";
    EXPECT_FALSE(list->OnMouseWheel(0, true));

    auto* bare = new ScrollableContainer(&Gui());
    bare->SetPixelRect(300, 300, 50, 50, true);
    bare->SetHitAsWhole(true);
    MoveMouse(310, 310);
    // With no bar there is nothing to move, yet the event counts as taken while the mouse is over
    // the list.
    EXPECT_TRUE(bare->OnMouseWheel(0, false));
    MoveMouse(10, 10);
    EXPECT_FALSE(bare->OnMouseWheel(0, false));
}

TEST_F(ScrollableContainerTest, PageClicksMoveByTheListHeight)
{
    ScrollableContainer* list = MakeList();
    AddContent(*list, 1000);
    // The point is on the slider below the thumb, so this is a page click. It moves one list
    // height, 200 of the surplus of 800.
    ClickAt(205, 200);
    EXPECT_EQ(list->GetScrollY(), 200);
    list->PageBack(500);
    EXPECT_EQ(list->GetScrollY(), 0);
}

TEST_F(ScrollableContainerTest, RemoveAllItemsKeepsBarsAndNonDeletingChildren)
{
    ScrollableContainer* list = MakeList();
    auto kept = std::make_unique<Picture>(list);
    // The test owns this child through `kept`, so the list may only detach it. Deleting it as well
    // would free it twice.
    kept->SetAutoDelete(false);
    AddContent(*list, 800);
    list->SetScrollPosition(1.0f);
    list->RemoveAllItems();
    ASSERT_EQ(list->GetChildren().size(), 1u);
    EXPECT_EQ(list->GetChildren()[0], list->GetVerticalScrollBar());
    EXPECT_EQ(kept->GetParent(), nullptr);
    // The list was scrolled to its end; with the items gone there is no surplus, and the position
    // has to go back to 0.
    EXPECT_EQ(list->GetScrollY(), 0);
}

TEST_F(ScrollableContainerTest, DrawClipsToTheScreen)
{
    auto* list = new ScrollableContainer(&Gui());
    // The list sticks out at the left by 10 and at the bottom, where 500 + 200 = 700 passes the
    // screen's 600; the viewport must start at 0 and end at 600.
    list->SetPixelRect(-10, 500, 100, 200, true);
    auto* inside = new Picture(list);
    inside->SetPixelRect(0, 510, 20, 20, true);
    auto* outside = new Picture(list);
    outside->SetPixelRect(0, 900, 20, 20, true);
    textures.AddFile(u"t.png", 4, 4);
    inside->SetTexture(u"t.png", 0, 0, 1, 1);
    outside->SetTexture(u"t.png", 0, 0, 1, 1);
    list->Draw();
    // The child at y 900 lies below the viewport and causes no draw call, although it has a
    // texture. The viewport set before the children is restored after them.
    ASSERT_EQ(renderer.calls.size(), 3u);
    EXPECT_EQ(renderer.calls[0].kind, "viewport");
    EXPECT_EQ(renderer.calls[0].rect, (GuiRect{0, 500, 100, 600}));
    EXPECT_EQ(renderer.calls[1].kind, "quad");
    EXPECT_EQ(renderer.calls[2].kind, "restore");
}

// Console tests share a singleton that would otherwise carry its lines and numbers from one test
// into the next.
class ConsoleTest : public GuiTest
{
protected:
    void TearDown() override
    {
        // The console goes first, while the GUI it was set up in still exists; the base class then
        // takes that down.
        Singleton<gui::Console>::Destroy();
        GuiTest::TearDown();
    }
};

TEST_F(ConsoleTest, KeepsTwentyNumberedLines)
{
    // The manager set the console up, hidden.
    ASSERT_NE(gui::Manager::GetConsole(), nullptr);
    gui::Console& console = *gui::Manager::GetConsole();
    console.SetVisible(true);
    // One line more than is kept: the oldest is dropped, and the numbers go on counting instead of
    // starting over.
    for (int i = 1; i <= 21; ++i)
    {
        console.AddLine(u"line");
    }
    ASSERT_EQ(console.GetLines().size(), 20u);
    EXPECT_EQ(console.GetLines().front(), u"2: line");
    EXPECT_EQ(console.GetLines().back(), u"21: line");
    EXPECT_EQ(console.GetTextWidget()->GetText().substr(0, 8), u"2: line\n");
}

TEST_F(ConsoleTest, LinesLoggedWhileHiddenShowOnTheNextShow)
{
    ASSERT_NE(gui::Manager::GetConsole(), nullptr);
    gui::Console& console = *gui::Manager::GetConsole();
    ASSERT_FALSE(console.IsVisible());
    // Append() extends the open line, so "a" and "b" become one line under one number. StartLine()
    // right after EndLine() adds no empty line, as the next number is 2.
    console.Append(u"a");
    console.Append(u"b");
    console.EndLine();
    console.StartLine();
    console.AddLine(u"c");
    // Lines logged while hidden are stored but not yet written to the text widget; showing the
    // console joins them, with a line break only between lines.
    EXPECT_EQ(console.GetTextWidget()->GetText(), u"");
    console.ToggleShown();
    EXPECT_TRUE(console.IsShown());
    EXPECT_EQ(console.GetTextWidget()->GetText(), u"1: ab\n2: c");
    console.ToggleShown();
    EXPECT_FALSE(console.IsShown());
}

} // namespace
