#pragma once
// The motion step of every walking, swimming, flying or riding object and the animation
// switching around it. UpdateObjectMotion chooses the animation the object shows next, moves
// it the way that kind of animation moves, places it on what lies under it and, when the
// animation changes, starts a blended move from the old animation's move to the new one.
//
// A move runs from BeginMove (MOVETIME 0) to the next BeginMove; while MOVETIME is below
// BLENDTIME the move blends from LASTMOVE... to MOVE... and no animation switch happens
// (except into jumps). An animation runs until MOVETIME reaches ANIMTIME (0: endless).
//
// All object arguments are counted handles. Main thread only.

#include "engine/main/math/NiPoint3.h"
#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"

#include <cstdint>

// Blend modes of MOVEINTERPOLATION.
enum MoveInterpolation : uint16_t
{
    kMoveStep = 0,
    kMoveLinear = 1,
    kMoveQuadratic = 2,
    kMoveNone = 3,
};

// One motion step of the object. An object whose motion variables are not finite is left
// alone (logged).
void UpdateObjectMotion(const GameObjectPtr& object);
// Shows the animation: its length, path interpolator of a transition animation, base placement
// of an actor, and the switch told to the object's controllers. False when it already shows it.
bool SetAnimation(GameObjectPtr object, AnimCode code);
// Starts a move that blends from the move current now to (translation, rotation).
void BeginMove(GameObjectPtr object, const NiPoint3& translation, const NiPoint3& rotation,
               float blendTime, uint16_t mode);
// The move current now, blended by MOVETIME over BLENDTIME. An unknown mode leaves the outputs
// as they were.
void GetInterpolatedMove(const GameObjectPtr& object, NiPoint3& translation, NiPoint3& rotation);
// The blend time from animation from to animation to, from the object's transition times,
// and the transition's interpolation mode.
float GetBlendTime(GameObjectPtr object, AnimCode from, AnimCode to, uint16_t& mode);
void ClearBlendTime(GameObjectPtr object);
float GetMoveTime(GameObjectPtr object);
// 1.0 while BLENDTIME is above MOVETIME, else 0.0. Always inline: the motion step asks it
// several times an object and step, and a call costs as much as the two reads.
[[gnu::always_inline]] inline float IsBlendRunning(const GameObjectPtr& object)
{
    if (!object)
    {
        return 0.0f;
    }
    return HotOr<BLENDTIME, float>(*object, 0.0f) > HotOr<MOVETIME, float>(*object, 0.0f) ? 1.0f
                                                                                          : 0.0f;
}
// 1.0 while ANIMTIME is above MOVETIME, else 0.0.
float IsAnimationRunning(const GameObjectPtr& object);
// Whether an object showing current may switch to target now.
bool CanSwitchAnimation(AnimCode current, AnimCode target);
// ANIMATION is jump or an enter or leave animation.
bool IsInTransitionAnimation(GameObjectPtr object);
// ANIMATION is a seated, mounted or riding animation.
bool IsAnimationOfKind7(GameObjectPtr object);
// The animation's move vector is a rotation (the turning animations).
bool AnimationMovesByRotation(AnimCode code);
// Length of the object's path; 0 without a path or points.
float GetPathLength(GameObjectPtr object);
// Frees the object's path and marks the path changed.
void ReleaseObjectPath(GameObjectPtr object);
