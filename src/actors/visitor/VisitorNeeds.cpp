/*
 * Rates what an object offers a visitor for one need and turns those ratings into movement or an
 * interaction target. GetVisitorNeedOffer produces an animation code and a rating; OffersNeed asks
 * for that pair through the controller and reduces it to yes or no for the choosers. The choosers
 * take candidates from lists kept in the visitor's own variables and walk to the first one that
 * passes. List walks also share the collision system's search-exhausted flag, which is cleared
 * before each attempt and read after it. Falling back to general actor behaviour is left to
 * ChooseActorNeedTarget and ChooseActorIdle.
 */
#include "actors/visitor/VisitorNeeds.h"

#include "actors/actor/ActorConditions.h"
#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorNeeds.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/candidates/CandidateList.h"
#include "actors/candidates/InteractorListController.h"
#include "actors/motion/ObjectMotion.h"
#include "actors/motion/PathPlanners.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/visitor/VisitorAIController.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/controllers/NeedKeyHandles.h"
#include "core/MTRand.h"
#include "objects/GameObjectManager.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/economy/InventoryLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <optional>

namespace {
// A used-up item: its DECAY reached this.
constexpr float kUsedUp = 1.0f;
// Entries of the garbage list a visitor with a used-up item looks at.
constexpr size_t kBinCandidates = 4;
// A ride kind already ridden is worth a tenth below this ride level, nothing at or above.
constexpr float kRiddenAgainLevel = 0.75f;
// Largest share of a rating that crowding can take, so a full building still keeps a tenth of its
// rating.
constexpr float kCrowdingCap = 0.9f;
// A NEED_REST level at or below this makes the visitor rest.
constexpr float kRestLevel = 0.2f;
// Shortest stroll; the draw in ChooseVisitorIdle stretches it up to twice this, 400 to 800.
constexpr float kIdleStrollBase = 400.0f;

// The needs a visitor consumes from what it carries, in the order tried.
constexpr std::array<NeedCode, 3> kCarriedFoodNeeds = {NEED_DRINK, NEED_EAT, NEED_SWEETIE};

// Codes of kind 7 for which GetVisitorNeedOffer keeps the code as it is instead of switching to
// the object's ANIMMOUNT.
bool IsTransitionCode(AnimCode code)
{
    return code == ANIM_JUMP || (code >= 450 && code <= 489);
}

// Whether the object's owner lets the visitor use it.
bool OwnerAllowsUse(const GameObject& visitor, const GameObject& object)
{
    const uint32_t ownerId = OBJECTSUBORDINATOR().GetParentId(object.id);
    if (ownerId == 0)
    {
        return true;
    }
    GameObjectPtr owner = GAMEOBJECTMANAGER().FindObject(ownerId);
    // An owner id that no longer resolves to an object refuses use, unlike an id of 0, which means
    // there is no owner.
    if (!owner)
    {
        return false;
    }
    // An object owned by another actor is usable only if the visitor already has it as its
    // interactor. Owners that are not actors, and the visitor itself, put no limit on use.
    if (FlagOf(*owner, ACTOR) && owner->id != visitor.id)
    {
        return VariableOr<uint32_t>(visitor, INTERACTORID, 0) == object.id;
    }
    return true;
}

// A visitor without the list has watched nothing, so the answer is false.
bool IsInWatchedSpecies(const GameObject& visitor, const String& kind)
{
    const auto* watched = visitor.FindVariableQuiet<STDvector<String>>(WATCHEDSPECIESLIST);
    return watched && std::find(watched->begin(), watched->end(), kind) != watched->end();
}

// A building shows an open animal of a kind the visitor watched already.
bool ShowsWatchedSpecies(const GameObject& visitor, const GameObject& building)
{
    const InventoryLink* inventory = PARKSERVICES().inventory;
    if (!inventory)
    {
        return false;
    }
    for (const uint32_t itemId : inventory->GetItemList(building.id))
    {
        GameObjectPtr item = GAMEOBJECTMANAGER().FindObject(itemId);
        // kind is non-null only when item was found, which is what lets the test below dereference
        // item.
        const String* kind = item ? item->FindVariableQuiet<String>(KIND) : nullptr;
        if (kind && FlagOf(*item, OPEN) && IsInWatchedSpecies(visitor, *kind))
        {
            return true;
        }
    }
    return false;
}

// What the object's state takes from its raw provision value.
float LimitOffer(const GameObjectPtr& visitor, const GameObject& object, NeedCode need, float r)
{
    if (FlagOf(object, ACTOR) && FlagOf(object, INDOOR))
    {
        return 0.0f;
    }
    // A visitor already inside or mounted on this object is part of its count, so the capacity
    // test must not turn it away from where it is.
    const bool alreadyIn = HotOr<INTERACTORID, uint32_t>(*visitor, 0) == object.id &&
                           (HotFlag<INDOOR>(*visitor) || IsAnimationOfKind7(visitor));
    const int32_t* maxCount = object.FindVariableQuiet<int32_t>(MAXINTERACTORCOUNT);
    // Two visitors beyond the maximum are tolerated: with a maximum of 10, counts up to 11 pass
    // and 12 is refused. The sum is made in 64 bits so that a very large maximum cannot overflow.
    if (maxCount && (FlagOf(object, VEHICLE) || FlagOf(object, BUILDING)) && !alreadyIn &&
        VariableOr<int32_t>(object, INTERACTORCOUNT, 0) >= int64_t(*maxCount) + 2)
    {
        return 0.0f;
    }
    if (need == NEED_RIDE && HasSevereDisease(visitor))
    {
        return 0.0f;
    }
    // Anything but a building serves the toilet need only once the level has fallen to 0. A
    // visitor with no such level reads as 0 and passes too.
    if (need == NEED_TOILET && !FlagOf(object, BUILDING) &&
        GetVisitorNeedLevel(visitor, NEED_TOILET, 0.0f) > 0.0f)
    {
        return 0.0f;
    }
    // Only an OPEN variable that is present and false closes the object; one without the variable
    // counts as open.
    if (const bool* open = object.FindVariableQuiet<bool>(OPEN); open && !*open)
    {
        return 0.0f;
    }
    return r;
}

// The visitor's judgements of the object; without the economy they pass.
bool JudgedWorthIt(const GameObjectPtr& visitor, const GameObjectPtr& object, NeedCode need)
{
    EcoSimLink* economy = PARKSERVICES().ecoSim;
    // The facility check is asked only after the attractiveness check has passed.
    return !economy || (economy->IsAttractiveEnough(visitor, object, need, true) &&
                        economy->CanVisitFacility(visitor, object, need, true));
}

// Walks the candidate list from its head: the first object that exists, offers
// the need and lies in the influence square, and to which the visitor walks.
bool WalkToListedOffer(VisitorAIController& controller, const GameObjectPtr& visitor, NeedCode need,
                       size_t limit)
{
    const CandidateListKeys keys{NeedCodes::ListKey[need], NeedCodes::ListValueKey[need],
                                 NeedCodes::ListPosKey[need]};
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    const size_t size = CandidateList<uint32_t>(*visitor, keys).Size();
    for (size_t index = 0; index < std::min(size, limit); ++index)
    {
        // Cleared for each attempt, so that the test at the end of the loop reports this attempt's
        // search and not an earlier one.
        collision.SetSearchExhausted(false);
        // The list is bound again on each pass and its size checked again, because the calls below
        // work on the same visitor and the size taken before the loop may no longer hold.
        const CandidateList<uint32_t> list(*visitor, keys);
        if (index >= list.Size())
        {
            break;
        }
        GameObjectPtr object =
            list.ValueAt(index) > 0.0f ? GAMEOBJECTMANAGER().FindObject(list.At(index)) : nullptr;
        // The tests run in this order so that MoveToInteractor, which starts the walk, is reached
        // only for an object that offers the need and is near enough.
        if (object && OffersNeed(controller, visitor, object, need) &&
            controller.IsNearObject(visitor, object) &&
            MoveToInteractor(visitor, object, ANIM_NONE))
        {
            return true;
        }
        WrapInteractorListCursor(visitor, keys);
        // Once the search is exhausted the remaining candidates are not tried in this call.
        if (collision.IsSearchExhausted())
        {
            break;
        }
    }
    return false;
}
} // namespace

