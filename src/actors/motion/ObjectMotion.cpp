/*
 * Advances the animation and movement of one object by a step and keeps all state in the object's
 * variables. UpdateObjectMotion first repairs values that are not finite, then picks the next
 * animation: a plain object follows its target animation, while an actor takes the path, mounted
 * or free step, depending on the animation it shows. Actors that their animation does not place
 * are then set down indoors or outdoors. When the animation changes, SetAnimation,
 * GetAnimationMove, GetBlendTime and BeginMove run in that order. GetInterpolatedMove later mixes
 * the last and the new move by MOVETIME over BLENDTIME, the two values on which both the blend and
 * the animation end are judged.
 */
#include "actors/motion/ObjectMotion.h"

#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorVariables.h"
#include "actors/actor/AnimationKinds.h"
#include "actors/actor/ObjectValues.h"
#include "actors/candidates/Interactors.h"
#include "actors/motion/NavigationDispatch.h"
#include "actors/motion/PlacementMoves.h"
#include "actors/motion/StepMove.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/motion/TransformHelpers.h"
#include "actors/motion/WalkingMoves.h"
#include "ai/codes/AnimCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/variables/VariableGroup.h"
#include "objects/variables/VariableHandle.h"
#include "park/world/PathInterpolatorLink.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr char kObjectMotionLogSource[] = "Source\\ObjectMotion.cpp";
// Gravity in world units (centimetres) per second squared.
constexpr float kGravity = 981.0f;

