/*
 * Carries an actor that is tied to an interactor through its transition animation, its mounted
 * state and the start of its next action. AlignToInteractor computes where the actor belongs and
 * stores it in TARGETTRANSLATION and TARGETROTATION; the transition and mounted updates read those
 * variables back to move the actor, so within a step alignment comes before placement. Progress,
 * targets and speeds live in variables of the objects, so nothing is kept here between calls. The
 * animation codes passed by reference are results too, and a caller has to read them again after
 * the call.
 */
#include "actors/candidates/Interactors.h"

#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/actor/AnimationKinds.h"
#include "actors/actor/ObjectValues.h"
#include "actors/messages/ObjectChangeBroadcast.h"
#include "actors/motion/MoveSettings.h"
#include "actors/motion/NavigationDispatch.h"
#include "actors/motion/ObjectMotion.h"
#include "actors/motion/TransformHelpers.h"
#include "ai/codes/AnimCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "engine/main/math/MathHelpers.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "park/ParkServices.h"
#include "park/ui/GraphicSystem.h"
#include "park/world/ObjectRecordLink.h"
#include "park/world/PathInterpolatorLink.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr char kInteractorsLogSource[] = "Source\\Interactors.cpp";

// The angle brought into [0, 2 pi) in one step; a value that is not finite becomes 0, logged.
float WrapTurn(float angle)
{
    if (!std::isfinite(angle))
    {
        ERRORLOG()
            .At(kInteractorsLogSource, __LINE__)
            .Debug(u"an angle of a mounted or transition move is not finite; 0 taken");
        return 0.0f;
    }
    return WrapAngleTwoPi(angle);
}

// The wrap into [0, 2 pi) followed by a turn back by 2 pi above pi: (-pi, pi].
float SignedWrapTurn(float angle)
{
    const float wrapped = WrapTurn(angle);
    // 350 degrees comes out as -10, so a turn scaled by this result goes the short way round;
    // exactly pi stays positive.
    return wrapped > Pi ? wrapped - TwoPi : wrapped;
}

// Rotations written to ROTATION: signed tilts, a plain heading.
NiPoint3 WrapRotation(const NiPoint3& rotation)
{
    return {SignedWrapTurn(rotation.x), SignedWrapTurn(rotation.y), WrapTurn(rotation.z)};
}

NiPoint3 RotatedAboutZ(const NiPoint3& offset, float angle)
{
    NiPoint3 out;
    RotateOffsetAboutZ(NiPoint3::ZERO, out, angle, offset);
    return out;
}

NiRotMatrix RotationOfAngles(const NiPoint3& angles)
{
    NiRotMatrix rotation;
    rotation.SetFromAnglesXYZ(angles.x, angles.y, angles.z);
    return rotation;
}

// Without a record link the game counts as not recording.
bool IsGameRecording()
{
    const ObjectRecordLink* records = PARKSERVICES().records;
    return records && records->IsRecording();
}

void PlaceAt(GameObjectPtr actor, const NiPoint3& point)
{
    COLLISIONSYSTEM().PlaceObjectAt(actor, point.x, point.y, point.z);
}

// Puts the actor on its computed target placement.
void PlaceOnTarget(GameObjectPtr actor)
{
    GameObject& target = *actor;
    // Reads what AlignToInteractor stored last, so a caller that skips the alignment puts the
    // actor on the target of an earlier step.
    PlaceAt(actor, VariableOr(target, TARGETTRANSLATION, NiPoint3::ZERO));
    StoreIfPresent(target, ROTATION,
                   WrapRotation(VariableOr(target, TARGETROTATION, NiPoint3::ZERO)));
}

// Keeps a running maximum: the stored value never falls here, an object without the variable is
// left alone, and a NaN fails the comparison.
void RaiseTo(GameObject& object, HashKey key, float value)
{
    if (float* stored = object.FindVariableQuiet<float>(key); stored && value > *stored)
    {
        *stored = value;
    }
}

