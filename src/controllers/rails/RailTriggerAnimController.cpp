/*
 * Runs a started rail trigger for a set time and then stops it. Update picks one of two paths by
 * the ANIMATED flag: the trigger plays its own ANIM_OPERATE, or it sets the door flags for itself
 * and a linked building. Both paths keep the elapsed time in a variable on the trigger, not in the
 * controller, and compare it with TriggerRunTime. A started trigger that is closed stops before
 * its time is up.
 */
#include "controllers/rails/RailTriggerAnimController.h"

#include "actors/actor/ObjectStart.h"
#include "ai/codes/AnimCodes.h"
#include "controllers/animation/AnimationTime.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "parkdata/AppGameObject.h"

namespace {
constexpr float kDefaultTriggerSeconds = 5.0f;

float TriggerRunTime(const GameObject& trigger)
{
    const float* seconds = trigger.FindVariableQuiet<float>(AnimCodes::TimeKey[ANIM_OPERATE]);
    return seconds ? *seconds : kDefaultTriggerSeconds;
}

// The object runs its own door animation: it is not playing and has a MAXTIME.
bool DrivesOwnDoor(const GameObject& object)
{
    return !object.GetFlag(PLAY) && object.HasVariable<float>(MAXTIME);
}

void ResetTriggerAnimation(GameObject& trigger)
{
    trigger.GetVariable<AnimCode>(ANIMATION) = ANIM_STAND;
    trigger.GetVariable<float>(ANIMTIME) = 0.0f;
}
} // namespace

void RailTriggerAnimController::Update(GameObjectPtr trigger)
{
    if (!trigger)
    {
        return;
    }
    if (trigger->GetFlag(ANIMATED))
    {
        UpdateAnimatedRailTrigger(std::move(trigger));
    }
    else
    {
        UpdateDoorRailTrigger(std::move(trigger));
    }
}

void RailTriggerAnimController::UpdateAnimatedRailTrigger(GameObjectPtr trigger)
{
    AnimCode& animation = trigger->GetVariable<AnimCode>(ANIMATION);
    if (trigger->GetFlag(STARTED))
    {
        if (AppGameObject::IsClosed(trigger))
        {
            StopStartedObject(trigger);
            ResetTriggerAnimation(*trigger);
            return;
        }
        animation = ANIM_OPERATE;
    }
    else if (animation != ANIM_OPERATE)
    {
        // A run already under way finishes; anything else rests.
        ResetTriggerAnimation(*trigger);
        return;
    }
    float& elapsed = trigger->GetVariable<float>(ANIMTIME);
    // The time is tested before the step is added: with 5 seconds and steps of 0.5, ten updates
    // add up to 5 and the eleventh ends the run.
    if (elapsed >= TriggerRunTime(*trigger))
    {
        ResetTriggerAnimation(*trigger);
        StopStartedObject(trigger);
        return;
    }
    elapsed += AnimationStepTime(*this);
}

void RailTriggerAnimController::UpdateDoorRailTrigger(GameObjectPtr trigger)
{
    if (!trigger->GetFlag(STARTED))
    {
        return;
    }
    if (AppGameObject::IsClosed(trigger))
    {
        StopStartedObject(trigger);
        return;
    }
    // Here the ANIM_STAND key holds the elapsed time, while the ANIM_OPERATE key read by
    // TriggerRunTime holds the length of the run; the two must stay apart.
    float& elapsed = trigger->GetVariable<float>(AnimCodes::TimeKey[ANIM_STAND]);
    if (elapsed >= TriggerRunTime(*trigger))
    {
        trigger->GetVariable<bool>(DODOOROPENANIM) = false;
        elapsed = 0.0f;
        StopStartedObject(trigger);
        return;
    }
    const bool own = DrivesOwnDoor(*trigger);
    const GameObjectPtr building =
        GAMEOBJECTMANAGER().FindObject(FindLinkedObjectWithFlag(trigger, BUILDING, 0));
    const bool linked = building && DrivesOwnDoor(*building);
    // Both flags are worked out again on each update of the run, so a building that starts playing
    // or loses its link drops out midway.
    trigger->GetVariable<bool>(DODOORANIMFOROBJECT) = own;
    trigger->GetVariable<bool>(DODOORANIMFORLINKEDOBJECT) = linked;
    if (own || linked)
    {
        trigger->GetVariable<bool>(DODOOROPENANIM) = true;
        elapsed += AnimationStepTime(*this);
    }
}
