/*
 * Drives the highlight controllers with simulated mouse moves and presses, then reads the colours
 * and part sizes they leave behind. A test builds a button below the GUI root, may give it a
 * picture part, and attaches one of the presets. Nothing changes until Ticks runs the frames, so
 * every check of a colour or size follows enough ticks for the effect to finish. Mouse state
 * carries over from step to step within a test, as no button release is simulated.
 */
#include "screens/widgets/HighlightPresets.h"
#include "gui/GuiTestSupport.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"

using gui::Component;

namespace {

class HighlightPresetsTest : public guitest::GuiTest
{
protected:
    gui::Button* MakePresetButton()
    {
        auto* button = new gui::Button(&Gui());
        button->SetName(u"entry");
        // The square spans 100 to 200 on both axes, so the mouse is over it at 150, 150 and off it
        // at 5, 5.
        button->SetPixelRect(100, 100, 100, 100, true);
        return button;
    }
    gui::Picture* MakePart(gui::Button* button)
    {
        auto* part = new gui::Picture(button);
        // The part fills its button, so a relative width read later is the scale itself: 1.2 means
        // 1.2 times the button's width.
        part->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);
        return part;
    }
};

TEST_F(HighlightPresetsTest, ARowWithoutHolderFadesByMouseOnly)
{
    gui::Button* row = MakePresetButton();
    AttachRowHighlight(row);
    // A null button has to be ignored; the steps below also show that the row attached before it
    // still works.
    AttachRowHighlight(nullptr);
    const struct
    {
        const char* step;
        void (*act)();
        NiColorA back;
    } steps[] = {
        {"idle", [] {}, NiColorA(0.0f, 0.0f, 0.5f, 0.0f)},
        {"hovered", [] { MoveMouse(150, 150); }, NiColorA(0.0f, 0.0f, 0.5f, 1.0f)},
        {"pressed", [] { PressLeft(); }, NiColorA(0.0f, 0.0f, 0.3f, 1.0f)},
        // Neither hovered nor pressed over it: the idle row comes before the press row.
        {"pressed, mouse gone", [] { MoveMouse(5, 5); }, NiColorA(0.0f, 0.0f, 0.5f, 0.0f)},
    };
    // The steps build on one another and must stay in this order: the last one still holds the
    // press made in the step before it.
    for (const auto& step : steps)
    {
        step.act();
        Ticks(10);
        EXPECT_EQ(row->GetBackgroundColor(), step.back) << step.step;
    }
}

TEST_F(HighlightPresetsTest, ASelectedRowKeepsTheSelectionLookUnderTheMouse)
{
    gui::Button* row = MakePresetButton();
    Component holder(0, nullptr);
    // The holder carries the same name as the button, and this match is what makes the row the
    // selected one.
    holder.SetName(u"entry");
    row->SetLinkedWidget(&holder);
    AttachRowHighlight(row);
    MoveMouse(150, 150);
    PressLeft();
    Ticks(10);
    EXPECT_EQ(row->GetBackgroundColor(), NiColorA(0.0f, 0.0f, 0.8f, 1.0f));
}

TEST_F(HighlightPresetsTest, AnItemButtonWaitsFiveTicksThenGrowsAndPresses)
{
    gui::Button* button = MakePresetButton();
    gui::Picture* picture = MakePart(button);
    Component holder(0, nullptr);
    AttachItemButtonControllers(button, {picture, nullptr, nullptr}, &holder, 1.2f, 0.8f, 0, 4);
    EXPECT_EQ(button->GetControllers().size(), 6u) << "B's own rows: disabled, wait, fade, "
                                                      "press, hover, normal";
    MoveMouse(150, 150);
    // Four ticks stay short of the wait of five; the four after the next checks bring the total to
    // eight and pass it.
    Ticks(4);
    EXPECT_FALSE(button->IsMarked());
    EXPECT_FLOAT_EQ(picture->GetRelativeWidth(), 1.0f) << "no part moves before the mark";
    EXPECT_FLOAT_EQ(button->GetAddColor().r, 0.0f);

    Ticks(4);
    EXPECT_TRUE(button->IsMarked());
    EXPECT_FLOAT_EQ(picture->GetRelativeWidth(), 1.2f) << "a resize time of 0 jumps";
    // The part grows around its centre: a width of 1.2 is 0.2 too wide, and half of that lies left
    // of the button, so x is -0.1.
    EXPECT_FLOAT_EQ(picture->GetRelativeX(), -0.1f);
    Ticks(8);
    EXPECT_FLOAT_EQ(button->GetAddColor().r, 0.1f);

    PressLeft();
    Ticks(10);
    EXPECT_FLOAT_EQ(picture->GetRelativeWidth(), 0.8f) << "the press rows come first";
    EXPECT_EQ(button->GetColor(), NiColorA(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(HighlightPresetsTest, AVisibleHighlightStopsTheColourButNotTheParts)
{
    gui::Button* button = MakePresetButton();
    gui::Picture* picture = MakePart(button);
    gui::Picture* highlight = MakePart(button);
    Component holder(0, nullptr);
    AttachItemButtonControllers(button, {picture, highlight, nullptr}, &holder, 1.2f, 0.8f, 0, 4);
    Ticks(6);
    MoveMouse(150, 150);
    Ticks(10);
    EXPECT_FLOAT_EQ(button->GetAddColor().r, 0.0f);
    EXPECT_FLOAT_EQ(picture->GetRelativeWidth(), 1.2f);

    // The holder had no name until now, so the button was merely hovered; taking the button's name
    // selects it while the mouse stays in place.
    holder.SetName(u"entry");
    Ticks(2);
    EXPECT_FLOAT_EQ(picture->GetRelativeWidth(), 1.0f) << "selected parts keep their rectangle";
    EXPECT_FLOAT_EQ(highlight->GetRelativeWidth(), 1.0f);
    // The count is still the 6 of the first call.
    AttachItemButtonControllers(button, {}, nullptr, 1.0f, 1.0f, 0, 0);
    EXPECT_EQ(button->GetControllers().size(), 6u) << "no holder, nothing attached";
}

TEST_F(HighlightPresetsTest, APictureButtonGrowsOnHoverAndShrinksWhilePressed)
{
    gui::Button* button = MakePresetButton();
    gui::Picture* picture = MakePart(button);
    AttachPictureHoverEffect(button, picture, nullptr, 0.9f);
    MoveMouse(150, 150);
    Ticks(10);
    EXPECT_FLOAT_EQ(button->GetAddColor().r, 0.05f);
    EXPECT_FLOAT_EQ(picture->GetRelativeWidth(), 1.025f);
    // The mouse is still over the button, so hover and press hold together and the press factor of
    // 0.9 wins.
    PressLeft();
    Ticks(10);
    EXPECT_FLOAT_EQ(picture->GetRelativeWidth(), 0.9f);
    EXPECT_EQ(button->GetColor(), NiColorA(0.5f, 0.5f, 0.5f, 1.0f));
}

} // namespace
