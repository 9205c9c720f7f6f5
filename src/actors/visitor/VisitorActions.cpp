/*
 * Carries a visitor through its use of a facility, from the first frame there to walking away.
 * StartVisitorAction checks the spot and price and enters the acting state, CheckVisitorActionEnd
 * keeps the action going or ends it, ProgressVisitorUse wears the facility meanwhile, and
 * ChooseVisitorStandAnimation and ShowVisitorActionFeedback settle the result. The functions keep
 * no state of their own: they read and write the variables of visitor and facility and steer
 * through the state machine's target state. Cases without a visitor-specific rule go on to the
 * base ActorController. Fees and inventory come from park services, whose absence the code
 * tolerates.
 */
#include "actors/visitor/VisitorActions.h"

#include "actors/actor/ActorConditions.h"
#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorNeeds.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectStart.h"
#include "actors/actor/ObjectValues.h"
#include "actors/candidates/CandidateList.h"
#include "actors/candidates/InfluenceSearchArea.h"
#include "actors/motion/MoveSettings.h"
#include "actors/motion/ObjectMotion.h"
#include "actors/motion/PathPlanners.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/motion/TargetPositionChecks.h"
#include "actors/motion/TransformHelpers.h"
#include "actors/motion/WalkingMoves.h"
#include "actors/visitor/VisitorAIController.h"
#include "actors/visitor/VisitorNeeds.h"
#include "actors/visitor/VisitorSeats.h"
#include "actors/visitor/VisitorShopChoice.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "engine/main/math/MathHelpers.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/economy/InventoryLink.h"
#include "park/ui/AudioSystemLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <set>

