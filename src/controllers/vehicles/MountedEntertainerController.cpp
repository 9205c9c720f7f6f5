/*
 * Starts and stops a performing object with its OPEN flag and, while it is open, uses ANIMTIME as
 * a clock that flips ANIMATION between standing and operating.
 */
#include "controllers/vehicles/MountedEntertainerController.h"

#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectStart.h"
#include "controllers/animation/AnimationTime.h"
#include "objects/Keywords.h"

void MountedEntertainerController::Update(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    const bool started = FlagOf(*object, STARTED);
    AnimCode& animation = object->GetVariable<AnimCode>(ANIMATION);
    float& time = object->GetVariable<float>(ANIMTIME);
    if (!FlagOf(*object, OPEN))
    {
        if (started)
        {
            // Only the update that finds the object closed but still started resets it; later
            // closed updates leave animation and time alone.
            StopStartedObject(object);
            animation = ANIM_STAND;
            time = 0.0f;
        }
        return;
    }
    if (!started)
    {
        StartObject(object);
    }
    time += AnimationStepTime(*this);
    if (animation == ANIM_STAND || animation == ANIM_OPERATE)
    {
        if (time >= AnimFloatOr0(*object, AnimCodes::TimeKey, animation))
        {
            animation = animation == ANIM_STAND ? ANIM_OPERATE : ANIM_STAND;
            time = 0.0f;
        }
    }
    else
    {
        // The time is kept here, so this first stand can end early.
        animation = ANIM_STAND;
    }
}
