#include "actors/actor/ActorNeeds.h"

#include "actors/actor/ActorConditions.h"
#include "actors/actor/ActorController.h"
#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectEvaluations.h"
#include "actors/candidates/CandidateList.h"
#include "actors/motion/GroundLayers.h"
#include "actors/motion/PathPlanners.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/motion/TransformHelpers.h"
#include "actors/motion/WalkingMoves.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/controllers/NeedKeyHandles.h"
#include "core/MTRand.h"
#include "engine/main/math/MathHelpers.h"
#include "objects/GameObjectManager.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace {
// The explicit object lists of the needs that have them.
struct NeedObjectList
{
    NeedCode need;
    CandidateListKeys keys;
};

// The cell lists of the needs served by ground cells, with the cell layer
// whose proxy object stands for a cell.
struct NeedCellList
{
    NeedCode need;
    CandidateListKeys keys;
    int32_t layer;
};

const std::array<NeedObjectList, 15>& NeedObjectLists()
{
    static const std::array<NeedObjectList, 15> lists = {{
        {NEED_PLAY, {LISTPLAYACTOR, LISTPLAYACTORVALUE, LISTPLAYACTORPOS}},
        {NEED_WATER, {LISTWATERACTOR, LISTWATERACTORVALUE, LISTWATERACTORPOS}},
        {NEED_FLESH, {LISTFLESHACTOR, LISTFLESHACTORVALUE, LISTFLESHACTORPOS}},
        {NEED_FISH, {LISTFISHACTOR, LISTFISHACTORVALUE, LISTFISHACTORPOS}},
        {NEED_INSECT, {LISTINSECTACTOR, LISTINSECTACTORVALUE, LISTINSECTACTORPOS}},
        {NEED_CLEANOTHER, {LISTCLEANOTHERACTOR, LISTCLEANOTHERACTORVALUE, LISTCLEANOTHERACTORPOS}},
        {NEED_COPULATE, {LISTCOPULATEACTOR, LISTCOPULATEACTORVALUE, LISTCOPULATEACTORPOS}},
        {NEED_EAT, {LISTEATACTOR, LISTEATACTORVALUE, LISTEATACTORPOS}},
        {NEED_RIDE, {LISTRIDEACTOR, LISTRIDEACTORVALUE, LISTRIDEACTORPOS}},
        {NEED_WATCH, {LISTWATCHACTOR, LISTWATCHACTORVALUE, LISTWATCHACTORPOS}},
        {NEED_STROKE, {LISTSTROKEACTOR, LISTSTROKEACTORVALUE, LISTSTROKEACTORPOS}},
        {NEED_FEEDFORAGE, {LISTFEEDFORAGEACTOR, LISTFEEDFORAGEACTORVALUE, LISTFEEDFORAGEACTORPOS}},
        {NEED_WORK, {LISTWORKACTOR, LISTWORKACTORVALUE, LISTWORKACTORPOS}},
        {NEED_MILK, {LISTMILKACTOR, LISTMILKACTORVALUE, LISTMILKACTORPOS}},
        {NEED_PARENT, {LISTPARENTACTOR, LISTPARENTACTORVALUE, LISTPARENTACTORPOS}},
    }};
    return lists;
}

const std::array<NeedCellList, 6>& NeedCellLists()
{
    static const std::array<NeedCellList, 6> lists = {{
        {NEED_FORAGE, {LISTLAWN, LISTLAWNVALUE, LISTLAWNPOS}, kLawnLayer},
        {NEED_WALLOW, {LISTMUD, LISTMUDVALUE, LISTMUDPOS}, kMudLayer},
        {NEED_SWIM, {LISTSWIMWATER, LISTSWIMWATERVALUE, LISTSWIMWATERPOS}, kWaterLayer},
        {NEED_WATER, {LISTWATERSIDE, LISTWATERSIDEVALUE, LISTWATERSIDEPOS}, kWatersideLayer},
        {NEED_JUMP, {LISTROCKSIDE, LISTROCKSIDEVALUE, LISTROCKSIDEPOS}, kRocksideLayer},
        {NEED_WORK, {LISTWORKCELL, LISTWORKCELLVALUE, LISTWORKCELLPOS}, kLawnLayer},
    }};
    return lists;
}

// The positions of each need's object list and cell list in the tables above (a need has at
// most one of each), or -1: a choice asks for every pressing need it tries.
struct NeedListPlaces
{
    int8_t objects = -1;
    int8_t cells = -1;
};

