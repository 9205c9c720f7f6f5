/*
 * Moves an actor by one step along its path, through a turn or along a curve, and chooses the
 * animation to show next. UpdateWalkToTarget follows the path while there is one and then acts at
 * the target; UpdateTurnToTargetDir turns towards TARGETDIR and goes over to the curve move once
 * no turn is needed. The step's blended move is shared through StepMove and must be forgotten
 * before anything that may change it. The choice travels in next, which the dispatch calls may
 * replace. The closing queries tell from the same variables whether an actor needs a path, is
 * moving or has arrived.
 */
#include "actors/motion/WalkingMoves.h"

#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/actor/AnimationKinds.h"
#include "actors/candidates/Interactors.h"
#include "actors/motion/MoveSettings.h"
#include "actors/motion/NavigationDispatch.h"
#include "actors/motion/ObjectMotion.h"
#include "actors/motion/PlacementMoves.h"
#include "actors/motion/StepMove.h"
#include "actors/motion/TransformHelpers.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "engine/main/math/MathHelpers.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"

#include <algorithm>
#include <cmath>

namespace {
// In radians, about 2.3 degrees; also the least value GetTurnTolerance returns.
constexpr float kDefaultTurnTolerance = 0.04f;
// Heading differences from which a walker plays a turn animation rather than steering.
constexpr float kTurnAnimationDelta = 0.5f;
// The largest steering turn of a step is asin(forward distance x this factor).
constexpr float kSteeringPerDistance = 0.00625f;

bool HasPath(const GameObject& actor)
{
    const iPath* path = actor.GetPath();
    // A path of one point leads nowhere further and counts as no path.
    return path && path->size() > 1;
}

// The heading of a rotation that the caller has found; 0 without one.
float HeadingAt(const NiPoint3* rotation)
{
    return rotation ? rotation->z : 0.0f;
}

float HeadingOf(GameObject& actor)
{
    return HeadingAt(FindHot<ROTATION, NiPoint3>(actor));
}

// The heading wrapped into [0, 2 pi) and written to the actor's rotation, which the caller has
// found; written and marked changed only when it differs.
void SetHeadingOf(GameObject& actor, NiPoint3* rotation, float heading)
{
    WrapAngle(heading);
    if (rotation && rotation->z != heading)
    {
        rotation->z = heading;
        actor.SetChanged<NiPoint3>(ROTATION);
    }
}

void SetHeading(GameObject& actor, float heading)
{
    SetHeadingOf(actor, FindHot<ROTATION, NiPoint3>(actor), heading);
}

// A negative value, as given for a missing variable, means that no heading is wanted. Callers must
// test for it before using the result as an angle.
float TargetDirOf(GameObject& actor)
{
    return HotOr<TARGETDIR>(actor, -1.0f);
}

AnimCode ShownAnimation(GameObject& actor)
{
    return HotOr<ANIMATION>(actor, ANIM_NONE);
}

AnimCode TargetAnimation(GameObject& actor)
{
    return HotOr<TARGETANIM>(actor, ANIM_NONE);
}

// Whether the shown animation is code or its water form.
bool ShowsFormOf(AnimCode shown, AnimCode code)
{
    return shown == code || shown == WaterAnimCode(code);
}

// The turn animation, or stand when the shown animation may not switch to it now.
AnimCode TurnAnimation(GameObject& actor, AnimCode turn)
{
    return CanSwitchAnimation(ShownAnimation(actor), turn) ? turn : ANIM_STAND;
}

// One step of a playing turn animation towards the heading that lies delta away: the heading
// becomes the goal when the turn of this step would pass it, else it grows by the step's turn.
AnimCode ContinueTurn(GameObject& actor, float delta, float goal, float turn)
{
    // A positive delta is a turn to the right, with a growing heading. With turn 0.1, a delta of
    // 0.3 adds 0.1, while a delta of 0.05 sets the goal itself, so the actor cannot overshoot and
    // swing back. A turn of the opposite sign leaves the heading alone and only the animation
    // changes.
    if (delta > 0.0f)
    {
        if (turn > 0.0f)
        {
            SetHeading(actor, delta < turn ? goal : HeadingOf(actor) + turn);
        }
        return ANIM_TURNRIGHT;
    }
    if (turn < 0.0f)
    {
        // Mirrored for the left: delta -0.05 with turn -0.1 would pass the goal, so the goal is
        // set.
        SetHeading(actor, delta > turn ? goal : HeadingOf(actor) + turn);
    }
    return ANIM_TURNLEFT;
}

void TellBlocked(GameObjectPtr actor, GameObjectPtr other, float angle, AnimCode& next)
{
    // The dispatch works on an int32_t, so next goes in and comes back through a copy and
    // afterwards holds whatever the handler left there.
    int32_t code = next;
    DispatchDirectToObject(std::move(actor), std::move(other), angle, code);
    next = static_cast<AnimCode>(code);
}

void TellTouched(GameObjectPtr actor, GameObjectPtr other, float angle, AnimCode& next)
{
    int32_t code = next;
    DispatchOnObjectTouched(std::move(actor), std::move(other), angle, code);
    next = static_cast<AnimCode>(code);
}

void StandDown(GameObjectPtr actor, AnimCode& next)
{
    next = ANIM_STAND;
    StandAtTarget(std::move(actor));
}

// The heading along the actor's path and its signed difference from the actor's heading, read
// once for both: the path heading costs an arc tangent.
struct PathHeading
{
    float heading = 0.0f;
    float delta = 0.0f;
};

PathHeading PathHeadingOf(const GameObjectPtr& actor)
{
    const float current = HeadingOf(*actor);
    const float heading = COLLISIONSYSTEM().GetHeadingAlongPath(actor);
    return {heading, SignedAngleDelta(heading - current)};
}

void WalkAlongPath(const GameObjectPtr& actor, const NiPoint3& move, AnimCode& next,
                   StepMove& stepMove)
{
    GameObject& walker = *actor;
    GameObjectPtr hit;
    if (move.x != 0.0f)
    {
        if (AdvanceOnPath(actor, move.x, move.z, hit))
        {
            // This advance may have used up the path, so it is asked for again before choosing to
            // walk on.
            next = HasPath(walker) ? ANIM_WALK : ANIM_STAND;
        }
        else
        {
            // Blocked. The stored move is dropped before the handler runs, and next is set to
            // ANIM_STOP first so that the handler can still replace it.
            stepMove.Forget();
            ClearBlendTime(actor);
            next = ANIM_STOP;
            TellBlocked(actor, hit, -1.0f, next);
        }
    }
    else
    {
        // Called for the vertical part only. With distance 0 no collision move is run and the call
        // cannot report a block, so its result is not needed.
        AdvanceOnPath(actor, move.x, move.z, hit);
        next = TurnAnimation(walker, ANIM_WALK) == ANIM_WALK ? ANIM_WALK : ANIM_STAND;
    }

    // Read after the advance, since the path may run in a new direction from the new place.
    const PathHeading along = PathHeadingOf(actor);
    const float delta = along.delta;
    if (delta == 0.0f)
    {
        return;
    }
    // A step of 40 allows asin(0.25), about 0.253. A delta of 0.4 is then steered by 0.253, while
    // a delta of 0.2 is closed at once. From a step of 160 on the limit is a quarter turn. Without
    // forward movement it is 0, so a larger delta stays as it is.
    const float steer = ClampedAsin(move.x * kSteeringPerDistance);
    const float size = std::fabs(delta);
    // A running actor takes the path heading at once, however large the difference.
    if (steer > size || size <= kDefaultTurnTolerance || ShownAnimation(walker) == ANIM_RUN)
    {
        SetHeading(walker, along.heading);
    }
    else
    {
        SetHeading(walker, HeadingOf(walker) + (delta > 0.0f ? steer : -steer));
    }
}

// Standing on the target: the action animation starts once the actor faces TARGETDIR.
void ActAtTarget(const GameObjectPtr& actor, const NiPoint3& turn, float tolerance, AnimCode& next)
{
    GameObject& walker = *actor;
    const float wanted = TargetDirOf(walker);
    const float delta = GetTargetDirDelta(actor);
    if (turn.z != 0.0f)
    {
        // A delta of 0 also comes back when no heading is wanted, so that case must be told apart
        // first.
        if (wanted < 0.0f)
        {
            next = ANIM_STAND;
        }
        else if (delta == 0.0f)
        {
            SetHeading(walker, wanted);
            next = ANIM_STAND;
        }
        else
        {
            next = ContinueTurn(walker, delta, wanted, turn.z);
        }
        return;
    }
    // No turn is playing yet. A difference beyond the tolerance only chooses the turn animation
    // here; the heading moves in later steps, once that animation supplies a turn.
    if (wanted >= 0.0f && std::fabs(delta) > tolerance)
    {
        next = delta > 0.0f ? ANIM_TURNRIGHT : ANIM_TURNLEFT;
        return;
    }
    if (wanted >= 0.0f)
    {
        // The rest within the tolerance is closed at once. HasArrived asks for a difference of
        // exactly 0, which a turn in steps could miss.
        SetHeading(walker, wanted);
    }
    if (!IsInteractorValid(actor))
    {
        StandDown(actor, next);
        return;
    }
    next = ANIM_STAND;
    const AnimCode target = TargetAnimation(walker);
    // The actor stands while a blend or an animation is still running; the action is tried again
    // in a later step.
    if (IsBlendRunning(actor) != 0.0f || target == ANIM_NONE || IsAnimationRunning(actor) != 0.0f)
    {
        return;
    }
    next = target;
    if (!ShowsFormOf(ShownAnimation(walker), next))
    {
        // The action takes over: the target is reached and no longer pulls the actor.
        if (cPosition* goal = walker.FindVariableQuiet<cPosition>(TARGETPOS))
        {
            // A cell of -1 is PathEngine's mark for an invalid position.
            goal->cell = -1;
            walker.SetChanged<cPosition>(TARGETPOS);
        }
        StartActionAnimation(actor, next);
    }
}
// The curve move of the step with the step's blended move, which the caller has read; what may
// change the move (the scripts told, an action begun, a stand down) forgets stepMove.
void MoveAlongCurve(const GameObjectPtr& actor, const CurrentMove& current, AnimCode& next,
                    StepMove& stepMove)
{
    GameObject& walker = *actor;
    const NiPoint3& move = current.t;
    const NiPoint3& turn = current.r;
    // Found once for the read and the write of the heading.
    NiPoint3* rotation = FindHot<ROTATION, NiPoint3>(walker);
    // The turn of the animation itself; the bend of the curve is added on top of it.
    float heading = HeadingAt(rotation) + turn.z;
    const float radius = HotOr<CURVERADIUS>(walker, 0.0f);
    const float step = move.x;
    // A circle smaller than the step cannot be followed: the step goes straight.
    if (step != 0.0f && radius != 0.0f && radius * radius > step * step)
    {
        // This equals asin(step / radius): step 30 on radius 50 gives atan2(30, 40), about 0.644.
        // The sign of the radius picks the side, and positive makes the heading grow. A radius of
        // 0 means no curve.
        const float bend = std::atan2(step, std::sqrt(radius * radius - step * step));
        heading += radius > 0.0f ? bend : -bend;
    }
    // Written before the move and not taken back when the move is blocked.
    SetHeadingOf(walker, rotation, heading);

    float angle = -1.0f;
    GameObjectPtr touched;
    if (!MoveObjectWithCollision(actor, move, false, angle, touched))
    {
        stepMove.Forget();
        next = ANIM_STOP;
        TellBlocked(actor, touched, angle, next);
        // An object in the way is told twice, as blocking and as touched. The second call sees the
        // first one's choice in next and has the last word.
        if (touched)
        {
            TellTouched(actor, touched, angle, next);
        }
        return;
    }

    if (!IsInteractorValid(actor))
    {
        stepMove.Forget();
        StandDown(actor, next);
    }
    else
    {
        const AnimCode shown = ShownAnimation(walker);
        next = shown;
        // While a blend runs, the shown animation is kept and no switch is considered.
        if (IsBlendRunning(actor) == 0.0f)
        {
            const AnimCode target = TargetAnimation(walker);
            if (!CanSwitchAnimation(shown, target))
            {
                next = ANIM_STAND;
            }
            else
            {
                next = target;
                // Only a target not yet shown in its land or water form is started; otherwise the
                // action would begin anew with each step.
                if (!ShowsFormOf(shown, target))
                {
                    stepMove.Forget();
                    StartActionAnimation(actor, next);
                }
                else if (HotOr<ANIMTIME>(walker, 0.0f) > 0.0f && IsAnimationRunning(actor) == 0.0f)
                {
                    // The target animation has played and is no longer running, so a handler picks
                    // the stand animation. The test for a time above 0 keeps one that has not
                    // begun from passing as finished.
                    stepMove.Forget();
                    int32_t code = next;
                    DispatchChooseStandAnimation(actor, code);
                    next = static_cast<AnimCode>(code);
                }
            }
        }
    }
    // A move that succeeds may touch something too. It is told last, so its handler can replace
    // the choice made above.
    if (touched)
    {
        stepMove.Forget();
        TellTouched(actor, touched, angle, next);
    }
}
} // namespace