bool IsFinitePoint(const NiPoint3& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

// Builds one handle per key in the order given, so callers may address them by index;
// GetInterpolatedMove depends on that order.
template <typename T, typename... Keys>
std::array<VariableHandle<T>, sizeof...(Keys)> Handles(Keys... keys)
{
    return {VariableHandle<T>(keys)...};
}

// The variable's value through a handle, or the fallback when the object lacks it.
template <typename T> T HandleOr(GameObject& object, VariableHandle<T>& handle, T fallback)
{
    const T* value = object.FindVariableQuiet(handle);
    return value ? *value : fallback;
}

// Handles of the variables the motion step reads several times an object, resolved once
// per shape: the step runs on the main thread only.
VariableHandle<float>& MoveTimeHandle()
{
    // Returned by reference so that every reader shares the one handle and what it has resolved;
    // constinit rejects a start value that would need code at run time.
    static constinit auto handle = VariableHandle<float>::OfKeyword(MOVETIME);
    return handle;
}

VariableHandle<float>& BlendTimeHandle()
{
    static constinit auto handle = VariableHandle<float>::OfKeyword(BLENDTIME);
    return handle;
}

// The object's ANIMATION, ANIM_NONE without one.
AnimCode AnimationOf(GameObject& object)
{
    static constinit auto handle = VariableHandle<AnimCode>::OfKeyword(ANIMATION);
    return HandleOr(object, handle, ANIM_NONE);
}

// A value that is not finite (from a save game or a peer) would spread through every step and
// reach integer conversions; it is reset to its neutral value, logged, and the step ends.
bool RepairMotionValues(GameObject& object)
{
    // Resolved once per shape: the step runs on the main thread only.
    static VariableGroup<NiPoint3> points{
        TRANSLATION,         ROTATION,         MOVETRANSLATION,       MOVEROTATION,
        LASTMOVETRANSLATION, LASTMOVEROTATION, BASETRANSLATION,       BASEROTATION,
        TARGETTRANSLATION,   TARGETROTATION,   TARGETMOVETRANSLATION, TARGETMOVEROTATION,
        PIVOTROTATION};
    static VariableGroup<float> floats{
        MOVETIME,        BLENDTIME,           ANIMTIME, TIMESCALE, CURVERADIUS,
        MOUNTEDVELOCITY, MOUNTEDACCELERATION, FINEPOSX, FINEPOSY,  TARGETDIR};
    // One test for all the values: their sum is finite unless a value is not, or unless
    // finite values too large overflow it. Only then are the values tested one by one.
    float sum = 0.0f;
    object.ForEachVariableOf(
        points, [&sum](HashKey, const NiPoint3& point) { sum += point.x + point.y + point.z; });
    object.ForEachVariableOf(floats, [&sum](HashKey, const float& value) { sum += value; });
    // An infinity and its negative cannot cancel each other out, because their sum is NaN, so a
    // finite sum proves every value added to it finite.
    if (std::isfinite(sum))
    {
        return false;
    }
    // Stays false when the sum merely overflowed: two values of 3e38 add up to infinity, yet the
    // tests below find nothing to reset and the step goes on.
    bool repaired = false;
    const auto report = [&](HashKey key) {
        ERRORLOG()
            .At(kObjectMotionLogSource, __LINE__)
            .Debug(u"motion step of object # refused: # is not finite", object.id,
                   HashKeyCache::GetName(key));
        repaired = true;
    };
    object.ForEachVariableOf(points, [&](HashKey key, NiPoint3& point) {
        if (!IsFinitePoint(point))
        {
            report(key);
            // Only the broken components are reset, so (NaN, 5, 7) becomes (0, 5, 7), and the
            // vector is logged once however many of its components were broken.
            for (float* component : {&point.x, &point.y, &point.z})
            {
                if (!std::isfinite(*component))
                {
                    *component = 0.0f;
                }
            }
        }
    });
    object.ForEachVariableOf(floats, [&](HashKey key, float& value) {
        if (!std::isfinite(value))
        {
            report(key);
            // No target direction is -1; the others are neutral at 0.
            value = key == TARGETDIR ? -1.0f : 0.0f;
        }
    });
    // True makes UpdateObjectMotion return at once, so the reset values are first used by the next
    // step.
    return repaired;
}

float TickLength()
{
    return EVENTSYSTEM().GetTimerInterval();
}

// The first of the object's float variables that it has, in order; keys of 0 name none.
bool FirstPresentTime(const GameObject& object, std::initializer_list<HashKey> keys, float& time)
{
    for (const HashKey key : keys)
    {
        // CodeKey gives 0 for a code without a key, so callers can list such keys without testing
        // them first.
        if (key == 0)
        {
            continue;
        }
        if (const float* value = object.FindVariableQuiet<float>(key))
        {
            time = *value;
            return true;
        }
    }
    return false;
}

// The per-code key of a family, 0 (none) outside the table.
HashKey CodeKey(const std::vector<HashKey>& family, AnimCode code)
{
    // Both tests must come before the indexing: a code may lie outside the table, and a family may
    // be shorter than the range of codes.
    return IsTableAnimCode(code) && size_t(code) < family.size() ? family[code] : 0;
}

uint16_t TransitionModeOf(AnimCodes::Transition table, AnimCode code)
{
    // A code without an entry gets 0, which is kMoveStep: the old move shows until the blend time
    // is over, then the new one.
    const std::vector<int32_t>& modes = AnimCodes::TransitionMode[table];
    return IsTableAnimCode(code) && size_t(code) < modes.size() ? uint16_t(modes[code]) : 0;
}

// The transition time of code read through a key family, then the same for code's fallback,
// then the object-wide time.
void ReadTransitionTime(const GameObject& object, const std::vector<HashKey>& family, AnimCode code,
                        HashKey objectWide, float& time)
{
    FirstPresentTime(
        object, {CodeKey(family, code), CodeKey(family, FallbackAnimCode(code)), objectWide}, time);
}

// The non-actor step: play the target animation while it may be switched to, stand once it has
// run out.
AnimCode ChooseObjectAnimation(const GameObjectPtr& object)
{
    const AnimCode current = AnimationOf(*object);
    // Returning the shown animation makes next equal to previous in UpdateObjectMotion, so nothing
    // is switched during a blend.
    if (IsBlendRunning(object) != 0.0f)
    {
        return current;
    }
    const AnimCode target = VariableOr(*object, TARGETANIM, ANIM_NONE);
    if (!CanSwitchAnimation(current, target))
    {
        return ANIM_STAND;
    }
    // The object may be showing the water form of its target; without the second test that form
    // would never count as the target and could not run out.
    const bool showsTarget = current == target || current == WaterAnimCode(target);
    // ANIMTIME 0 means endless, but IsAnimationRunning reports 0.0 for it too, hence the extra
    // test. With ANIMTIME 2 and MOVETIME 2 the object stands; with ANIMTIME 0 it keeps its target
    // animation.
    if (showsTarget && VariableOr(*object, ANIMTIME, 0.0f) > 0.0f &&
        IsAnimationRunning(object) == 0.0f)
    {
        return ANIM_STAND;
    }
    return target;
}

// Applies the current blended move through the collision-aware mover.
void MoveByBlendedMove(const GameObjectPtr& object)
{
    // The zeros matter: an unknown blend mode leaves both vectors as they are, and the mover is
    // then given a zero move.
    NiPoint3 translation = NiPoint3::ZERO;
    NiPoint3 rotation = NiPoint3::ZERO;
    GetInterpolatedMove(object, translation, rotation);
    // Only the translation is applied here. The rotation, the block angle and the touched object
    // are received because the calls need somewhere to put them, and are then dropped.
    float blockAngle = -1.0f;
    GameObjectPtr touched;
    MoveObjectWithCollision(object, translation, false, blockAngle, touched);
}

// The actor step outside transition and mounted animations; current is the animation shown.
// The walks read the step's blended move through stepMove.
void StepFreeActor(const GameObjectPtr& object, AnimCode current, AnimCode& next,
                   StepMove& stepMove)
{
    // next arrives as ANIM_STAND, so a branch that does not set it asks for standing. ANIM_DIVEUP
    // does so even while it still moves the actor, and a jump does so once GRAVITYMODE is off.
    GameObject& actor = *object;
    // Speed left over from a mount is cleared in each free step, so it cannot carry over into a
    // later ride.
    StoreHot<MOUNTEDVELOCITY>(actor, 0.0f);
    StoreHot<MOUNTEDACCELERATION>(actor, 0.0f);
    if (current == ANIM_DEAD || current == ANIM_WDEAD)
    {
        // Keeping the current code stops a dead actor from falling back to ANIM_STAND. Only an
        // object with the CAMERA flag can leave this state here, by having a target animation; for
        // the others the target is forced back to ANIM_DEAD.
        next = current;
        if (actor.GetFlag(CAMERA))
        {
            const AnimCode target = VariableOr(actor, TARGETANIM, ANIM_NONE);
            next = target != ANIM_NONE ? target : next;
        }
        else
        {
            SetTargetAnimSequence(object, ANIM_DEAD);
        }
    }
    else if (AnimKindOf(current) == AnimCodes::kindJumping)
    {
        if (HotFlag<GRAVITYMODE>(actor))
        {
            next = current;
            // While a blend runs the new move is left alone; gravity starts to build up in it once
            // the blend is over.
            if (IsBlendRunning(object) == 0.0f)
            {
                const float dt = TickLength();
                if (NiPoint3* move = actor.FindVariableQuiet<NiPoint3>(MOVETRANSLATION))
                {
                    // The first dt turns acceleration into a change of speed, the second turns
                    // that into a distance for one step. With dt 0.05 the move loses 0.05 * 981 *
                    // 0.05, about 2.45 units, and since it is changed in place the loss grows from
                    // step to step.
                    move->z -= dt * kGravity * dt;
                }
            }
            MoveByBlendedMove(object);
        }
    }
    else if (current == ANIM_DIVEUP)
    {
        if (HotFlag<GRAVITYMODE>(actor))
        {
            MoveByBlendedMove(object);
        }
    }
    else if (current == ANIM_TOUCH || current == ANIM_CRASH)
    {
        // Without a length ANIMTIME is 0 and this is false at once, so such an animation gives way
        // to standing in the first step that sees it.
        if (IsAnimationRunning(object) != 0.0f)
        {
            next = current;
        }
        else
        {
            next = ANIM_STAND;
            SetTargetAnimSequence(object, ANIM_STAND);
        }
    }
    else if (COLLISIONSYSTEM().IsPathPositionValid(HotOr<TARGETPOS>(actor, cPosition{})))
    {
        UpdateWalkToTarget(object, next, stepMove);
    }
    else
    {
        UpdateTurnToTargetDir(object, next, stepMove);
    }
}

// For these codes the path or mounted step positions the actor, so the indoor and outdoor
// placement must keep away from them.
bool IsPlacedByAnimation(AnimCode code)
{
    return AnimCodes::IsEnterLeaveAnim(code) || AnimCodes::IsSeatedAnim(code);
}
} // namespace

