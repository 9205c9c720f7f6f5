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
    NiColorA startColor{1.0f, 1.0f, 1.0f, 1.0f};
    NiColorA startAddColor{0.0f, 0.0f, 0.0f, 0.0f};
    NiColorA startBackColor{1.0f, 1.0f, 1.0f, 1.0f};
    NiColorA targetColor{1.0f, 1.0f, 1.0f, 1.0f};
    NiColorA targetAddColor{0.0f, 0.0f, 0.0f, 0.0f};
    NiColorA targetBackColor{1.0f, 1.0f, 1.0f, 1.0f};

protected:
    void Begin() override;
    void Apply(float x) override;
};

} // namespace gui
