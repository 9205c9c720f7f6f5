#pragma once
// Where an actor stands at the object it uses (its interactor) for an animation, the motion of
// transition animations (a jump, entering and leaving a mount or seat), the motion of a seated
// or mounted actor, the start of the action at the interactor, and the speed of a ride. The
// motion step calls the two step operations; the actor controllers call the others.
//
// All object arguments are counted handles. Main thread only.

#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"

// Computes TARGETTRANSLATION and TARGETROTATION of the actor at the interactor for the
// animation (node, offsets and headings of both), and notes INTERACTORPOS and INTERACTORDIR.
void AlignToInteractor(GameObjectPtr actor, GameObjectPtr interactor, AnimCode code);
// One step of a transition animation; next enters as ANIMATION and leaves as the animation to
// show next.
void UpdatePathAnimation(GameObjectPtr actor, AnimCode& next);
// One step of a seated or mounted actor: it stays on its mount or gets off.
void UpdateMountedMotion(GameObjectPtr actor, AnimCode& next);
// Starts the action animation at the interactor; the actor's controller may replace it, and a
// replay takes the recorded choice.
void StartActionAnimation(GameObjectPtr actor, AnimCode& code);
// Smooths the ride speed (metres per second) from the move between two placements.
void UpdateMountedVelocity(GameObjectPtr object, const NiPoint3& previous, const NiPoint3& next);
// The world position and rotation angles of a named node of the object's graphic; false when
// the graphics core is absent or has no such node.
bool FindNodePlacement(const String& nodeName, GameObjectPtr object, NiPoint3& position,
                       NiPoint3& angles);
