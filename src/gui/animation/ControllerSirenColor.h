#pragma once
// A siren of a widget's colours: toward the A colours, then the B colours.

#include "gui/ColorSet.h"
#include "gui/animation/ControllerSiren.h"

namespace gui {

class ControllerSirenColor : public ControllerSiren
{
public:
    explicit ControllerSirenColor(Component* target);

    bool Check() const override { return CheckColor(); }

    bool animateBackColor = false;
    ColorSet start;
    ColorSet colorsA;
    ColorSet colorsB;

protected:
    void Begin() override;
    void ApplyForward(float x) override;
    void ApplyBackward(float x) override;

private:
    void ApplyToward(const ColorSet& colors, float x);
};

} // namespace gui