const std::array<NeedListPlaces, NeedCodes::kCount>& ListPlaces()
{
    static const std::array<NeedListPlaces, NeedCodes::kCount> places = [] {
        std::array<NeedListPlaces, NeedCodes::kCount> table{};
        for (size_t i = 0; i < NeedObjectLists().size(); ++i)
        {
            table[NeedObjectLists()[i].need].objects = static_cast<int8_t>(i);
        }
        for (size_t i = 0; i < NeedCellLists().size(); ++i)
        {
            table[NeedCellLists()[i].need].cells = static_cast<int8_t>(i);
        }
        return table;
    }();
    return places;
}

// The need's explicit object list, or null.
const NeedObjectList* ObjectListOf(NeedCode need)
{
    const int8_t place = ListPlaces()[need].objects;
    return place < 0 ? nullptr : &NeedObjectLists()[static_cast<size_t>(place)];
}

// The need's cell list, or null.
const NeedCellList* CellListOf(NeedCode need)
{
    const int8_t place = ListPlaces()[need].cells;
    return place < 0 ? nullptr : &NeedCellLists()[static_cast<size_t>(place)];
}

// Through the need table's handles: the need choice reads a level for each need it tries.
const float* FindLevel(GameObject& actor, NeedCode need)
{
    return IsKnownNeed(need) ? actor.FindVariableQuiet(NeedKeyHandles::Satisfactions().For(need))
                             : nullptr;
}

bool HasLevel(GameObject& actor, NeedCode need)
{
    return FindLevel(actor, need) != nullptr;
}

float LevelOf(GameObject& actor, NeedCode need)
{
    const float* level = FindLevel(actor, need);
    return level ? *level : 0.0f;
}

bool IsPressing(GameObject& actor, NeedCode need)
{
    return LevelOf(actor, need) <= NeedCodes::Threshold[need];
}

bool ServedByObjects(NeedCode need)
{
    return IsKnownNeed(need) && NeedCodes::IsFlagSet(need);
}

// While starving, only food, drink and material needs count.
bool IsFoodOrDrinkNeed(NeedCode need)
{
    return (need >= 16 && need <= 32) || need == NEED_EAT || need == NEED_DRINK ||
           (need >= 54 && need <= 68);
}

// Grooming, food and drink (the animals' kinds and eat and drink), sympathy.
bool IsCareNeed(NeedCode need)
{
    return (need >= NEED_CLEANHOOVES && need <= 205) || (need >= 16 && need <= 28) || need == 30 ||
           need == NEED_EAT || need == NEED_DRINK || need == NEED_SYMPATHY;
}

// A pressing movement need waits while its training need is unfinished.
NeedCode TrainingNeedOf(NeedCode need)
{
    switch (need)
    {
    case NEED_RUN:
        return NEED_TRAINRUN;
    case NEED_FLY:
        return NEED_TRAINFLY;
    case NEED_CLIMB:
        return NEED_TRAINCLIMB;
    case NEED_SWIM:
        return NEED_TRAINSWIM;
    default:
        return NEED_NONE;
    }
}

bool WaitsForTraining(GameObject& actor, NeedCode need)
{
    const NeedCode training = TrainingNeedOf(need);
    return training != NEED_NONE && HasLevel(actor, training) && LevelOf(actor, training) < 1.0f;
}

// Through handles: a choice may try the own cell for several needs.
WayCell OwnCell(GameObject& actor)
{
    return {HotOr<POSITION, cPosition>(actor, cPosition{}),
            HotOr<ROTATION, NiPoint3>(actor, NiPoint3(0.0f, 0.0f, 0.0f)).z};
}

// The need served at the cell: the walk there is the answer; false when the
// cell serves nothing.
bool TryCell(ActorController& controller, const GameObjectPtr& actor, const WayCell& cell,
             NeedCode need, AnimCode walkCode, bool& walked)
{
    float value = 0.0f;
    const AnimCode code = controller.GetCellNeedOffer(actor, cell, need, value);
    if (code == ANIM_NONE || !(value > 0.0f))
    {
        return false;
    }
    walked = MoveToPositionDirect(actor, cell.position, -1.0f,
                                  walkCode == ANIM_NONE ? code : walkCode, true);
    return true;
}

