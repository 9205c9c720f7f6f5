/*
 * Runs the visitor's state machine: each update refreshes mood, carried items and visit time, then
 * hands over to the actor base, and HandleState picks the step for the current state. Deciding
 * chooses a target and switches to moving; moving follows the path and, on arrival, returns to
 * deciding outdoors or to the interactor state indoors. The global step can break into this to
 * flee, rest or drop garbage. Steps that search for targets or paths first open an
 * InfluenceSearchArea for the visitor. The detailed behaviour sits in free functions that take
 * this controller, and the short overrides near the end forward to them.
 */
#include "actors/visitor/VisitorAIController.h"

#include "actors/actor/ActorConditions.h"
#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/candidates/CandidateList.h"
#include "actors/candidates/InfluenceSearchArea.h"
#include "actors/motion/MoveSettings.h"
#include "actors/motion/ObjectMotion.h"
#include "actors/motion/PathPlanners.h"
#include "actors/motion/PlacementMoves.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/motion/TargetPositionChecks.h"
#include "actors/motion/WalkingMoves.h"
#include "actors/visitor/VisitorActions.h"
#include "actors/visitor/VisitorLeaving.h"
#include "actors/visitor/VisitorMood.h"
#include "actors/visitor/VisitorNeeds.h"
#include "actors/visitor/VisitorSatisfaction.h"
#include "actors/visitor/VisitorSeats.h"
#include "actors/visitor/VisitorWalking.h"
#include "ai/codes/AnimCodes.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "engine/main/math/MathHelpers.h"
#include "objects/GameObjectManager.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/variables/ShapePlaces.h"
#include "objects/variables/VariableShape.h"
#include "objects/variables/VariableTypes.h"
#include "parkdata/AppGameObject.h"

#include <cmath>
#include <optional>

namespace {
// A visitor younger than this is a child, who runs for a pressing ride or toilet.
constexpr int32_t kAdultAge = 18;
// A need level at or below this counts as pressing: lower levels are the more urgent ones.
constexpr float kHurryLevel = 0.75f;

// The animations from which a visitor may decide. Walking and turning count too, so a visitor does
// not have to halt before it picks its next target.
bool IsStandingAnimation(AnimCode code)
{
    switch (code)
    {
    case ANIM_STAND:
    case ANIM_WSTAND:
    case ANIM_IDLE1:
    case ANIM_IDLE2:
    case ANIM_IDLE3:
    case ANIM_WALK:
    case ANIM_TURNLEFT:
    case ANIM_TURNRIGHT:
        return true;
    default:
        return false;
    }
}

// The animations in which a visitor whose target is no longer valid keeps its place and turns,
// instead of stopping and deciding anew.
bool IsWatchingAnimation(AnimCode code)
{
    return code == ANIM_WATCH || code == ANIM_SHOT || code == ANIM_APPLAUSE || code == ANIM_CHEER;
}

// The places of the variables IsFreeToReact reads: every visitor asks on every step (the AI
// steps on the main thread only).
class ReactionPlaces : public ShapePlaces<ReactionPlaces>
{
public:
    uint32_t animation = VariableShape::kMissing;
    uint32_t moveTime = VariableShape::kMissing;
    uint32_t animTime = VariableShape::kMissing;
    uint32_t blendTime = VariableShape::kMissing;
    uint32_t indoor = VariableShape::kMissing;

private:
    // Resolve is private, and the base needs this friendship to call it.
    friend ShapePlaces<ReactionPlaces>;
    // Each variable is looked up in the table of its own type, which must match the type
    // IsFreeToReact reads at that place.
    [[gnu::noinline]] void Resolve(const VariableShape& shape)
    {
        animation = shape.Find(kTableIndex<AnimCode>, ANIMATION);
        moveTime = shape.Find(kTableIndex<float>, MOVETIME);
        animTime = shape.Find(kTableIndex<float>, ANIMTIME);
        blendTime = shape.Find(kTableIndex<float>, BLENDTIME);
        indoor = shape.Find(kTableIndex<bool>, INDOOR);
    }
};

// The place must have been resolved for the object's present shape. A variable the object does not
// have yields the fallback.
template <typename T> T ValueAtOr(GameObject& object, uint32_t place, T fallback)
{
    const T* value = object.FindVariableAt<T>(place);
    return value ? *value : fallback;
}

// Neither an animation, a transition, a blend nor a seat holds the visitor, and it is outdoors.
// Every visitor asks on every step: its animation is read once for both animation tests, and
// MOVETIME once for the running animation and blend (IsAnimationRunning, IsBlendRunning).
bool IsFreeToReact(const GameObjectPtr& visitor)
{
    GameObject& self = *visitor;
    // One set of places serves all visitors, so Use has to come before the reads: the previous
    // caller may have had another shape.
    static ReactionPlaces places;
    places.Use(self.GetShape());
    const AnimCode animation = ValueAtOr<AnimCode>(self, places.animation, ANIM_NONE);
    const float moveTime = ValueAtOr<float>(self, places.moveTime, 0.0f);
    // An animation or blend counts as over once its time is no longer greater than MOVETIME: an
    // ANIMTIME of 2.0 holds the visitor at MOVETIME 1.9 but not at 2.0. With these variables
    // missing, 0 > 0 is false and the visitor is free.
    return !(ValueAtOr<float>(self, places.animTime, 0.0f) > moveTime) &&
           !AnimCodes::IsEnterLeaveAnim(animation) &&
           !(ValueAtOr<float>(self, places.blendTime, 0.0f) > moveTime) &&
           !AnimCodes::IsSeatedAnim(animation) && !ValueAtOr<bool>(self, places.indoor, false);
}

// The key is tested first, so a setting that is absent as a float gives the fallback without a
// read; the found flag is therefore not looked at.
float ReadConfigFloat(DataRef& config, const char* key, float fallback)
{
    if (!config.HasVariable<float>(key))
    {
        return fallback;
    }
    bool found = false;
    return config.Get<float>(key, found, fallback);
}
} // namespace

