/*
 * Guards every access to a vehicle's MOVESTATE against a null handle: reads fall back to parked
 * and writes do nothing.
 */
#include "controllers/rails/RailMoveState.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"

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

void ResumeMoveState(GameObjectPtr vehicle)
{
    int32_t* state = vehicle ? vehicle->FindVariableQuiet<int32_t>(MOVESTATE) : nullptr;
    // A cruising or arriving vehicle must not be sent back to departing, so only the halted value
    // is replaced.
    if (state && *state == kRailHalted)
    {
        *state = kRailDeparting;
    }
}

void StopMoveState(GameObjectPtr vehicle)
{
    SetMoveState(std::move(vehicle), kRailHalted);
}
