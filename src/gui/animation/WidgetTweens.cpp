/*
 * Builds state tests and tweens for widgets: a tween is created on its widget, given its target
 * values and length, and handed back for the caller to refine.
 */
#include "gui/animation/WidgetTweens.h"

#include "gui/Component.h"
#include "gui/animation/ControllerSetColor.h"
#include "gui/animation/ControllerSetUVPosSize.h"

namespace gui {

Condition::Test WhileWidget(const Component* widget, bool (Component::*predicate)() const)
{
    // The lambda keeps the bare pointer and asks the widget afresh at each test, so the widget
    // must outlive the condition.
    return [widget, predicate] { return (widget->*predicate)(); };
}

ControllerSetColor* AddColorTween(Component* widget, int32_t ticks, const NiColorA& color,
                                  const NiColorA& add, const NiColorA& back)
{
    auto* tween = new ControllerSetColor(widget);
    tween->target = {color, add, back};
    tween->duration = ticks;
    return tween;
}

ControllerSetUVPosSize* AddRectTween(Component* widget, const RelativeRect& rect, int32_t ticks)
{
    auto* tween = new ControllerSetUVPosSize(widget);
    tween->target = rect;
    tween->duration = ticks;
    return tween;
}

} // namespace gui
