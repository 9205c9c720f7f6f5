#pragma once
// The planners that send an actor somewhere: to an object it wants to use, to a path position,
// to the nearest reachable point near a position, or along the path to the target it already
// has. Each one chooses and checks the target position, asks the collision system for a path,
// installs it on the actor, writes the target and interactor variables, smooths the path when
// the actor asks for it and broadcasts the change. A failed plan changes nothing: the commit
// comes last and every path asked for and not installed is freed.
//
// All take counted handles; all answer false for a null actor, a non-actor and while a
// recorded game is replayed. Main thread only.

#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <cstdint>

// Smoothing settings of every planner. A caller may set one for a single call (the way
// manager does so for a way point's circle path) and must restore the default afterwards.
inline constexpr float kDefaultPathSmoothTurnRatio = 0.15f;
inline constexpr int32_t kDefaultPathSmoothSectionLength = 20;
extern float PathSmoothTurnRatio;
extern int32_t PathSmoothSectionLength;

// Chooses where the actor stands to use the object with the animation (a door of a building,
// a side of the object, its direct interaction spot, or a place to watch it from), walks it
// there and makes the object (or the chosen door) its interactor. False when no candidate can
// be reached.
bool MoveToInteractor(GameObjectPtr actor, GameObjectPtr interactor, AnimCode code);
// Sends the actor to the position with the heading (-1: any) and the animation. With exact
// false a path that stops short is accepted unless it ends where the actor stands.
bool MoveToPosition(GameObjectPtr actor, const cPosition& position, float heading, AnimCode code,
                    GameObjectPtr interactor, int32_t difference, bool exact);
// MoveToPosition without an interactor (INTERACTORID becomes 0).
bool MoveToPositionDirect(GameObjectPtr actor, const cPosition& position, float heading,
                          AnimCode code, bool exact);
// Walks the actor toward the position, which must lie closer than range, as far as it gets,
// ending on a free spot near the end; any heading.
bool MoveToNearestPosition(GameObjectPtr actor, const cPosition& position, float range,
                           AnimCode code);
// Plans the path to the actor's TARGETPOS when it has none yet; true without planning when
// the target is invalid, reached, or a path is already followed.
bool PlanPathToTarget(GameObjectPtr actor);
