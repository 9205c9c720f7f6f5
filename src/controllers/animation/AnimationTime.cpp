/*
 * Turns a controller's update interval into seconds or game days, and keeps a looping animation's
 * time within its length.
 */
#include "controllers/animation/AnimationTime.h"

#include "ai/CDateImpl.h"
#include "ai/controllers/AIController.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"

#include <algorithm>
#include <cmath>

float AnimationStepTime(const AIController& controller)
{
    return static_cast<float>(controller.GetUpdateInterval()) * EVENTSYSTEM().GetTimerInterval();
}

float GameDaysPerUpdate(const AIController& controller)
{
    // At least one tick per day, so the division never meets zero.
    const int64_t ticksPerDay = std::max<int64_t>(GLOBALDATE().GetTicksPerDay(), 1);
    return static_cast<float>(controller.GetUpdateInterval()) / static_cast<float>(ticksPerDay);
}

float WrapAnimationTime(float time, float maxTime, const GameObject& object)
{
    // A time of 7.5 with a length of 3 gives 1.5. A zero length or an infinite time gives NaN,
    // caught below.
    const float wrapped = std::fmod(time, maxTime);
    if (!std::isfinite(wrapped))
    {
        ERRORLOG()
            .At(u"Source\\AnimationTime", __LINE__)
            .Debug(u"animation time # of \"#\" is not finite: set to 0", time, object.recordName);
        return 0.0f;
    }
    return wrapped;
}