namespace {
// How far a visitor that finished at a counter or a board walks on.
constexpr float kCounterLeaveRange = 150.0f;
constexpr float kBoardLeaveRange = 200.0f;
// The test size of the spot where a thrown item leaves litter.
constexpr float kLitterSpotSize = 30.0f;

// The codes of a spectator. CheckVisitorActionEnd may swap them for one another while the show
// goes on, so a code added here also takes part in that exchange.
bool IsWatchLike(AnimCode code)
{
    return code == ANIM_WATCH || code == ANIM_SHOT || code == ANIM_APPLAUSE || code == ANIM_CHEER;
}

// Both ends of the range count, so 450 and 489 are transitions and 490 is not. Such codes pass
// through the start and end checks without a change of state.
bool IsTransitionAnimationCode(AnimCode code)
{
    return code == ANIM_JUMP || (code >= 450 && code <= 489);
}

// A collision type other than "visitor" collides regardless of the setting; for the type "visitor"
// the VisitorCollision move setting decides.
bool UsesVisitorCollision(const GameObject& visitor)
{
    return VariableOr<String>(visitor, COLLISIONTYPE, String()) != "visitor" ||
           MOVESETTINGS().VisitorCollision;
}

// The visitor gives up the action and stands; the stand code, in water its water form.
AnimCode StandInstead(const GameObjectPtr& visitor)
{
    // The target is cleared first, so the facility is no longer the visitor's interactor. The
    // water test is skipped indoors, where the plain stand is used.
    SetActorInteractorTarget(visitor, ANIM_STAND, GameObjectPtr(), 0, String());
    return !FlagOf(*visitor, INDOOR) && COLLISIONSYSTEM().IsInWater(visitor) ? ANIM_WSTAND
                                                                             : ANIM_STAND;
}

// Another visitor or staff member already acts at the visitor's spot.
bool IsSpotTaken(const GameObjectPtr& visitor)
{
    std::set<int32_t> ids;
    COLLISIONSYSTEM().CollectOverlappingObjects(visitor, ids, true, true);
    for (const int32_t id : ids)
    {
        GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(static_cast<uint32_t>(id));
        // Passed over are ids that no longer resolve, the visitor itself, and objects flagged
        // neither VISITOR nor STAFF.
        if (!other || other->id == visitor->id ||
            (!FlagOf(*other, VISITOR) && !FlagOf(*other, STAFF)))
        {
            continue;
        }
        if (StateMachine::GetTargetState(other) != ActorController::kActingState ||
            AnimKindOf(VariableOr<AnimCode>(*other, ANIMATION, ANIM_NONE)) == 7)
        {
            return true;
        }
    }
    return false;
}

// Without an economy service the fee counts as paid, so facilities still work. A false result
// means that the caller must withhold what the fee buys.
bool PayFee(const GameObjectPtr& visitor, const GameObjectPtr& facility)
{
    EcoSimLink* economy = PARKSERVICES().ecoSim;
    return !economy || economy->PayFacilityFee(visitor, facility);
}

// Asks about the facility as a whole, with NEED_NONE instead of a particular need. Without an
// economy service the price is accepted.
bool JudgePrice(const GameObjectPtr& visitor, const GameObjectPtr& facility)
{
    EcoSimLink* economy = PARKSERVICES().ecoSim;
    return !economy || economy->CanVisitFacility(visitor, facility, NEED_NONE, false);
}

// The need indexes the key table without a range check; the callers here pass fixed codes.
void SetNeedLevel(GameObject& visitor, NeedCode need, float level)
{
    StoreIfPresent<float>(visitor, NeedCodes::SatKey[need], level);
}

// The visitor walks on to a free spot near where it stands.
void WalkOn(VisitorAIController& controller, const GameObjectPtr& visitor, float range)
{
    // Nothing reads this object; its scope keeps it alive during the position search, so it has to
    // be created before the search starts.
    const InfluenceSearchArea area(controller, visitor);
    MoveToNearestPosition(visitor, visitor->GetVariable<cPosition>(POSITION), range,
                          ANIM_REACHWAYPOINT);
    controller.StartWalking(visitor, false);
    StateMachine::SetTargetState(visitor, ActorController::kMovingState);
}

// With a bin the item vanishes into it; with a null bin it may leave litter on the ground.
void ThrowAway(const GameObjectPtr& visitor, const GameObjectPtr& bin)
{
    // Set before the item is looked up, so the need is met even when the visitor turns out to
    // carry nothing.
    SetNeedLevel(*visitor, NEED_GARBAGE, 1.0f);
    GameObjectPtr held = GetCarriedItem(visitor);
    if (!held)
    {
        return;
    }
    if (InventoryLink* inventory = PARKSERVICES().inventory)
    {
        // The item is unequipped before it leaves the inventory, and both happen before the object
        // itself is removed below, so that no entry is left pointing to a removed object.
        inventory->UnequipItem(visitor->id, held->id, 0, false, 0, false);
        inventory->RemoveItem(visitor->id, held->id);
    }
    if (bin)
    {
        // The item is gone at this point, and the return below skips the litter branch.
        AppGameObject::RemoveObject(held->id, false, 0, true);
        if (float* decay = bin->FindVariableQuiet<float>(DECAY))
        {
            *decay = std::max(0.0f, *decay - VariableOr<float>(*bin, DECAYSPEED, 0.0f));
        }
        return;
    }
    const auto* successors = held->FindVariableQuiet<STDvector<String>>(SUCCESSORLIST);
    // Litter needs a SATCLEANNESS above 0, where a missing variable counts as 0, and an item that
    // names at least one successor. Otherwise the item disappears without a trace.
    if (VariableOr<float>(*visitor, SATCLEANNESS, 0.0f) > 0.0f && successors &&
        !successors->empty())
    {
        const NiPoint3 at = PointOf(*visitor, TRANSLATION);
        cPosition spot = visitor->GetVariable<cPosition>(POSITION);
        if (COLLISIONSYSTEM().FindFreePosition(
                visitor, VariableOr<String>(*visitor, COLLISIONTYPE, String()), false, spot,
                kLitterSpotSize))
        {
            GameObjectPtr litter =
                AppGameObject::CreateObject(NarrowToWide(successors->front()), held->folderName, at,
                                            GetObjectHeading(visitor), true, 0, 0, 0);
            if (litter)
            {
                AlignObjectToSurface(litter);
            }
        }
    }
    // Removal has to come last: successors points into the held item, and its folder name is read
    // for the litter.
    AppGameObject::RemoveObject(held->id, false, 0, true);
}

// After a purchase the visitor sits down to consume it, or walks on.
void LeaveCounter(VisitorAIController& controller, const GameObjectPtr& visitor,
                  const GameObjectPtr& counter)
{
    // Comes before the carried item is read below, so that an item taken here is the one the
    // visitor looks for a seat with.
    ChooseShopItem(visitor, counter);
    // Applies to a counter that has an offer variable for money, such as a cash machine. If the
    // fee is refused, both the money and the need stay as they were.
    if (counter->FindVariableQuiet<float>(NeedCodes::OfferKey[NEED_MONEY]) &&
        PayFee(visitor, counter))
    {
        // The amount is replaced, not added to: with DEFAULTMONEY 100, a visitor holding 30 ends
        // with 100, not 130. Writing it after the fee means that the fee does not reduce the new
        // amount.
        StoreIfPresent<int32_t>(*visitor, MONEY, VariableOr<int32_t>(*visitor, DEFAULTMONEY, 0));
        SetNeedLevel(*visitor, NEED_MONEY, 1.0f);
    }
    GameObjectPtr held = GetCarriedItem(visitor);
    const InventoryLink* inventory = PARKSERVICES().inventory;
    // An item that is in the inventory but not equipped does not send the visitor to a seat.
    if (held && inventory && inventory->IsEquipped(visitor->id, held->id, 0))
    {
        // The three keys name the visitor's stored lists of relax candidates: the objects, their
        // values and their positions.
        const CandidateList<uint32_t> seats(*visitor, {NeedCodes::ListKey[NEED_RELAX],
                                                       NeedCodes::ListValueKey[NEED_RELAX],
                                                       NeedCodes::ListPosKey[NEED_RELAX]});
        // Just the first candidate is considered, and only with a value above 0. The size test
        // guards the access to an empty list.
        GameObjectPtr seat = seats.Size() > 0 && seats.ValueAt(0) > 0.0f
                                 ? GAMEOBJECTMANAGER().FindObject(seats.At(0))
                                 : nullptr;
        // The list was filled earlier, so the seat is asked again whether it still offers
        // relaxation to this visitor, and it must be near.
        if (seat && OffersNeed(controller, visitor, seat, NEED_RELAX) &&
            controller.IsNearObject(visitor, seat))
        {
            const InfluenceSearchArea area(controller, visitor);
            // When no move to the seat can be set up, control falls through to the plain walk away
            // below.
            if (MoveToInteractor(visitor, seat, ANIM_NONE))
            {
                controller.StartWalking(visitor, false);
                StateMachine::SetTargetState(visitor, ActorController::kMovingState);
                return;
            }
        }
    }
    // Reached by visitors without an equipped item, without a suitable seat or without a way to
    // it.
    WalkOn(controller, visitor, kCounterLeaveRange);
}
} // namespace