// The actor's own cell, then (unless cellsOnly) its remembered cell of the need.
bool TryOwnCells(ActorController& controller, const GameObjectPtr& actor, NeedCode need,
                 bool cellsOnly, AnimCode walkCode, bool& walked)
{
    if (TryCell(controller, actor, OwnCell(*actor), need, walkCode, walked))
    {
        return true;
    }
    if (cellsOnly)
    {
        return false;
    }
    const WayCell remembered{VariableOr<cPosition>(*actor, NeedCodes::PosKey[need], cPosition{}),
                             -1.0f};
    return TryCell(controller, actor, remembered, need, walkCode, walked);
}

enum class WalkResult
{
    None,
    Walking,
    // The choice ends without a walk: a walk to a serving cell failed, or a
    // path search ran out of budget.
    GiveUp,
};

// The candidate (an object or a cell's proxy) serves the need within the
// actor's influence, and the actor walks there.
bool TakeCandidate(ActorController& controller, const GameObjectPtr& actor,
                   const GameObjectPtr& candidate, NeedCode need)
{
    if (!candidate)
    {
        return false;
    }
    float value = 0.0f;
    const AnimCode code = controller.GetNeedOffer(actor, candidate, need, value);
    return code != ANIM_NONE && value > 0.0f && controller.IsNearObject(actor, candidate) &&
           MoveToInteractor(actor, candidate, code);
}

// Walks the first entries of a candidate list until one is taken; stops when
// a path search for an entry ran out of budget.
template <typename Entry, typename Lookup>
WalkResult WalkCandidates(ActorController& controller, const GameObjectPtr& actor, NeedCode need,
                          const CandidateListKeys& keys, uint32_t limit, Lookup lookup)
{
    std::optional<CandidateList<Entry>> list = CandidateList<Entry>::WithEntries(*actor, keys);
    if (!list)
    {
        return WalkResult::None;
    }
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    for (uint32_t index = 0; index < limit && index < list->Size(); ++index)
    {
        collision.SetSearchExhausted(false);
        if (list->ValueAt(index) > 0.0f)
        {
            if (TakeCandidate(controller, actor, lookup(list->At(index)), need))
            {
                return WalkResult::Walking;
            }
            // The offer and the walk tried may have changed the actor's variables: bind anew.
            // An entry passed over for its value (most are) changes nothing, and the binding
            // is kept.
            list.emplace(*actor, keys);
        }
        list->Wrap();
        if (collision.IsSearchExhausted())
        {
            return WalkResult::GiveUp;
        }
    }
    return WalkResult::None;
}

WalkResult WalkObjectList(ActorController& controller, const GameObjectPtr& actor, NeedCode need,
                          const CandidateListKeys& keys, uint32_t limit)
{
    const auto lookup = [](uint32_t id) {
        GameObjectPtr object;
        GAMEOBJECTMANAGER().GetObject(id, object);
        return object;
    };
    return WalkCandidates<uint32_t>(controller, actor, need, keys, limit, lookup);
}

WalkResult WalkCellList(ActorController& controller, const GameObjectPtr& actor, NeedCode need,
                        const NeedCellList& cells, uint32_t limit)
{
    const auto lookup = [layer = cells.layer](GameInt cell) {
        return COLLISIONSYSTEM().QueryByKind(layer, cell.value);
    };
    return WalkCandidates<GameInt>(controller, actor, need, cells.keys, limit, lookup);
}

bool UsesCellWaterToRelax(const GameObject& actor)
{
    const String* type = actor.FindVariableQuiet<String>(RELAXTYPE);
    return type && *type == "cellwater";
}

