/*
 * Drives buttons, radio buttons and an animated button through simulated mouse and key input and
 * compares the resulting states and event ids. Place puts a widget under the GUI root at a fixed
 * rectangle, and EventLog gathers the watched ids in the order they arrive. Other tests check what
 * a button holds on to, such as pictures, captions, tooltips and its radio group, also after a
 * clone or a deletion.
 */
#include "gui/widgets/Button.h"
#include "GuiTestSupport.h"
#include "gui/GuiKinds.h"
#include "gui/animation/Animation.h"
#include "gui/widgets/AnimButton.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Radiobutton.h"
#include "gui/widgets/Text.h"

#include <algorithm>

using gui::Button;
using gui::EventOf;
using gui::GuiEvent;
using gui::Radiobutton;
using guitest::EventLog;
using guitest::GuiTest;

namespace {

class ButtonTest : public GuiTest
{
protected:
    template <typename T, typename... Args> T* Place(Args&&... args)
    {
        auto* button = new T(&Gui(), std::forward<Args>(args)...);
        // The rectangle spans x 100 to 150 and y 100 to 120, so (110, 110) is over the widget and
        // (10, 10) is off it. Two widgets from Place cover each other.
        button->SetPixelRect(100, 100, 50, 20, true);
        return button;
    }
    // Only these ids are logged where the list is used, so presses and hover events do not show up
    // in the expected results.
    const std::vector<int32_t> clicks{EventOf(GuiEvent::Release), EventOf(GuiEvent::ButtonClicked),
                                      EventOf(GuiEvent::RadioSelectionChanged)};
};

TEST_F(ButtonTest, EventIdsFollowTheBaseEvents)
{
    EXPECT_EQ(EventOf(GuiEvent::ButtonClicked), 25);
    EXPECT_EQ(EventOf(GuiEvent::RadioSelectionChanged), 26);
    EXPECT_EQ(EventOf(GuiEvent::CountdownFinished), 33);
    EXPECT_EQ(EventOf(GuiEvent::SaveChosen), 35);
}

TEST_F(ButtonTest, AClickCountsOnlyWhenReleasedOverTheButton)
{
    auto* button = Place<Button>();
    EventLog log;
    log.Watch(*button, clicks);
    MoveMouse(110, 110);
    PressLeft();
    EXPECT_EQ(button->GetState(), Button::Pressed);
    MoveMouse(10, 10);
    // Leaving with the mouse button held drops the pressed look, and the release outside yields
    // Release without ButtonClicked.
    EXPECT_EQ(button->GetState(), Button::Normal);
    ReleaseLeft();
    EXPECT_EQ(log.ids, (std::vector<int32_t>{EventOf(GuiEvent::Release)}));

    log.ids.clear();
    MoveMouse(110, 110);
    PressLeft();
    MoveMouse(10, 10);
    MoveMouse(110, 110);
    // Coming back with the mouse button still held arms the click again; ButtonClicked is then
    // delivered ahead of Release.
    EXPECT_EQ(button->GetState(), Button::Pressed);
    ReleaseLeft();
    EXPECT_EQ(button->GetState(), Button::MouseOverState);
    EXPECT_EQ(log.ids,
              (std::vector<int32_t>{EventOf(GuiEvent::ButtonClicked), EventOf(GuiEvent::Release)}));
    EXPECT_EQ(cursor.selected.back(), 3);
}

TEST_F(ButtonTest, DisablingAPressedButtonSwallowsTheRelease)
{
    auto* button = Place<Button>();
    EventLog log;
    log.Watch(*button, clicks);
    MoveMouse(110, 110);
    PressLeft();
    // Disabling clears the press as well, so the later release finds nothing to end and no id is
    // logged.
    button->SetEnabled(false);
    EXPECT_EQ(button->GetState(), Button::Disabled);
    EXPECT_FALSE(button->IsPressed());
    ReleaseLeft();
    EXPECT_TRUE(log.ids.empty());
    // Whether a button is enabled follows from its state, so moving it to MouseOverState enables
    // it again.
    button->SetState(Button::MouseOverState);
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ(button->GetState(), Button::MouseOverState);
}

TEST_F(ButtonTest, ReturnClicksOnlyTheFocusedButtonWhileShortcutsAlwaysClick)
{
    auto* focused = Place<Button>();
    auto* other = Place<Button>();
    focused->AddReturnKey();
    other->AddReturnKey();
    other->AddAcceptedKey('S');
    EventLog focusedLog;
    focusedLog.Watch(*focused, {EventOf(GuiEvent::ButtonClicked)});
    EventLog otherLog;
    otherLog.Watch(*other, {EventOf(GuiEvent::ButtonClicked)});
    // Both buttons accept key 13 and only the focus decides between them; 'S' reaches the other
    // button although it has no focus.
    Gui().SetFocusWidget(focused);
    Post(evtKeyPress, 13);
    Post(evtKeyRelease, 13);
    EXPECT_EQ(focusedLog.ids.size(), 1u);
    EXPECT_TRUE(otherLog.ids.empty());
    Post(evtKeyPress, 'S');
    Post(evtKeyRelease, 'S');
    EXPECT_EQ(otherLog.ids.size(), 1u);
}

TEST_F(ButtonTest, PicturesDecideWhereAButtonIsHit)
{
    auto* button = Place<Button>();
    guitest::MaskTexture* texture = textures.AddFile(u"b.png", 2, 1);
    // The second of two texels does not count as a hit. Stretched over 50 pixels, x = 105 falls at
    // 0.1 of the width, in the first texel, and x = 140 at 0.8, in the second.
    texture->mask[1] = false;
    auto* picture = new gui::Picture();
    picture->SetTexture(u"b.png", 0.0f, 0.0f, 1.0f, 1.0f);
    button->SetPicture(picture);
    picture->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);
    EXPECT_EQ(button->HitTest(105, 110), button);
    EXPECT_EQ(button->HitTest(140, 110), nullptr);
}

