/*
 * Counts each half up to its duration, then flips the direction and calls Begin again, so that the
 * next half can start from the value just reached.
 */
#include "gui/animation/ControllerSiren.h"

#include "gui/GuiKinds.h"

namespace gui {

void ControllerSiren::Update()
{
    if (!enabled)
    {
        started = false;
        return;
    }
    if (!Check())
    {
        forward = true;
        started = false;
        return;
    }
    ++tick;
    if (!started)
    {
        forward = true;
        started = true;
        tick = 0;
        Begin();
        ApplyForward(0.0f);
        return;
    }
    const float x = static_cast<float>(tick) / static_cast<float>(duration);
    if (duration != 0 && x < 1.0f)
    {
        forward ? ApplyForward(x) : ApplyBackward(x);
        return;
    }
    // HalfCycle fires before the end value is applied and ReachedA or ReachedB after it, so their
    // handlers can find the widget in different states.
    FireEvent(EventOf(ControllerEvent::HalfCycle));
    if (forward)
    {
        ApplyForward(1.0f);
        FireEvent(EventOf(ControllerEvent::ReachedA));
    }
    else
    {
        ApplyBackward(1.0f);
        FireEvent(EventOf(ControllerEvent::ReachedB));
    }
    forward = !forward;
    tick = 0;
    Turn();
    Begin();
}

} // namespace gui