// Leaves the distance squared to spare a root, so callers compare it with a squared range.
// Widening comes before the subtraction: a dx of 50000 already squares to 2500000000, beyond a
// signed 32-bit integer. The cells of the positions play no part.
int64_t SquaredCellDistance(const cPosition& a, const cPosition& b)
{
    const int64_t dx = static_cast<int64_t>(a.x) - b.x;
    const int64_t dy = static_cast<int64_t>(a.y) - b.y;
    return dx * dx + dy * dy;
}

// Without settings the use scale is 1 and the accepted satisfaction 0. The latter is handed to
// EvaluateLeaving each time a visitor gets as far as that test in the decide state.
bool VisitorAIController::OnInitialize()
{
    m_useScale = ReadConfigFloat(m_config, "usescale", 1.0f);
    m_acceptedSatisfaction = ReadConfigFloat(m_config, "acceptedsatisfaction", 0.0f);
    return true;
}

bool VisitorAIController::AddObject(GameObjectPtr object)
{
    if (!object)
    {
        return false;
    }
    return ActorController::AddObject(std::move(object));
}

void VisitorAIController::Update(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    // Mood, items and visit time are brought up to date before the base update runs.
    UpdateUmbrella(object);
    UpdateSatisfactionLevel(object, IsThreatened(object));
    UpdateCarriedItems(object);
    UpdateHeldItemLayers(object);
    // The time grows by one update interval per call; a visitor without VISITTIME is simply not
    // timed.
    if (int64_t* visitTime = FindHot<VISITTIME, int64_t>(*object))
    {
        *visitTime += GetUpdateInterval();
    }
    // This has to stay last, because the handle is moved away here.
    ActorController::Update(std::move(object));
}

