#pragma once
// Placing an actor on what lies under it after a motion step (terrain, water, air, the floors
// and ramps of a building), with the slope, water, diving and flying forms of its animation;
// and the collision-aware mover of the walking and curve steps and of jumps.

#include "actors/motion/CollisionMove.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"

#include <string_view>

class GameObject;
class StepMove;

// Moves the object by a local offset (forward, side, up) in its collision test set. False when
// blocked; blockAngle is the heading of the free part of a refused move (-1 when none) and
// touched the object met. testOnly moves nothing.
bool MoveObjectWithCollision(GameObjectPtr object, const NiPoint3& offset, bool testOnly,
                             float& blockAngle, GameObjectPtr& touched);
// Whether a test move of the actor in that heading by (forward, side) is blocked.
bool IsDirectionBlocked(GameObjectPtr actor, float heading, float forward, float side);
// Places the actor outdoors; stepMove is the step's blended move, read by the walk before or not.
void PlaceOutdoors(GameObjectPtr actor, AnimCode& next, StepMove& stepMove);
void PlaceIndoors(GameObjectPtr actor, AnimCode& next);
// Height and animation form from the ground height and the swim height under the actor.
void ChooseVerticalForm(GameObjectPtr actor, float groundHeight, float swimHeight, AnimCode& next);
// The height of the building's ramp under the point, and the ramp's normal.
float GetRampHeight(GameObjectPtr building, const NiPoint3& point, NiPoint3& normal);
// Whether TARGETPOS is a valid path position equal to POSITION.
bool IsAtTargetPosition(GameObjectPtr actor);

// Shared by the movers of the walking moves.
// Runs the move in the object's test set (none indoors; no collider test in the client and
// location-service roles) with the search bounded around the mover; after a real move in a named
// set, an object that was not colliding is marked COLLIDING when it overlaps there.
bool RunCollisionMove(const GameObjectPtr& object, const CollisionMove& move, bool testOnly);
// The object's COLLISIONTYPE, empty when it has none. A view of the variable: nothing that a
// move or a collision query runs sets it.
std::string_view CollisionTypeOf(GameObject& object);
// TARGETANIM becomes stand, marked changed.
void StandAtTarget(GameObjectPtr actor);
// A water navigator outdoors where there is no water: it does not move over land.
bool IsStrandedWaterNavigator(const GameObjectPtr& object);
// The ground height under the object's footprint, raised to its MINHEIGHT.
float GroundHeightUnder(GameObjectPtr object);
