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
        const ColorSet current = ColorSet::Of(*widget);
        startColor = current.color;
        startAddColor = current.add;
        startBackColor = current.back;
    }
}

void ControllerSirenColor::ApplyToward(const NiColorA& color, const NiColorA& add,
                                       const NiColorA& back, float x)
{
    Component* widget = GetTarget();
    if (!widget)
    {
        return;
    }
    const NiColorA background =
        animateBackColor ? Interpolate(startBackColor, back, x) : NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
    ApplyColors(*widget, Interpolate(startColor, color, x), Interpolate(startAddColor, add, x),
                background);
}

void ControllerSirenColor::ApplyForward(float x)
{
    ApplyToward(colorA, addColorA, backColorA, x);
}

void ControllerSirenColor::ApplyBackward(float x)
{
    ApplyToward(colorB, addColorB, backColorB, x);
}

} // namespace gui
