/*
 * Moves the animation time of a door, of its linked building, or of both, one step per update.
 * DODOORANIMFOROBJECT and DODOORANIMFORLINKEDOBJECT choose which of them move, and DODOOROPENANIM
 * gives the direction. MoveDoorTime handles the door and its sound; Update moves the building
 * itself.
 */
#include "controllers/animation/DoorAnimController.h"

#include "actors/actor/ActorVariables.h"
#include "ai/codes/AnimCodes.h"
#include "controllers/animation/AnimationTime.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "park/ParkServices.h"
#include "park/ui/AudioSystemLink.h"

#include <algorithm>

namespace {
void PlayDoorSound(GameObject& door)
{
    AudioSystemLink* audio = PARKSERVICES().audio;
    const HashKey key = AnimCodes::SoundKey[ANIM_OPERATE];
    if (!audio || key == HashKey{})
    {
        return;
    }
    if (const auto sound = audio->FindObjectSound(door.id, key))
    {
        audio->PlayObjectSound(sound, door, false);
    }
}

void MoveDoorTime(GameObject& door, bool open, float dt)
{
    float& time = door.GetVariable<float>(TIME);
    const float maxTime = door.GetVariable<float>(MAXTIME);
    // Taken before time changes. The exact comparison works because closing clamps to 0 and the
    // triggered run resets to 0.
    const bool startsOpening = time == 0.0f && dt > 0.0f;
    if (FlagOf(door, DOORANIMISTRIGGERED))
    {
        // A time above 0 keeps the run going after open is cleared. With MAXTIME 2 and a step of
        // 0.5, a door at 1.5 reaches 2 and returns to 0 in the same update; while open is still
        // set it waits at 2.
        if (open || time > 0.0f)
        {
            if (startsOpening)
            {
                PlayDoorSound(door);
            }
            time = std::min(time + dt, maxTime);
        }
        if (time >= maxTime && !open)
        {
            time = 0.0f;
        }
    }
    else if (open)
    {
        if (startsOpening)
        {
            PlayDoorSound(door);
        }
        time = std::min(time + dt, maxTime);
    }
    else
    {
        // Closing sounds only on the step that leaves the fully open position, so later steps stay
        // silent.
        if (time == maxTime && dt > 0.0f)
        {
            PlayDoorSound(door);
        }
        time = std::max(time - dt, 0.0f);
    }
}
} // namespace

void DoorAnimController::Update(GameObjectPtr door)
{
    if (!door || !FlagOf(*door, GRAPHIC))
    {
        return;
    }
    const bool forObject = FlagOf(*door, DODOORANIMFOROBJECT);
    const bool forLinked = FlagOf(*door, DODOORANIMFORLINKEDOBJECT);
    if (!forObject && !forLinked)
    {
        return;
    }
    const float dt = AnimationStepTime(*this);
    const bool open = FlagOf(*door, DODOOROPENANIM);
    if (forObject)
    {
        MoveDoorTime(*door, open, dt);
    }
    if (!forLinked)
    {
        return;
    }
    const GameObjectPtr building =
        GAMEOBJECTMANAGER().FindObject(FindLinkedObjectWithFlag(door, BUILDING, 0));
    if (building)
    {
        // The building runs backward to close even when the door is triggered and jumps.
        float& time = building->GetVariable<float>(TIME);
        time = open ? std::min(time + dt, building->GetVariable<float>(MAXTIME))
                    : std::max(time - dt, 0.0f);
    }
}
