/*
 * Rewrites the variables that say what an actor does next: its path, target position, heading,
 * animation, curve radius, direct move and interactor. A setter first tests the object, then
 * clears competing targets, writes its own values and ends with BroadcastObjectChanges, so the
 * marks made on the way go out together. Most values pass through WriteHot, while SetMoveTarget
 * compares and marks its offsets by hand. SetActorTarget builds on two other setters, and their
 * order matters because both write TARGETANIM.
 */
#include "actors/motion/TargetHelpers.h"

#include "actors/actor/ActorModes.h"
#include "actors/candidates/Interactors.h"
#include "actors/messages/ObjectChangeBroadcast.h"
#include "actors/motion/ObjectMotion.h"
#include "actors/motion/TransformHelpers.h"
#include "ai/codes/AnimCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "objects/HandleReads.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/variables/VariableHandle.h"
#include "platform/pathfinding/PathEngineInterface.h"

namespace {
const NiPoint3 kNoMove(0.0f, 0.0f, 0.0f);

// The null test must stay first, since HotFlag dereferences the handle. Callers dereference the
// actor straight after a true result.
bool MayChangeTargets(const GameObjectPtr& actor)
{
    return actor && HotFlag<ACTOR>(*actor) && !IsRecordReplaying();
}

// WriteChanged through a handle of the key's own: a decision writes the targets of many
// actors a step.
template <const HashKey& kKey, typename T> bool WriteHot(GameObject& actor, const T& value)
{
    // Being static inside a template, the handle exists once per key and type, so all actors share
    // it.
    static constinit auto handle = VariableHandle<T>::OfKeyword(kKey);
    return WriteChanged(actor, handle, value);
}

// The interactor block: with an interactor its id, place and heading at this
// moment and the caller's difference and node name; without one only the id
// is cleared, the rest stays for whoever reads the last interactor's place.
void WriteInteractor(GameObject& actor, const GameObjectPtr& interactor, int32_t difference,
                     const String& nodeName)
{
    if (!interactor)
    {
        WriteHot<INTERACTORID, uint32_t>(actor, 0);
        return;
    }
    WriteHot<INTERACTORID, uint32_t>(actor, interactor->id);
    WriteHot<INTERACTORPOS, cPosition>(actor, interactor->GetVariable<cPosition>(POSITION));
    WriteHot<INTERACTORDIR, float>(actor, interactor->GetVariable<NiPoint3>(ROTATION).z);
    WriteHot<INTERACTORDIFF, int32_t>(actor, difference);
    WriteHot<INTERACTORNODENAME, String>(actor, nodeName);
}

// The targets of a stand, a turn or a curve: no path, no target position.
void WriteSpotTargets(GameObject& actor, float heading, AnimCode code, float radius)
{
    // Called without anyLength, so a path of a single point survives here, whereas StopActor frees
    // that too.
    DropPath(actor);
    ClearTargetPosition(actor);
    WriteHot<TARGETDIR, float>(actor, heading);
    WriteHot<TARGETANIM, AnimCode>(actor, code);
    WriteHot<CURVERADIUS, float>(actor, radius);
}

// The range tests come before the table read, because a negative code or one from kCount up would
// index outside Kind. Codes from 700 up are refused whatever their kind.
bool IsMountAnimation(AnimCode code)
{
    return code >= 0 && code < 700 && code < AnimCodes::kCount &&
           AnimCodes::Kind[size_t(code)] == AnimCodes::kindSeated;
}

void SetMoveTarget(GameObjectPtr actor, const NiPoint3& translation, const NiPoint3& rotation,
                   AnimCode code, bool gravity)
{
    if (!MayChangeTargets(actor))
    {
        return;
    }
    GameObject& target = *actor;
    DropPath(target);
    WriteHot<CURVERADIUS, float>(target, 0.0f);
    ClearTargetPosition(target);
    WriteHot<TARGETDIR, float>(target, -1.0f);
    // These are references into the actor's variables, so assigning through them changes the
    // object without marking it; hence the explicit SetChanged calls below.
    NiPoint3& moveTranslation = target.GetVariable<NiPoint3>(TARGETMOVETRANSLATION);
    NiPoint3& moveRotation = target.GetVariable<NiPoint3>(TARGETMOVEROTATION);
    // A pending blend restarts a plain move even towards the same offsets.
    const bool needed = !(moveTranslation == translation) || !(moveRotation == rotation) ||
                        target.GetVariable<AnimCode>(TARGETANIM) != code ||
                        (!gravity && target.GetVariable<float>(BLENDTIME) > 0.0f);
    // Repeating an identical move leaves the running animation alone. With equal offsets and code
    // and a BLENDTIME of 0.2, a plain move starts again but a gravity move does not.
    if (needed)
    {
        SetTargetAnimSequence(actor, code);
        target.SetChanged<AnimCode>(TARGETANIM);
        moveTranslation = translation;
        moveRotation = rotation;
        target.SetChanged<NiPoint3>(TARGETMOVETRANSLATION);
        target.SetChanged<NiPoint3>(TARGETMOVEROTATION);
        StartTargetMove(actor, code, translation, rotation, gravity);
    }
    // Stays outside the condition, because the path, radius, position or heading may have changed
    // even when the move did not.
    BroadcastObjectChanges(std::move(actor));
}
} // namespace

