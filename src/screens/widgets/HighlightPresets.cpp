#include "screens/widgets/HighlightPresets.h"

#include "gui/RelativeRect.h"
#include "gui/StdValues.h"
#include "gui/animation/ControllerSetColor.h"
#include "gui/animation/ControllerSetUVPosSize.h"
#include "gui/animation/ControllerWait.h"
#include "gui/widgets/ButtonBase.h"

#include <vector>

namespace {

using gui::Component;
using PresetTest = gui::Condition::Test;

const NiColorA kPresetWhite(1.0f, 1.0f, 1.0f, 1.0f);
const NiColorA kPresetNoAdd(0.0f, 0.0f, 0.0f, 0.0f);

PresetTest Holds(const Component* widget, bool (Component::*predicate)() const)
{
    return [widget, predicate] { return (widget->*predicate)(); };
}

gui::ControllerSetColor* ColorTween(Component* widget, int32_t ticks, const NiColorA& color,
                                    const NiColorA& add = kPresetNoAdd,
                                    const NiColorA& back = kPresetWhite)
{
    auto* tween = new gui::ControllerSetColor(widget);
    tween->targetColor = color;
    tween->targetAddColor = add;
    tween->targetBackColor = back;
    tween->duration = ticks;
    return tween;
}

gui::ControllerSetUVPosSize* RectTween(Component* part, const gui::RelativeRect& rect,
                                       int32_t ticks)
{
    auto* tween = new gui::ControllerSetUVPosSize(part);
    tween->target = rect;
    tween->duration = ticks;
    return tween;
}

// A part with the rectangle it had when the preset was built.
struct PresetPart
{
    Component* widget;
    gui::RelativeRect rect;
};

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
    const PresetTest selected = Holds(row, &Component::MatchesLinked);
    const int32_t ticks = 8;
    ColorTween(row, ticks, kPresetWhite, kPresetNoAdd, NiColorA(0.0f, 0.0f, 0.8f, 1.0f))
        ->requireTrue.push_back(selected);
    ColorTween(row, ticks, kPresetWhite, kPresetNoAdd, NiColorA(0.0f, 0.0f, 0.5f, 0.0f))
        ->requireFalse = {Holds(row, &Component::IsMouseOverAndPressed),
                          Holds(row, &Component::IsMouseOver), selected};
    auto* pressed =
        ColorTween(row, ticks, kPresetWhite, kPresetNoAdd, NiColorA(0.0f, 0.0f, 0.3f, 1.0f));
    pressed->requireTrue.push_back(Holds(row, &Component::IsPressed));
    pressed->requireFalse.push_back(selected);
    auto* hover =
        ColorTween(row, ticks, kPresetWhite, kPresetNoAdd, NiColorA(0.0f, 0.0f, 0.5f, 1.0f));
    hover->requireTrue.push_back(Holds(row, &Component::IsMouseOver));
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
    AddPresetPart(sized,
                  states && states->GetStateCount() > 0 ? states->GetStatePicture(0) : nullptr);
    AddPresetPart(sized, parts.selectionHighlight);
    AddPresetPart(sized, parts.appliedFrame);
    button->SetLinkedWidget(holder);

    const PresetTest marked = Holds(button, &Component::IsMarked);
    const PresetTest selected = Holds(button, &Component::MatchesLinked);
    const PresetTest hovered = Holds(button, &Component::IsMouseOver);
    const PresetTest pressed = Holds(button, &Component::IsPressed);
    const PresetTest overAndPressed = Holds(button, &Component::IsMouseOverAndPressed);
    std::vector<PresetTest> highlightHidden;
    if (const Component* highlight = parts.selectionHighlight)
    {
        highlightHidden.push_back(Holds(highlight, &Component::IsVisible));
    }

    ColorTween(button, 8, gui::GUISTDVALUES().disabledColor)
        ->requireTrue.push_back(Holds(button, &Component::IsDisabled));
    auto* wait = new gui::ControllerWait(button);
    wait->duration = 5;
    wait->requireFalse.push_back(marked);
    wait->AddHandler([button] { button->SetMarked(); });
    ColorTween(button, 25, NiColorA(1.0f, 1.0f, 1.0f, 0.0f))->requireFalse.push_back(marked);
    for (const PresetPart& part : sized)
    {
        RectTween(part.widget, part.rect, 0)->requireTrue = {marked, selected};
        auto* idle = RectTween(part.widget, part.rect, 3);
        idle->requireTrue.push_back(marked);
        idle->requireFalse = {overAndPressed, hovered};
    }
    auto* pressLook = ColorTween(button, 8, NiColorA(0.5f, 0.5f, 0.5f, 1.0f));
    pressLook->requireTrue = {pressed, hovered, marked};
    pressLook->requireFalse = highlightHidden;
    for (const PresetPart& part : sized)
    {
        RectTween(part.widget, gui::ScaleAboutCentre(part.rect, pressScale), resizeTicks)
            ->requireTrue = {pressed, hovered, marked};
    }
    auto* hoverLook = ColorTween(button, 8, kPresetWhite, NiColorA(0.1f, 0.1f, 0.1f, 0.0f));
    hoverLook->requireTrue = {hovered, marked};
    hoverLook->requireFalse = highlightHidden;
    for (const PresetPart& part : sized)
    {
        RectTween(part.widget, gui::ScaleAboutCentre(part.rect, hoverScale), resizeTicks)
            ->requireTrue = {hovered, marked};
    }
    ColorTween(button, showingTicks, kPresetWhite);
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
    const PresetTest hovered = Holds(button, &Component::IsMouseOver);
    const PresetTest focused = Holds(button, &Component::IsFocused);
    const PresetTest overAndPressed = Holds(button, &Component::IsMouseOverAndPressed);
    const PresetTest enterHeld = Holds(button, &Component::IsFocusedAndEnterHeld);

    const std::vector<PresetTest> idle{overAndPressed, hovered, focused};
    ColorTween(button, 8, kPresetWhite)->requireFalse = idle;
    for (const PresetPart& part : sized)
    {
        RectTween(part.widget, part.rect, 1)->requireFalse = idle;
    }
    ColorTween(button, 8, NiColorA(0.5f, 0.5f, 0.5f, 1.0f))->anyTrue = {overAndPressed, enterHeld};
    for (const PresetPart& part : sized)
    {
        RectTween(part.widget, gui::ScaleAboutCentre(part.rect, pressScale), 1)->anyTrue = {
            overAndPressed, enterHeld};
    }
    ColorTween(button, 8, kPresetWhite, NiColorA(0.05f, 0.05f, 0.05f, 0.0f))->anyTrue = {hovered,
                                                                                         focused};
    for (const PresetPart& part : sized)
    {
        RectTween(part.widget, gui::ScaleAboutCentre(part.rect, 1.025f), 1)->anyTrue = {hovered,
                                                                                        focused};
    }
    button->Update();
}
