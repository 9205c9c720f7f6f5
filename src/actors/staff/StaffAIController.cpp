/*
 * Runs a staff member through its states: start, decide, move, act, and the interactor state while
 * it is indoors. The decide step picks a job and SetOffToJob sends the member off; on arrival
 * StartAction enters the acting state, where CheckActionEnd calls DoWorkStep until the work is
 * done and EndJob leads back to deciding or to the building. Derived controllers supply the job
 * itself through GetNeedOffer and DoWorkStep. The state, the target animation and the interactor
 * belong to the object, so each step reads them afresh and must leave them consistent for the next
 * one.
 */
#include "actors/staff/StaffAIController.h"

#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/actor/AnimationKinds.h"
#include "actors/messages/LocalMessages.h"
#include "actors/motion/ObjectMotion.h"
#include "actors/motion/PathPlanners.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/motion/TargetPositionChecks.h"
#include "actors/staff/StaffMoves.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>

namespace {
bool IsStandingOrIdling(AnimCode code)
{
    return code == ANIM_STAND || code == ANIM_WSTAND || (code >= ANIM_IDLE1 && code <= ANIM_IDLE3);
}

bool IsResting(AnimCode code)
{
    return code == ANIM_REST || code == ANIM_WREST || code == ANIM_WAIT;
}

// Jump and the enter and leave animations start nothing at an interactor.
bool IsTransitionCode(int32_t code)
{
    return code == ANIM_JUMP || (code >= 450 && code <= 489);
}

// An urgent job: an unhappy interactor, a waste container without room left
// (DECAY 0) or an empty feeder (DECAY 1).
bool IsUrgentJob(const GameObject& interactor)
{
    if (VariableOr<float>(interactor, SATISFACTION, 1.0f) < 1.0f)
    {
        return true;
    }
    const float* decay = interactor.FindVariableQuiet<float>(DECAY);
    if (!decay)
    {
        return false;
    }
    return (FlagOf(interactor, WASTECONTAINER) && *decay == 0.0f) ||
           (FlagOf(interactor, FEEDER) && *decay == 1.0f);
}

// Resizes a list to the length, new entries fill.
template <typename T> void SizeList(GameObject& object, HashKey key, size_t length, T fill)
{
    if (auto* list = object.FindVariableQuiet<STDvector<T>>(key))
    {
        // Entries already there keep their values; a list longer than the given length is cut.
        list->resize(length, fill);
    }
}
} // namespace

// Brings both skill lists to the length of SKILLLIST before the base class takes the object in, so
// that the three can be indexed alike. An object without SKILLLIST is passed on unchanged.
bool StaffAIController::AddObject(GameObjectPtr object)
{
    if (object)
    {
        if (const auto* skills = object->FindVariableQuiet<STDvector<String>>(SKILLLIST))
        {
            const size_t length = skills->size();
            SizeList<float>(*object, SKILLPROGRESSLIST, length, 0.0f);
            SizeList<bool>(*object, SKILLACTIVELIST, length, false);
        }
    }
    return ActorController::AddObject(std::move(object));
}

// Satisfaction is refreshed first, so the base update already works with the current value.
void StaffAIController::Update(GameObjectPtr object)
{
    UpdateSatisfaction(object);
    ActorController::Update(std::move(object));
}

void StaffAIController::UpdateSatisfaction(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    float* satisfaction = object->FindVariableQuiet<float>(SATISFACTION);
    if (!satisfaction)
    {
        return;
    }
    // Satisfaction rises from 0.75 without work satisfaction to 1 at half: 0 gives 0.75, 0.3 gives
    // 0.9, and 0.5 or more gives 1. A member without the work variable counts as 0.
    const float work = VariableOr<float>(*object, NeedCodes::SatKey[NEED_WORK], 0.0f);
    *satisfaction = work <= 0.5f ? 0.75f + 0.5f * work : 1.0f;
}

bool StaffAIController::HandleState(const GameObjectPtr& object, int32_t event,
                                    ActorMessage* message, int32_t state)
{
    // While the guard is active the event is reported as handled, so no state step runs.
    if (object && IsAIGuardActive())
    {
        return true;
    }
    return WorkAreaActorController::HandleState(object, event, message, state);
}

void StaffAIController::UpdateDefaultStep(const GameObjectPtr& object)
{
    ReportStatus(object, 0);
}

void StaffAIController::UpdateDecayStep(const GameObjectPtr& object)
{
    AppGameObject::RemoveObject(object->id, false, 0, true);
}