// The running part of a transition animation at time elapsed of length.
void StepRunningPathAnimation(GameObjectPtr actor, GameObjectPtr interactor, float elapsed,
                              float length)
{
    GameObject& target = *actor;
    const float progress = length > 0.0f ? elapsed / length : 0.0f;
    // Each step starts again from the base placement instead of adding to the last position, so
    // rounding does not build up and the result depends on the elapsed time, not on the number of
    // steps.
    const NiPoint3 baseTranslation = VariableOr(target, BASETRANSLATION, NiPoint3::ZERO);
    const NiPoint3 baseRotation = VariableOr(target, BASEROTATION, NiPoint3::ZERO);
    const NiPoint3 targetTranslation = VariableOr(target, TARGETTRANSLATION, NiPoint3::ZERO);
    // Only an interactor gives a target aligned in this step; without one the correction would
    // pull the actor toward an old target.
    const bool adjust = interactor && MOVESETTINGS().AdjustAnimTargetDeviation;
    NiPoint3 position = baseTranslation;
    NiPoint3 rotation = baseRotation;
    auto* path = static_cast<PathInterpolatorLink*>(target.pathInterpolator.Get());
    if (!path)
    {
        if (adjust)
        {
            const NiPoint3 targetRotation = VariableOr(target, TARGETROTATION, NiPoint3::ZERO);
            // With no path the actor slides in a straight line: from x 100 to 300, 0.5 elapsed of
            // 2.0 is progress 0.25 and gives x 150. The heading goes the short way, so from 350 to
            // 10 degrees it stands at 355 by then.
            position += (targetTranslation - baseTranslation) * progress;
            rotation.z += SignedWrapTurn(targetRotation.z - baseRotation.z) * progress;
        }
    }
    else
    {
        path->SetTime(elapsed);
        const NiRotMatrix base = RotationOfAngles(baseRotation);
        // Path points are turned by the base rotation and taken relative to the path's start, so
        // the actor begins exactly at its base translation wherever the path itself starts.
        const NiPoint3 start = base * path->GetStartPoint();
        const NiPoint3 current = base * path->GetCurrentPoint();
        position += current - start;
        const NiPoint3 pathRotation = path->GetRotation();
        // A pivot rotation is stored apart and leaves the heading at its base value; otherwise
        // only the z turn of the path is added and its tilts are not used.
        if (path->IsPivotRotation())
        {
            StoreIfPresent(target, PIVOTROTATION, pathRotation);
        }
        else
        {
            rotation.z += pathRotation.z;
        }
        if (adjust)
        {
            // The path alone would end at base plus span, which may miss the target. The gap is
            // spread over the movement of each axis: with base 0, span 200 and target 220 the gap
            // is 20, so after 50 units of path a quarter of it is added and the actor stands at
            // 55, reaching 220 at the end.
            const NiPoint3 end = base * path->GetEndPoint();
            float NiPoint3::*const axes[] = {&NiPoint3::x, &NiPoint3::y, &NiPoint3::z};
            for (const auto axis : axes)
            {
                const float span = end.*axis - start.*axis;
                const float done = current.*axis - start.*axis;
                // An axis that hardly moves has no usable span to divide by, so its gap closes
                // with time instead. The clamp keeps a path that swings back or overshoots from
                // applying less than none or more than all of the gap.
                const float fraction =
                    std::abs(span) > 1.0f ? std::clamp(done / span, 0.0f, 1.0f) : progress;
                position.*axis +=
                    (targetTranslation.*axis - (baseTranslation.*axis + span)) * fraction;
            }
        }
    }
    StoreIfPresent(target, ROTATION, WrapRotation(rotation));
    PlaceAt(actor, position);
}
} // namespace

// Writes position and angles only when it returns true, so a caller can keep its own defaults on
// an empty name, missing graphics or an unknown node.
bool FindNodePlacement(const String& nodeName, GameObjectPtr object, NiPoint3& position,
                       NiPoint3& angles)
{
    GraphicSystem* graphics = PARKSERVICES().graphics;
    if (nodeName.empty() || !graphics)
    {
        return false;
    }
    NiXform node;
    bool world = false;
    if (!graphics->GetNodeTransform(nodeName, object, true, node, world))
    {
        return false;
    }
    NiRotMatrix rotation = node.m_Rotate;
    position = node.m_Translate;
    if (!world)
    {
        // A transform of the model data is in the object's own frame.
        const NiRotMatrix placement =
            RotationOfAngles(VariableOr(*object, ROTATION, NiPoint3::ZERO));
        position = VariableOr(*object, TRANSLATION, NiPoint3::ZERO) + placement * node.m_Translate;
        rotation = placement * node.m_Rotate;
    }
    rotation.GetAnglesZYX(angles.z, angles.y, angles.x);
    return true;
}