void UpdateObjectMotion(const GameObjectPtr& object)
{
    // The null test has to come first, because the repair dereferences the handle.
    if (!object || RepairMotionValues(*object))
    {
        return;
    }
    GameObject& target = *object;
    AnimCode next = ANIM_STAND;
    const bool actor = HotFlag<ACTOR>(target);
    // The walk's read of the blended move serves the placement too, unless the walk forgot it.
    StepMove stepMove(object);
    if (!actor)
    {
        next = ChooseObjectAnimation(object);
    }
    else
    {
        // Read once for the choice of the step: nothing in between changes it.
        const AnimCode shown = AnimationOf(target);
        if (AnimCodes::IsEnterLeaveAnim(shown))
        {
            next = shown;
            UpdatePathAnimation(object, next);
        }
        else if (AnimCodes::IsSeatedAnim(shown))
        {
            next = shown;
            UpdateMountedMotion(object, next);
        }
        else
        {
            StepFreeActor(object, shown, next, stepMove);
        }
    }

    // The test uses next rather than the animation shown: an actor whose path or mounted step has
    // just chosen an ordinary animation is placed in this same step.
    if (actor && !IsPlacedByAnimation(next))
    {
        if (HotFlag<INDOOR>(target))
        {
            PlaceIndoors(object, next);
        }
        else
        {
            PlaceOutdoors(object, next, stepMove);
        }
    }

    if (IsBlendRunning(object) == 0.0f || AnimKindOf(next) == AnimCodes::kindJumping)
    {
        // Most steps show the animation they showed: SetAnimation would find so itself.
        const AnimCode previous = AnimationOf(target);
        // The old code has to be read before SetAnimation overwrites ANIMATION, as GetBlendTime
        // needs both ends of the change. SetAnimation still runs for cameras and for ANIM_JUMP;
        // the tests after it only keep them from starting a new move, so their MOVETIME goes on.
        if (previous != next && SetAnimation(object, next) && !HotFlag<CAMERA>(target) &&
            next != ANIM_JUMP)
        {
            NiPoint3 translation = NiPoint3::ZERO;
            NiPoint3 rotation = NiPoint3::ZERO;
            GetAnimationMove(object, next, translation, rotation);
            uint16_t mode = kMoveStep;
            // GetBlendTime also writes mode, so it must finish before BeginMove is called. Nested
            // in the argument list, the two could be evaluated in either order.
            const float blend = GetBlendTime(object, previous, next, mode);
            BeginMove(object, translation, rotation, blend, mode);
        }
    }
}

