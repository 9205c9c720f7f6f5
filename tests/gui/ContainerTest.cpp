/*
 * Checks how a container orders its children, lays them out in table columns, looks them up by
 * name and kind, and shows or hides itself. The front of the child list is the top of the stack
 * and is hit first. Tests that look at messages set up a CapturedLog ahead of the container, so
 * that it gathers the console and debug output from the start.
 */
#include "gui/Container.h"
#include "GuiTestSupport.h"
#include "gui/GuiKinds.h"
#include "gui/animation/Controller.h"
#include "support/CapturedLog.h"

using gui::Component;
using gui::Container;
using gui::EventOf;
using gui::GuiEvent;
using guitest::GuiTest;

namespace {

using ContainerTest = GuiTest;

TEST_F(ContainerTest, HigherLayersComeToTheFrontAtTheNextUpdate)
{
    Container box(nullptr);
    auto* low = new Component(1, &box);
    auto* high = new Component(1, &box);
    low->SetLayer(2);
    high->SetLayer(5);
    // Adding leaves the order as it was; the layers are sorted during Update, so low stays in
    // front until then.
    box.AddComponent(low, false, true);
    ASSERT_EQ(box.GetChildren().front(), low);
    box.Update();
    EXPECT_EQ(box.GetChildren().front(), high);
    high->SetPixelRect(0, 0, 10, 10, false);
    low->SetPixelRect(0, 0, 10, 10, false);
    EXPECT_EQ(box.HitTest(5, 5), high);
}

TEST_F(ContainerTest, AddComponentKeepsThePlaceOfAChildAndBringToFrontMovesIt)
{
    Container box(nullptr);
    auto* first = new Component(1, &box);
    auto* second = new Component(1, &box);
    // second is a child already, so it neither moves nor appears twice.
    box.AddComponent(second, false, true);
    EXPECT_EQ(box.GetChildren().front(), first);
    box.BringToFront(second);
    EXPECT_EQ(box.GetChildren().front(), second);
    EXPECT_EQ(box.GetChildren().size(), 2u);
}

TEST_F(ContainerTest, SetNrCollsKeepsOldWidthsAndRefusesAnEmptyTable)
{
    CapturedLog log;
    Container box(nullptr);
    box.SetNrColls(5);
    for (int32_t i = 0; i < 5; ++i)
    {
        box.SetColumnWidth(i, 0.1f * static_cast<float>(i + 1));
    }
    box.SetNrColls(3);
    EXPECT_EQ(box.GetColumnWidths(), (std::vector<float>{0.1f, 0.2f, 0.3f}));
    // Shrinking to 2 drops the 0.3 for good: growing to 4 keeps 0.1 and 0.2 and gives each new
    // column 1 / 4 = 0.25.
    box.SetNrColls(2);
    box.SetNrColls(4);
    EXPECT_EQ(box.GetColumnWidths(), (std::vector<float>{0.1f, 0.2f, 0.25f, 0.25f}));

    box.SetNrColls(0);
    EXPECT_EQ(box.GetColumnWidths().size(), 4u) << "a count below 1 changes nothing";

    // A table refused its only column count has no columns to read.
    Container fresh(nullptr);
    fresh.SetNrColls(0);
    auto* child = new Component(1, nullptr);
    fresh.AddComponentInTable(child, false, false);
    EXPECT_EQ(child->GetParent(), &fresh);
    ASSERT_EQ(log.console.size(), 3u);
    // The two refused counts come first in the log, so the table message is the third line.
    EXPECT_EQ(log.console[2], "Did not call SetNrColls for GUI::Container");
}

TEST_F(ContainerTest, TablePlacesTheThirdChildOnTheSecondRow)
{
    Container box(&Gui());
    box.SetPixelRect(0, 0, 200, 100, true);
    box.SetNrColls(2);
    box.SetRowSpacing(0.02f);
    std::vector<Component*> children;
    for (int i = 0; i < 3; ++i)
    {
        children.push_back(new Component(1, nullptr));
        box.AddComponentInTable(children.back(), false, false);
    }
    EXPECT_FLOAT_EQ(children[1]->GetRelativeX(), 0.5f);
    EXPECT_FLOAT_EQ(children[2]->GetRelativeX(), 0.0f);
    // With two columns the third child lands in column 0 of row 1: y is one row height plus the
    // spacing, 0.1 + 0.02 = 0.12. Each column is 1 / 2 wide.
    EXPECT_FLOAT_EQ(children[2]->GetRelativeY(), 0.12f);
    EXPECT_FLOAT_EQ(children[2]->GetRelativeWidth(), 0.5f);
    EXPECT_FLOAT_EQ(children[2]->GetRelativeHeight(), 0.1f);
}

TEST_F(ContainerTest, TableWithoutColumnsAddsTheChildAndSaysSo)
{
    CapturedLog log;
    Container box(nullptr);
    auto* child = new Component(1, nullptr);
    box.AddComponentInTable(child, false, false);
    // A missing column count costs only the placing; the child is still attached.
    EXPECT_EQ(child->GetParent(), &box);
    EXPECT_EQ(log.console,
              (std::vector<std::string>{"Did not call SetNrColls for GUI::Container"}));
}

TEST_F(ContainerTest, MissingComponentsAreReportedOnceToDebugAndEachTimeToConsole)
{
    CapturedLog log;
    Container box(nullptr);
    box.SetName(u"menu");
    auto* named = new Component(gui::KindOf(gui::WidgetKind::Text), &box);
    named->SetName(u"title");
    EXPECT_EQ(box.FindComponent(u"title", gui::KindOf(gui::WidgetKind::Text), true, true), named);
    // Name and kind must both match, so a text widget is not found as a button. With false as the
    // third argument this miss leaves no trace in either log.
    EXPECT_EQ(box.FindComponent(u"title", gui::KindOf(gui::WidgetKind::Button), false, true),
              nullptr);
    // A blank widget of the kind stands in where the factory builds the kind.
    Component* blank = box.FindComponent(u"a", gui::KindOf(gui::WidgetKind::Text), true, true);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->GetParent(), &box);
    EXPECT_EQ(blank->GetName(), u"");
    EXPECT_EQ(box.FindComponent(u"b", gui::KindOf(gui::WidgetKind::Console), true, true), nullptr);
    EXPECT_EQ(log.debugs,
              (std::vector<std::string>{
                  "Gui problem in Container [menu]. Could not get [a].\nFurther missing "
                  "components can be found in the console.log",
                  "Error in GuiFactory! Could not find specified type. Did you add the new type to "
                  "GuiFactory?"}));
    EXPECT_EQ(log.console,
              (std::vector<std::string>{"Gui problem in Container [menu]. Could not get [a]",
                                        "Gui problem in Container [menu]. Could not get [b]"}));
}

