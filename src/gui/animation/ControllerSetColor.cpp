/*
 * Blends between two colour sets; Begin fills whichever end is not kept from the widget's present
 * colours, so a tween that takes over from another carries on from the colours reached.
 */
#include "gui/animation/ControllerSetColor.h"

#include "gui/GuiKinds.h"

namespace gui {

ControllerSetColor::ControllerSetColor(Component* target)
    : ControllerSet(target, KindOf(ControllerKind::SetColor))
{
}

void ControllerSetColor::Begin()
{
    const Component* widget = GetTarget();
    if (!widget)
    {
        return;
    }
    const ColorSet current = ColorSet::Of(*widget);
    if (!keepStart)
    {
        start = current;
    }
    if (!keepTarget)
    {
        target = current;
    }
}

void ControllerSetColor::Apply(float x)
{
    if (Component* widget = GetTarget())
    {
        ApplyColors(*widget, Interpolate(start, target, x));
    }
}

} // namespace gui