bool VisitorAIController::HandleState(const GameObjectPtr& object, int32_t event,
                                      ActorMessage* message, int32_t state)
{
    // Messages, the AI guard and the acting, decaying and held states are the actor's.
    if (!object || IsAIGuardActive() || event != kEventUpdate)
    {
        return ActorController::HandleState(object, event, message, state);
    }
    // Only updates of an existing visitor with the AI guard off get this far. A state not listed
    // falls back to the actor's handling, so the base keeps its own states.
    switch (state)
    {
    case kDefaultState:
        UpdateGlobalState(object);
        return true;
    case kStartState:
        UpdateStartState(object);
        return true;
    case kDecideState:
        UpdateDecideState(object);
        return true;
    case kInteractorState:
        UpdateInteractorState(object);
        return true;
    case kClimbState:
        UpdateClimbState(object);
        return true;
    case kMovingState:
        UpdateMovingState(object);
        return true;
    case kResumeState:
        // Resuming does no work of its own; the visitor goes on to choose a target.
        SetTargetState(object, kDecideState);
        return true;
    case kToStairsState:
        UpdateStairsState(object, true);
        return true;
    case kOffStairsState:
        UpdateStairsState(object, false);
        return true;
    default:
        return ActorController::HandleState(object, event, message, state);
    }
}

// The step that runs beside the current state and may override it. Status is reported in every
// case, while the reactions need gravity, a free visitor and a state that allows interruption.
void VisitorAIController::UpdateGlobalState(const GameObjectPtr& object)
{
    ReportStatus(object, 0);
    const InfluenceSearchArea area(*this, object);
    const int32_t state = HotOr<AISTATE, int32_t>(*object, 0);
    // A decaying visitor, or one on its way over stairs, is not diverted; a new target here would
    // break off the climb sequence halfway.
    if (state == kDecayState || state == kClimbState || state == kToStairsState ||
        state == kOffStairsState)
    {
        return;
    }
    if (!GetGravityMode(object) || !IsFreeToReact(object))
    {
        return;
    }
    // The order sets the priority: fleeing beats resting, and resting beats dropping garbage. Only
    // fleeing is done at a run. While acting, the rest test is skipped, yet garbage may still be
    // dropped.
    if (FleeFromThreat(*this, object))
    {
        StartWalking(object, true);
        SetTargetState(object, kMovingState);
    }
    else if ((state != kActingState && RestWhenTired(*this, object)) || DropGarbage(object))
    {
        StartWalking(object, false);
        SetTargetState(object, kMovingState);
    }
}

void VisitorAIController::UpdateStartState(const GameObjectPtr& object)
{
    // A hanging visitor stays in the start state, with its gravity untouched, until its target
    // animation changes.
    if (GetTargetAnim(object) == ANIM_HANG)
    {
        return;
    }
    SetGravityMode(object, true);
    SetSmoothMode(object, 2);
    SetTargetState(object, FlagOf(*object, INDOOR) ? kInteractorState : kDecideState);
}

void VisitorAIController::StartWalkingForNeed(const GameObjectPtr& object, NeedCode need)
{
    // Without DEFAULTAGE nobody hurries. A visitor of 17 with a toilet level of 0.75 runs; at 18,
    // or at a level of 0.8, it walks.
    const int32_t* age = object->FindVariableQuiet<int32_t>(DEFAULTAGE);
    const bool hurry = (need == NEED_RIDE || need == NEED_TOILET) && age && *age < kAdultAge &&
                       GetVisitorNeedLevel(object, need, 1.0f) <= kHurryLevel;
    StartWalking(object, hurry);
}