TEST_F(ContainerTest, ShowAndHideQueueTheirEventsOnce)
{
    auto* window = new Container(nullptr);
    window->Show();
    // The second call finds the window showing already and queues nothing.
    window->Show();
    EXPECT_EQ(Gui().GetQueuedEventCount(), 1u);
    EXPECT_EQ(window->GetParent(), &Gui()) << "a parentless window joins the root";
    EXPECT_TRUE(window->IsShowing());
    window->Hide();
    EXPECT_TRUE(window->IsHiding());
    EXPECT_TRUE(window->IsVisible()) << "the hide transition ends with HideImmediately";
    window->HideImmediately();
    EXPECT_FALSE(window->IsVisible());
    EXPECT_TRUE(window->IsHiddenAtOnce());
}

TEST_F(ContainerTest, DeletingAChildDuringAnUpdateDoesNotTouchIt)
{
    Container box(nullptr);
    auto* killer = new Container(&box);
    auto* victim = new Component(1, &box);
    // killer has to be updated first, so that victim is deleted while the loop over the children
    // has yet to reach it.
    box.BringToFront(killer);
    struct Deleter : gui::Controller
    {
        Component* victim;
        Deleter(Component* target, Component* v) : Controller(target, 0), victim(v) {}
        // The exchange leaves victim null, so a further Update would delete nothing instead of the
        // same widget twice.
        void Update() override { delete std::exchange(victim, nullptr); }
    };
    // Constructing the controller with its target attaches it, which is how box.Update reaches it
    // through killer.
    new Deleter(killer, victim);
    box.Update();
    EXPECT_EQ(box.GetChildren().size(), 1u);
}

} // namespace