// The transient state does nothing but pass on to deciding; any other state is left to the caller
// by returning false.
bool StaffAIController::HandleOtherState(const GameObjectPtr& object, int32_t state)
{
    if (state != kTransientState)
    {
        return false;
    }
    SetTargetState(object, kDecideState);
    return true;
}

void StaffAIController::UpdateStartStep(const GameObjectPtr& object)
{
    // A hanging member is not ready yet; it stays in the start state until its target animation
    // changes.
    if (GetTargetAnim(object) == ANIM_HANG)
    {
        return;
    }
    SetSmoothMode(object, 2);
    SetTargetState(object, FlagOf(*object, INDOOR) ? kInteractorState : kDecideState);
}

// Chooses what to do next, a job before returning to the linked object or idling. When nothing is
// found the state stays as it is, and the choice is made again at the next step.
void StaffAIController::UpdateDecideStep(const GameObjectPtr& object)
{
    if (!GetGravityMode(object))
    {
        return;
    }
    // Choices are made only from standing or idling. Any other animation is first replaced by
    // ANIM_STAND, and the choice waits for a later step.
    if (!IsStandingOrIdling(GetTargetAnim(object)))
    {
        SetActorInteractorTarget(object, ANIM_STAND, GameObjectPtr(), 0, String());
        return;
    }
    NeedCode need = NEED_NONE;
    if (ChooseNeedTarget(object, need, false))
    {
        SetOffToJob(object, true);
        SetTargetState(object, kMovingState);
        return;
    }
    if (ReturnToLinkedObject(object) || ChooseIdle(object))
    {
        StartWalking(object, false);
        SetTargetState(object, kMovingState);
    }
}

// Handles a member at its interactor: it looks for work in the building, then for a passage, and
// otherwise heads for the door to leave. A lost interactor sends it back to deciding, since there
// is nothing to leave.
void StaffAIController::UpdateInteractorStep(const GameObjectPtr& object)
{
    const GameObjectPtr building = GetInteractor(object);
    if (!building)
    {
        SetTargetState(object, kDecideState);
        return;
    }
    if (IsAnimationOfKind7(object))
    {
        return;
    }
    if (UseBuildingForWork(*this, object, building) || UsePassage(object, building))
    {
        SetTargetState(object, kMovingState);
        return;
    }
    if (!FlagOf(*building, BUILDING))
    {
        return;
    }
    // Smooth mode 0 holds only while the way to the door is set up; mode 2 is put back below
    // whether or not a way was found.
    SetSmoothMode(object, 0);
    if (MoveToInteractor(object, building, ANIM_GODOOR))
    {
        StartWalking(object, false);
        SetWayMode(object, false);
        SetTargetState(object, kMovingState);
    }
    SetSmoothMode(object, 2);
}

// Lets FollowTarget lead the walk and, once that has nothing to do, checks the plan between two
// animations. A member with an interactor checks that its target place is still free; one without
// looks for a job on its way.
void StaffAIController::UpdateMovingStep(const GameObjectPtr& object)
{
    if (FollowTarget(object))
    {
        return;
    }
    // Between two animations on the ground the member checks its way on.
    const bool settled = GetGravityMode(object) && IsAnimationRunning(object) == 0.0f &&
                         !IsInTransitionAnimation(object) && IsBlendRunning(object) == 0.0f &&
                         !IsAnimationOfKind7(object) && !FlagOf(*object, INDOOR);
    if (!settled)
    {
        return;
    }
    const GameObjectPtr interactor = GetInteractor(object);
    if (interactor)
    {
        const String type = VariableOr<String>(*object, COLLISIONTYPE, String());
        const cPosition target = VariableOr<cPosition>(*object, TARGETPOS, cPosition{});
        // Only a blocked target place leads to a new search for a way to the same interactor. If
        // that fails too, the walk is given up and the member decides anew.
        if (COLLISIONSYSTEM().TestAgentCollisionAt(std::string_view(type.data(), type.size()),
                                                   object, target, false) &&
            !MoveToInteractor(object, interactor, GetTargetAnim(object)))
        {
            StopActor(object);
            StartWalking(object, false);
            SetTargetState(object, kDecideState);
        }
        return;
    }
    NeedCode need = NEED_NONE;
    // The member is already in the moving state, so unlike in the decide step no state is set
    // here.
    if (ChooseNeedTarget(object, need, false))
    {
        SetOffToJob(object, false);
    }
}

