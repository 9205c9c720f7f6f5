#pragma once
// Writers of an actor's target and interactor variables: stop it, point it at
// an interactor, turn it on the spot, put it on a curve or give it a direct
// move. Each clears the targets it does not set, marks what it changed and
// broadcasts once. Unless noted they act only on actors and not during a
// replay; every handle is taken by value and let go on return.

#include "engine/main/math/NiPoint3.h"
#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

// Frees the actor's path when it has more than one point (with anyLength,
// any path) and sets the path-changed flag.
void DropPath(GameObject& actor, bool anyLength = false);
// Sets TARGETPOS's cell to -1 (marked) when it holds a valid position.
void ClearTargetPosition(GameObject& actor);

void StopActor(GameObjectPtr actor);
// A non-actor only plays the animation.
void SetActorInteractorTarget(GameObjectPtr actor, AnimCode code, GameObjectPtr interactor,
                              int32_t difference, const String& nodeName);
// With a seated or mounted animation and an interactor the actor is placed on
// the interactor at once.
void SetActorTarget(GameObjectPtr actor, GameObjectPtr interactor, AnimCode code,
                    const String& nodeName, int32_t difference);
// Also during a replay.
void SetActorInteractor(GameObjectPtr actor, uint32_t id);
void SetActorMoveTarget(GameObjectPtr actor, const NiPoint3& translation, const NiPoint3& rotation,
                        AnimCode code);
void SetActorMoveTargetWithGravity(GameObjectPtr actor, const NiPoint3& translation,
                                   const NiPoint3& rotation, AnimCode code);
// Plays the animation and begins the direct move (no actor or replay test).
void StartTargetMove(GameObjectPtr actor, AnimCode code, const NiPoint3& translation,
                     const NiPoint3& rotation, bool gravity);
// Heading -1: any heading. False for a null object, a non-actor or a replay.
bool TurnToTarget(GameObjectPtr actor, float heading, AnimCode code, GameObjectPtr interactor,
                  int32_t difference);
// Radius 0 turns on the spot with any heading.
bool MoveOnCurve(GameObjectPtr actor, float radius, AnimCode code, GameObjectPtr interactor,
                 int32_t difference);
