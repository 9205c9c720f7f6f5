#pragma once
// Hands an event of an object to the controller that drives it (the one
// registered under the object's controller name), and finds the motion path of
// an object's animation. Nothing is dispatched for an object without a
// controller name or whose controller is not an actor controller.

#include "objects/GameObjectPtr.h"

#include <cstdint>

class PathInterpolatorLink;

// The path of the animation for the object's cast (its CAST names folder and
// record; a missing part means the object's own); null when there is none. The
// graphic data keeps the path: the caller does not own it.
const PathInterpolatorLink* GetAnimationPathInterpolator(GameObjectPtr object, int32_t animCode);

// Posts the start-action objective (and the mount objective when an
// interactor is given and the code is a seated, mounted or riding one), then
// lets the controller begin the action; it may replace the code.
void DispatchStartAction(GameObjectPtr object, GameObjectPtr interactor, int32_t& animCode);
// The object's move was blocked by the other object.
void DispatchDirectToObject(GameObjectPtr object, GameObjectPtr other, float value,
                            int32_t& animCode);
// The object touched the other object while moving.
void DispatchOnObjectTouched(GameObjectPtr object, GameObjectPtr other, float value,
                             int32_t& animCode);
// ANIMATION has just changed from oldCode to newCode. Starting a seated,
// mounted or riding animation from another kind zeroes the mounted motion.
void DispatchAnimationSwitch(GameObjectPtr object, int32_t newCode, int32_t oldCode);
// The controller chooses the animation the object stands with.
void DispatchChooseStandAnimation(GameObjectPtr object, int32_t& animCode);
