#pragma once
// The walks of a staff member's state table that the actor's table does not
// have: back to its post, across a passage, and to the spot where it works in
// a building. Each answers whether a walk was set up; handles are taken by
// value.

#include "objects/GameObjectPtr.h"

class ActorController;

// Walks the member back to its post when it stands elsewhere and is not
// idling; true when a path of more than one point was planned.
bool ReturnToLinkedObject(GameObjectPtr staff);
// Sends the member to the far end of the tunnel, bridge or catwalk it stands
// at (the passage's first linked object of the same kind).
bool UsePassage(GameObjectPtr staff, GameObjectPtr passage);
// When the building offers the member work it needs, walks it to the
// building's interaction point for that work, or else into the building.
bool UseBuildingForWork(ActorController& controller, GameObjectPtr staff, GameObjectPtr building);