void PlayOperateSound(const GameObjectPtr& facility, bool loop)
{
    AudioSystemLink* audio = PARKSERVICES().audio;
    // The bounds test must precede the index, and a null entry means that the animation has no
    // sound key.
    if (facility && audio && ANIM_OPERATE < AnimCodes::SoundKey.size() &&
        AnimCodes::SoundKey[ANIM_OPERATE])
    {
        if (const auto sound =
                audio->FindObjectSound(facility->id, AnimCodes::SoundKey[ANIM_OPERATE]))
        {
            audio->PlayObjectSound(sound, *facility, loop);
        }
    }
}

// Finds the sound again from the facility's id and the same key as PlayOperateSound, so no handle
// has to be kept between the two calls.
void StopOperateSound(const GameObjectPtr& facility)
{
    AudioSystemLink* audio = PARKSERVICES().audio;
    if (facility && audio && ANIM_OPERATE < AnimCodes::SoundKey.size() &&
        AnimCodes::SoundKey[ANIM_OPERATE])
    {
        if (const auto sound =
                audio->FindObjectSound(facility->id, AnimCodes::SoundKey[ANIM_OPERATE]))
        {
            audio->StopSound(sound);
        }
    }
}

void DiscardCarriedItem(const GameObjectPtr& visitor, const GameObjectPtr& item)
{
    if (!visitor || !item)
    {
        return;
    }
    // Without an inventory service the object is still removed from the park below.
    if (InventoryLink* inventory = PARKSERVICES().inventory)
    {
        inventory->UnequipItem(visitor->id, item->id, 0, false, 0, false);
        inventory->RemoveItem(visitor->id, item->id);
    }
    AppGameObject::RemoveObject(item->id, false, 0, true);
}