// Everything one pressing need may lead to; Walking or Exhausted end the choice.
WalkResult TryNeed(ActorController& controller, const GameObjectPtr& actor, NeedCode need,
                   bool cellsOnly, uint32_t limit)
{
    bool walked = false;
    if (!ServedByObjects(need) || cellsOnly)
    {
        if (TryOwnCells(controller, actor, need, cellsOnly, ANIM_NONE, walked))
        {
            return walked ? WalkResult::Walking : WalkResult::GiveUp;
        }
    }
    else if (const WalkResult result =
                 WalkObjectList(controller, actor, need,
                                {NeedCodes::ListKey[need], NeedCodes::ListValueKey[need],
                                 NeedCodes::ListPosKey[need]},
                                limit);
             result != WalkResult::None)
    {
        return result;
    }
    if (need == NEED_RELAX && actor->GetFlag(ANIMAL) && !actor->HasVariable<String>(RELAXTYPE))
    {
        if (TryOwnCells(controller, actor, NEED_REST, false, ANIM_RELAX, walked))
        {
            return walked ? WalkResult::Walking : WalkResult::GiveUp;
        }
    }
    if (const NeedObjectList* list = ObjectListOf(need))
    {
        if (const WalkResult result = WalkObjectList(controller, actor, need, list->keys, limit);
            result != WalkResult::None)
        {
            return result;
        }
    }
    const NeedCellList* cells = CellListOf(need);
    if (!cells && need == NEED_RELAX && UsesCellWaterToRelax(*actor))
    {
        cells = CellListOf(NEED_SWIM);
    }
    if (cells)
    {
        if (const WalkResult result = WalkCellList(controller, actor, need, *cells, limit);
            result != WalkResult::None)
        {
            return result;
        }
    }
    return WalkResult::None;
}
} // namespace

bool IsKnownNeed(NeedCode need)
{
    return need > NEED_NONE && static_cast<size_t>(need) < NeedCodes::Name.size();
}

AnimCode GetObjectNeedOffer(GameObjectPtr actor, GameObjectPtr object, NeedCode need, float& value)
{
    value = 0.0f;
    // Through handles: the candidate ratings ask every actor's offers on every step.
    if (!actor || !object || !ServedByObjects(need) || !HotFlag<ACTIVE>(*object) ||
        !actor->FindVariableQuiet(NeedKeyHandles::Rates().For(need)))
    {
        return ANIM_NONE;
    }
    const float* offer = object->FindVariableQuiet(NeedKeyHandles::Offers().For(need));
    if (!offer || object->HasVariableKey(FEE))
    {
        return ANIM_NONE;
    }
    value = *offer;
    if (const float* decay = FindHot<DECAY, float>(*object))
    {
        value *= 1.0f - *decay;
    }
    if (value > 0.0f)
    {
        const bool indoorActor = HotFlag<ACTOR>(*object) && HotFlag<INDOOR>(*object);
        const bool* open = FindHot<OPEN, bool>(*object);
        const bool closed = open && !*open;
        if (indoorActor || closed)
        {
            value = 0.0f;
        }
    }
    return NeedCodes::DefaultAnim[need];
}

AnimCode ChooseObjectNeed(ActorController& controller, GameObjectPtr actor, GameObjectPtr object,
                          float& urgency)
{
    urgency = -1.0f;
    AnimCode result = ANIM_NONE;
    if (!actor)
    {
        return result;
    }
    const auto* needs = actor->FindVariableQuiet<STDvector<NeedCode>>(NEEDLIST);
    for (size_t i = 0; needs && i < needs->size(); ++i)
    {
        const NeedCode need = (*needs)[i];
        float value = 0.0f;
        const AnimCode code = controller.GetNeedOffer(actor, object, need, value);
        // The offer may have changed the actor's variables: look the list up again.
        needs = actor->FindVariableQuiet<STDvector<NeedCode>>(NEEDLIST);
        if (code == ANIM_NONE || !(value > 0.0f))
        {
            continue;
        }
        const float needUrgency = 1.0f - LevelOf(*actor, need);
        if (needUrgency > urgency)
        {
            urgency = needUrgency;
            result = code;
        }
    }
    return result;
}

AnimCode GetWayCellNeedOffer(const WayCell& cell, NeedCode need, float& value)
{
    value = 0.0f;
    if (!IsKnownNeed(need) || ServedByObjects(need) || cell.position.cell == -1 ||
        !COLLISIONSYSTEM().IsPathPositionValid(cell.position))
    {
        return ANIM_NONE;
    }
    value = 1.0f;
    return NeedCodes::DefaultAnim[need];
}

AnimCode ChooseWayCellNeed(ActorController& controller, GameObjectPtr actor, const WayCell& cell,
                           float& value)
{
    value = 0.0f;
    if (!actor)
    {
        return ANIM_NONE;
    }
    const auto needs = VariableOr<STDvector<NeedCode>>(*actor, NEEDLIST, {});
    for (const NeedCode need : needs)
    {
        const AnimCode code = controller.GetCellNeedOffer(actor, cell, need, value);
        if (code != ANIM_NONE)
        {
            return code;
        }
    }
    value = 0.0f;
    return ANIM_NONE;
}