// Starts the walk to the chosen job: an animal is told to wait for the member, an urgent job is
// approached in a hurry, and the tool for the target animation is taken. The job must already be
// set on the object, since interactor and animation are read from it.
void StaffAIController::SetOffToJob(const GameObjectPtr& object, bool fromIdle)
{
    const GameObjectPtr interactor = GetInteractor(object);
    if (interactor && FlagOf(*interactor, ANIMAL))
    {
        // Chosen while idle, a resting animal is left as it is; chosen on the
        // way, one that is to be healed is.
        const AnimCode job = GetTargetAnim(object);
        // The range test has to come first, because it guards the index into BaseCode.
        const bool healing = IsTableAnimCode(job) && AnimCodes::BaseCode[job] == ANIM_HEAL;
        const bool tellToWait = fromIdle ? !IsResting(GetTargetAnim(interactor))
                                         : !healing && GetTargetAnim(interactor) != ANIM_WAIT;
        if (tellToWait)
        {
            SetActorInteractorTarget(interactor, ANIM_WAIT, object, -1, String());
            SetTargetState(interactor, kMovingState);
        }
    }
    const bool hurry = interactor && IsUrgentJob(*interactor);
    StartWalking(object, hurry);
    EquipTool(object, GetTargetAnim(object));
}

// Decides what happens once the member has arrived. Jobs of its own enter the acting state, some
// after giving the interactor a matching animation; the rest goes to the base class. code is both
// input and output: when the position check fails, the caller gets back a standing animation, in
// its water form for a member outdoors in water.
void StaffAIController::StartAction(GameObjectPtr object, GameObjectPtr interactor, int32_t& code)
{
    if (!object || IsAIGuardActive())
    {
        return;
    }
    GameObject& self = *object;
    if (!CheckTargetPosition(object, VariableOr<cPosition>(self, POSITION, cPosition{}),
                             PointOf(self, ROTATION).z, interactor, static_cast<AnimCode>(code),
                             true))
    {
        SetActorInteractorTarget(object, ANIM_STAND, GameObjectPtr(), 0, String());
        code = ANIM_STAND;
        if (!FlagOf(self, INDOOR) && COLLISIONSYSTEM().IsInWater(object))
        {
            code = WaterAnimCode(ANIM_STAND);
        }
        return;
    }
    if (IsTransitionCode(code))
    {
        return;
    }
    if (interactor)
    {
        switch (code)
        {
        case ANIM_FEEDMILK:
            // A resting animal is told to drink and the member starts feeding. If the animal
            // already drinks from this same member, only the member's state is set; in any other
            // case the base class decides.
            if (IsResting(GetTargetAnim(interactor)))
            {
                SetActorInteractorTarget(interactor, ANIM_HIGHEATMILK, object, -1, String());
                SetTargetState(interactor, kMovingState);
                SetTargetState(object, kActingState);
                return;
            }
            if (VariableOr<AnimCode>(*interactor, ANIMATION, ANIM_NONE) == ANIM_HIGHEATMILK &&
                VariableOr<uint32_t>(*interactor, INTERACTORID, 0) == self.id)
            {
                SetTargetState(object, kActingState);
                return;
            }
            ActorController::StartAction(object, interactor, code);
            return;
        case ANIM_HEAL:
        case ANIM_STROKE:
            // Only an actor is given an animation of its own; the member acts on any other
            // interactor as well.
            if (FlagOf(*interactor, ACTOR))
            {
                SetActorInteractorTarget(interactor, code == ANIM_HEAL ? ANIM_REST : ANIM_AMUSED,
                                         object, -1, String());
                SetTargetState(interactor, kMovingState);
            }
            SetTargetState(object, kActingState);
            return;
        default:
            break;
        }
    }
    // Covers the remaining animations that serve a need. The three excluded codes get this far
    // only without an interactor, and then go to the base class. The table test guards the index
    // into AnimNeed.
    if (IsTableAnimCode(code) && code != ANIM_FEEDMILK && code != ANIM_HEAL &&
        code != ANIM_STROKE && NeedCodes::AnimNeed[code] != NEED_NONE)
    {
        SetTargetState(object, kActingState);
        return;
    }
    ActorController::StartAction(object, interactor, code);
}