float DrawUniformReal()
{
    // The division is done in double because float cannot hold 4294967295 exactly; the largest
    // output then gives exactly 1.
    return static_cast<float>(static_cast<double>(MTRAND().NextUInt32()) / 4294967295.0);
}

NeedCode NeedOfAnimation(AnimCode code)
{
    // The sign is tested before the cast, since a negative code would turn into a huge index.
    // Codes outside the table serve no need.
    return code > 0 && static_cast<size_t>(code) < NeedCodes::AnimNeed.size()
               ? NeedCodes::AnimNeed[static_cast<size_t>(code)]
               : NEED_NONE;
}

float GetVisitorNeedThreshold(NeedCode need)
{
    return IsKnownNeed(need) ? NeedCodes::Threshold[need] : 1.0f;
}

float GetVisitorNeedLevel(const GameObjectPtr& visitor, NeedCode need, float fallback)
{
    return visitor && IsKnownNeed(need)
               ? VariableOr<float>(*visitor, NeedCodes::SatKey[need], fallback)
               : fallback;
}

GameObjectPtr GetCarriedItem(const GameObjectPtr& visitor)
{
    // The slot's text made once: the need choice asks on nearly every visitor step.
    static const String kRightHand = "righthand";
    return visitor ? AppGameObject::FindEquippedItem(visitor, kRightHand, false) : nullptr;
}