namespace {
// The storage of the need list's copy, kept between choices: taken out while in use, so that a
// choice made inside another would only allocate its own.
STDvector<NeedCode>& KeptNeedList()
{
    static STDvector<NeedCode> kept;
    return kept;
}

// Tries the pressing needs of the list, those of the first priority first. The first pass
// gathers the other known needs, in list order, at the front of the list (a copy of the actor's),
// so that the second tries them without sorting them out again.
bool WalkToPressingNeed(ActorController& controller, const GameObjectPtr& actor,
                        STDvector<NeedCode>& needs, bool cellsOnly, NeedCode& need)
{
    const bool starving = AreFoodNeedsLow(actor, nullptr, kStarvingLevel);
    const uint32_t limit = HotFlag<STAFF>(*actor) ? kStaffNeedCandidateLimit : kNeedCandidateLimit;
    size_t later = 0;
    for (const bool firstPass : {true, false})
    {
        const size_t count = firstPass ? needs.size() : later;
        for (size_t index = 0; index < count; ++index)
        {
            const NeedCode candidate = needs[index];
            if (firstPass && !IsKnownNeed(candidate))
            {
                continue;
            }
            if (firstPass && !NeedCodes::PriorityFlags[candidate])
            {
                needs[later++] = candidate;
                continue;
            }
            need = candidate;
            if ((starving && !IsFoodOrDrinkNeed(candidate)) || !IsPressing(*actor, candidate) ||
                WaitsForTraining(*actor, candidate))
            {
                continue;
            }
            switch (TryNeed(controller, actor, candidate, cellsOnly, limit))
            {
            case WalkResult::Walking:
                return true;
            case WalkResult::GiveUp:
                return false;
            case WalkResult::None:
                break;
            }
        }
    }
    return false;
}
} // namespace

bool ChooseActorNeedTarget(ActorController& controller, const GameObjectPtr& actor, NeedCode& need,
                           bool cellsOnly)
{
    need = NEED_NONE;
    // Through a handle: every actor without a target chooses on each step.
    const auto* list = actor ? FindHot<NEEDLIST, STDvector<NeedCode>>(*actor) : nullptr;
    if (!list)
    {
        return false;
    }
    // A copy: the walks may change the actor's need list.
    STDvector<NeedCode> needs = std::move(KeptNeedList());
    needs.assign(list->begin(), list->end());
    const bool walking = WalkToPressingNeed(controller, actor, needs, cellsOnly, need);
    KeptNeedList() = std::move(needs);
    return walking;
}

IdleReadiness GetIdleReadiness(GameObjectPtr actor)
{
    const AnimCode target = GetTargetAnim(actor);
    if (target >= ANIM_IDLE1 && target <= ANIM_IDLE3)
    {
        return IdleReadiness::Idling;
    }
    if (IsAnimationRunning(actor) != 0.0f || IsInTransitionAnimation(actor) ||
        IsAnimationOfKind7(actor) || target != ANIM_STAND)
    {
        return IdleReadiness::Busy;
    }
    return IdleReadiness::Ready;
}

bool ChooseActorIdle(GameObjectPtr actor)
{
    if (!actor || IsAIGuardActive())
    {
        return false;
    }
    const IdleReadiness readiness = GetIdleReadiness(actor);
    if (readiness != IdleReadiness::Ready)
    {
        return readiness == IdleReadiness::Idling;
    }
    MTRand& random = MTRAND();
    if (!actor->GetFlag(ANIMAL) && actor->GetFlag(ENVIRONMENTANIMAL) && random.NextUpTo(1) == 0)
    {
        const auto angle = static_cast<float>(random.NextRealBetween(2.0 * std::numbers::pi, 0.0));
        const auto distance = static_cast<float>(random.NextRealBetween(0.9, 0.25)) *
                              VariableOr<float>(*actor, INFLUENCERADIUS, 0.0f);
        const cPosition cell = COLLISIONSYSTEM().PositionAtDistance(
            VariableOr<cPosition>(*actor, POSITION, cPosition{}), angle, distance);
        if (MoveToPositionDirect(actor, cell, -1.0f, ANIM_STAND, true))
        {
            return true;
        }
    }
    std::array<AnimCode, 6> candidates{ANIM_STAND};
    uint32_t count = 1;
    for (int32_t code = ANIM_IDLE1; code <= ANIM_IDLE5; ++code)
    {
        if (actor->FindVariableQuiet<float>(AnimCodes::TimeKey[code]))
        {
            candidates[count++] = static_cast<AnimCode>(code);
        }
    }
    SetActorInteractorTarget(actor, candidates[random.NextUpTo(count - 1)], GameObjectPtr(), 0,
                             String());
    return true;
}