// Computes the target without moving the actor. The interactor's placement is the start, a named
// node replaces it when found, then come the offsets of both objects and last the heading changes.
// If either object is null, the previous target stays.
void AlignToInteractor(GameObjectPtr actor, GameObjectPtr interactor, AnimCode code)
{
    if (!actor || !interactor)
    {
        return;
    }
    GameObject& self = *actor;
    const GameObject& other = *interactor;
    // Second choice for the two offset lookups when the code itself has no vector; the heading
    // lookups below use the exact code only.
    const AnimCode land = LandAnimCode(code);
    NiPoint3 target = VariableOr(other, TRANSLATION, NiPoint3::ZERO);
    NiPoint3 targetRotation = VariableOr(other, ROTATION, NiPoint3::ZERO);
    // Taken before a node can replace targetRotation: the interactor's offset and INTERACTORDIR go
    // by the heading of the object, not of the node.
    const float interactorHeading = targetRotation.z;

    const String nodeName = VariableOr(self, INTERACTORNODENAME, String());
    NiPoint3 nodePosition;
    NiPoint3 nodeAngles;
    if (FindNodePlacement(nodeName, interactor, nodePosition, nodeAngles))
    {
        target = nodePosition;
        targetRotation = nodeAngles;
    }

    NiPoint3 vector;
    if (FindAnimVector(other, AnimCodes::InteractorOffsetKey, code, vector) ||
        FindAnimVector(other, AnimCodes::InteractorOffsetKey, land, vector))
    {
        target += RotatedAboutZ(vector, interactorHeading);
    }

    // An offset found for the code itself turns with the heading alone, so its height stays
    // vertical; one found for the land code follows the full rotation, tilts included.
    if (FindAnimVector(self, AnimCodes::OffsetKey, code, vector))
    {
        target += RotatedAboutZ(vector, targetRotation.z);
    }
    else if (FindAnimVector(self, AnimCodes::OffsetKey, land, vector))
    {
        target += RotationOfAngles(targetRotation) * vector;
    }

    // The heading vectors hold degrees. They are added after the offsets, because turning first
    // would swing the offsets round and shift the position as well.
    if (FindAnimVector(self, AnimCodes::HeadingKey, code, vector))
    {
        targetRotation.z += DegToRad * vector.z;
    }
    if (FindAnimVector(other, AnimCodes::InteractorHeadingKey, code, vector))
    {
        targetRotation.z += DegToRad * vector.z;
        if (vector.x != 0.0f)
        {
            targetRotation.x += DegToRad * vector.x;
        }
    }

    StoreIfPresent(self, TARGETTRANSLATION, target);
    // The angles may lie outside one turn here; PlaceOnTarget and the running step wrap them when
    // they use them.
    StoreIfPresent(self, TARGETROTATION, targetRotation);
    StoreIfPresent(self, INTERACTORPOS, VariableOr(other, POSITION, cPosition{}));
    StoreIfPresent(self, INTERACTORDIR, interactorHeading);
}

