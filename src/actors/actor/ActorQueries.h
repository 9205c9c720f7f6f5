#pragma once
// Small questions about actors and the objects they use: the interactor and whether it is still
// where it was, where an object faces, where an actor must stand to pass a door, tunnel or stair
// or to use an interactor, and from which side an object may be used. None changes an object.

#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <cstdint>

// Interactor ids -1 to -7 stand for a cell of a ground layer; the layer of such an id, 0 for
// any other id.
int32_t GroundLayerOfInteractorId(int32_t id);

float GetObjectHeading(const GameObjectPtr& object);
GameObjectPtr GetInteractor(const GameObjectPtr& actor);
bool IsInteractorValid(const GameObjectPtr& actor);
bool GetPassagePoint(GameObjectPtr actor, GameObjectPtr object, bool flag, cPosition& position,
                     float& heading);
bool GetDoorPoint(GameObjectPtr actor, GameObjectPtr door, bool flag, cPosition& position,
                  float& heading);
bool GetTraversalEntry(GameObjectPtr actor, GameObjectPtr object, cPosition& position,
                       float& heading);
bool GetTraversalExit(GameObjectPtr actor, GameObjectPtr object, cPosition& position,
                      float& heading);
bool GetStairPoint(GameObjectPtr actor, GameObjectPtr stair, bool up, cPosition& position,
                   float& heading);
bool GetInteractorPoint(cPosition& position, float& heading, GameObjectPtr actor,
                        GameObjectPtr interactor, AnimCode code);
// side: 0 front, 1 right, 2 back, 3 left.
bool IsInteractionSideAllowed(GameObjectPtr object, AnimCode code, int32_t side);
// The cell partition's index of the cell that holds the point; -1 outside.
int32_t GetCellIndexAt(int32_t x, int32_t y);
// The local user's avatar: in the client role the AVATAR whose USERID is the connection's user,
// otherwise the first AVATAR; empty when there is none.
GameObjectPtr GetLocalAvatar();
