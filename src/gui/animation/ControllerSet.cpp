/*
 * Drives the derived class through Begin, Apply and Finish, and clears its progress whenever the
 * condition fails, so that the next run begins afresh.
 */
#include "gui/animation/ControllerSet.h"

#include "gui/GuiKinds.h"

namespace gui {

void ControllerSet::Update()
{
    if (!enabled || !Check())
    {
        started = false;
        finished = false;
        return;
    }
    if (!animated)
    {
        if (!started)
        {
            Begin();
            Apply(1.0f);
            Finish();
            FireEvent(EventOf(ControllerEvent::Finished));
            started = true;
        }
        return;
    }
    ++tick;
    if (!started)
    {
        Begin();
        Apply(0.0f);
        tick = 0;
        started = true;
        return;
    }
    // With a duration of 4, the updates after the first apply 0.25, 0.5, 0.75 and 1. A duration of
    // 0 goes straight to the end value.
    const float x = static_cast<float>(tick) / static_cast<float>(duration);
    if (duration != 0 && x < 1.0f)
    {
        Apply(x);
        return;
    }
    Apply(1.0f);
    if (!finished)
    {
        Finish();
        FireEvent(EventOf(ControllerEvent::Finished));
        finished = true;
    }
}

} // namespace gui
