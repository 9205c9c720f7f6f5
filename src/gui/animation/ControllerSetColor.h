#pragma once
// A tween of a widget's colour, additive colour and background colour.

#include "gui/ColorSet.h"
#include "gui/animation/ControllerSet.h"

namespace gui {

class ControllerSetColor : public ControllerSet
{
public:
    explicit ControllerSetColor(Component* target);

    bool Check() const override { return CheckColor(); }

    // Keep the start colours as set instead of taking the widget's when it begins.
    bool keepStart = false;
    // Keep the target colours as set instead of taking the widget's.
    bool keepTarget = true;
    ColorSet start;
    ColorSet target;

protected:
    void Begin() override;
    void Apply(float x) override;
};

} // namespace gui
