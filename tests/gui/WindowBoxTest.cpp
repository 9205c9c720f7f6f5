/*
 * Drives windows, boxes, checkboxes and combo lists with simulated mouse input and checks their
 * positions, order and states. Widgets are placed at fixed pixels, so each click is chosen to hit
 * one widget and miss the others. Several parts are created without a parent and handed over by a
 * setter, such as a drag handle, a box's picture or a scroll bar.
 */
#include "GuiTestSupport.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Box.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Checkbox.h"
#include "gui/widgets/ComboBox.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Slider.h"
#include "gui/widgets/Window.h"

using gui::Checkbox;
using guitest::GuiTest;

namespace {

using WindowBoxTest = GuiTest;

TEST_F(WindowBoxTest, CentredWindowsCentreOnEveryShow)
{
    Gui().Initialize("Verdana", 0, 1024, 768);
    auto* window = new gui::Window(&Gui());
    window->centreOnShow = true;
    window->SetPixelRect(0, 0, 101, 51, true);
    window->Show();
    // (1024 - 101) / 2 = 461.5 and (768 - 51) / 2 = 358.5: the odd sizes show that halves are
    // rounded up.
    EXPECT_EQ(window->GetPixelX(), 462);
    EXPECT_EQ(window->GetPixelY(), 359);
    window->HideImmediately();
    // Moved away while hidden, so that the second Show has to centre it again.
    window->SetPixelPos(5, 5, true);
    window->Show();
    EXPECT_EQ(window->GetPixelX(), 462);
}

TEST_F(WindowBoxTest, DragHandlesMoveTheWholeWindow)
{
    auto* window = new gui::Window(&Gui());
    window->SetPixelRect(100, 100, 200, 100, true);
    auto* handle = new gui::Picture();
    handle->SetPixelRect(100, 100, 200, 20, true);
    handle->SetAlphaHitTest(false);
    window->SetDragHandle(handle);
    MoveMouse(150, 110);
    PressLeft();
    // The mouse moves by 20 and 30 from where it was pressed, and the window by the same, from
    // 100, 100 to 120, 130.
    MoveMouse(170, 140);
    EXPECT_EQ(window->GetPixelX(), 120);
    EXPECT_EQ(window->GetPixelY(), 130);
    ReleaseLeft();
    // After the release the mouse no longer takes the window along.
    MoveMouse(300, 300);
    EXPECT_EQ(window->GetPixelX(), 120);
}

TEST_F(WindowBoxTest, PressedWindowsComeToTheFrontUnlessAnotherIsModal)
{
    auto* back = new gui::Window(&Gui());
    back->SetPixelRect(0, 0, 100, 100, true);
    auto* front = new gui::Window(&Gui());
    front->SetPixelRect(50, 50, 100, 100, true);
    // This point lies on the back window alone, as the other begins at 50, 50. The first child of
    // the Gui is the foremost.
    ClickAt(10, 10);
    EXPECT_EQ(Gui().GetChildren().front(), back);

    auto* modal = new gui::Container(&Gui());
    Gui().PushModal(modal);
    // This point lies on the second window alone, which would come forward if the modal container
    // did not hold it back.
    ClickAt(120, 120);
    EXPECT_NE(Gui().GetChildren().front(), front);
    Gui().PopModal(modal);
}

TEST_F(WindowBoxTest, BoxesDrawTheirPictureFirst)
{
    textures.AddFile(u"a.png", 4, 4);
    textures.AddFile(u"b.png", 4, 4);
    auto* box = new gui::Box(&Gui());
    auto* other = new gui::Picture(box);
    other->SetTexture(u"b.png", 0, 0, 1, 1);
    auto* picture = new gui::Picture();
    picture->SetTexture(u"a.png", 0, 0, 1, 1);
    box->SetPicture(picture);
    // Puts the other picture in front of the box's own, so that the order checked below cannot
    // come from the order of the children.
    box->BringToFront(other);
    // A picture without a texture draws no quad, so two are counted and not three.
    box->AddComponent(new gui::Picture(), false, false);
    renderer.calls.clear();
    box->Draw();
    ASSERT_EQ(renderer.Count("quad"), 2u);
    EXPECT_EQ(renderer.calls[0].texture, textures.files[u"a.png"].get());
    EXPECT_FALSE(picture->IsMovable());
}

TEST_F(WindowBoxTest, CheckboxStatesOnlyFollowTheProgram)
{
    auto* box = new Checkbox(&Gui());
    box->SetPixelRect(0, 0, 20, 20, true);
    // Asking for 7 on an unchecked box gives 6, and enabling it gives 0. A box set to 4 counts as
    // checked: it becomes 7 when disabled and 3 when enabled again.
    EXPECT_EQ(box->SetState(7), 0);
    EXPECT_EQ(box->GetState(), 6) << "disabling keeps whether the box was checked";
    box->SetEnabled(true);
    EXPECT_EQ(box->GetState(), 0);
    box->SetState(4);
    box->SetEnabled(false);
    EXPECT_EQ(box->GetState(), 7);
    box->SetEnabled(true);
    EXPECT_EQ(box->GetState(), 3);

    guitest::EventLog events;
    events.Watch(*box, {gui::EventOf(gui::GuiEvent::Press), gui::EventOf(gui::GuiEvent::Release),
                        gui::EventOf(gui::GuiEvent::MouseLeave)});
    // The box is enabled and lies under the click, yet neither the press, the release nor the
    // leaving is reported or changes its state.
    ClickAt(5, 5);
    MoveMouse(100, 100);
    EXPECT_TRUE(events.ids.empty());
    EXPECT_EQ(box->GetState(), 3);
}

TEST_F(WindowBoxTest, ComboListsCloseOnPressesElsewhere)
{
    auto* combo = new gui::ComboBox();
    combo->SetParent(&Gui(), true, true, true, true);
    combo->SetPixelRect(0, 0, 100, 20, true);
    auto* list = new gui::ScrollableContainer(combo);
    list->SetPixelRect(0, 20, 100, 50, true);
    auto* bar = new gui::ScrollBar();
    bar->SetSlider(new gui::Slider());
    list->SetVerticalScrollBar(bar);
    bar->SetEnabled(true);
    // Scrolled away from the start, so that the return to 0 on closing can be seen.
    bar->ScrollTo(0.5f);
    auto* opener = new gui::Button(combo);
    opener->SetPixelRect(80, 0, 20, 20, true);
    // The combo box is given its list and button by hand; a press on either of them must be told
    // from a press elsewhere.
    combo->list = list;
    combo->button = opener;

    ClickAt(90, 10);
    EXPECT_TRUE(list->IsVisible()) << "a press on the opening button keeps the list";
    // Outside the combo box, its button and its list, so the list closes and its scroll position
    // goes back to the start.
    ClickAt(400, 400);
    EXPECT_FALSE(list->IsVisible());
    EXPECT_EQ(bar->GetSlider()->GetValue(), 0.0f);
}

} // namespace
