#pragma once
// The movement modes of a walking actor. Each setter changes only actors, does
// nothing while a recorded game is replayed, and marks and broadcasts a real
// change. Every function takes its handle by value and lets it go on return.

#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

void SetWalkAnim(GameObjectPtr object, AnimCode code);
void SetGravityMode(GameObjectPtr object, bool on);
void SetFlyMode(GameObjectPtr object, bool on);
// 0 off, 1 path smoothing, 2 and above the strong smoothing.
void SetSmoothMode(GameObjectPtr object, uint16_t mode);
void SetSlideMode(GameObjectPtr object, bool on);
void SetWayMode(GameObjectPtr object, bool on);
void SetWaterMode(GameObjectPtr object, bool on);
void SetDiveMode(GameObjectPtr object, bool on);

// Plain reads (a missing variable logs); a null handle gives 0.
AnimCode GetWalkAnim(GameObjectPtr object);
bool GetGravityMode(GameObjectPtr object);
bool GetWayMode(GameObjectPtr object);
AnimCode GetTargetAnim(GameObjectPtr object);

// Writes TARGETANIM when it differs, unmarked: the callers mark it themselves.
void SetTargetAnimSequence(GameObjectPtr object, AnimCode code);
// MOVETIME grows by one timer tick of the event system.
void AdvanceMoveTime(const GameObjectPtr& object);