// Returns true while the action goes on. Blends and transition animations are left to finish
// before any work is done.
bool StaffAIController::CheckActionEnd(GameObjectPtr object, GameObjectPtr interactor, AnimCode)
{
    if (!object || IsBlendRunning(object) != 0.0f || IsInTransitionAnimation(object))
    {
        return true;
    }
    const bool valid = IsInteractorValid(object);
    if (valid && !interactor)
    {
        SetTargetState(object, FlagOf(*object, INDOOR) ? kInteractorState : kDecideState);
        return false;
    }
    // DoWorkStep comes first so that work proceeds while the animation plays. When no work is
    // left, a running animation is still played out before the job ends; an invalid interactor
    // ends it without either test.
    if (valid && (DoWorkStep(object, interactor) || IsAnimationRunning(object) != 0.0f))
    {
        return true;
    }
    EndJob(object, interactor);
    return false;
}

// Indoors the interactor is kept, because the interactor state needs it to find the way out and
// would otherwise go back to deciding. Outdoors it is cleared.
void StaffAIController::EndJob(const GameObjectPtr& object, const GameObjectPtr& interactor)
{
    if (FlagOf(*object, INDOOR))
    {
        SetActorInteractorTarget(object, ANIM_STAND, interactor, 0, String());
        SetTargetState(object, kInteractorState);
        return;
    }
    SetActorInteractorTarget(object, ANIM_STAND, GameObjectPtr(), 0, String());
    SetTargetState(object, kDecideState);
}

// By default a member offers nothing; the gardener and the mechanic override this with their own
// ratings.
AnimCode StaffAIController::GetNeedOffer(GameObjectPtr, GameObjectPtr, NeedCode, float& value)
{
    value = 0.0f;
    return ANIM_NONE;
}

bool StaffAIController::GoToObject(GameObjectPtr object, GameObjectPtr target, AnimCode code)
{
    // Tool and pace are set only after the base class has accepted the target, so a refused order
    // leaves the member as it was equipped.
    if (!ActorController::GoToObject(object, std::move(target), code))
    {
        return false;
    }
    EquipTool(object, code);
    StartWalking(object, true);
    return true;
}

// A count of 0 clears the indication over the object, any other count removes its earlier local
// messages; both then post the same message.
void StaffAIController::ReportStatus(GameObjectPtr object, int32_t messageCount)
{
    if (!object)
    {
        return;
    }
    if (messageCount == 0)
    {
        SetIndicationVisualisation(object, WString());
    }
    else
    {
        RemoveLocalMessages(object->id);
    }
    PostLocalMessage(u"happy", object->id);
}

// Finds the member near the target with the highest value for the animation. The first of equals
// wins, and the start value of -1 lets an offer of 0 qualify. Null without a match.
GameObjectPtr StaffAIController::FindObjectFor(GameObjectPtr target, AnimCode code)
{
    if (!target)
    {
        return {};
    }
    const cPosition place = VariableOr<cPosition>(*target, POSITION, cPosition{});
    GameObjectPtr best;
    float bestValue = -1.0f;
    Iterator iterator;
    for (GameObjectPtr member = GetFirstObject(iterator); member; member = GetNextObject(iterator))
    {
        float value = 0.0f;
        // QueryObjectPair has to run first, as it fills the value compared at the end.
        if (QueryObjectPair(member, target, code, value) &&
            IsNearPosition(member, place.x, place.y, place.cell) && value > bestValue)
        {
            best = member;
            bestValue = value;
        }
    }
    float length = 0.0f;
    // The way is tested once, for the best member only; if it cannot reach the target the result
    // is null, even when others matched.
    if (best && CanReachInteractor(best, target, code, length, false))
    {
        return best;
    }
    return {};
}

// No work by default, so an action ends as soon as its animation has run out.
bool StaffAIController::DoWorkStep(GameObjectPtr, GameObjectPtr)
{
    return false;
}

void StaffAIController::EquipTool(GameObjectPtr, AnimCode) {}

// Counts the skills whose progress is exactly 1: a list of 1, 0.99 and 1 gives 2. Null or a
// missing list gives 0.
int32_t StaffAIController::CountSkillProgress(GameObjectPtr object)
{
    const auto* progress =
        object ? object->FindVariableQuiet<STDvector<float>>(SKILLPROGRESSLIST) : nullptr;
    return progress ? static_cast<int32_t>(std::count(progress->begin(), progress->end(), 1.0f))
                    : 0;
}

// The number of skills with a progress entry, finished or not; AddObject keeps it equal to the
// length of SKILLLIST.
int32_t StaffAIController::GetSkillProgressSize(GameObjectPtr object)
{
    const auto* progress =
        object ? object->FindVariableQuiet<STDvector<float>>(SKILLPROGRESSLIST) : nullptr;
    return progress ? static_cast<int32_t>(progress->size()) : 0;
}