bool ApproachActorLinkedObject(ActorController& controller, GameObjectPtr actor, AnimCode code)
{
    GameObjectPtr linked;
    if (!actor || !GAMEOBJECTMANAGER().GetObject(GetLinkedObjectId(actor, 0), linked))
    {
        return false;
    }
    bool approached = false;
    if (controller.IsNearObject(actor, linked))
    {
        CollisionSystemImpl& collision = COLLISIONSYSTEM();
        for (int32_t side = 0; side < 3 && !approached; ++side)
        {
            cPosition point;
            float heading = 0.0f;
            approached = collision.GetInteractionPoint(actor, linked, side, 0, 0, point, heading) &&
                         MoveToPositionDirect(actor, point, -1.0f, ANIM_STAND, true);
        }
    }
    if (!IsMovingToTarget(actor))
    {
        const float towards =
            AngleBetweenPoints2D(PointOf(*linked, TRANSLATION), PointOf(*actor, TRANSLATION));
        if (towards != PointOf(*actor, ROTATION).z)
        {
            approached = TurnToTarget(actor, towards, code, linked, 0) || approached;
        }
    }
    return approached;
}

void StartActorWalking(GameObjectPtr actor, bool fast)
{
    if (!actor)
    {
        return;
    }
    GameObject& self = *actor;
    // Without a path the stop distance is not needed.
    const bool near =
        HasPath(actor) &&
        2.0f * AnimFloatOr0(self, AnimCodes::DistanceToStandKey, ANIM_RUN) > GetPathLength(actor);
    if (!DiseaseOf(self).empty())
    {
        SetWalkAnim(actor, fast && !near ? ANIM_STAGGERRUN : ANIM_STAGGER);
        SetFlyMode(actor, false);
        SetDiveMode(actor, false);
        return;
    }
    // The interactor is looked up only for a fight, which few walks start from.
    GameObjectPtr interactor;
    if (GetTargetAnim(actor) == ANIM_FIGHT)
    {
        GAMEOBJECTMANAGER().GetObject(HotOr<INTERACTORID, uint32_t>(self, 0), interactor);
    }
    if (interactor && interactor->GetFlag(ACTOR))
    {
        NiPoint3 sneak(0.0f, 0.0f, 0.0f);
        NiPoint3 rotation(0.0f, 0.0f, 0.0f);
        GetAnimationMove(actor, ANIM_SNEAK, sneak, rotation);
        const float fleeing = PointOf(*interactor, LASTMOVETRANSLATION).x;
        SetWalkAnim(actor, sneak.x > fleeing ? ANIM_SNEAK : ANIM_RUN);
        SetFlyMode(actor, false);
        SetDiveMode(actor, false);
        return;
    }
    const auto pressingLevel = [&self](NeedCode need) {
        return HasLevel(self, need) && IsPressing(self, need);
    };
    AnimCode walk = ANIM_WALK;
    if (!near && (fast || pressingLevel(NEED_RUN)))
    {
        walk = ANIM_RUN;
    }
    SetWalkAnim(actor, walk);
    SetFlyMode(actor, HasLevel(self, NEED_FLY) && !near && (fast || IsPressing(self, NEED_FLY)));
    SetDiveMode(actor, pressingLevel(NEED_DIVE) && !near);
}

NeedCode GetMostPressingCareNeed(GameObjectPtr actor, float& level)
{
    level = 0.0f;
    if (!actor)
    {
        return NEED_NONE;
    }
    if (!DiseaseOf(*actor).empty())
    {
        return NEED_CURE;
    }
    NeedCode found = NEED_NONE;
    float lowest = 1.0f;
    for (const NeedCode need : VariableOr<STDvector<NeedCode>>(*actor, NEEDLIST, {}))
    {
        if (!IsCareNeed(need) || !HasLevel(*actor, need))
        {
            continue;
        }
        const float current = LevelOf(*actor, need);
        if (current < lowest)
        {
            lowest = current;
            found = need;
        }
    }
    if (found != NEED_NONE)
    {
        level = lowest;
    }
    return found;
}
