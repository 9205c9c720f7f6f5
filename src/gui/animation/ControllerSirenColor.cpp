/*
 * Blends from the colours the widget had at the start of the half toward the A or the B set.
 */
#include "gui/animation/ControllerSirenColor.h"

#include "gui/GuiKinds.h"

namespace gui {

ControllerSirenColor::ControllerSirenColor(Component* target)
    : ControllerSiren(target, KindOf(ControllerKind::SirenColor))
{
}

void ControllerSirenColor::Begin()
{
    if (const Component* widget = GetTarget())
    {
        start = ColorSet::Of(*widget);
    }
}

void ControllerSirenColor::ApplyToward(const ColorSet& colors, float x)
{
    Component* widget = GetTarget();
    if (!widget)
    {
        return;
    }
    ColorSet now = Interpolate(start, colors, x);
    if (!animateBackColor)
    {
        // The background is not left alone here: each step sets it to opaque white, replacing what
        // the widget had, and the next Begin takes that white as its start.
        now.back = NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
    }
    ApplyColors(*widget, now);
}

void ControllerSirenColor::ApplyForward(float x)
{
    ApplyToward(colorsA, x);
}

void ControllerSirenColor::ApplyBackward(float x)
{
    ApplyToward(colorsB, x);
}

} // namespace gui