float SignedAngleDelta(float difference)
{
    // Gives the shorter way round, in (-pi, pi]. From heading 6.0 to 0.2 the difference -5.8 wraps
    // to about 0.483, a small right turn across 0. A difference of 4.0 becomes about -2.283, a
    // left turn. Exactly half a turn stays positive.
    const float delta = WrapAngleTwoPi(difference);
    return delta > Pi ? delta - TwoPi : delta;
}

float ClampedAsin(float x)
{
    // NaN fails both range tests below and would pass through std::asin into a heading, so it is
    // caught first.
    if (std::isnan(x))
    {
        return 0.0f;
    }
    if (x <= -1.0f)
    {
        return -HalfPi;
    }
    if (x >= 1.0f)
    {
        return HalfPi;
    }
    return std::asin(x);
}

float GetTurnTolerance(const GameObjectPtr& actor)
{
    const float* degrees = actor ? FindHot<TURNTOLERANCE, float>(*actor) : nullptr;
    if (!degrees || !std::isfinite(*degrees))
    {
        return kDefaultTurnTolerance;
    }
    // The cap is applied before the floor, so the default wins even over a smaller MaxTurnStep.
    // With a cap of 0.1, 10 degrees (0.175) gives 0.1 and 1 degree (0.017) gives 0.04.
    return std::max(std::min(*degrees * DegToRad, MOVESETTINGS().MaxTurnStep),
                    kDefaultTurnTolerance);
}