void DropPath(GameObject& actor, bool anyLength)
{
    if (actor.path && (anyLength || actor.path->size() > 1))
    {
        // The flag is raised only when a path is really freed, so repeated calls do not report a
        // change again.
        actor.SetPath(nullptr);
        actor.pathChanged = true;
    }
}

void ClearTargetPosition(GameObject& actor)
{
    static constinit auto handle = VariableHandle<cPosition>::OfKeyword(TARGETPOS);
    cPosition& target = VariableThrough(actor, handle);
    if (COLLISIONSYSTEM().IsPathPositionValid(target))
    {
        // Only the cell is overwritten; the rest of the old position stays in the variable and
        // must not be read as a target.
        target.cell = -1;
        actor.SetChanged(handle);
    }
}

void StopActor(GameObjectPtr actor)
{
    if (!MayChangeTargets(actor))
    {
        return;
    }
    GameObject& target = *actor;
    DropPath(target, true);
    ClearTargetPosition(target);
    WriteHot<TARGETDIR, float>(target, -1.0f);
    WriteHot<TARGETANIM, AnimCode>(target, ANIM_STAND);
    WriteHot<CURVERADIUS, float>(target, 0.0f);
    WriteHot<INTERACTORID, uint32_t>(target, 0);
    // The walk animation is reset as well, so one chosen earlier does not carry over past the
    // stop.
    WriteHot<WALKANIM, AnimCode>(target, ANIM_WALK);
    BroadcastObjectChanges(std::move(actor));
}

void SetActorInteractorTarget(GameObjectPtr actor, AnimCode code, GameObjectPtr interactor,
                              int32_t difference, const String& nodeName)
{
    if (!actor || IsRecordReplaying())
    {
        return;
    }
    GameObject& target = *actor;
    // For a non-actor the interactor, difference and node name are ignored, and ANIMATION is
    // written directly instead of TARGETANIM.
    if (!HotFlag<ACTOR>(target))
    {
        WriteHot<ANIMATION, AnimCode>(target, code);
        BroadcastObjectChanges(std::move(actor));
        return;
    }
    WriteSpotTargets(target, -1.0f, code, 0.0f);
    WriteInteractor(target, interactor, difference, nodeName);
    BroadcastObjectChanges(std::move(actor));
}

