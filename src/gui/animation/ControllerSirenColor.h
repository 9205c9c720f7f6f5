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
    NiColorA startColor{1.0f, 1.0f, 1.0f, 1.0f};
    NiColorA startAddColor{0.0f, 0.0f, 0.0f, 0.0f};
    NiColorA startBackColor{1.0f, 1.0f, 1.0f, 1.0f};
    NiColorA colorA{1.0f, 1.0f, 1.0f, 1.0f};
    NiColorA addColorA{0.0f, 0.0f, 0.0f, 0.0f};
    NiColorA backColorA{1.0f, 1.0f, 1.0f, 1.0f};
    NiColorA colorB{1.0f, 1.0f, 1.0f, 1.0f};
    NiColorA addColorB{0.0f, 0.0f, 0.0f, 0.0f};
    NiColorA backColorB{1.0f, 1.0f, 1.0f, 1.0f};

protected:
    void Begin() override;
    void ApplyForward(float x) override;
    void ApplyBackward(float x) override;

private:
    void ApplyToward(const NiColorA& color, const NiColorA& add, const NiColorA& back, float x);
};

} // namespace gui
