#pragma once
// The move state of rail vehicles and coaster cars (MOVESTATE), the mounted
// motion values their homes reset, and the switch of looping animation sounds
// that vehicles, aircraft and rides share.

#include "objects/AnimCode.h"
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

// The mounted velocity and acceleration, their maxima and the velocity vector to 0.
void ResetMountedMotion(GameObjectPtr object);
// Only the recorded maxima to 0.
void ResetMountedMaxima(GameObjectPtr object);

// Stops the old animation's looping sound and plays the new one's; nothing
// when both codes are equal.
void ChangeAnimationSound(GameObjectPtr object, AnimCode oldCode, AnimCode newCode);
