#include "controllers/vehicles/BoatAIController.h"

#include "actors/actor/ActorInteractorActions.h"
#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorNeeds.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectValues.h"
#include "actors/candidates/CandidateList.h"
#include "actors/candidates/CellListController.h"
#include "actors/motion/PathPlanners.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/motion/TransformHelpers.h"
#include "actors/motion/WalkingMoves.h"
#include "actors/staff/WorkArea.h"
#include "ai/AITime.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CollisionNames.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "core/ApplicationFlags.h"
#include "core/KeyNames.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"

#include <algorithm>
#include <cmath>

namespace {
// The visitors' states in which nobody steers: the default state leaves them alone.
constexpr int32_t kVisitorRideState = 10;
constexpr int32_t kVisitorLeaveState = 11;
// A boat tries this many entries of its swim list per cruise decision.
constexpr size_t kSwimCellTries = 3;
// The cruise distance varies over this range on top of a quarter of the radius.
constexpr double kCruiseSpread = 400.0;
// A swim offer is scaled by the water depth in these units.
constexpr float kSwimDepthScale = 0.01f;
// Animation codes from here on are no seats.
constexpr AnimCode kFirstNonSeatCode = static_cast<AnimCode>(700);

bool IsStandingStill(AnimCode code)
{
    return code == ANIM_STAND || code == ANIM_WSTAND || (code >= ANIM_IDLE1 && code <= ANIM_IDLE3);
}

bool IsEnergyLow(const GameObject& boat)
{
    return VariableOr<float>(boat, NeedCodes::SatKey[NEED_ENERGY], 0.0f) <=
           NeedCodes::Threshold[NEED_ENERGY];
}

const CandidateListKeys& SwimListKeys()
{
    static const CandidateListKeys keys{LISTSWIMWATER, LISTSWIMWATERVALUE, LISTSWIMWATERPOS};
    return keys;
}
} // namespace

void BoatAIController::UpdateDefaultStep(const GameObjectPtr& boat)
{
    const int32_t current = VariableOr<int32_t>(*boat, AISTATE, 0);
    const bool steered = current != kDecayState && current != kHoldState &&
                         current != kVisitorRideState && current != kVisitorLeaveState;
    if (steered && LeaveWaterSideCell(boat))
    {
        SetTargetState(boat, kMovingState);
    }
}

void BoatAIController::UpdateMovingStep(const GameObjectPtr& boat)
{
    FollowTarget(boat);
}

void BoatAIController::UpdateStartStep(const GameObjectPtr& boat)
{
    SetGravityMode(boat, true);
    SetWaterMode(boat, FlagOf(*boat, WATERNAVIGATOR));
    SetSmoothMode(boat, 2);
    if (boat->HasVariable<float>(NeedCodes::NeedKey[NEED_DIVE]))
    {
        SetDiveMode(boat, true);
    }
    SetTargetState(boat, FlagOf(*boat, INDOOR) ? kInteractorState : kDecideState);
}

void BoatAIController::UpdateDecideStep(const GameObjectPtr& boat)
{
    if (!GetGravityMode(boat))
    {
        return;
    }
    if (!IsStandingStill(GetTargetAnim(boat)))
    {
        // The boat first comes to a stop; it decides in a later update.
        SetActorInteractorTarget(boat, ANIM_STAND, GameObjectPtr(), 0, String());
        return;
    }
    if (IsEnergyLow(*boat))
    {
        if (HeadHome(boat))
        {
            SetTargetState(boat, kMovingState);
        }
        return;
    }
    if (ChooseIdle(boat))
    {
        StartWalking(boat, false);
        SetTargetState(boat, kMovingState);
    }
}

bool BoatAIController::HeadHome(const GameObjectPtr& boat)
{
    const GameObjectPtr home = GetWorkAreaPost(boat);
    cPosition point;
    float heading = -1.0f;
    return home && COLLISIONSYSTEM().GetInteractionPoint(boat, home, 3, 1, 0, point, heading) &&
           MoveToPosition(boat, point, heading, ANIM_GODOOR, home, 0, true);
}

void BoatAIController::UpdateInteractorStep(const GameObjectPtr& boat)
{
    const GameObjectPtr home =
        GAMEOBJECTMANAGER().FindObject(VariableOr<uint32_t>(*boat, INTERACTORID, 0));
    if (!home)
    {
        SetTargetState(boat, kDecideState);
        return;
    }
    if (UseInteractorIndoor(boat, home))
    {
        SetTargetState(boat, kActingState);
        return;
    }
    // Out through the gate, facing away from it; without a way out the next
    // update tries again.
    cPosition point;
    float heading = -1.0f;
    if (!COLLISIONSYSTEM().GetInteractionPoint(boat, home, 1, 1, 0, point, heading))
    {
        return;
    }
    if (heading >= 0.0f)
    {
        heading += Pi;
        WrapAngle(heading);
    }
    if (MoveToPosition(boat, point, heading, ANIM_GOOUTDOOR, home, 0, true))
    {
        SetTargetState(boat, kMovingState);
    }
}