// MOVETIME is not touched here. The new length is measured against the running move time until
// BeginMove sets that to 0.
bool SetAnimation(GameObjectPtr object, AnimCode code)
{
    if (!object)
    {
        return false;
    }
    GameObject& target = *object;
    const AnimCode old = AnimationOf(target);
    // Showing the same animation again changes nothing: its length, path and base placement stay,
    // and no switch is dispatched.
    if (old == code)
    {
        return false;
    }
    // The length and path of the old animation are cleared first, so a code that has neither a
    // time nor a path ends up endless instead of inheriting them.
    StoreHot<ANIMTIME>(target, 0.0f);
    target.SetPathInterpolator(nullptr);
    float length = 0.0f;
    // A time stored on the object wins over the path: the branch below is then skipped and no path
    // interpolator is set.
    if (FirstPresentTime(target, {CodeKey(AnimCodes::TimeKey, code)}, length))
    {
        StoreHot<ANIMTIME>(target, length);
    }
    else if (AnimCodes::IsEnterLeaveAnim(code))
    {
        if (const PathInterpolatorLink* path = GetAnimationPathInterpolator(object, code))
        {
            // The copy carries the playback time of this one object, so setting it to 0 does not
            // disturb the interpolator it was taken from.
            PathInterpolatorLinkPtr copy = path->Copy();
            copy->SetTime(0.0f);
            StoreHot<ANIMTIME>(target, copy->GetLength());
            target.SetPathInterpolator(copy.Get());
        }
    }
    if (HotFlag<ACTOR>(target))
    {
        // The placement at the moment of the switch becomes the base. It is taken before the
        // dispatch below, so nothing done in answer to the switch can shift it.
        StoreHot<BASETRANSLATION>(target, HotOr<TRANSLATION>(target, NiPoint3::ZERO));
        StoreHot<BASEROTATION>(target, HotOr<ROTATION>(target, NiPoint3::ZERO));
    }
    // Stored before the dispatch, so whoever reads ANIMATION during it finds the new code; the old
    // one is passed as an argument.
    StoreHot<ANIMATION>(target, code);
    DispatchAnimationSwitch(object, code, old);
    return true;
}

