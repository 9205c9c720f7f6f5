#pragma once
// The building blocks of the ready-made widget looks: tests on a widget's
// state and colour or rectangle tweens added to it. A tween made here belongs
// to its widget; the caller sets its conditions.

#include "engine/main/math/NiColorA.h"
#include "gui/Condition.h"
#include "gui/RelativeRect.h"

#include <cstdint>

namespace gui {

class Component;
class ControllerSetColor;
class ControllerSetUVPosSize;

// The colour that leaves a widget as drawn, and the additive colour that adds nothing.
inline const NiColorA kTweenWhite(1.0f, 1.0f, 1.0f, 1.0f);
inline const NiColorA kTweenNoAdd(0.0f, 0.0f, 0.0f, 0.0f);

// Holds while the widget's state predicate does.
Condition::Test WhileWidget(const Component* widget, bool (Component::*predicate)() const);

// A tween of the widget's colour, additive colour and background colour to these over ticks.
ControllerSetColor* AddColorTween(Component* widget, int32_t ticks, const NiColorA& color,
                                  const NiColorA& add = kTweenNoAdd,
                                  const NiColorA& back = kTweenWhite);

// A tween of the widget's relative rectangle to rect over ticks.
ControllerSetUVPosSize* AddRectTween(Component* widget, const RelativeRect& rect, int32_t ticks);

} // namespace gui
