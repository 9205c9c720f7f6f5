/*
 * Blends the widget's rectangle from where each half found it to rectA or rectB.
 */
#include "gui/animation/ControllerSirenPosSize.h"

#include "gui/GuiKinds.h"

namespace gui {

ControllerSirenPosSize::ControllerSirenPosSize()
    : ControllerSiren(nullptr, KindOf(ControllerKind::SirenPosSize))
{
}

void ControllerSirenPosSize::SetPulseTargets()
{
    if (const Component* widget = GetTarget())
    {
        // Needs SetTarget first. As A is the present rectangle, a swing begun right away stands
        // still for its first half and grows in the second, a width of 0.2 reaching 0.3.
        rectA = GetRelativeRect(*widget);
        rectB = ScaleAboutCentre(rectA, 1.5f);
    }
}

void ControllerSirenPosSize::Begin()
{
    if (const Component* widget = GetTarget())
    {
        start = GetRelativeRect(*widget);
    }
}

void ControllerSirenPosSize::ApplyForward(float x)
{
    if (Component* widget = GetTarget())
    {
        ApplyRelativeRect(*widget, Interpolate(start, rectA, x));
    }
}

void ControllerSirenPosSize::ApplyBackward(float x)
{
    if (Component* widget = GetTarget())
    {
        ApplyRelativeRect(*widget, Interpolate(start, rectB, x));
    }
}

} // namespace gui