bool BoatAIController::LeaveWaterSideCell(GameObjectPtr boat)
{
    if (!boat || FlagOf(*boat, INDOOR) || !FlagOf(*boat, WATERNAVIGATOR))
    {
        return false;
    }
    const int32_t cell = VariableOr<GameInt>(*boat, CELL, GameInt(-1)).value;
    const GameObjectPtr side = cell >= 0
                                   ? COLLISIONSYSTEM().QueryByKind(CollisionNames::kWaterside, cell)
                                   : GameObjectPtr();
    if (!side)
    {
        return false;
    }
    // The shore is no water: the way to the side's proxy is planned on land.
    SetWaterMode(boat, false);
    SetSmoothMode(boat, 0);
    const bool moved = MoveToInteractor(boat, side, ANIM_STAND);
    SetSmoothMode(boat, 1);
    SetWaterMode(boat, true);
    return moved;
}

void BoatAIController::StartAction(GameObjectPtr object, GameObjectPtr interactor, int32_t& code)
{
    if (!object || IsAIGuardActive() || GetTargetState(object) == kOutsideHoldState)
    {
        return;
    }
    GameObject& boat = *object;
    switch (code)
    {
    case ANIM_GOINDOOR:
        code = ANIM_STAND;
        if (interactor)
        {
            SetActorInteractorTarget(object, ANIM_STAND, interactor, 0, String());
            SetTargetState(object, kInteractorState);
            return;
        }
        break;
    case ANIM_STARTSWIM:
        code = ANIM_SWIM;
        StartActorSwimming(object, interactor);
        return;
    case ANIM_GODOOR:
        code = ANIM_STAND;
        if (interactor)
        {
            // Into the dock, berthing across it.
            StoreIfPresent(boat, INDOOR, true);
            float heading = PointOf(*interactor, ROTATION).z + HalfPi;
            WrapAngle(heading);
            const cPosition berth = VariableOr<cPosition>(*interactor, POSITION, cPosition{});
            if (MoveToPosition(object, berth, heading, ANIM_GOINDOOR, interactor, 0, true))
            {
                code = ANIM_SWIM;
                return;
            }
            StoreIfPresent(boat, INDOOR, false);
            SetActorInteractorTarget(object, ANIM_STAND, GameObjectPtr(), 0, String());
        }
        break;
    case ANIM_GOOUTDOOR:
        code = ANIM_STAND;
        if (interactor)
        {
            StoreIfPresent(boat, INDOOR, false);
            StopActor(object);
            SetTargetState(object, kDecideState);
            return;
        }
        break;
    case ANIM_EATENERGY:
        SetTargetState(object, kActingState);
        return;
    default:
        break;
    }
    ActorController::StartAction(object, interactor, code);
}

bool BoatAIController::ShowActionFeedback(GameObjectPtr object, NeedCode need)
{
    ActorController::ShowActionFeedback(object, need);
    if (!object || TestAppFlag(kClientRole) || !HasArrived(object))
    {
        return false;
    }
    const AnimCode target = GetTargetAnim(object);
    const GameObjectPtr interactor = GetInteractor(object);
    if (interactor && target < kFirstNonSeatCode && AnimKindOf(target) == AnimCodes::kindSeated)
    {
        SetActorInteractorTarget(object, VariableOr<AnimCode>(*interactor, ANIMMOUNTED, ANIM_NONE),
                                 interactor, 0,
                                 VariableOr<String>(*object, INTERACTORNODENAME, String()));
    }
    else
    {
        SetActorInteractorTarget(object, ANIM_STAND, GameObjectPtr(), 0, String());
    }
    SetTargetState(object, FlagOf(*object, INDOOR) ? kInteractorState : kDecideState);
    return true;
}

