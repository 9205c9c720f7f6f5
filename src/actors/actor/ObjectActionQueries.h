#pragma once
// The object actions of the player that the actor AI itself carries out:
// finding the object ahead of an actor and sending an actor to an object
// through its own controller. Handles are taken by value.

#include "core/Strings.h"
#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

class NiPoint3;
#include <string_view>

// The first object the actor's agent meets on rays of the given length from
// its POSITION: straight ahead first, then by turns left and right in steps
// of 10 degrees up to raysPerSide steps on each side. size is the width of
// the swept shape, full selects the full collision context set, and a
// non-empty kindFilter names the flag the object must carry.
GameObjectPtr FindObjectAhead(GameObjectPtr actor, float distance, float size, int32_t raysPerSide,
                              bool full, const String& kindFilter);
// The same search for colliders of the named collision type along rayCount rays in that order.
GameObjectPtr FindObjectAheadOfType(GameObjectPtr actor, std::string_view collisionType,
                                    float distance, float size, int32_t rayCount, bool full,
                                    const String& kindFilter);
// The GoToObject of the actor's controller; false when it has none.
bool SendToObject(GameObjectPtr actor, GameObjectPtr target, AnimCode code);
// The action of the most urgent need of the actor that the target serves, by the actor's
// controller, and its urgency; 0 when the actor has no controller or the target serves none.
AnimCode ChooseActionOn(GameObjectPtr actor, GameObjectPtr target, float& urgency);
// The GoToPoint of the actor's controller, given the action and its value; false when it has
// none.
bool SendToPoint(GameObjectPtr actor, const NiPoint3& point, int32_t action, float value);
// The first staff member the keeper, gardener, veterinary and garbageman controllers, in this
// order, would send to the target for the action; empty when none can do the job.
GameObjectPtr FindStaffForJob(GameObjectPtr target, AnimCode code);
// Hands the event to the state machine of the object's own actor controller; false when the
// object has none.
bool NotifyController(GameObjectPtr object, int32_t event);
// Whether the actor can reach the object for the action, with the collision system's object
// queries centred on the object and as wide as its influence while the test runs.
bool TestActorReach(GameObjectPtr object, GameObjectPtr actor, AnimCode code);