// Moves the actor along until the scaled time reaches ANIMTIME, then settles it on the target and
// hands TARGETANIM to next. While the animation or a blend still runs, next keeps the caller's
// value.
void UpdatePathAnimation(GameObjectPtr actor, AnimCode& next)
{
    if (!actor)
    {
        return;
    }
    GameObject& self = *actor;
    const float elapsed = VariableOr(self, MOVETIME, 0.0f) * VariableOr(self, TIMESCALE, 1.0f);
    const float length = VariableOr(self, ANIMTIME, 0.0f);
    const AnimCode targetAnim = VariableOr(self, TARGETANIM, ANIM_NONE);
    if (elapsed < length)
    {
        // An interactor lost midway ends the transition with a stand, and the actor stays where
        // the last step put it.
        if (!IsInteractorValid(actor))
        {
            next = ANIM_STAND;
            return;
        }
        const GameObjectPtr interactor = GetInteractor(actor);
        // Aligned anew on each step, so the correction follows an interactor that moves during the
        // animation.
        AlignToInteractor(actor, interactor, targetAnim);
        if (length > 0.0f || !interactor)
        {
            StepRunningPathAnimation(actor, interactor, elapsed, length);
        }
        else
        {
            PlaceOnTarget(actor);
        }
        return;
    }

    // The path's pivot turn belongs to the running part and would otherwise remain on top of the
    // final rotation.
    StoreIfPresent(self, PIVOTROTATION, NiPoint3::ZERO);
    if (const GameObjectPtr interactor = GetInteractor(actor))
    {
        AlignToInteractor(actor, interactor, targetAnim);
        PlaceOnTarget(actor);
    }
    if (targetAnim != ANIM_NONE && IsBlendRunning(actor) == 0.0f)
    {
        next = targetAnim;
        const AnimCode current = VariableOr(self, ANIMATION, ANIM_NONE);
        // In water StartActionAnimation plays the water form, so that form counts as already
        // playing too; without this check a swimming actor would restart its animation on every
        // call.
        if (next != current && WaterAnimCode(next) != current)
        {
            StartActionAnimation(actor, next);
            StoreIfPresent(self, FORCEANIMUPDATE, true);
            StoreIfPresent(self, SETANIMDIRECT, true);
        }
    }
}

// Holds the actor on its interactor step by step. A TARGETANIM of stand means it is to get off;
// any other code becomes next.
void UpdateMountedMotion(GameObjectPtr actor, AnimCode& next)
{
    if (!actor)
    {
        return;
    }
    GameObject& self = *actor;
    const GameObjectPtr interactor = GetInteractor(actor);
    if (!interactor)
    {
        next = ANIM_STAND;
        SetTargetAnimSequence(actor, ANIM_STAND);
        return;
    }
    const AnimCode targetAnim = VariableOr(self, TARGETANIM, ANIM_NONE);
    if (targetAnim == ANIM_STAND)
    {
        AlignToInteractor(actor, interactor, ANIM_STAND);
        // With a dismount animation the actor is aligned for standing but not moved yet; without
        // one it is put on the standing target at once.
        if (const AnimCode* dismount = interactor->FindVariableQuiet<AnimCode>(ANIMDISMOUNT))
        {
            next = *dismount;
            return;
        }
        next = ANIM_STAND;
        PlaceOnTarget(actor);
        return;
    }
    next = targetAnim;
    AlignToInteractor(actor, interactor, targetAnim);
    PlaceOnTarget(actor);
    GameObject& mount = *interactor;
    const float* mountVelocity = mount.FindVariableQuiet<float>(MOUNTEDVELOCITY);
    // The speeds are copied only when both objects carry MOUNTEDVELOCITY, and not while the mount
    // plays ANIM_EATENERGY; the actor then keeps its last values.
    if (!mountVelocity || !self.HasVariable<float>(MOUNTEDVELOCITY) ||
        VariableOr(mount, ANIMATION, ANIM_NONE) == ANIM_EATENERGY)
    {
        return;
    }
    const float acceleration = VariableOr(mount, MOUNTEDACCELERATION, 0.0f);
    StoreIfPresent(self, MOUNTEDVELOCITY, *mountVelocity);
    StoreIfPresent(self, MOUNTEDACCELERATION, acceleration);
    RaiseTo(self, MAXMOUNTEDVELOCITY, *mountVelocity);
    RaiseTo(self, MAXMOUNTEDACCELERATION, acceleration);
}