AnimCode BoatAIController::GetNeedOffer(GameObjectPtr object, GameObjectPtr target, NeedCode need,
                                        float& value)
{
    value = 0.0f;
    if (!object || !target || !IsKnownNeed(need) || !NeedCodes::IsFlagSet(need) ||
        !target->GetFlag(ACTIVE) || !object->HasVariable<float>(NeedCodes::NeedKey[need]) ||
        !target->HasVariable<float>(NeedCodes::OfferKey[need]) || target->HasVariableKey(FEE))
    {
        return ANIM_NONE;
    }
    float offer = target->GetVariable<float>(NeedCodes::OfferKey[need]);
    if (const float* decay = target->FindVariableQuiet<float>(DECAY))
    {
        offer *= 1.0f - *decay;
    }
    if (need == NEED_SWIM)
    {
        const float draught = VariableOr<float>(*object, SWIMDEPTH, 0.0f) *
                              VariableOr<float>(*object, MORPHSCALE, 1.0f);
        const float depth = VariableOr<float>(*target, WATERDEPTH, 0.0f);
        if (!(depth >= draught))
        {
            return ANIM_NONE;
        }
        offer *= depth * kSwimDepthScale;
    }
    value = offer;
    const AnimCode code = NeedCodes::DefaultAnim[need];
    return code == ANIM_SWIM ? ANIM_STARTSWIM : code;
}

bool BoatAIController::ChooseIdle(GameObjectPtr object)
{
    if (!object || IsAIGuardActive())
    {
        return false;
    }
    const IdleReadiness readiness = GetIdleReadiness(object);
    if (readiness != IdleReadiness::Ready)
    {
        return readiness == IdleReadiness::Idling;
    }
    const GameObjectPtr home = GetWorkAreaPost(object);
    const cPosition anchor = VariableOr<cPosition>(home ? *home : *object, POSITION, cPosition{});
    float heading = 0.0f;
    float distance = 0.0f;
    GetCruise(object, anchor, heading, distance);
    const cPosition point = COLLISIONSYSTEM().PositionAtDistance(anchor, heading, distance);
    if (MoveToPositionDirect(object, point, -1.0f, ANIM_STAND, true))
    {
        return true;
    }
    if (FlagOf(*object, WATERNAVIGATOR) && SwimAtListedCell(object))
    {
        return true;
    }
    TurnToTarget(object, heading, ANIM_STAND, GameObjectPtr(), 0);
    return true;
}

void BoatAIController::GetCruise(const GameObjectPtr& boat, const cPosition& anchor, float& heading,
                                 float& distance)
{
    // The steps of this controller so far times the anchor's coordinates: the
    // same clock and home give the same cruise. Unsigned products wrap instead
    // of overflowing for coordinates far out.
    const auto steps = static_cast<uint64_t>(AITIME().GetCount()) /
                       static_cast<uint64_t>(std::max<int32_t>(GetUpdateInterval(), 1));
    const auto t = static_cast<double>(
        static_cast<int64_t>(steps * static_cast<uint64_t>(static_cast<int64_t>(anchor.x)) *
                             static_cast<uint64_t>(static_cast<int64_t>(anchor.y))));
    // Within a quarter turn either side of the boat's heading.
    heading = static_cast<float>(std::fmod(t * 0.2, static_cast<double>(Pi))) +
              PointOf(*boat, ROTATION).z - HalfPi;
    WrapAngle(heading);
    const double radius = GetInfluenceRadius(boat);
    distance = static_cast<float>(std::fmod(t * radius * 0.25, kCruiseSpread) + 0.25 * radius);
}

bool BoatAIController::SwimAtListedCell(const GameObjectPtr& boat)
{
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    for (size_t index = 0; index < kSwimCellTries; ++index)
    {
        // A plan may change the boat's variables: the list is bound anew each time.
        int32_t cell = -1;
        float listed = 0.0f;
        {
            const CandidateList<GameInt> list(*boat, SwimListKeys());
            if (index >= list.Size())
            {
                return false;
            }
            cell = list.At(index).value;
            listed = list.ValueAt(index);
        }
        collision.SetSearchExhausted(false);
        if (listed > 0.0f)
        {
            const GameObjectPtr water = collision.QueryByKind(CollisionNames::kWater, cell);
            float offer = 0.0f;
            const AnimCode code = water ? GetNeedOffer(boat, water, NEED_SWIM, offer) : ANIM_NONE;
            const cPosition* at = water ? water->FindVariableQuiet<cPosition>(POSITION) : nullptr;
            if (offer > 0.0f && at && IsNearPosition(boat, at->x, at->y, at->cell) &&
                MoveToInteractor(boat, water, code))
            {
                return true;
            }
        }
        WrapCellListPos(boat, SwimListKeys());
        if (collision.IsSearchExhausted())
        {
            return false;
        }
    }
    return false;
}

bool BoatAIController::UseInteractorIndoor(GameObjectPtr object, GameObjectPtr interactor)
{
    if (!object || !interactor ||
        !interactor->HasVariable<float>(NeedCodes::OfferKey[NEED_ENERGY]) || !IsEnergyLow(*object))
    {
        return false;
    }
    SetActorInteractorTarget(object, ANIM_EATENERGY, interactor, 0, String());
    return true;
}