float GetTargetDirDelta(const GameObjectPtr& actor)
{
    if (!actor)
    {
        return 0.0f;
    }
    // The result 0 means either that the heading is reached or that none is wanted; a caller that
    // must know which also tests TARGETDIR.
    const float wanted = TargetDirOf(*actor);
    return wanted < 0.0f ? 0.0f : SignedAngleDelta(wanted - HeadingOf(*actor));
}

float GetPathHeadingDelta(GameObjectPtr actor)
{
    if (!actor)
    {
        return 0.0f;
    }
    return PathHeadingOf(actor).delta;
}

void UpdateWalkToTarget(const GameObjectPtr& actor, AnimCode& next, StepMove& stepMove)
{
    if (!actor)
    {
        return;
    }
    GameObject& walker = *actor;
    const CurrentMove current = stepMove.Current();
    const NiPoint3& move = current.t;
    const NiPoint3& turn = current.r;
    const float tolerance = GetTurnTolerance(actor);

    if (!HasPath(walker))
    {
        // The path is gone but the target is not reached. The actor stands, and for a valid target
        // NeedsPathToTarget can then ask for a new path.
        if (HotOr<POSITION>(walker, cPosition{}) != HotOr<TARGETPOS>(walker, cPosition{}))
        {
            next = ANIM_STAND;
            return;
        }
        // Acting at the target may begin an action or stand the actor down.
        stepMove.Forget();
        // An obstacle met here is told to nobody: the actor is already at its target.
        GameObjectPtr hit;
        AdvanceOnPath(actor, move.x, move.z, hit);
        ActAtTarget(actor, turn, tolerance, next);
        return;
    }

    const PathHeading along = PathHeadingOf(actor);
    const float delta = along.delta;
    if (turn.z != 0.0f)
    {
        // A turn animation is playing, so the actor stays in place until it faces along the path,
        // then stands for this step.
        next = delta == 0.0f ? ANIM_STAND : ContinueTurn(walker, delta, along.heading, turn.z);
        return;
    }
    // Both limits must be passed: with a tolerance of 0.8, a delta of 0.7 is still steered while
    // walking, although it is above 0.5.
    if (delta >= kTurnAnimationDelta && delta > tolerance)
    {
        next = TurnAnimation(walker, ANIM_TURNRIGHT);
    }
    else if (delta <= -kTurnAnimationDelta && delta < -tolerance)
    {
        next = TurnAnimation(walker, ANIM_TURNLEFT);
    }
    else
    {
        WalkAlongPath(actor, move, next, stepMove);
    }
}

