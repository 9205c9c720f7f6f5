#pragma once
// A one-way tween: while its condition holds it moves a property from a start
// to a target value over duration ticks, fires finished on arrival and keeps
// applying the end value. A failing condition returns it to idle.

#include "gui/animation/Controller.h"

namespace gui {

class ControllerSet : public Controller
{
public:
    using Controller::Controller;

    void Update() override;

    bool animated = true;
    bool started = false;
    bool finished = false;
    int32_t tick = 0;
    int32_t duration = 100;

protected:
    virtual void Begin() {}
    virtual void Apply(float /*x*/) {}
    virtual void Finish() {}
};

} // namespace gui
