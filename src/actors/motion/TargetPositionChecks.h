#pragma once
// Whether an actor may stand at a path-mesh position, with a heading, to play
// an animation at an interactor, and the companions that add path tests.
// Handles are taken by value and let go on return.

#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"
#include "platform/pathfinding/PathEngineInterface.h"

// A negative heading accepts any heading; collision selects the full
// collision context set.
bool CheckTargetPosition(GameObjectPtr actor, const cPosition& position, float heading,
                         GameObjectPtr interactor, AnimCode code, bool collision);
// The check, then a path that ends at the position; its length goes to length
// (0 without a path).
bool CanReachPosition(GameObjectPtr actor, const cPosition& position, float heading, AnimCode code,
                      float& length);
// Through the object's doors when it is a building, else at its interaction
// points; skipPathTest accepts a position without asking for a path. A null
// object is reachable.
bool CanReachInteractor(GameObjectPtr actor, GameObjectPtr object, AnimCode code, float& length,
                        bool skipPathTest);
bool HasFreeInteractionPoint(GameObjectPtr actor, GameObjectPtr object, AnimCode code);