void UpdateTurnToTargetDir(const GameObjectPtr& actor, AnimCode& next, StepMove& stepMove)
{
    // Set first, so that a null actor also leaves a definite animation.
    next = ANIM_STAND;
    if (!actor)
    {
        return;
    }
    GameObject& walker = *actor;
    // The blended move is read once for the step: turning changes only the heading.
    const CurrentMove current = stepMove.Current();
    const float wanted = TargetDirOf(walker);
    if (wanted < 0.0f)
    {
        MoveAlongCurve(actor, current, next, stepMove);
        return;
    }
    const NiPoint3& turn = current.r;
    // Found once for the heading's read and writes; the delta is GetTargetDirDelta's.
    NiPoint3* rotation = FindHot<ROTATION, NiPoint3>(walker);
    const float delta = SignedAngleDelta(wanted - HeadingAt(rotation));
    if (turn.z == 0.0f)
    {
        const float tolerance = GetTurnTolerance(actor);
        if (delta > tolerance)
        {
            next = TurnAnimation(walker, ANIM_TURNRIGHT);
        }
        else if (delta < -tolerance)
        {
            next = TurnAnimation(walker, ANIM_TURNLEFT);
        }
        else
        {
            // Close enough: the remaining difference is closed and the actor moves on in the same
            // step, with no turn animation.
            SetHeadingOf(walker, rotation, wanted);
            MoveAlongCurve(actor, current, next, stepMove);
        }
        return;
    }
    // A turn already playing is held to the fixed default, not to the actor's wider tolerance, so
    // it runs on until nearly exact. The step that ends it only stands and makes no curve move.
    if (std::fabs(delta) > kDefaultTurnTolerance)
    {
        next = ContinueTurn(walker, delta, wanted, turn.z);
        return;
    }
    SetHeadingOf(walker, rotation, wanted);
    next = ANIM_STAND;
}