bool OffersNeed(VisitorAIController& controller, const GameObjectPtr& visitor,
                const GameObjectPtr& object, NeedCode need, AnimCode* code)
{
    float rating = 0.0f;
    // The code is handed back even when the result is false, so a caller must check the result
    // before using it.
    const AnimCode offered = controller.GetNeedOffer(visitor, object, need, rating);
    if (code)
    {
        *code = offered;
    }
    return offered != ANIM_NONE && rating > 0.0f;
}

AnimCode GetVisitorNeedOffer(const GameObjectPtr& visitor, GameObjectPtr o, NeedCode need, float& r)
{
    // Cleared first so that each early return below leaves a rating of 0.
    r = 0.0f;
    if (need == NEED_NONE || !o || !visitor || !IsKnownNeed(need))
    {
        return ANIM_NONE;
    }
    // Through handles: the candidate lists ask each object met for each of the visitor's needs.
    if (!HotFlag<ACTIVE>(*o) || !NeedCodes::IsFlagSet(need))
    {
        return ANIM_NONE;
    }
    // A door stands for its building, so flags, provision and counts below are read from the
    // building. If none is found the door is rated itself. The caller's handle still refers to the
    // door, because o is a copy.
    if (HotFlag<DOOR>(*o))
    {
        if (GameObjectPtr building =
                GAMEOBJECTMANAGER().FindObject(FindLinkedObjectWithFlag(o, BUILDING, 0)))
        {
            o = building;
        }
    }
    // The offer before the visitor's need: most objects met serve few of the needs asked for.
    const float* provision = o->FindVariableQuiet<float>(NeedCodes::OfferKey[need]);
    // Both sides are needed: the object must provide for the need and the visitor must have a rate
    // for it.
    if (!provision || !visitor->FindVariableQuiet(NeedKeyHandles::Rates().For(need)))
    {
        return ANIM_NONE;
    }
    // Later sources override earlier ones: the need's default, then INTERACTORANIM if the object
    // provides items or money, then ANIMMOUNTED. A kind 7 code that is not a transition finally
    // gives way to ANIMMOUNT, so that the visitor mounts first.
    AnimCode code = NeedCodes::DefaultAnim[need];
    const AnimCode* interactorAnim = o->FindVariableQuiet<AnimCode>(INTERACTORANIM);
    if (interactorAnim && (o->HasVariable<STDvector<String>>(PROVIDEITEMLIST) ||
                           o->FindVariableQuiet<float>(NeedCodes::OfferKey[NEED_MONEY])))
    {
        code = *interactorAnim;
    }
    if (const AnimCode* mounted = o->FindVariableQuiet<AnimCode>(ANIMMOUNTED))
    {
        code = *mounted;
    }
    if (AnimKindOf(code) == 7 && !IsTransitionCode(code))
    {
        const AnimCode* mount = o->FindVariableQuiet<AnimCode>(ANIMMOUNT);
        code = mount && *mount != ANIM_NONE ? *mount : code;
    }
    NiPoint3 offset;
    // For kind 7 the visitor must have an offset vector for the code. Only its presence matters
    // here; the vector itself is not used.
    const bool usable =
        (AnimKindOf(code) != 7 || FindAnimVector(*visitor, AnimCodes::OffsetKey, code, offset)) &&
        OwnerAllowsUse(*visitor, *o);
    if (usable)
    {
        r = LimitOffer(visitor, *o, need, *provision);
    }
    // The code is still returned with a rating of 0, so a code alone does not mean a usable offer;
    // OffersNeed tests both.
    if (r <= 0.0f)
    {
        return code;
    }
    if (GameObjectPtr held = GetCarriedItem(visitor))
    {
        // While something is carried, no other object can serve food or drink; only the carried
        // item itself keeps its rating.
        if ((need == NEED_EAT || need == NEED_DRINK || need == NEED_SWEETIE) && o->id != held->id)
        {
            r = 0.0f;
        }
        const float* heldDecay = held->FindVariableQuiet<float>(DECAY);
        // A carried item that is not used up yet makes garbage offers worthless.
        if (need == NEED_GARBAGE && heldDecay && *heldDecay < kUsedUp)
        {
            r = 0.0f;
        }
    }
    if (r > 0.0f)
    {
        if (const float* decay = o->FindVariableQuiet<float>(DECAY))
        {
            // Decay lowers the worth of an object: at 0.25 a rating of 0.8 becomes 0.6. For
            // ANIM_GARBAGE it works the other way round and gives 0.2.
            r *= code == ANIM_GARBAGE ? *decay : 1.0f - *decay;
        }
    }
    if (r > 0.0f && need == NEED_WATCH)
    {
        const String* kind = o->FindVariableQuiet<String>(KIND);
        if (FlagOf(*o, ANIMAL))
        {
            r = kind && IsInWatchedSpecies(*visitor, *kind) ? 0.0f : r;
        }
        else if (FlagOf(*o, BUILDING) && ShowsWatchedSpecies(*visitor, *o))
        {
            r = 0.0f;
        }
    }
    if (r > 0.0f)
    {
        const int32_t* age = visitor->FindVariableQuiet<int32_t>(DEFAULTAGE);
        const int32_t* maxAge = o->FindVariableQuiet<int32_t>(DEFAULTAGE);
        // On the object DEFAULTAGE acts as an upper age limit, on the visitor as its age. The
        // limit applies only when both are present.
        if (!JudgedWorthIt(visitor, o, need) || (age && maxAge && *age > *maxAge))
        {
            r = 0.0f;
        }
    }
    if (r > 0.0f && FlagOf(*o, RIDE))
    {
        const String* kind = o->FindVariableQuiet<String>(KIND);
        const auto* ridden = visitor->FindVariableQuiet<STDvector<String>>(USEDRIDELIST);
        if (kind && ridden && std::find(ridden->begin(), ridden->end(), *kind) != ridden->end())
        {
            // Below the ride level a repeated kind stays possible but weak, 0.8 becoming 0.08, so
            // that an unridden kind usually wins.
            r = GetVisitorNeedLevel(visitor, NEED_RIDE, 0.0f) >= kRiddenAgainLevel ? 0.0f
                                                                                   : r * 0.1f;
        }
    }
    // Stays 0 when crowding does not apply, including for a visitor already indoors, which also
    // keeps the division below from dividing by zero.
    const int32_t maxCount = r > 0.0f && FlagOf(*o, BUILDING) && !HotFlag<INDOOR>(*visitor)
                                 ? VariableOr<int32_t>(*o, MAXINTERACTORCOUNT, 0)
                                 : 0;
    if (maxCount > 0)
    {
        // With 5 of 20 places taken the rating keeps 0.75 of its value; at 18 of 20 and beyond it
        // keeps 0.1.
        const float crowding = static_cast<float>(VariableOr<int32_t>(*o, INTERACTORCOUNT, 0)) /
                               static_cast<float>(maxCount);
        r *= 1.0f - std::min(crowding, kCrowdingCap);
    }
    return code;
}