// The code is both input and output: it names the action to start, and is overwritten with a stand
// code where StandInstead gives the action up. Position and occupancy are checked before the
// switch, so no fee is taken for a spot the visitor cannot use.
void StartVisitorAction(VisitorAIController& controller, const GameObjectPtr& visitor,
                        const GameObjectPtr& interactor, int32_t& code)
{
    if (!visitor || IsAIGuardActive() ||
        StateMachine::GetTargetState(visitor) == ActorController::kOutsideHoldState)
    {
        return;
    }
    const bool collision = UsesVisitorCollision(*visitor);
    if (!CheckTargetPosition(visitor, visitor->GetVariable<cPosition>(POSITION),
                             PointOf(*visitor, ROTATION).z, interactor, static_cast<AnimCode>(code),
                             collision))
    {
        SetActorInteractorTarget(visitor, ANIM_STAND, GameObjectPtr(), 0, String());
        return;
    }
    // The extra overlap test is for visitors that do not collide with each other. It is skipped
    // indoors and for a visitor assigned to a named node, whose place is given by that node.
    if (!collision && !FlagOf(*visitor, INDOOR) &&
        VariableOr<String>(*visitor, INTERACTORNODENAME, String()).empty() && IsSpotTaken(visitor))
    {
        code = StandInstead(visitor);
        return;
    }
    switch (code)
    {
    case ANIM_ENTERHORSELEFT:
    case ANIM_ENTERSEAT:
        // The order matters: a place on the ride is sought only once the fee is accepted. Either
        // refusal makes the visitor stand.
        if (!PayFee(visitor, interactor) || !EnterRide(visitor, interactor))
        {
            code = StandInstead(visitor);
        }
        return;
    case ANIM_EAT:
    case ANIM_DRINK:
    case ANIM_SEAT:
    case ANIM_SDRINK:
    case ANIM_SEATSWEETIE:
    case ANIM_SWATCH:
    case ANIM_EATSWEETIE:
    case ANIM_RELAXSEAT:
    case ANIM_APPLAUSE:
    case ANIM_CHEER:
    case ANIM_SHOT:
    case ANIM_TOILET:
    case ANIM_GARBAGE:
    case ANIM_WATCH:
    case ANIM_SHOPPING:
    case ANIM_READ:
        // Nothing is charged at this point; a board's fee, for example, falls due in
        // ChooseVisitorStandAnimation once the reading is done.
        StateMachine::SetTargetState(visitor, ActorController::kActingState);
        return;
    case ANIM_OPERATE:
    case ANIM_RIDE:
        if (interactor)
        {
            // Judged before the sound starts and the state changes, so a visitor that refuses the
            // price leaves the facility silent.
            if (!JudgePrice(visitor, interactor))
            {
                SetActorInteractorTarget(visitor, ANIM_STAND, GameObjectPtr(), 0, String());
                return;
            }
            PlayOperateSound(interactor, FlagOf(*interactor, LOOP));
        }
        StateMachine::SetTargetState(visitor, ActorController::kActingState);
        return;
    default:
        // A transition such as code 460 runs on its own and must not enter the acting state.
        if (IsTransitionAnimationCode(static_cast<AnimCode>(code)))
        {
            return;
        }
        // The qualified name selects the base version; a plain virtual call would go to the
        // visitor's own override instead.
        controller.ActorController::StartAction(visitor, interactor, code);
    }
}