void UpdateCurveMove(GameObjectPtr actor, AnimCode& next)
{
    if (actor)
    {
        // For callers that hold no StepMove of their own; this one lives only for the call.
        StepMove stepMove(actor);
        const CurrentMove current = stepMove.Current();
        MoveAlongCurve(actor, current, next, stepMove);
    }
}

bool AdvanceOnPath(GameObjectPtr actor, float distance, float vertical, GameObjectPtr& hit)
{
    // Released before any return, so an old handle from the caller cannot pass for something hit
    // in this step.
    hit.Release();
    if (!actor)
    {
        return false;
    }
    if (IsStrandedWaterNavigator(actor))
    {
        // Reported as an advance, although nothing moved, so that the caller does not handle it as
        // a block.
        return true;
    }
    bool advanced = true;
    if (distance > 0.0f)
    {
        advanced = RunCollisionMove(
            actor,
            [&](std::string_view set, bool test) {
                return COLLISIONSYSTEM().AdvanceAlongPath(actor, set, test, distance, hit);
            },
            false);
        if (!advanced)
        {
            // A blocked path is given up; the actor then counts as having none, and
            // NeedsPathToTarget can ask for another.
            ReleaseObjectPath(actor);
        }
    }
    // The vertical part is applied even when the advance was blocked. Rising stops at MAXHEIGHT
    // where the actor has one, and sinking stops at the ground: z 20 with vertical -30 over ground
    // at 5 ends at 5, not -10.
    if (vertical != 0.0f)
    {
        if (NiPoint3* translation = actor->FindVariableQuiet<NiPoint3>(TRANSLATION))
        {
            float z = translation->z + vertical;
            if (vertical > 0.0f)
            {
                if (const float* ceiling = actor->FindVariableQuiet<float>(MAXHEIGHT))
                {
                    z = std::min(z, *ceiling);
                }
            }
            else
            {
                z = std::max(z, GroundHeightUnder(actor));
            }
            // Written in place without marking TRANSLATION as changed.
            translation->z = z;
        }
    }
    return advanced;
}