// Tries the choices in a fixed order: leaving, staying on the interactor, needs, rioting at a
// fence, returning to the way, then strolling or idling. The first that applies ends the step. If
// none does, the state stays and the next update tries again.
void VisitorAIController::UpdateDecideState(const GameObjectPtr& object)
{
    const InfluenceSearchArea area(*this, object);
    if (!GetGravityMode(object))
    {
        return;
    }
    if (EvaluateLeaving(object, m_acceptedSatisfaction))
    {
        // The visitor is counted and removed, so the step must return here; nothing below may set
        // a state on it.
        ++m_leftCount;
        AppGameObject::RemoveObject(object->id, false, 0, true);
        return;
    }
    if (IsAnimationOfKind7(object))
    {
        // Two answers come back. The result says whether the interactor still holds the visitor,
        // and stays then picks between deciding again and acting; a false result sends it moving.
        bool stays = false;
        if (StayOnInteractor(*this, object, GetInteractor(object), stays))
        {
            SetTargetState(object, stays ? kDecideState : kActingState);
        }
        else
        {
            SetTargetState(object, kMovingState);
        }
        return;
    }
    if (!IsStandingAnimation(GetTargetAnim(object)))
    {
        // The visitor first comes to a stand; it decides in a later update.
        SetActorInteractorTarget(object, ANIM_STAND, GameObjectPtr(), 0, String());
        return;
    }
    // ChooseNeedTarget fills in the need it chose, which then settles whether the visitor walks or
    // runs.
    NeedCode need = NEED_NONE;
    if (ChooseNeedTarget(object, need, false))
    {
        SetWayMode(object, false);
        StartWalkingForNeed(object, need);
        SetTargetState(object, kMovingState);
        return;
    }
    if (RiotAtFence(*this, object))
    {
        StartWalking(object, true);
        SetWayMode(object, false);
        SetTargetState(object, kMovingState);
        return;
    }
    // A missing CELL reads as -1, which counts as off the way and is not passed to IsWayCell.
    const int32_t cell = HotOr<CELL, GameInt>(*object, -1);
    const bool onWay = cell >= 0 && COLLISIONSYSTEM().IsWayCell(cell);
    // A visitor already on a way in way mode skips the return and strolls on. One standing on a
    // way with the mode off is first sent to its last way cell, if that is another cell.
    if ((!onWay || !GetWayMode(object)) && ReturnToLastWayCell(object, cell))
    {
        return;
    }
    // On a way, the state changes only if strolling left a path to follow; otherwise the visitor
    // decides again. Off the way, an object beside a way is preferred to idling.
    if (onWay)
    {
        if (StrollOnWays(object))
        {
            StartWalking(object, false);
            SetWayMode(object, true);
            if (HasPath(object))
            {
                SetTargetState(object, kMovingState);
            }
        }
    }
    else if (SeekWaySideObject(*this, object) || ChooseIdle(object))
    {
        StartWalking(object, false);
        SetWayMode(object, false);
        SetTargetState(object, kMovingState);
    }
}

bool VisitorAIController::ReturnToLastWayCell(const GameObjectPtr& object, int32_t cell)
{
    const GameInt* last = FindHot<LASTWAYCELL, GameInt>(*object);
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    // Refuses when no way cell is remembered, when the visitor already stands on it, or when the
    // index no longer fits the cell table. The bounds must be checked before the cell's position
    // is read.
    if (!last || *last < 0 || *last == cell || *last >= collision.GetCellCount())
    {
        return false;
    }
    const cPosition entry = collision.GetCellPosition(*last);
    if (!IsInInfluenceRange(object, entry))
    {
        return false;
    }
    const int32_t radius = static_cast<int32_t>(GetInfluenceRadius(object));
    collision.SetQueryCentre(entry);
    // The search is centred on the way cell and given twice the radius, for example 600 instead of
    // 300, because the visitor may stand on the far side of its own area.
    collision.SetQueryRange(radius * 2);
    const bool moved = MoveToPositionDirect(
        object, entry, VariableOr<float>(*object, LASTWAYCELLDIRECTION, -1.0f), ANIM_STAND, false);
    if (moved)
    {
        SetTargetState(object, kMovingState);
    }
    // The plain radius is put back whether or not the move succeeded, since after a failure the
    // decide step goes on searching in the same update.
    collision.SetQueryRange(radius);
    return moved;
}

