#pragma once
// A tween that swings a property back and forth between A and B, each half
// lasting duration ticks, for as long as its condition holds.

#include "gui/animation/Controller.h"

namespace gui {

class ControllerSiren : public Controller
{
public:
    using Controller::Controller;

    void Update() override;

    bool started = false;
    int32_t tick = 0;
    int32_t duration = 100;
    // The next half goes toward A.
    bool forward = true;

protected:
    virtual void Begin() {}
    virtual void ApplyForward(float /*x*/) {}
    virtual void ApplyBackward(float /*x*/) {}
    virtual void Turn() {}
};

} // namespace gui
