/*
 * Update reads the forward part of the interpolated move and turns it into animation progress,
 * wrapping or holding TIME at MAXTIME.
 */
#include "controllers/animation/VelocityAnimController.h"

#include "actors/motion/ObjectMotion.h"
#include "controllers/animation/AnimationTime.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"

void VelocityAnimController::Update(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    NiPoint3 translation{0.0f, 0.0f, 0.0f};
    NiPoint3 rotation{0.0f, 0.0f, 0.0f};
    GetInterpolatedMove(object, translation, rotation);
    const float v = translation.x;
    // Standing, moving backwards and a move that is not a number keep TIME.
    if (!(v > 0.0f))
    {
        return;
    }
    float& time = object->GetVariable<float>(TIME);
    // A v of 100 advances TIME by one full step, a v of 50 by half of one.
    time += AnimationStepTime(*this) * 0.01f * v;
    const bool hasMaxTime = object->HasVariable<float>(MAXTIME);
    const float maxTime = hasMaxTime ? object->GetVariable<float>(MAXTIME) : 0.0f;
    if (time < 0.0f)
    {
        // A negative TIME counts back from the end: -2 with a MAXTIME of 10 becomes 8.
        time = hasMaxTime ? time + maxTime : 0.0f;
    }
    if (hasMaxTime && time >= maxTime)
    {
        time = object->GetFlag(LOOP) && maxTime > 0.0f ? WrapAnimationTime(time, maxTime, *object)
                                                       : maxTime;
    }
}