// Handles a visitor bound to an interactor, mostly indoors. Without one it goes back to deciding;
// if nothing below applies, it stays here and tries again with the next update.
void VisitorAIController::UpdateInteractorState(const GameObjectPtr& object)
{
    const InfluenceSearchArea area(*this, object);
    GameObjectPtr interactor = GetInteractor(object);
    if (!interactor)
    {
        SetTargetState(object, kDecideState);
        return;
    }
    if (IsAnimationOfKind7(object))
    {
        // Boarding a linked vehicle comes before the seat row, so a visitor that can board does
        // not settle again.
        if (BoardLinkedVehicle(*this, object, interactor))
        {
            SetTargetState(object, kDecideState);
            return;
        }
        bool stays = false;
        // A visitor held by the row either waits in this state or starts acting; one that is not
        // held moves on.
        if (StayInSeatRow(*this, object, interactor, stays))
        {
            SetTargetState(object, stays ? kInteractorState : kActingState);
        }
        else
        {
            SetTargetState(object, kMovingState);
        }
        return;
    }
    // Traversal is tried only when the interactor could not be used.
    if (UseReachedInteractor(*this, object, interactor) ||
        EnterTraversal(*this, object, interactor))
    {
        SetTargetState(object, kMovingState);
        return;
    }
    if (FlagOf(*interactor, BUILDING))
    {
        // Smooth mode is 0 only while the way to the door is planned; 2, the value given in the
        // start state, comes back even if no way is found.
        SetSmoothMode(object, 0);
        if (MoveToInteractor(object, interactor, ANIM_GODOOR))
        {
            StartWalking(object, false);
            SetWayMode(object, false);
            SetTargetState(object, kMovingState);
        }
        SetSmoothMode(object, 2);
    }
}

void VisitorAIController::UpdateClimbState(const GameObjectPtr& object)
{
    const InfluenceSearchArea area(*this, object);
    GameObjectPtr bridge =
        GAMEOBJECTMANAGER().FindObject(VariableOr<uint32_t>(*object, INTERACTORID, 0));
    // The middle of the stairs sequence: the approach state leads here, and a successful climb
    // hands over to the state that leads off the stairs.
    if (bridge && ClimbStairs(object, bridge))
    {
        SetTargetState(object, kOffStairsState);
    }
}

void VisitorAIController::UpdateMovingState(const GameObjectPtr& object)
{
    const InfluenceSearchArea area(*this, object);
    // A linked object takes precedence over the visitor's own target; while it is being
    // approached, the checks below are skipped and the visitor runs.
    if (ApproachLinkedObject(object, ANIM_STAND))
    {
        StartWalking(object, true);
        return;
    }
    if (!IsInteractorValid(object))
    {
        GameObjectPtr interactor = GetInteractor(object);
        if (interactor && IsWatchingAnimation(GetTargetAnim(object)))
        {
            // A watcher stays and turns toward what it watches.
            const NiPoint3 from = PointOf(*object, TRANSLATION);
            const NiPoint3 to = PointOf(*interactor, TRANSLATION);
            object->GetVariable<float>(TARGETDIR) = AngleBetweenPoints2D(to, from);
            object->GetVariable<cPosition>(INTERACTORPOS) =
                object->GetVariable<cPosition>(POSITION);
            return;
        }
        StopActor(object);
        StartWalking(object, false);
        SetTargetState(object, kDecideState);
        return;
    }
    // Planning takes up the whole update, so arrival is not tested until a later one. If no path
    // is found, the visitor stops and decides again.
    if (NeedsPathToTarget(object))
    {
        if (!PlanPathToTarget(object))
        {
            StopActor(object);
            StartWalking(object, false);
            SetTargetState(object, kDecideState);
        }
        return;
    }
    if (HasArrived(object))
    {
        StartWalking(object, false);
        // Indoors there is no free choice of targets, so the interactor state takes over.
        SetTargetState(object, FlagOf(*object, INDOOR) ? kInteractorState : kDecideState);
        return;
    }
    // The target is not checked again in the middle of an animation or blend, in a seat or
    // indoors, where the visitor could not react to the result.
    if (GetGravityMode(object) && IsFreeToReact(object))
    {
        RecheckTarget(object);
    }
}