bool ChooseVisitorNeedTarget(VisitorAIController& controller, const GameObjectPtr& visitor,
                             NeedCode& need, bool cellsOnly)
{
    need = NEED_NONE;
    // A visitor in a kind 7 animation chooses no new target.
    if (!visitor || IsAnimationOfKind7(visitor))
    {
        return false;
    }
    GameObjectPtr held = GetCarriedItem(visitor);
    if (!held)
    {
        return ChooseActorNeedTarget(controller, visitor, need, cellsOnly);
    }
    for (const NeedCode food : kCarriedFoodNeeds)
    {
        AnimCode code = ANIM_NONE;
        if (OffersNeed(controller, visitor, held, food, &code))
        {
            // The carried item becomes the interactor at once, with no walk, and need stays
            // NEED_NONE.
            SetActorInteractorTarget(visitor, code, held, -1, String());
            return true;
        }
    }
    if (VariableOr<float>(*held, DECAY, 0.0f) >= kUsedUp)
    {
        // Set before the walk, so the caller sees NEED_GARBAGE when a bin is reached. If none is,
        // the general choice below takes over.
        need = NEED_GARBAGE;
        if (WalkToListedOffer(controller, visitor, NEED_GARBAGE, kBinCandidates))
        {
            return true;
        }
    }
    return ChooseActorNeedTarget(controller, visitor, need, cellsOnly);
}