void SetActorTarget(GameObjectPtr actor, GameObjectPtr interactor, AnimCode code,
                    const String& nodeName, int32_t difference)
{
    if (!actor || !HotFlag<ACTOR>(*actor))
    {
        SetActorInteractorTarget(std::move(actor), code, std::move(interactor), difference,
                                 nodeName);
        return;
    }
    // The move has to come first. SetActorInteractorTarget writes TARGETANIM, so in the reverse
    // order SetMoveTarget could find code and zero offsets already in place and never start the
    // animation. The handles are copied because they are needed again below.
    SetActorMoveTarget(actor, kNoMove, kNoMove, code);
    SetActorInteractorTarget(actor, code, interactor, difference, nodeName);
    // A seated or mounted actor sits down on its interactor at once (also
    // during a replay: the placement is not recorded).
    if (IsMountAnimation(code) && interactor)
    {
        // Alignment precedes the two reads of the target variables, which then become the actor's
        // actual place; of the rotation only z is applied.
        AlignToInteractor(actor, interactor, code);
        SetObjectTranslation(actor->GetVariable<NiPoint3>(TARGETTRANSLATION), actor);
        SetObjectRotation(actor, actor->GetVariable<NiPoint3>(TARGETROTATION).z);
    }
}

void SetActorInteractor(GameObjectPtr actor, uint32_t id)
{
    // Broadcasts only when the id really changed. The stored place, heading and node name still
    // describe the previous interactor.
    if (actor && HotFlag<ACTOR>(*actor) && WriteHot<INTERACTORID, uint32_t>(*actor, id))
    {
        BroadcastObjectChanges(std::move(actor));
    }
}

void SetActorMoveTarget(GameObjectPtr actor, const NiPoint3& translation, const NiPoint3& rotation,
                        AnimCode code)
{
    SetMoveTarget(std::move(actor), translation, rotation, code, false);
}

void SetActorMoveTargetWithGravity(GameObjectPtr actor, const NiPoint3& translation,
                                   const NiPoint3& rotation, AnimCode code)
{
    SetMoveTarget(std::move(actor), translation, rotation, code, true);
}

void StartTargetMove(GameObjectPtr actor, AnimCode code, const NiPoint3& translation,
                     const NiPoint3& rotation, bool gravity)
{
    // Read before SetAnimation, because GetBlendTime needs the animation that was playing until
    // now.
    const AnimCode previous = actor->GetVariable<AnimCode>(ANIMATION);
    SetAnimation(actor, code);
    float blendTime = 0.0f;
    uint16_t mode = kMoveLinear;
    if (gravity)
    {
        if (GetGravityMode(actor))
        {
            blendTime = GetBlendTime(actor, previous, code, mode);
        }
        else
        {
            // Zero translation and rotation select TIME2FSTAND; a translation of (0, 5, 0) selects
            // TIMEFSTAND2. If the object lacks that variable, the blend time remains 0.
            const bool moves = !(translation == kNoMove) || !(rotation == kNoMove);
            const HashKey key = moves ? TIMEFSTAND2 : TIME2FSTAND;
            if (const float* time = actor->FindVariableQuiet<float>(key))
            {
                blendTime = *time;
            }
        }
    }
    BeginMove(std::move(actor), translation, rotation, blendTime, mode);
}

bool TurnToTarget(GameObjectPtr actor, float heading, AnimCode code, GameObjectPtr interactor,
                  int32_t difference)
{
    if (!MayChangeTargets(actor))
    {
        return false;
    }
    // -1 and other negative headings mean any heading; anything else, also a
    // value that is not a number, is brought into [0, 2 pi).
    if (!(heading < 0.0f))
    {
        // A heading of 7.0 becomes about 0.717, while -1 bypasses the call and is stored as it is.
        WrapAngle(heading);
    }
    WriteSpotTargets(*actor, heading, code, 0.0f);
    WriteInteractor(*actor, interactor, difference, String());
    BroadcastObjectChanges(std::move(actor));
    // True means the request was accepted, even if every target already had its value.
    return true;
}

bool MoveOnCurve(GameObjectPtr actor, float radius, AnimCode code, GameObjectPtr interactor,
                 int32_t difference)
{
    if (!MayChangeTargets(actor))
    {
        return false;
    }
    // A stored radius of 0 is what the other setters write for no curve, so this case becomes a
    // turn. Negative radii continue below as curves.
    if (radius == 0.0f)
    {
        return TurnToTarget(std::move(actor), -1.0f, code, std::move(interactor), difference);
    }
    WriteSpotTargets(*actor, -1.0f, code, radius);
    WriteInteractor(*actor, interactor, difference, String());
    BroadcastObjectChanges(std::move(actor));
    return true;
}
