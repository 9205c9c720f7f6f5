/*
 * Reads and writes the move state and mounted motion values kept as variables on the object
 * itself, so nothing is stored here. Null objects are accepted by the state and reset functions.
 */
#include "controllers/RailMoveState.h"

#include "actors/ActorInteractorActions.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"

namespace {
// The variable is looked up by the type of the value, so a float variable needs 0.0f; a plain 0
// would look for an int.
template <typename T> void SetIfPresent(GameObject& object, HashKey key, const T& value)
{
    if (T* variable = object.FindVariableQuiet<T>(key))
    {
        *variable = value;
    }
}
} // namespace

int32_t GetMoveState(GameObjectPtr vehicle)
{
    const int32_t* state = vehicle ? vehicle->FindVariableQuiet<int32_t>(MOVESTATE) : nullptr;
    return state ? *state : kRailParked;
}

void SetMoveState(GameObjectPtr vehicle, int32_t state)
{
    if (vehicle)
    {
        vehicle->GetVariable<int32_t>(MOVESTATE) = state;
    }
}

// The state before the halt is not remembered: a vehicle halted while cruising resumes as
// departing.
void ResumeMoveState(GameObjectPtr vehicle)
{
    int32_t* state = vehicle ? vehicle->FindVariableQuiet<int32_t>(MOVESTATE) : nullptr;
    if (state && *state == kRailHalted)
    {
        *state = kRailDeparting;
    }
}

void StopMoveState(GameObjectPtr vehicle)
{
    SetMoveState(std::move(vehicle), kRailHalted);
}

void ResetMountedMotion(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    for (const HashKey key :
         {MOUNTEDVELOCITY, MOUNTEDACCELERATION, MAXMOUNTEDVELOCITY, MAXMOUNTEDACCELERATION})
    {
        SetIfPresent(*object, key, 0.0f);
    }
    SetIfPresent(*object, MOUNTEDVELOCITYTRANSLATION, NiPoint3(0.0f, 0.0f, 0.0f));
}

void ResetMountedMaxima(GameObjectPtr object)
{
    if (object)
    {
        SetIfPresent(*object, MAXMOUNTEDVELOCITY, 0.0f);
        SetIfPresent(*object, MAXMOUNTEDACCELERATION, 0.0f);
    }
}

void ChangeAnimationSound(GameObjectPtr object, AnimCode oldCode, AnimCode newCode)
{
    if (oldCode != newCode)
    {
        // The callee takes the new code first, the reverse of this function's order.
        SwitchActorAnimationSound(std::move(object), newCode, oldCode);
    }
}
