#pragma once
// Moving and turning game objects: keeps TRANSLATION, ROTATION, the path-mesh
// place (POSITION, FINEPOSX, FINEPOSY), the collision flag and the cell
// partition consistent and broadcasts the change; fits objects to the ground
// or the water surface; reads per-animation move vectors. None of these tests
// the replay flag.

#include "engine/main/math/NiPoint3.h"
#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"
#include "platform/pathfinding/PathEngineInterface.h"

class TerrainImpl;

// Brings the angle into [0, 2 pi) in place; an angle that is not finite
// becomes 0 (logged).
void WrapAngle(float& angle);
// The angle brought into [0, 2 pi) as WrapAngle does.
float WrappedAngle(float angle);
// Water above the ground at (x, y), 0 outside the terrain or without water.
float GetWaterDepth(TerrainImpl& terrain, float x, float y, bool obstacle);

// A translation that is not finite is refused (logged).
void SetObjectTranslation(const NiPoint3& translation, GameObjectPtr object);
void SetObjectPosition(const cPosition& position, GameObjectPtr object);
// Sets the heading (z of ROTATION), wrapped.
void SetObjectRotation(GameObjectPtr object, float heading);
// Ground height into TRANSLATION z, the tilts into ROTATION y and x; unmarked.
void AlignObjectToGround(GameObjectPtr object);
// The same at the water surface for swimmers.
void AlignObjectToSurface(GameObjectPtr object);

// The animation's move vector: a rotation for turning animations, else a
// translation; both zero when the object has none.
void GetAnimationMove(GameObjectPtr object, AnimCode code, NiPoint3& translation,
                      NiPoint3& rotation);
void ApplyAnimationMove(GameObjectPtr object, AnimCode code, NiPoint3& translation,
                        NiPoint3& rotation, bool subtract);
