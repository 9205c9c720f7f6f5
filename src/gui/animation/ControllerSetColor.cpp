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
        startColor = current.color;
        startAddColor = current.add;
        startBackColor = current.back;
    }
    if (!keepTarget)
    {
        targetColor = current.color;
        targetAddColor = current.add;
        targetBackColor = current.back;
    }
}

void ControllerSetColor::Apply(float x)
{
    if (Component* widget = GetTarget())
    {
        ApplyColors(*widget, Interpolate(startColor, targetColor, x),
                    Interpolate(startAddColor, targetAddColor, x),
                    Interpolate(startBackColor, targetBackColor, x));
    }
}

} // namespace gui