// Tests during the walk whether the target can still be used, and repairs the move with as little
// change as possible before giving up.
void VisitorAIController::RecheckTarget(const GameObjectPtr& object)
{
    GameObjectPtr interactor = GetInteractor(object);
    const cPosition target = VariableOr<cPosition>(*object, TARGETPOS, cPosition{});
    const float heading = VariableOr<float>(*object, TARGETDIR, -1.0f);
    const AnimCode code = GetTargetAnim(object);
    if (!interactor)
    {
        if (CheckTargetPosition(object, target, heading, GameObjectPtr(), code, true))
        {
            return;
        }
        // A plain position has no object to plan towards again, so another need target is sought.
        // The state is already moving and needs no change.
        NeedCode need = NEED_NONE;
        if (ChooseNeedTarget(object, need, false))
        {
            SetWayMode(object, false);
            StartWalkingForNeed(object, need);
        }
        return;
    }
    // Collision is left out only for the type "visitor" while VisitorCollision is off; other
    // collision types are always checked with it.
    const bool collision = CollisionTypeOf(*object) != "visitor" || MOVESETTINGS().VisitorCollision;
    // If the place no longer passes, a new move to the same interactor with the same animation is
    // tried; only when that fails too does the visitor stop and decide.
    if (!CheckTargetPosition(object, target, heading, interactor, code, collision) &&
        !MoveToInteractor(object, interactor, code))
    {
        StopActor(object);
        StartWalking(object, false);
        SetTargetState(object, kDecideState);
    }
}

// Serves both ends of the stairs, with toStairs telling them apart. The sequence runs from
// approach through climbing to leaving, and ends in the interactor state.
void VisitorAIController::UpdateStairsState(const GameObjectPtr& object, bool toStairs)
{
    const InfluenceSearchArea area(*this, object);
    if (!IsInteractorValid(object))
    {
        StopActor(object);
        // A lost interactor sends the visitor to the state that fits its side: deciding before the
        // climb, the interactor state after it.
        SetTargetState(object, toStairs ? kDecideState : kInteractorState);
        return;
    }
    if (!HasArrived(object))
    {
        return;
    }
    if (!toStairs)
    {
        SetTargetState(object, kInteractorState);
        return;
    }
    GameObjectPtr bridge =
        GAMEOBJECTMANAGER().FindObject(VariableOr<uint32_t>(*object, INTERACTORID, 0));
    if (bridge)
    {
        // Only an object flagged BRIDGE is entered as a traversal; the climb state follows in
        // either case.
        if (FlagOf(*bridge, BRIDGE))
        {
            EnterTraversal(*this, object, bridge);
        }
        SetTargetState(object, kClimbState);
    }
}

void VisitorAIController::DirectToObject(GameObjectPtr object, GameObjectPtr other, float heading,
                                         int32_t& code)
{
    DirectVisitorToObject(*this, object, other, heading, code);
}

void VisitorAIController::StartAction(GameObjectPtr object, GameObjectPtr interactor, int32_t& code)
{
    StartVisitorAction(*this, object, interactor, code);
}

bool VisitorAIController::CheckActionEnd(GameObjectPtr object, GameObjectPtr interactor,
                                         AnimCode code)
{
    return CheckVisitorActionEnd(*this, object, interactor, code);
}

void VisitorAIController::ChooseStandAnimation(GameObjectPtr object, int32_t& code)
{
    ChooseVisitorStandAnimation(*this, object, code);
}

bool VisitorAIController::ShowActionFeedback(GameObjectPtr object, NeedCode need)
{
    // The base gets a copy of the handle because the visitor's feedback still needs it. That
    // feedback is shown whatever the base returns, but only the base result is reported.
    const bool shown = ActorController::ShowActionFeedback(object, need);
    ShowVisitorActionFeedback(*this, object, need);
    return shown;
}