bool NeedsPathToTarget(GameObjectPtr actor)
{
    if (!actor || IsInTransitionAnimation(actor) || HasPath(*actor))
    {
        return false;
    }
    // An actor without the variables compares two default positions and so needs no path.
    const cPosition target = HotOr<TARGETPOS>(*actor, cPosition{});
    return COLLISIONSYSTEM().IsPathPositionValid(target) &&
           target != HotOr<POSITION>(*actor, cPosition{});
}

bool IsMovingToTarget(GameObjectPtr actor)
{
    if (!actor)
    {
        return false;
    }
    if (IsInTransitionAnimation(actor) || HasPath(*actor))
    {
        return true;
    }
    const bool turning = TargetDirOf(*actor) >= 0.0f && GetTargetDirDelta(actor) != 0.0f;
    const cPosition target = HotOr<TARGETPOS>(*actor, cPosition{});
    if (COLLISIONSYSTEM().IsPathPositionValid(target))
    {
        // With a valid target but no path, only an actor that stands on it and still has to turn
        // counts as moving; one elsewhere does not.
        return target == HotOr<POSITION>(*actor, cPosition{}) && turning;
    }
    return turning || IsAnimationMoving(actor);
}

bool HasArrived(GameObjectPtr actor)
{
    if (!actor || IsInTransitionAnimation(actor) || HasPath(*actor))
    {
        return false;
    }
    GameObject& walker = *actor;
    const cPosition target = HotOr<TARGETPOS>(walker, cPosition{});
    const AnimCode shown = ShownAnimation(walker);
    const AnimCode wanted = TargetAnimation(walker);
    if (COLLISIONSYSTEM().IsPathPositionValid(target))
    {
        if (target != HotOr<POSITION>(walker, cPosition{}))
        {
            return false;
        }
    }
    else if (shown == wanted && shown != ANIM_STAIRUP && shown != ANIM_STAIRDOWN &&
             shown != ANIM_TRAINRUNUP && shown != ANIM_TRAINRUNDOWN)
    {
        // With no target place, showing the wanted animation is arrival in itself, even if that
        // animation moves. The four stair and train codes are left out and must pass the tests
        // below.
        return true;
    }
    if (IsAnimationMoving(actor))
    {
        return false;
    }
    if (TargetDirOf(walker) >= 0.0f && GetTargetDirDelta(actor) != 0.0f)
    {
        return false;
    }
    // The shown code is brought to its land form first, so an actor showing the water form of the
    // wanted animation has arrived too.
    return wanted == ANIM_NONE || LandAnimCode(shown) == wanted;
}

bool IsAnimationMoving(GameObjectPtr object)
{
    if (!object)
    {
        return false;
    }
    const auto rests = [](AnimCode code) {
        const int32_t kind = AnimKindOf(code);
        return kind == AnimCodes::kindOther || kind == AnimCodes::kindInWater ||
               kind == AnimCodes::kindSeated;
    };
    const CurrentMove current = GetCurrentMove(object);
    const NiPoint3& move = current.t;
    const NiPoint3& turn = current.r;
    const bool still = move.x == 0.0f && move.y == 0.0f && move.z == 0.0f && turn.x == 0.0f &&
                       turn.y == 0.0f && turn.z == 0.0f;
    // All three must be at rest. An actor that stands still but has a walk as its target animation
    // already counts as moving.
    return !(rests(ShownAnimation(*object)) && still && rests(TargetAnimation(*object)));
}