// Returns true while the current action is left running or replaced by another one to watch, and
// false after sending the visitor to the decide state. The remaining cases take the base
// controller's answer.
bool CheckVisitorActionEnd(VisitorAIController& controller, const GameObjectPtr& visitor,
                           const GameObjectPtr& interactor, AnimCode code)
{
    // A blend or transition has to finish first; judging the action in the middle of it would cut
    // the animation off.
    if (!visitor || IsBlendRunning(visitor) != 0.0f || IsInTransitionAnimation(visitor))
    {
        return true;
    }
    if (!IsInteractorValid(visitor))
    {
        // A spectator may lose its valid interactor and still have the object to look at. If it
        // can turn towards it, it goes on watching; the last argument is half the distance, so 301
        // units give 150.
        if (IsWatchLike(code) && interactor)
        {
            const float distance = AppGameObject::PlanarDistance(visitor, interactor);
            const float heading = AngleBetweenPoints2D(PointOf(*interactor, TRANSLATION),
                                                       PointOf(*visitor, TRANSLATION));
            if (TurnToTarget(visitor, heading, ANIM_WATCH, interactor,
                             static_cast<int32_t>(distance * 0.5f)))
            {
                return true;
            }
        }
        // Indoors the interactor is kept as the target, so the visitor does not lose the building
        // it is in; outdoors it is dropped.
        SetActorInteractorTarget(visitor, ANIM_STAND,
                                 FlagOf(*visitor, INDOOR) ? interactor : GameObjectPtr(), 0,
                                 String());
        StateMachine::SetTargetState(visitor, ActorController::kDecideState);
        return false;
    }
    if (IsTransitionAnimationCode(code))
    {
        return true;
    }
    const AnimCode target = GetTargetAnim(visitor);
    // These are lasting poses rather than actions with an end. Outdoors they simply continue,
    // while an indoor visitor is sent to decide what to do next.
    if (target == ANIM_STAND || target == ANIM_SIT || target == ANIM_STANDMOUNTED ||
        target == ANIM_RIDE || target == ANIM_DRIVE)
    {
        if (FlagOf(*visitor, INDOOR))
        {
            StateMachine::SetTargetState(visitor, ActorController::kDecideState);
            return false;
        }
        return true;
    }
    if (IsWatchLike(code) && interactor)
    {
        // If the facility is not operating, this default stands, so an applauding, cheering or
        // photographing visitor returns to plain watching.
        AnimCode next = ANIM_WATCH;
        if (VariableOr<AnimCode>(*interactor, ANIMATION, ANIM_NONE) == ANIM_OPERATE)
        {
            // A performing facility: applaud or photograph, watch on, or let the base decide.
            const uint32_t draw = MTRAND().NextUpTo(4);
            // Draws of 2 and above go to the base controller. A draw of 1 keeps watching, and 0
            // takes a photograph if the carried item is a camera, or applauds if not.
            if (draw >= 2)
            {
                return controller.ActorController::CheckActionEnd(visitor, interactor, code);
            }
            GameObjectPtr held = GetCarriedItem(visitor);
            next = draw == 1                               ? ANIM_WATCH
                   : held && held->recordName == u"camera" ? ANIM_SHOT
                                                           : ANIM_APPLAUSE;
        }
        // The target is set only on a change, so a spectator that draws its current action again
        // is not given the same target anew.
        if (next != code)
        {
            SetActorInteractorTarget(
                visitor, next, interactor,
                static_cast<int32_t>(AppGameObject::PlanarDistance(visitor, interactor) * 0.5f),
                String());
        }
        return true;
    }
    return controller.ActorController::CheckActionEnd(visitor, interactor, code);
}

// Settles what the finished action brought, depending on its code. The handled cases return with
// the code untouched, because they have already given the visitor its next step or dealt with its
// item; the rest let the base controller choose.
void ChooseVisitorStandAnimation(VisitorAIController& controller, const GameObjectPtr& visitor,
                                 int32_t& code)
{
    if (!visitor)
    {
        return;
    }
    GameObjectPtr interactor = GetInteractor(visitor);
    switch (code)
    {
    case ANIM_GARBAGE:
        // Runs without an interactor too: a null bin is what makes ThrowAway consider litter.
        ThrowAway(visitor, interactor);
        return;
    case ANIM_OPERATE:
    case ANIM_SHOPPING:
        if (interactor)
        {
            LeaveCounter(controller, visitor, interactor);
            return;
        }
        break;
    case ANIM_READ:
        if (interactor)
        {
            // A visitor that cannot pay keeps its need for information, but walks on from the
            // board all the same.
            if (PayFee(visitor, interactor))
            {
                SetNeedLevel(*visitor, NEED_INFO, 1.0f);
            }
            WalkOn(controller, visitor, kBoardLeaveRange);
            return;
        }
        break;
    default:
        break;
    }
    controller.ActorController::ChooseStandAnimation(visitor, code);
}