void VisitorAIController::ProgressSkills(GameObjectPtr object, NeedCode need, float amount)
{
    // The visitor's part runs first, while the handle is still held; the base call then takes it
    // over.
    ProgressVisitorUse(*this, object, need, amount);
    ActorController::ProgressSkills(std::move(object), need, amount);
}

AnimCode VisitorAIController::GetNeedOffer(GameObjectPtr object, GameObjectPtr target,
                                           NeedCode need, float& value)
{
    return GetVisitorNeedOffer(object, std::move(target), need, value);
}

bool VisitorAIController::ChooseNeedTarget(GameObjectPtr object, NeedCode& need, bool cellsOnly)
{
    return ChooseVisitorNeedTarget(*this, object, need, cellsOnly);
}

bool VisitorAIController::ChooseIdle(GameObjectPtr object)
{
    return ChooseVisitorIdle(*this, object);
}

void VisitorAIController::ReportStatus(GameObjectPtr object, int32_t limit)
{
    // The threat is worked out anew for each report, so the mood reflects the present distance of
    // the animals.
    ReportMood(object, limit, IsThreatened(object));
}

// Tells whether the second object frightens the first. A visitor without ESCAPEDISTANCE fears
// nothing, and animals in their hatch period or decaying frighten nobody.
bool VisitorAIController::TestObjectPair(GameObjectPtr object, GameObjectPtr other)
{
    if (!object || !other || !object->HasVariable<float>(ESCAPEDISTANCE) ||
        !FlagOf(*other, ANIMAL) || IsInHatchPeriod(other) ||
        VariableOr<int32_t>(*other, AISTATE, 0) == kDecayState)
    {
        return false;
    }
    // The animal must be strictly stronger: 5 against 5 is no threat. Missing strengths count as
    // 0. It must also have the flesh need.
    return VariableOr<float>(*other, STRENGTH, 0.0f) > VariableOr<float>(*object, STRENGTH, 0.0f) &&
           other->FindVariableQuiet<float>(NeedCodes::NeedKey[NEED_FLESH]) != nullptr;
}

bool VisitorAIController::CanJoinObject(GameObjectPtr object, GameObjectPtr other)
{
    return JoinVehicleSeat(*this, object, other, true);
}

bool VisitorAIController::IsThreatened(const GameObjectPtr& object)
{
    // The escape list first: it is empty for nearly every visitor on nearly every step.
    if (!object || !HasCandidateEntries<LISTESCAPE>(*object) || HotFlag<INDOOR>(*object))
    {
        return false;
    }
    // The ids, values and positions are bound together, so one index reads the id and the value of
    // the same entry.
    const std::optional<CandidateList<uint32_t>> bound =
        CandidateList<uint32_t>::WithEntries(*object, {LISTESCAPE, LISTESCAPEVALUE, LISTESCAPEPOS});
    if (!bound || bound->Size() == 0)
    {
        return false;
    }
    const CandidateList<uint32_t>& threats = *bound;
    const float escape = VariableOr<float>(*object, ESCAPEDISTANCE, 0.0f);
    const cPosition here = VariableOr<cPosition>(*object, POSITION, cPosition{});
    for (size_t index = 0; index < threats.Size(); ++index)
    {
        // Entries without a positive value are dropped before the costlier object lookup.
        if (!(threats.ValueAt(index) > 0.0f))
        {
            continue;
        }
        GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(threats.At(index));
        // An object that is gone is passed over. Distance is compared in squares, with the border
        // counted as near: for an escape distance of 100, a dx of 60 and a dy of 80 give 10000 <=
        // 10000, a threat. The first match ends the search.
        if (other && TestObjectPair(object, other) &&
            static_cast<double>(
                SquaredCellDistance(VariableOr<cPosition>(*other, POSITION, cPosition{}), here)) <=
                static_cast<double>(escape) * escape)
        {
            return true;
        }
    }
    return false;
}