void BeginMove(GameObjectPtr object, const NiPoint3& translation, const NiPoint3& rotation,
               float blendTime, uint16_t mode)
{
    if (!object)
    {
        return;
    }
    GameObject& target = *object;
    if (HotFlag<ACTOR>(target))
    {
        // The stored last move is the starting value, so it survives when the current mode is
        // unknown and GetInterpolatedMove writes nothing.
        NiPoint3 lastTranslation = HotOr<LASTMOVETRANSLATION>(target, NiPoint3::ZERO);
        NiPoint3 lastRotation = HotOr<LASTMOVEROTATION>(target, NiPoint3::ZERO);
        // Has to run before the stores below, since it reads the move, blend time and mode they
        // replace. Halfway through a linear blend from 0 to 10 the last move becomes 5, and the
        // new blend starts from there without a jump.
        GetInterpolatedMove(object, lastTranslation, lastRotation);
        StoreHot<LASTMOVETRANSLATION>(target, lastTranslation);
        StoreHot<LASTMOVEROTATION>(target, lastRotation);
        StoreHot<MOVETRANSLATION>(target, translation);
        StoreHot<MOVEROTATION>(target, rotation);
        StoreHot<BLENDTIME>(target, std::max(blendTime, 0.0f));
        StoreHot<MOVEINTERPOLATION>(target, int16_t(mode));
    }
    // An object that is not an actor gets only this restart of the clock; the move, blend time and
    // mode passed in are ignored for it.
    StoreHot<MOVETIME>(target, 0.0f);
}