TEST_F(ButtonTest, OnePartInSeveralStateSlotsStaysInEach)
{
    // A radio button shows its selected look in the selected and the selected-disabled
    // state alike.
    auto* radio = Place<Radiobutton>(nullptr, false);
    auto* normal = new gui::Picture();
    auto* selected = new gui::Picture();
    auto* caption = new gui::Text();
    radio->SetPicture(normal);
    radio->SetStatePicture(Radiobutton::Selected, selected);
    radio->SetStatePicture(Radiobutton::SelectedDisabled, selected);
    radio->SetStateCaption(Radiobutton::Selected, caption);
    radio->SetStateCaption(Radiobutton::SelectedDisabled, caption);
    EXPECT_EQ(radio->GetStatePicture(Radiobutton::Unselected), normal);
    EXPECT_EQ(radio->GetStatePicture(Radiobutton::Selected), selected);
    EXPECT_EQ(radio->GetStatePicture(Radiobutton::SelectedDisabled), selected);
    EXPECT_EQ(radio->GetStateCaption(Radiobutton::Selected), caption);
    EXPECT_EQ(radio->GetStateCaption(Radiobutton::SelectedDisabled), caption);
    // The picture fills two slots but is one child, so a walk over the children meets it once.
    EXPECT_EQ(std::ranges::count(radio->GetChildren(), selected), 1);
}

TEST_F(ButtonTest, ACloneOwnsItsCaption)
{
    auto* button = Place<Button>();
    auto* caption = new gui::Text();
    caption->SetText(u"Play", true);
    button->SetCaptionText(caption);
    button->SetTooltip(u"Starts");
    Button* clone = button->Clone();
    ASSERT_NE(clone->GetStateCaption(0), nullptr);
    EXPECT_NE(clone->GetStateCaption(0), caption);
    EXPECT_EQ(clone->GetTooltip(), u"Starts");
    EXPECT_EQ(clone->GetPixelX(), 100);
    // If both shared one caption, deleting the clone would take it from the original and the next
    // line would read freed memory.
    delete clone;
    EXPECT_EQ(button->GetStateCaption(0)->GetText(), u"Play");
}

TEST_F(ButtonTest, APartDeletedOnItsOwnLeavesTheButton)
{
    auto* button = Place<Button>();
    auto* caption = new gui::Text();
    button->SetCaptionText(caption);
    // Deleting a part clears its slot in the button; otherwise Draw would use a dangling pointer.
    delete caption;
    EXPECT_EQ(button->GetStateCaption(0), nullptr);
    button->Draw();
    EXPECT_EQ(button->HitTest(110, 110), button) << "without parts the plain rectangle counts";
}

TEST_F(ButtonTest, RadioGroupsKeepOneSelection)
{
    gui::RadioGroup group;
    // The flag after the group says whether a click on a selected button turns it off: true for
    // first, false for second.
    auto* first = Place<Radiobutton>(&group, true);
    auto* second = new Radiobutton(&Gui(), &group, false);
    second->SetPixelRect(300, 100, 50, 20, true);
    second->SetSelected(true);
    EventLog log;
    log.Watch(*second, clicks);
    ClickAt(310, 110);
    EXPECT_TRUE(second->IsSelected()) << "without toggling a selected button ignores clicks";
    EXPECT_EQ(log.ids, (std::vector<int32_t>{EventOf(GuiEvent::Release)}));

    second->SetEnabled(false);
    EXPECT_EQ(second->GetState(), Radiobutton::SelectedDisabled);
    // Selecting first also deselects the disabled second, which stays disabled and goes to
    // UnselectedDisabled.
    ClickAt(110, 110);
    EXPECT_TRUE(first->IsSelected());
    EXPECT_EQ(second->GetState(), Radiobutton::UnselectedDisabled);
    ClickAt(110, 110);
    EXPECT_FALSE(first->IsSelected()) << "toggling leaves the group without a selection";

    delete second;
    EXPECT_EQ(group, (gui::RadioGroup{first}));
    // first is still alive when the local group goes out of scope, so the group is released before
    // that.
    Radiobutton::ReleaseGroup(&group);
    EXPECT_TRUE(group.empty());
}

TEST_F(ButtonTest, StateTooltipsFollowTheState)
{
    auto* radio = Place<Radiobutton>(nullptr, true);
    // Index 5 names no state and is ignored. Index 4 gives a text that reaches the unselected
    // state too, and 1 then changes the selected state.
    radio->SetStateTooltip(u"on", 5);
    EXPECT_FALSE(radio->HasTooltip());
    radio->SetStateTooltip(u"all", 4);
    radio->SetStateTooltip(u"picked", 1);
    EXPECT_EQ(radio->GetTooltip(), u"all");
    radio->SetSelected(true);
    radio->ShowTooltip(110, 110);
    EXPECT_EQ(radio->GetTooltip(), u"picked");
}

TEST_F(ButtonTest, AnAnimatedButtonPlaysWhileHovered)
{
    auto* button = Place<gui::AnimButton>();
    auto* animation = new gui::Animation();
    button->SetPicture(animation);
    animation->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);
    MoveMouse(110, 110);
    EXPECT_TRUE(animation->playing);
    EXPECT_TRUE(animation->looping);
    MoveMouse(10, 10);
    EXPECT_FALSE(animation->looping) << "it finishes its cycle";
    // The button itself goes back to Normal at once, without waiting for the animation to end.
    EXPECT_EQ(button->GetState(), Button::Normal);
}

} // namespace