// Settles which animation really starts: the water form, the dispatched action and a replayed
// record can each replace the code, in that order.
void StartActionAnimation(GameObjectPtr actor, AnimCode& code)
{
    if (!actor)
    {
        return;
    }
    GameObject& self = *actor;
    // Fetched before the jump branch zeroes INTERACTORID, so the dispatch still receives the
    // interactor the actor had on entry.
    const GameObjectPtr interactor = GetInteractor(actor);
    if (COLLISIONSYSTEM().IsInWater(actor))
    {
        code = WaterAnimCode(code);
    }
    if (AnimCodes::IsSeatedAnim(code) && interactor)
    {
        if (const AnimCode* mounted = interactor->FindVariableQuiet<AnimCode>(ANIMMOUNTED))
        {
            SetTargetAnimSequence(actor, *mounted);
        }
    }
    if (code == ANIM_JUMP)
    {
        SetTargetAnimSequence(actor, ANIM_STAND);
        if (cPosition* targetPos = self.FindVariableQuiet<cPosition>(TARGETPOS))
        {
            targetPos->cell = -1;
        }
        NiPoint3 translation = NiPoint3::ZERO;
        NiPoint3 rotation = NiPoint3::ZERO;
        GetAnimationMove(actor, ANIM_JUMP, translation, rotation);
        uint16_t mode = kMoveStep;
        const float blend =
            GetBlendTime(actor, VariableOr(self, ANIMATION, ANIM_NONE), ANIM_JUMP, mode);
        BeginMove(actor, translation, rotation, blend, mode);
        StoreIfPresent(self, INTERACTORID, uint32_t(0));
    }

    // Kept to tell below whether the dispatch changed the code.
    const AnimCode chosen = code;
    int32_t dispatched = code;
    DispatchStartAction(actor, interactor, dispatched);
    code = AnimCode(dispatched);

    AnimCode* recorded = self.FindVariableQuiet<AnimCode>(ONACTIONANIM);
    if (!recorded)
    {
        return;
    }
    // The dispatch has run in a replay as well; its result stands unless a recorded code replaces
    // it.
    if (IsRecordReplaying())
    {
        // The recorded choice of the controller wins, once.
        if (*recorded != ANIM_NONE)
        {
            code = *recorded;
            *recorded = ANIM_NONE;
        }
        return;
    }
    *recorded = ANIM_NONE;
    // An unchanged code needs no record: the variable then holds ANIM_NONE, which makes a replay
    // keep its own dispatch result.
    if (IsGameRecording() && code != chosen)
    {
        *recorded = code;
        self.SetChanged<AnimCode>(ONACTIONANIM);
        BroadcastObjectChanges(actor);
    }
}

// Derives a smoothed speed from the positions before and after a step. UpdateMountedMotion copies
// the values from the mount to the actor on it.
void UpdateMountedVelocity(GameObjectPtr object, const NiPoint3& previous, const NiPoint3& next)
{
    if (!object)
    {
        return;
    }
    GameObject& self = *object;
    float* velocity = self.FindVariableQuiet<float>(MOUNTEDVELOCITY);
    if (!velocity)
    {
        return;
    }
    // The axis distances are summed, so a move of 3 by 4 counts as 7, not 5.
    float speed = std::abs(next.x - previous.x) + std::abs(next.y - previous.y) +
                  std::abs(next.z - previous.z);
    const float dt = EVENTSYSTEM().GetTimerInterval();
    if (speed != 0.0f && dt > 0.0f)
    {
        speed = speed * 0.01f / dt;
    }
    const float previousVelocity = *velocity;
    // A quarter of the new speed enters per update: with 2 stored, a move of 30 in 0.1 gives speed
    // 3 and a result of 2.25. At rest the value shrinks by a quarter each time, and the cut below
    // 0.001 ends that tail; from 1.0 it reaches zero on the 25th update.
    float smoothed = 0.75f * previousVelocity + 0.25f * speed;
    if (smoothed < 0.001f)
    {
        smoothed = 0.0f;
    }
    *velocity = smoothed;
    // The rise per update, not per second: 0.25 in the example above, and 0 when slowing down.
    const float acceleration = std::max(smoothed - previousVelocity, 0.0f);
    StoreIfPresent(self, MOUNTEDACCELERATION, acceleration);
    RaiseTo(self, MAXMOUNTEDVELOCITY, smoothed);
    RaiseTo(self, MAXMOUNTEDACCELERATION, acceleration);
}
