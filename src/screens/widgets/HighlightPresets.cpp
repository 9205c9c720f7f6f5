/*
 * Builds looks out of colour and rectangle tweens, each gated by tests on a widget's state. The
 * two button presets first save the rectangles of their parts, then attach tweens that lead to the
 * saved rectangle or to a scaled copy of it. In a tween's conditions, requireTrue wants its tests
 * to hold, requireFalse wants them not to, and anyTrue is content with one.
 */
#include "screens/widgets/HighlightPresets.h"

#include "gui/RelativeRect.h"
#include "gui/animation/ControllerSetColor.h"
#include "gui/animation/ControllerSetUVPosSize.h"
#include "gui/animation/ControllerWait.h"
#include "gui/animation/WidgetTweens.h"
#include "gui/style/StdValues.h"
#include "gui/widgets/ButtonBase.h"

#include <vector>

namespace {

using gui::Component;
using PresetTest = gui::Condition::Test;

// A part with the rectangle it had when the preset was built.
struct PresetPart
{
    Component* widget;
    // Saved before a tween moves the part. The scaled targets are worked out from it and not from
    // the current size, so repeated hovering never adds up.
    gui::RelativeRect rect;
};

// Null parts are left out here, so the loops over the list need no null check.
void AddPresetPart(std::vector<PresetPart>& parts, Component* widget)
{
    if (widget)
    {
        parts.push_back({widget, gui::GetRelativeRect(*widget)});
    }
}

} // namespace

void AttachRowHighlight(Component* row)
{
    if (!row)
    {
        return;
    }
    // This preset sets no linked widget, unlike the item button's, so the selected look depends on
    // the link the row already has.
    const PresetTest selected = gui::WhileWidget(row, &Component::MatchesLinked);
    const int32_t ticks = 8;
    gui::AddColorTween(row, ticks, gui::kTweenWhite, gui::kTweenNoAdd,
                       NiColorA(0.0f, 0.0f, 0.8f, 1.0f))
        ->requireTrue.push_back(selected);
    // The idle background has alpha 0 and is blocked by any of the three states, so a selected row
    // keeps its opaque 0.8 blue when the mouse leaves.
    gui::AddColorTween(row, ticks, gui::kTweenWhite, gui::kTweenNoAdd,
                       NiColorA(0.0f, 0.0f, 0.5f, 0.0f))
        ->requireFalse = {gui::WhileWidget(row, &Component::IsMouseOverAndPressed),
                          gui::WhileWidget(row, &Component::IsMouseOver), selected};
    auto* pressed = gui::AddColorTween(row, ticks, gui::kTweenWhite, gui::kTweenNoAdd,
                                       NiColorA(0.0f, 0.0f, 0.3f, 1.0f));
    pressed->requireTrue.push_back(gui::WhileWidget(row, &Component::IsPressed));
    // Selection shuts out the press and hover fades, so a selected row looks the same under the
    // mouse.
    pressed->requireFalse.push_back(selected);
    auto* hover = gui::AddColorTween(row, ticks, gui::kTweenWhite, gui::kTweenNoAdd,
                                     NiColorA(0.0f, 0.0f, 0.5f, 1.0f));
    hover->requireTrue.push_back(gui::WhileWidget(row, &Component::IsMouseOver));
    hover->requireFalse.push_back(selected);
    row->Update();
}