bool ChooseVisitorIdle(VisitorAIController& controller, const GameObjectPtr& visitor)
{
    if (!visitor)
    {
        return false;
    }
    const AnimCode target = GetTargetAnim(visitor);
    // An idle animation already targeted is left to run.
    if (target >= ANIM_IDLE1 && target <= ANIM_IDLE3)
    {
        return true;
    }
    // A stroll needs a target of ANIM_STAND and a draw of 0; otherwise the general idle choice
    // decides.
    if (target != ANIM_STAND || MTRAND().NextUpTo(1) != 0)
    {
        return ChooseActorIdle(visitor);
    }
    static constexpr std::array<NeedCode, 8> kAttractions = {
        NEED_CLIMB,  NEED_PLAY,     NEED_RIDE, NEED_WATCH,
        NEED_STROKE, NEED_SHOPPING, NEED_INFO, NEED_ENTERTAINMENT};
    // The stroll is measured from the visitor itself unless an attraction found below replaces
    // this point.
    cPosition start = VariableOr<cPosition>(*visitor, POSITION, cPosition{});
    const auto* needs = visitor->FindVariableQuiet<STDvector<NeedCode>>(NEEDLIST);
    for (size_t index = 0; needs && index < needs->size(); ++index)
    {
        const NeedCode need = (*needs)[index];
        if (std::find(kAttractions.begin(), kAttractions.end(), need) == kAttractions.end() ||
            !NeedCodes::IsFlagSet(need))
        {
            continue;
        }
        // Only the head of each need's list is tried. The first one that qualifies, in the order
        // of the visitor's need list, becomes the centre of the stroll.
        const auto* list =
            visitor->FindVariableQuiet<STDvector<uint32_t>>(NeedCodes::ListKey[need]);
        GameObjectPtr object =
            list && !list->empty() ? GAMEOBJECTMANAGER().FindObject(list->front()) : nullptr;
        if (object && OffersNeed(controller, visitor, object, need) &&
            controller.IsNearObject(visitor, object))
        {
            start = object->GetVariable<cPosition>(POSITION);
            break;
        }
    }
    const float angle = DrawUniformReal() * 2.0f * std::numbers::pi_v<float>;
    // A draw of 0.5 gives 600. The two draws are separate, so angle and distance vary
    // independently.
    const float distance = (DrawUniformReal() + 1.0f) * kIdleStrollBase;
    const cPosition stroll = COLLISIONSYSTEM().PositionAtDistance(start, angle, distance);
    return MoveToPositionDirect(visitor, stroll, -1.0f, ANIM_STAND, false);
}

