#pragma once
// The walking step of an actor that is neither in a transition animation nor mounted: turning
// towards its path or target heading, advancing along its path or on a circle, and choosing the
// animation it shows next. Also the tests the controllers use to follow a walk.

#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"

class StepMove;

// One motion step towards a valid TARGETPOS: turn animations, heading corrections and the
// advance along the path; next is the animation to show. stepMove is the step's blended move,
// kept for the placement after the walk unless the walk may have changed it.
void UpdateWalkToTarget(const GameObjectPtr& actor, AnimCode& next, StepMove& stepMove);
// One motion step of an actor without a valid TARGETPOS: turn to TARGETDIR, then curve; stepMove
// as for UpdateWalkToTarget.
void UpdateTurnToTargetDir(const GameObjectPtr& actor, AnimCode& next, StepMove& stepMove);
// One free move by the current blended move, bent by CURVERADIUS.
void UpdateCurveMove(GameObjectPtr actor, AnimCode& next);
// Advances the actor along its path by distance and changes its height by vertical; hit is the
// object met. False only when the path advance failed (the path is then released).
bool AdvanceOnPath(GameObjectPtr actor, float distance, float vertical, GameObjectPtr& hit);

// The signed angle in (-pi, pi] from the heading to TARGETDIR; 0 without a wanted heading.
float GetTargetDirDelta(const GameObjectPtr& actor);
// The signed angle in (-pi, pi] from the heading to the heading along the path.
float GetPathHeadingDelta(GameObjectPtr actor);
// The difference of two headings as a signed angle in (-pi, pi]; 0 for a non-finite input.
float SignedAngleDelta(float difference);
// The arcsine, clamped at -pi/2 and pi/2 outside [-1, 1].
float ClampedAsin(float x);
// The heading difference below which an actor walks instead of playing a turn animation.
float GetTurnTolerance(const GameObjectPtr& actor);

bool NeedsPathToTarget(GameObjectPtr actor);
bool IsMovingToTarget(GameObjectPtr actor);
bool HasArrived(GameObjectPtr actor);
bool IsAnimationMoving(GameObjectPtr object);