void AttachItemButtonControllers(Component* button, const ItemButtonParts& parts,
                                 const Component* holder, float hoverScale, float pressScale,
                                 int32_t resizeTicks, int32_t showingTicks)
{
    if (!button || !holder)
    {
        return;
    }
    std::vector<PresetPart> sized;
    AddPresetPart(sized, parts.picture);
    const auto* states = dynamic_cast<gui::ButtonBase*>(button);
    // The button's own first state picture scales with the parts, but only a ButtonBase that has
    // states can supply it; another widget adds nothing.
    AddPresetPart(sized,
                  states && states->GetStateCount() > 0 ? states->GetStatePicture(0) : nullptr);
    AddPresetPart(sized, parts.selectionHighlight);
    AddPresetPart(sized, parts.appliedFrame);
    // MatchesLinked tests against this link, so the holder decides when the button counts as
    // selected.
    button->SetLinkedWidget(holder);

    const PresetTest marked = gui::WhileWidget(button, &Component::IsMarked);
    const PresetTest selected = gui::WhileWidget(button, &Component::MatchesLinked);
    const PresetTest hovered = gui::WhileWidget(button, &Component::IsMouseOver);
    const PresetTest pressed = gui::WhileWidget(button, &Component::IsPressed);
    const PresetTest overAndPressed = gui::WhileWidget(button, &Component::IsMouseOverAndPressed);
    // Without a selection highlight this list stays empty and holds nothing back. With one, the
    // hover and press colours are withheld while it is visible, though the parts still scale.
    std::vector<PresetTest> highlightHidden;
    if (const Component* highlight = parts.selectionHighlight)
    {
        highlightHidden.push_back(gui::WhileWidget(highlight, &Component::IsVisible));
    }

    gui::AddColorTween(button, 8, gui::GUISTDVALUES().disabledColor)
        ->requireTrue.push_back(gui::WhileWidget(button, &Component::IsDisabled));
    // The mark is the gate for the mouse looks: the wait runs while the button is unmarked and
    // sets the mark after 5 ticks, and its own requireFalse then keeps it from running again.
    auto* wait = new gui::ControllerWait(button);
    wait->duration = 5;
    wait->requireFalse.push_back(marked);
    wait->AddHandler([button] { button->SetMarked(); });
    gui::AddColorTween(button, 25, NiColorA(1.0f, 1.0f, 1.0f, 0.0f))
        ->requireFalse.push_back(marked);
    for (const PresetPart& part : sized)
    {
        // Zero ticks put a selected part back at its saved rectangle at once; the idle tween below
        // takes 3 ticks.
        gui::AddRectTween(part.widget, part.rect, 0)->requireTrue = {marked, selected};
        auto* idle = gui::AddRectTween(part.widget, part.rect, 3);
        idle->requireTrue.push_back(marked);
        idle->requireFalse = {overAndPressed, hovered};
    }
    auto* pressLook = gui::AddColorTween(button, 8, NiColorA(0.5f, 0.5f, 0.5f, 1.0f));
    pressLook->requireTrue = {pressed, hovered, marked};
    pressLook->requireFalse = highlightHidden;
    for (const PresetPart& part : sized)
    {
        // The centre stays in place: a pressScale of 0.9 gives nine tenths of the saved width and
        // height.
        gui::AddRectTween(part.widget, gui::ScaleAboutCentre(part.rect, pressScale), resizeTicks)
            ->requireTrue = {pressed, hovered, marked};
    }
    auto* hoverLook =
        gui::AddColorTween(button, 8, gui::kTweenWhite, NiColorA(0.1f, 0.1f, 0.1f, 0.0f));
    hoverLook->requireTrue = {hovered, marked};
    hoverLook->requireFalse = highlightHidden;
    for (const PresetPart& part : sized)
    {
        gui::AddRectTween(part.widget, gui::ScaleAboutCentre(part.rect, hoverScale), resizeTicks)
            ->requireTrue = {hovered, marked};
    }
    gui::AddColorTween(button, showingTicks, gui::kTweenWhite);
    button->Update();
}

void AttachPictureHoverEffect(Component* button, Component* first, Component* second,
                              float pressScale)
{
    if (!button)
    {
        return;
    }
    std::vector<PresetPart> sized;
    AddPresetPart(sized, first);
    AddPresetPart(sized, second);
    const PresetTest hovered = gui::WhileWidget(button, &Component::IsMouseOver);
    const PresetTest focused = gui::WhileWidget(button, &Component::IsFocused);
    const PresetTest overAndPressed = gui::WhileWidget(button, &Component::IsMouseOverAndPressed);
    const PresetTest enterHeld = gui::WhileWidget(button, &Component::IsFocusedAndEnterHeld);

    // Any one of these ends the idle look, so keyboard focus keeps the parts enlarged after the
    // mouse has gone.
    const std::vector<PresetTest> idle{overAndPressed, hovered, focused};
    gui::AddColorTween(button, 8, gui::kTweenWhite)->requireFalse = idle;
    for (const PresetPart& part : sized)
    {
        gui::AddRectTween(part.widget, part.rect, 1)->requireFalse = idle;
    }
    // With anyTrue, a mouse press and Enter held on the focused button share one look.
    gui::AddColorTween(button, 8, NiColorA(0.5f, 0.5f, 0.5f, 1.0f))->anyTrue = {overAndPressed,
                                                                                enterHeld};
    for (const PresetPart& part : sized)
    {
        gui::AddRectTween(part.widget, gui::ScaleAboutCentre(part.rect, pressScale), 1)->anyTrue = {
            overAndPressed, enterHeld};
    }
    gui::AddColorTween(button, 8, gui::kTweenWhite, NiColorA(0.05f, 0.05f, 0.05f, 0.0f))
        ->anyTrue = {hovered, focused};
    for (const PresetPart& part : sized)
    {
        gui::AddRectTween(part.widget, gui::ScaleAboutCentre(part.rect, 1.025f), 1)->anyTrue = {
            hovered, focused};
    }
    button->Update();
}