void GetInterpolatedMove(const GameObjectPtr& object, NiPoint3& translation, NiPoint3& rotation)
{
    if (!object)
    {
        return;
    }
    static constinit auto interpolation = VariableHandle<int16_t>::OfKeyword(MOVEINTERPOLATION);
    // The order is fixed by the indices below: each translation is followed by its rotation, the
    // new move starts at 0 and the last one at 2.
    static auto moves =
        Handles<NiPoint3>(MOVETRANSLATION, MOVEROTATION, LASTMOVETRANSLATION, LASTMOVEROTATION);
    GameObject& source = *object;
    // Only the moves the mode blends are read: most steps show one of them.
    const auto read = [&](size_t first, NiPoint3& readTranslation, NiPoint3& readRotation) {
        readTranslation = HandleOr(source, moves[first], NiPoint3::ZERO);
        readRotation = HandleOr(source, moves[first + 1], NiPoint3::ZERO);
    };
    constexpr size_t kNewMove = 0;
    constexpr size_t kLastMove = 2;
    // Without a blend the new move shows whatever the mode and time: most steps have none.
    const float blendTime = HandleOr(source, BlendTimeHandle(), 0.0f);
    // Treating a blend time of 0 or less as kMoveNone also keeps the division below from ever
    // dividing by zero.
    const auto mode = blendTime <= 0.0f
                          ? uint16_t(kMoveNone)
                          : uint16_t(HandleOr<int16_t>(source, interpolation, kMoveStep));
    if (mode == kMoveNone)
    {
        read(kNewMove, translation, rotation);
        return;
    }
    const float moveTime = HandleOr(source, MoveTimeHandle(), 0.0f);
    switch (mode)
    {
    case kMoveStep:
        // With BLENDTIME 0.2 the last move shows at MOVETIME 0.1, and the new one from 0.2 on.
        read(blendTime <= moveTime ? kNewMove : kLastMove, translation, rotation);
        return;
    case kMoveQuadratic:
    case kMoveLinear: {
        // The cap holds the result at the new move once the blend is over instead of running past
        // it.
        float fraction = std::min(moveTime / blendTime, 1.0f);
        if (mode == kMoveQuadratic)
        {
            fraction *= fraction;
        }
        NiPoint3 newTranslation;
        NiPoint3 newRotation;
        NiPoint3 lastTranslation;
        NiPoint3 lastRotation;
        read(kNewMove, newTranslation, newRotation);
        read(kLastMove, lastTranslation, lastRotation);
        // From 4 to 8 at MOVETIME 0.1 of 0.2, the linear mode gives 6. The quadratic mode squares
        // 0.5 to 0.25 and gives 5, so it starts more slowly.
        translation = lastTranslation + (newTranslation - lastTranslation) * fraction;
        rotation = lastRotation + (newRotation - lastRotation) * fraction;
        return;
    }
    default:
        return;
    }
}

// Two chains run one after the other, the second overriding the first. A table read replaces time
// only if the object has a matching variable, but it always replaces mode. From ANIM_WSTAND to
// ANIM_STAND without any time to stand, the time of leaving the water stand remains while the mode
// comes from transToStand.
float GetBlendTime(GameObjectPtr object, AnimCode from, AnimCode to, uint16_t& mode)
{
    float time = 0.0f;
    mode = kMoveStep;
    if (!object || from == to)
    {
        return 0.0f;
    }
    const GameObject& source = *object;
    // Leaving a resting state.
    if (from == ANIM_STAND)
    {
        ReadTransitionTime(source, AnimCodes::TimeFromStandKey, to, TIMESTAND2, time);
        mode = TransitionModeOf(AnimCodes::transFromStand, to);
    }
    else if (from == ANIM_WSTAND)
    {
        ReadTransitionTime(source, AnimCodes::TimeFromWaterStandKey, to, TIMEWSTAND2, time);
        mode = TransitionModeOf(AnimCodes::transFromWaterStand, to);
    }
    else if (from == ANIM_FSTAND)
    {
        ReadTransitionTime(source, AnimCodes::TimeFromFlyStandKey, to, TIMEFSTAND2, time);
        mode = TransitionModeOf(AnimCodes::transFromFlyStand, to);
    }
    else if (from == ANIM_RUN && AnimKindOf(to) == AnimCodes::kindWalking)
    {
        ReadTransitionTime(source, AnimCodes::TimeFromRunKey, to, TIMERUN2, time);
        mode = TransitionModeOf(AnimCodes::transFromRun, to);
    }
    // Arriving at a resting state; this overrides the above.
    if (to == ANIM_STOP)
    {
        // The default of 0.2 replaces any time found above, even when the object has no TIME2STOP;
        // the mode of the first chain stays.
        time = VariableOr(source, TIME2STOP, 0.2f);
    }
    else if (to == ANIM_STAND)
    {
        ReadTransitionTime(source, AnimCodes::TimeToStandKey, from, TIME2STAND, time);
        mode = TransitionModeOf(AnimCodes::transToStand, from);
    }
    else if (to == ANIM_RUN && AnimKindOf(from) == AnimCodes::kindWalking)
    {
        ReadTransitionTime(source, AnimCodes::TimeToRunKey, from, TIME2RUN, time);
        mode = TransitionModeOf(AnimCodes::transToRun, from);
    }
    else if (to == ANIM_WSTAND)
    {
        ReadTransitionTime(source, AnimCodes::TimeToWaterStandKey, from, TIME2WSTAND, time);
        mode = TransitionModeOf(AnimCodes::transToWaterStand, from);
    }
    else if (to == ANIM_JUMPDOWN)
    {
        time = VariableOr(source, TIME2JUMPDOWN, 0.04f);
    }
    else if (to == ANIM_FSTAND)
    {
        ReadTransitionTime(source, AnimCodes::TimeToFlyStandKey, from, TIME2FSTAND, time);
        mode = TransitionModeOf(AnimCodes::transToFlyStand, from);
    }
    // A negative time in the object's data counts as no blend.
    return std::max(time, 0.0f);
}

