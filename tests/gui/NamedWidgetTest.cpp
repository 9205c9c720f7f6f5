/*
 * Covers the manager's lookup of widgets by name and layout, and the pulsing highlight of a
 * button. Buttons are registered by hand after they are named, and the highlight then advances
 * with the fixture's ticks. Deleting a button also takes it out of the lookup.
 */
#include "GuiTestSupport.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"

using gui::Button;
using guitest::GuiTest;

namespace {

class NamedWidgetTest : public GuiTest
{
protected:
    Button* MakeButton(const char16_t* name, const char16_t* layout, bool withPicture = true)
    {
        auto* button = new Button(&Gui());
        button->SetName(name);
        button->SetLayoutName(layout);
        button->SetPixelRect(100, 100, 100, 50, true);
        if (withPicture)
        {
            auto* picture = new gui::Picture();
            picture->SetTexture(textures.CreateSolidColorTexture(16, 16, NiColorA()), 1.0f, 1.0f);
            button->SetPicture(picture);
            picture->SetRelativeRect(0.2f, 0.2f, 0.4f, 0.4f, true);
        }
        Gui().RegisterNamedWidget(button);
        return button;
    }
};

TEST_F(NamedWidgetTest, FindNeedsNameAndLayoutAndPrefersTheFirstRegistration)
{
    Button* menuOk = MakeButton(u"ok", u"menu");
    Button* optionsOk = MakeButton(u"ok", u"options");
    Button* second = MakeButton(u"ok", u"menu");
    EXPECT_EQ(Gui().FindNamedWidget("ok", "menu"), menuOk);
    EXPECT_EQ(Gui().FindNamedWidget("ok", "options"), optionsOk);
    // The layout name is compared with its case.
    EXPECT_EQ(Gui().FindNamedWidget("ok", "Menu"), nullptr);
    EXPECT_EQ(Gui().FindNamedWidget("ok", "other"), nullptr);
    delete menuOk;
    // The second button with the same name and layout was hidden by the first and is found once
    // that one is gone.
    EXPECT_EQ(Gui().FindNamedWidget("ok", "menu"), second);
}

TEST_F(NamedWidgetTest, HighlightPulsesColourAndPictureWhileNotPressed)
{
    Button* button = MakeButton(u"go", u"menu");
    gui::Component* picture = button->GetStatePicture(0);
    Gui().SetHighlight(button);
    ASSERT_EQ(Gui().GetHighlightedButton(), button);
    // One tick comes on top of the 15 that lead to the full glow.
    Ticks(1 + 15);
    EXPECT_FLOAT_EQ(button->GetAddColor().g, 1.0f) << "the A glow after 15 ticks";
    EXPECT_FLOAT_EQ(picture->GetRelativeX(), 0.2f);
    Ticks(15);
    EXPECT_FLOAT_EQ(button->GetAddColor().g, 0.0f) << "the plain look 15 ticks later";
    // The picture grows by 0.1 on each side: x goes from 0.2 to 0.1, and the width from 0.4 to 0.4
    // + 2 * 0.1 = 0.6.
    EXPECT_FLOAT_EQ(picture->GetRelativeX(), 0.1f);
    EXPECT_FLOAT_EQ(picture->GetRelativeWidth(), 0.6f);

    button->Press();
    const NiColorA held = button->GetAddColor();
    Ticks(5);
    EXPECT_EQ(button->GetAddColor(), held) << "a pressed button is left alone";

    Gui().SetHighlight(nullptr);
    EXPECT_EQ(Gui().GetHighlightedButton(), nullptr);
}

TEST_F(NamedWidgetTest, AButtonWithoutPicturesCannotBeHighlighted)
{
    Button* lit = MakeButton(u"a", u"menu");
    // A valid highlight is set first, so the null below shows that a refused button also clears
    // the earlier one.
    Gui().SetHighlight(lit);
    Gui().SetHighlight(MakeButton(u"b", u"menu", false));
    EXPECT_EQ(Gui().GetHighlightedButton(), nullptr);
}

} // namespace
