/*
 * Attaches the stock controllers to buttons and windows, then moves the mouse or changes their
 * state and lets ticks run until the tweens have settled. The expected values are therefore end
 * states, read from the colour of the widget and the relative rectangle of its picture. The
 * buttons cover 100 to 200 on both axes, so the mouse at (150, 150) is over them.
 */
#include "GuiTestSupport.h"
#include "gui/Container.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"

using gui::Button;
using gui::Component;
using gui::Container;
using guitest::GuiTest;

namespace {

class DefaultControllersTest : public GuiTest
{
protected:
    Button* MakeButton(bool withPicture)
    {
        auto* button = new Button(&Gui());
        button->SetPixelRect(100, 100, 100, 100, true);
        if (withPicture)
        {
            auto* picture = new gui::Picture();
            picture->SetTexture(textures.CreateSolidColorTexture(8, 8, NiColorA()), 1.0f, 1.0f);
            button->SetPicture(picture);
            // Set once the picture belongs to the button, so the full relative size means the
            // button's area.
            picture->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);
        }
        return button;
    }
};

TEST_F(DefaultControllersTest, AButtonWithoutPictureGetsOnlyColourTweens)
{
    Button* plain = MakeButton(false);
    Component::AttachDefaultControllers(plain);
    EXPECT_EQ(plain->GetControllers().size(), 4u);
    // A null component must be accepted and ignored.
    Component::AttachDefaultControllers(nullptr);
}

TEST_F(DefaultControllersTest, HoverScalesThePictureAndPressingRestoresIt)
{
    Button* button = MakeButton(true);
    Component* picture = button->GetStatePicture(0);
    Component::AttachDefaultControllers(button);
    MoveMouse(150, 150);
    Ticks(1 + 7);
    EXPECT_FLOAT_EQ(picture->GetRelativeWidth(), 1.1f);
    // The picture grows by 0.1 and moves back by half of that, so it stays centred.
    EXPECT_FLOAT_EQ(picture->GetRelativeX(), -0.05f);
    EXPECT_FLOAT_EQ(button->GetAddColor().r, 0.05f);

    PressLeft();
    Ticks(1 + 7);
    // The mouse is still over the button, so the pressed state has to override the hover scale.
    EXPECT_FLOAT_EQ(picture->GetRelativeWidth(), 1.0f);
    EXPECT_EQ(button->GetColor(), NiColorA(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(DefaultControllersTest, TheDisabledColourWinsOverTheNormalOne)
{
    Button* button = MakeButton(true);
    Component::AttachDefaultControllers(button);
    MoveMouse(150, 150);
    // Disabled while hovered, so the disabled alpha of 0.2 must prevail when the hover ends.
    button->SetEnabled(false);
    Ticks(1 + 7);
    EXPECT_FLOAT_EQ(button->GetColor().a, 0.2f);
}

TEST_F(DefaultControllersTest, FixedButtonsGrowByAnEighth)
{
    Button* button = MakeButton(true);
    Component* picture = button->GetStatePicture(0);
    Component::AttachFixedButtonControllers(button);
    MoveMouse(150, 150);
    Ticks(1 + 4);
    // Half of the extra 0.125, again to keep the picture centred.
    EXPECT_FLOAT_EQ(picture->GetRelativeX(), -0.0625f);
    EXPECT_FLOAT_EQ(picture->GetRelativeWidth(), 1.125f);
}

TEST_F(DefaultControllersTest, AFinishedHideTransitionHidesTheWindowOnce)
{
    auto* window = new Container(nullptr);
    Component::AttachShowHideControllers(window, 0.8f, 3, 3);
    int hidden = 0;
    window->AddHandler(gui::EventOf(gui::GuiEvent::HiddenAtOnce), [&hidden] { ++hidden; });
    window->Show();
    Ticks(5);
    EXPECT_TRUE(window->IsShownAtOnce());
    EXPECT_FLOAT_EQ(window->GetColor().a, 0.8f);
    window->Hide();
    // Runs on after the window is hidden, so a controller that hid it a second time would raise
    // the count.
    Ticks(10);
    MoveMouse(1, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(window->IsVisible());
}

TEST_F(DefaultControllersTest, AWindowBehindAModalDimsAndUndimsUnderTheMouse)
{
    auto* window = new Container(nullptr);
    window->SetPixelRect(0, 0, 200, 200, true);
    (new Component(1, window))->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);
    window->Show();
    window->ShowImmediately();
    Component::AttachModalDimControllers(window);
    Component::AttachHoverAlphaControllers(window, 0.8f);
    auto* modal = new Container(&Gui());
    Gui().PushModal(modal);
    Ticks(1 + 20);
    EXPECT_FLOAT_EQ(window->GetColor().a, 0.5f);
    Gui().PopModal(modal);
    MoveMouse(50, 50);
    Ticks(1 + 20);
    // Neither the 0.5 of the dimming nor the 0.8 given to the hover controllers may remain.
    EXPECT_FLOAT_EQ(window->GetColor().a, 1.0f);
}

} // namespace