bool SeekWaySideObject(VisitorAIController& controller, const GameObjectPtr& visitor)
{
    constexpr int32_t kWaySideLayer = 4;
    const CandidateListKeys keys{LISTWAYSIDE, LISTWAYSIDEVALUE, LISTWAYSIDEPOS};
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    // Most visitors list no way-side object: an empty list binds nothing more.
    const std::optional<CandidateList<int32_t>> first =
        CandidateList<int32_t>::WithEntries(*visitor, keys);
    const size_t size = first ? first->Size() : 0;
    for (size_t index = 0; index < size; ++index)
    {
        collision.SetSearchExhausted(false);
        CandidateList<int32_t> list(*visitor, keys);
        if (index >= list.Size())
        {
            break;
        }
        // These entries are kinds looked up in the way-side layer, not object ids as in the need
        // lists.
        GameObjectPtr object = list.ValueAt(index) > 0.0f
                                   ? collision.QueryByKind(kWaySideLayer, list.At(index))
                                   : nullptr;
        if (object && controller.IsNearObject(visitor, object) &&
            MoveToInteractor(visitor, object, ANIM_NONE))
        {
            return true;
        }
        CandidateList<int32_t>(*visitor, keys).Wrap();
        if (collision.IsSearchExhausted())
        {
            break;
        }
    }
    return false;
}

bool RestWhenTired(VisitorAIController& controller, const GameObjectPtr& visitor)
{
    // Asked on every step: the level is read once, where it is also tested for presence, and
    // the visitor's variables through handles.
    const float* rest =
        visitor ? visitor->FindVariableQuiet(NeedKeyHandles::Satisfactions().For(NEED_REST))
                : nullptr;
    // A visitor without a rest level is never tired.
    if (!rest || *rest > kRestLevel)
    {
        return false;
    }
    // Already resting counts as handled, so no new move is started on each step.
    if (HotOr<ANIMATION, AnimCode>(*visitor, ANIM_NONE) == ANIM_REST)
    {
        return true;
    }
    const cPosition here = HotOr<POSITION, cPosition>(*visitor, cPosition{});
    // Resting on the spot is tried first, keeping the current interactor. Indoors the visitor
    // stays put even if this fails, since the walk to a resting place below is for visitors
    // outside.
    const bool rests =
        MoveToPosition(visitor, here, -1.0f, ANIM_REST, GetInteractor(visitor), 0, false);
    if (HotFlag<INDOOR>(*visitor) || rests)
    {
        return true;
    }
    // Without a stored resting place a position with -1 as its last coordinate is used, and the
    // path check below decides whether it can be walked to.
    const cPosition place =
        VariableOr<cPosition>(*visitor, NeedCodes::PosKey[NEED_REST], cPosition{0, 0, -1});
    if (!COLLISIONSYSTEM().IsPathPositionValid(place))
    {
        return false;
    }
    return MoveToPositionDirect(visitor, place, -1.0f, ANIM_REST, false) ||
           controller.ChooseIdle(visitor);
}

bool DropGarbage(const GameObjectPtr& visitor)
{
    if (!visitor || HotFlag<INDOOR>(*visitor))
    {
        return false;
    }
    const float* garbage =
        visitor->FindVariableQuiet(NeedKeyHandles::Satisfactions().For(NEED_GARBAGE));
    // The level must have run down to 0; a visitor without one drops nothing.
    if (!garbage || *garbage > 0.0f)
    {
        return false;
    }
    GameObjectPtr held = GetCarriedItem(visitor);
    if (!held || VariableOr<float>(*held, DECAY, 0.0f) < kUsedUp)
    {
        return false;
    }
    // The target has no object, so the garbage animation is played without a bin.
    SetActorInteractorTarget(visitor, ANIM_GARBAGE, GameObjectPtr(), 0, String());
    return true;
}
