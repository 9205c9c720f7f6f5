/*
 * Update moves TIME forward while STARTED is set and PLAY is not, and hands the object to
 * StopStartedObject when MAXTIME is reached without looping.
 */
#include "controllers/animation/SyncAnimController.h"

#include "actors/actor/ObjectStart.h"
#include "app/events/EventSystem.h"
#include "controllers/animation/AnimationTime.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"

void SyncAnimController::Update(GameObjectPtr object)
{
    if (!object || object->GetFlag(PLAY))
    {
        return;
    }
    float& time = object->GetVariable<float>(TIME);
    // A negative TIME keeps the animation frozen, even when STARTED is cleared.
    if (time < 0.0f)
    {
        return;
    }
    if (!object->GetFlag(STARTED))
    {
        time = 0.0f;
        return;
    }
    const float dt = AnimationStepTime(*this);
    if (!object->HasVariable<float>(MAXTIME))
    {
        time += dt;
        return;
    }
    const float maxTime = object->GetVariable<float>(MAXTIME);
    // The ending below leaves TIME at MAXTIME, so this return keeps it from being repeated.
    if (time >= maxTime)
    {
        return;
    }
    time += dt;
    if (time < maxTime)
    {
        return;
    }
    if (object->GetFlag(LOOP) && maxTime > 0.0f)
    {
        time = WrapAnimationTime(time, maxTime, *object);
        return;
    }
    time = maxTime;
    StopStartedObject(object);
    if (object->GetFlag(AUTODESTROYER) && !object->GetFlag(PARTICLE))
    {
        AutoDestroy(object);
    }
}
