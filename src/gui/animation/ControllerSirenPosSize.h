#pragma once
// A siren of a widget's relative rectangle between rectA and rectB. It is made
// without a target; its owner points it at one.

#include "gui/RelativeRect.h"
#include "gui/animation/ControllerSiren.h"

namespace gui {

class ControllerSirenPosSize : public ControllerSiren
{
public:
    ControllerSirenPosSize();

    bool Check() const override { return CheckGeometry(); }
    // A: the target's current rectangle; B: the same grown to 1.5 times about its centre.
    void SetPulseTargets();

    RelativeRect start{1.0f, 1.0f, 1.0f, 1.0f};
    RelativeRect rectA{1.0f, 1.0f, 1.0f, 1.0f};
    RelativeRect rectB{1.0f, 1.0f, 1.0f, 1.0f};

protected:
    void Begin() override;
    void ApplyForward(float x) override;
    void ApplyBackward(float x) override;
};

} // namespace gui