void ClearBlendTime(GameObjectPtr object)
{
    if (object)
    {
        // With BLENDTIME at 0 GetInterpolatedMove shows the new move at once, whatever the mode.
        StoreIfPresent(*object, BLENDTIME, 0.0f);
    }
}

float GetMoveTime(GameObjectPtr object)
{
    return object ? VariableOr(*object, MOVETIME, 0.0f) : 0.0f;
}

float IsAnimationRunning(const GameObjectPtr& object)
{
    if (!object)
    {
        return 0.0f;
    }
    // The comparison is strict, so an animation is over in the step where MOVETIME equals
    // ANIMTIME. An endless one, with ANIMTIME 0, also gives 0.0.
    return HotOr<ANIMTIME>(*object, 0.0f) > HandleOr(*object, MoveTimeHandle(), 0.0f) ? 1.0f : 0.0f;
}

bool CanSwitchAnimation(AnimCode current, AnimCode target)
{
    if (target == ANIM_NONE)
    {
        return false;
    }
    // Standing and turning can be left for any target.
    switch (current)
    {
    case ANIM_STAND:
    case ANIM_TURNLEFT:
    case ANIM_TURNRIGHT:
    case ANIM_WSTAND:
    case ANIM_WTURNLEFT:
    case ANIM_WTURNRIGHT:
    case ANIM_FSTAND:
        return true;
    default:
        break;
    }
    if (AnimKindOf(current) != AnimCodes::kindOther)
    {
        return true;
    }
    const bool turn = target == ANIM_TURNLEFT || target == ANIM_TURNRIGHT ||
                      target == ANIM_WTURNLEFT || target == ANIM_WTURNRIGHT;
    // From the remaining animations a walk or a turn is refused. ChooseObjectAnimation answers
    // that refusal with ANIM_STAND, from which the walk or turn is then allowed.
    return AnimKindOf(target) != AnimCodes::kindWalking && !turn;
}

bool IsInTransitionAnimation(GameObjectPtr object)
{
    return object && AnimCodes::IsEnterLeaveAnim(AnimationOf(*object));
}

bool IsAnimationOfKind7(GameObjectPtr object)
{
    return object && AnimCodes::IsSeatedAnim(AnimationOf(*object));
}

bool AnimationMovesByRotation(AnimCode code)
{
    // The range test protects the index into TurnFlags; codes outside the table count as not
    // turning.
    return IsTableAnimCode(code) && AnimCodes::TurnFlags[size_t(code)];
}

float GetPathLength(GameObjectPtr object)
{
    return object ? COLLISIONSYSTEM().GetPathLength(object->GetPath()) : 0.0f;
}

void ReleaseObjectPath(GameObjectPtr object)
{
    if (object)
    {
        DropPath(*object, true);
    }
}
