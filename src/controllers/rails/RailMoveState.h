#pragma once
// The move state of rail vehicles and coaster cars (MOVESTATE).

#include "objects/GameObjectPtr.h"

#include <cstdint>

// Values of MOVESTATE.
enum RailMoveState : int32_t
{
    kRailParked = 0,
    kRailDeparting = 1,
    kRailCruising = 2,
    kRailArriving = 3,
    kRailHalted = 4,
};

// 0 when the variable is absent.
int32_t GetMoveState(GameObjectPtr vehicle);
void SetMoveState(GameObjectPtr vehicle, int32_t state);
// A halted vehicle departs again; every other state stays.
void ResumeMoveState(GameObjectPtr vehicle);
void StopMoveState(GameObjectPtr vehicle);