void ShowVisitorActionFeedback(VisitorAIController&, const GameObjectPtr& visitor, NeedCode need)
{
    if (!visitor || IsAIGuardActive())
    {
        return;
    }
    GameObjectPtr interactor = GetInteractor(visitor);
    const AnimCode target = GetTargetAnim(visitor);
    // Rest is settled on its own: the visitor is sent to decide, while the facility is neither
    // stopped nor sounded. A diseased visitor stays as it is.
    if (need == NEED_REST)
    {
        if (AnimKindOf(target) != 7 && !IsDiseased(visitor))
        {
            SetActorInteractorTarget(visitor, ANIM_STAND, interactor, 0, String());
            StateMachine::SetTargetState(visitor, ActorController::kDecideState);
        }
        return;
    }
    // Shopping and garbage are settled in ChooseVisitorStandAnimation, so handling them here too
    // would end them twice. A visitor still on its way has nothing to finish yet.
    if (need == NEED_SHOPPING || need == NEED_GARBAGE || !HasArrived(visitor))
    {
        return;
    }
    if (AnimKindOf(target) != 7 || !interactor)
    {
        SetActorInteractorTarget(visitor, ANIM_STAND, interactor, 0, String());
    }
    else
    {
        // The visitor keeps its place: it takes the pose the interactor prescribes in ANIMMOUNTED,
        // on the same node as before, instead of standing up.
        SetActorInteractorTarget(visitor, VariableOr<AnimCode>(*interactor, ANIMMOUNTED, ANIM_NONE),
                                 interactor, 0,
                                 VariableOr<String>(*visitor, INTERACTORNODENAME, String()));
    }
    StateMachine::SetTargetState(visitor, ActorController::kDecideState);
    if (interactor)
    {
        // An actor is not stopped as a started object; one flagged AVATAR is stopped below and
        // sent to decide again, like the visitor.
        if (!FlagOf(*interactor, ACTOR))
        {
            StopStartedObject(interactor);
        }
        if (FlagOf(*interactor, AVATAR))
        {
            StopActor(interactor);
            StateMachine::SetTargetState(interactor, ActorController::kDecideState);
        }
        if (need == NEED_TOILET && FlagOf(*interactor, BUILDING))
        {
            // Played once, without looping, since nothing here would stop it later.
            PlayOperateSound(interactor, false);
        }
    }
    if (need == NEED_EAT || need == NEED_DRINK || need == NEED_SWEETIE)
    {
        GameObjectPtr held = GetCarriedItem(visitor);
        if (held)
        {
            // A DECAY of 1 marks the item as used up, the value at which ProgressVisitorUse stops
            // wearing it. Outdoors the visitor goes on carrying it; indoors it is discarded at
            // once.
            StoreIfPresent<float>(*held, DECAY, 1.0f);
            if (FlagOf(*visitor, INDOOR))
            {
                DiscardCarriedItem(visitor, held);
            }
        }
    }
}

void ProgressVisitorUse(VisitorAIController& controller, const GameObjectPtr& visitor,
                        NeedCode need, float amount)
{
    // The need must be known before it indexes the offer and speed tables below.
    if (!visitor || IsAIGuardActive() || !IsKnownNeed(need))
    {
        return;
    }
    GameObjectPtr interactor = GetInteractor(visitor);
    if (!interactor)
    {
        return;
    }
    // Both ends of each range are included. Needs outside this set leave the interactor's DECAY
    // alone.
    const bool consumable = (need >= 16 && need <= 32) || need == NEED_EAT || need == NEED_DRINK ||
                            (need >= 54 && need <= 68);
    if (consumable)
    {
        float* decay = interactor->FindVariableQuiet<float>(DECAY);
        const float* provision = interactor->FindVariableQuiet<float>(NeedCodes::OfferKey[need]);
        if (decay && *decay < 1.0f && provision)
        {
            // The scaled offer is how much use the object holds, so a larger one wears more
            // slowly. With use scale 1, speed 1 and amount 0.1, an offer of 2 raises DECAY by 0.05
            // and an offer of 4 by 0.025, up to the cap of 1.
            const float offered = *provision * VariableOr<float>(*interactor, MORPHSCALE, 1.0f);
            // Keeps the division below from running on a zero or negative offer.
            if (offered > 0.0f)
            {
                const float speed = VariableOr<float>(*visitor, NeedCodes::SpeedKey[need], 1.0f);
                *decay =
                    std::min(1.0f, *decay + controller.GetUseScale() * speed * amount / offered);
            }
        }
    }
    // Independent of the wear above, but still reached only with an interactor.
    if (need == NEED_WATCH)
    {
        EvaluateWatching(visitor);
    }
}
