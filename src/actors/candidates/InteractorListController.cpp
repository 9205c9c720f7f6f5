/*
 * Keeps lists of candidate object ids on an actor and rates their entries a few at a time, so that
 * a need finds its best candidates already sorted out. Update drives it all: ids waiting in
 * NEWINTERACTORLIST are classified into lists, lists are pruned on staggered steps, and the entry
 * at a list's cursor is then rated by offer, influence and path, or by distance. While it runs,
 * the m_updating members hold the actor's place and controller and m_keptChecks the re-checks
 * already answered; helpers use them only for that actor. The collision system's query centre and
 * range are shared state that Update sets before rating and resets at its end.
 */
#include "actors/candidates/InteractorListController.h"

#include "actors/actor/ActorConditions.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/actor/ControllerOf.h"
#include "actors/candidates/CandidateList.h"
#include "actors/motion/PathSearchBudget.h"
#include "actors/motion/TargetPositionChecks.h"
#include "ai/AITime.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/world/ObjectInfluence.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {
using InteractorList = CandidateList<uint32_t>;

// Caps the ratings of one list in one pass. A path search ends the pass sooner, so the cap matters
// when entries are dropped or come out at 0 without a search.
constexpr int32_t kMaxRatingsPerPass = 10;

CandidateListKeys FixedKeys(HashKey list, HashKey values, HashKey cursor)
{
    return {list, values, cursor};
}

// The code indexes three tables unchecked, so callers pass a constant or a code they have already
// tested to lie between NEED_NONE and NEED_CODE_COUNT.
CandidateListKeys NeedListKeys(NeedCode need)
{
    return {NeedCodes::ListKey[need], NeedCodes::ListValueKey[need], NeedCodes::ListPosKey[need]};
}

// The three keys of a fixed list: NAME, NAMEVALUE and NAMEPOS.
#define INTERACTOR_LIST_KEYS(NAME) FixedKeys(NAME, NAME##VALUE, NAME##POS)

// Ties a list to the need whose offer decides entry: ClassifyActor asks the actor's controller
// about the need and adds the other actor under the keys.
struct ActorListOfNeed
{
    NeedCode need;
    CandidateListKeys keys;
};

// The actor lists filled from other actors that serve a need, in the order
// new actors are offered to them; escape follows, then the social lists.
const std::array<ActorListOfNeed, 10>& ServingActorLists()
{
    // ActorListRatedWith keeps pointers to the keys in this table, so it has to remain a static
    // and not become a temporary or a copy.
    static const std::array<ActorListOfNeed, 10> lists = {{
        {NEED_WORK, INTERACTOR_LIST_KEYS(LISTWORKACTOR)},
        {NEED_RIDE, INTERACTOR_LIST_KEYS(LISTRIDEACTOR)},
        {NEED_FEEDFORAGE, INTERACTOR_LIST_KEYS(LISTFEEDFORAGEACTOR)},
        {NEED_WATCH, INTERACTOR_LIST_KEYS(LISTWATCHACTOR)},
        {NEED_WATER, INTERACTOR_LIST_KEYS(LISTWATERACTOR)},
        {NEED_FLESH, INTERACTOR_LIST_KEYS(LISTFLESHACTOR)},
        {NEED_FISH, INTERACTOR_LIST_KEYS(LISTFISHACTOR)},
        {NEED_INSECT, INTERACTOR_LIST_KEYS(LISTINSECTACTOR)},
        {NEED_MILK, INTERACTOR_LIST_KEYS(LISTMILKACTOR)},
        {NEED_EAT, INTERACTOR_LIST_KEYS(LISTEATACTOR)},
    }};
    return lists;
}

// These come after the serving lists in ActorListRatedWith, where an earlier list of the same need
// would win. As the two tables stand, no need is in both.
const std::array<ActorListOfNeed, 5>& SocialActorLists()
{
    static const std::array<ActorListOfNeed, 5> lists = {{
        {NEED_PLAY, INTERACTOR_LIST_KEYS(LISTPLAYACTOR)},
        {NEED_CLEANOTHER, INTERACTOR_LIST_KEYS(LISTCLEANOTHERACTOR)},
        {NEED_STROKE, INTERACTOR_LIST_KEYS(LISTSTROKEACTOR)},
        {NEED_PARENT, INTERACTOR_LIST_KEYS(LISTPARENTACTOR)},
        {NEED_COPULATE, INTERACTOR_LIST_KEYS(LISTCOPULATEACTOR)},
    }};
    return lists;
}

// The fixed lists in pruning order.
const std::array<CandidateListKeys, 20>& PrunedFixedLists()
{
    // Holds the ten serving lists, the five social ones, and herd, door, roofing, escape and
    // fence. The needs' own lists are pruned separately in Update. A fixed list left out here
    // would lose its distant entries only when a rating step happens to meet them at the cursor.
    static const std::array<CandidateListKeys, 20> lists = {
        INTERACTOR_LIST_KEYS(LISTRIDEACTOR),     INTERACTOR_LIST_KEYS(LISTFEEDFORAGEACTOR),
        INTERACTOR_LIST_KEYS(LISTWATCHACTOR),    INTERACTOR_LIST_KEYS(LISTWORKACTOR),
        INTERACTOR_LIST_KEYS(LISTWATERACTOR),    INTERACTOR_LIST_KEYS(LISTFLESHACTOR),
        INTERACTOR_LIST_KEYS(LISTFISHACTOR),     INTERACTOR_LIST_KEYS(LISTINSECTACTOR),
        INTERACTOR_LIST_KEYS(LISTMILKACTOR),     INTERACTOR_LIST_KEYS(LISTEATACTOR),
        INTERACTOR_LIST_KEYS(LISTPLAYACTOR),     INTERACTOR_LIST_KEYS(LISTCLEANOTHERACTOR),
        INTERACTOR_LIST_KEYS(LISTSTROKEACTOR),   INTERACTOR_LIST_KEYS(LISTPARENTACTOR),
        INTERACTOR_LIST_KEYS(LISTCOPULATEACTOR), INTERACTOR_LIST_KEYS(LISTHERD),
        INTERACTOR_LIST_KEYS(LISTDOOR),          INTERACTOR_LIST_KEYS(LISTROOFING),
        INTERACTOR_LIST_KEYS(LISTESCAPE),        INTERACTOR_LIST_KEYS(LISTFENCE),
    };
    return lists;
}

// The actor list rated beside a need's own list, or null; the rating asks it
// for every need of every actor, so the answers are kept in a table by code.
const CandidateListKeys* ActorListRatedWith(NeedCode need)
{
    // Built once, on the first call. Needs without an actor list keep the null that the empty
    // braces give them.
    static const auto lists = [] {
        std::array<const CandidateListKeys*, NEED_CODE_COUNT> byNeed{};
        // The first list of a need wins, as the serving lists come first.
        const auto enter = [&byNeed](const ActorListOfNeed& entry) {
            const auto code = static_cast<size_t>(entry.need);
            // The watch list is left out because Update rates it by distance; entered here, it
            // would also be rated by offer and path.
            if (entry.need != NEED_WATCH && !byNeed[code])
            {
                byNeed[code] = &entry.keys;
            }
        };
        std::for_each(ServingActorLists().begin(), ServingActorLists().end(), enter);
        std::for_each(SocialActorLists().begin(), SocialActorLists().end(), enter);
        return byNeed;
    }();
    return need >= 0 && need < NEED_CODE_COUNT ? lists[static_cast<size_t>(need)] : nullptr;
}

// For an actor without a controller the result is value 0 and ANIM_NONE. Classification then adds
// nothing, a re-check loses its value, and RateAtCursor drops the entry unless the need is
// NEED_NONE.
AnimCode InteractorOffer(const GameObjectPtr& actor, const GameObjectPtr& object, NeedCode need,
                         float& value)
{
    ActorController* controller = ActorControllerOf(*actor);
    if (!controller)
    {
        value = 0.0f;
        return ANIM_NONE;
    }
    return controller->GetNeedOffer(actor, object, need, value);
}

// The range tests stand first because the code then indexes ListKey. A key of 0 marks a need that
// has no list of its own.
bool HasListFlag(NeedCode code)
{
    return code > NEED_NONE && code < NEED_CODE_COUNT && NeedCodes::IsFlagSet(code) &&
           NeedCodes::ListKey[code] != 0;
}

// Appends the entry once with value 0; whether the object lies within the actor's influence is
// asked only for a new entry of a positive value, which the rating then takes next.
template <typename InInfluence>
void AddNewInteractor(GameObject& actor, uint32_t id, const CandidateListKeys& keys, float value,
                      InInfluence inInfluence)
{
    // An actor without the list variable is passed over, so callers may offer an entry without
    // first asking whether the list is there.
    InteractorList list(actor, keys);
    if (list.Exists() && !list.Contains(id))
    {
        list.Add(id, value > 0.0f && inInfluence());
    }
}

// Looks one level up and no further: a parent's own parent is not asked. A PARENTID that leads to
// no object counts as no parent.
bool IsOnBuilding(GameObject& object)
{
    if (HotFlag<BUILDING>(object))
    {
        return true;
    }
    const uint32_t* parentId = FindHot<PARENTID, uint32_t>(object);
    const GameObjectPtr parent = parentId ? GAMEOBJECTMANAGER().FindObject(*parentId) : nullptr;
    return parent && parent->GetFlag(BUILDING);
}

} // namespace

bool InteractorListController::Initialize()
{
    m_maxRange.Read(m_config);
    return true;
}

// A null object, or one without POSITION, is out of range. Pruning and rating rely on this to drop
// ids whose object can no longer be found.
bool InteractorListController::IsInMaxRange(const GameObjectPtr& actor,
                                            const GameObjectPtr& object) const
{
    const cPosition* target = object ? object->FindVariableQuiet<cPosition>(POSITION) : nullptr;
    if (!actor || !target)
    {
        return false;
    }
    // For the actor in update the position read at its start is used, the same point that Update
    // sets as the query centre, so range tests and path searches agree on where the actor is.
    const cPosition centre =
        actor.Get() == m_updating ? m_updatingPosition : GameObject::GetPosition(actor);
    return IsInSquareRange(centre, *target, m_maxRange.squared);
}

bool InteractorListController::IsInInfluence(const GameObjectPtr& actor,
                                             const GameObjectPtr& object) const
{
    // The controller found by Update can answer only for the actor it was found for. Another
    // actor, a call outside an update, an actor without such a controller or a null object goes to
    // the general test.
    if (actor.Get() != m_updating || !m_updatingInfluence || !object)
    {
        return GameObject::IsObjectInInfluenceRange(actor, object);
    }
    return m_updatingInfluence->IsInInfluenceRange(actor, object->GetVariable<cPosition>(POSITION));
}

// Works for any actor, in or out of an update, since it uses the general influence test. If either
// pointer is null, nothing happens.
void AddToInteractorList(GameObjectPtr actor, GameObjectPtr object, const CandidateListKeys& keys,
                         float value)
{
    if (actor && object)
    {
        AddNewInteractor(*actor, object->id, keys, value,
                         [&] { return GameObject::IsObjectInInfluenceRange(actor, object); });
    }
}

// Dereferences both pointers unchecked, so callers must hold real objects. The influence test goes
// through IsInInfluence and so profits from the controller found by Update.
void InteractorListController::AddInteractor(const GameObjectPtr& actor,
                                             const GameObjectPtr& object,
                                             const CandidateListKeys& keys, float value)
{
    AddNewInteractor(*actor, object->id, keys, value, [&] { return IsInInfluence(actor, object); });
}

void RemoveInteractorListEntry(GameObjectPtr actor, const CandidateListKeys& keys, uint32_t index)
{
    if (actor)
    {
        InteractorList(*actor, keys).Remove(index);
    }
}

void WrapInteractorListCursor(GameObjectPtr actor, const CandidateListKeys& keys)
{
    if (actor)
    {
        InteractorList(*actor, keys).Wrap();
    }
}

void InteractorListController::ClassifyNewInteractors(const GameObjectPtr& actor)
{
    while (true)
    {
        // Looked up again for each id, so that no pointer into the actor's variables is held while
        // classification calls out to the controller.
        auto* pending = FindHot<NEWINTERACTORLIST, STDvector<uint32_t>>(*actor);
        if (!pending || pending->empty())
        {
            return;
        }
        const uint32_t id = pending->back();
        // Taken off before it is classified, so an id that is the actor's own or leads to no
        // object is also used up and the loop comes to an end. With 4 and 9 waiting, 9 is handled
        // first.
        pending->pop_back();
        // The manager asked only for an object met: most updates meet none.
        const GameObjectPtr object = id == actor->id ? nullptr : GAMEOBJECTMANAGER().FindObject(id);
        if (!object)
        {
            continue;
        }
        if (HotFlag<ACTOR>(*object))
        {
            ClassifyActor(actor, object);
        }
        else
        {
            ClassifyObject(actor, object);
        }
    }
}

// One actor can land in several lists: the serving lists, escape, the social lists and the herd
// are tried independently.
void InteractorListController::ClassifyActor(const GameObjectPtr& actor, const GameObjectPtr& other)
{
    const auto offerTo = [&](const ActorListOfNeed& entry) {
        if (!actor->HasVariable<STDvector<uint32_t>>(entry.keys.list))
        {
            return;
        }
        float value = 0.0f;
        // The action decides on entry, not the value. An offer with an action but value 0 is still
        // added; it just does not get the cursor.
        if (InteractorOffer(actor, other, entry.need, value) != ANIM_NONE)
        {
            AddInteractor(actor, other, entry.keys, value);
        }
    };
    for (const ActorListOfNeed& entry : ServingActorLists())
    {
        // An actor whose KIND is in WATCHEDSPECIESLIST is kept out of the watch list but still
        // offered to the others. If either variable is missing, IsWatchedKind gives false and the
        // offer is made.
        if (entry.need == NEED_WATCH && IsWatchedKind(*actor, *other))
        {
            continue;
        }
        offerTo(entry);
    }
    if (actor->HasVariable<STDvector<uint32_t>>(LISTESCAPE))
    {
        ActorController* controller = ActorControllerOf(*actor);
        // Here TestObjectPair decides instead of a need's offer. The value 1 lets an actor within
        // influence be rated next.
        if (controller && controller->TestObjectPair(actor, other))
        {
            AddInteractor(actor, other, INTERACTOR_LIST_KEYS(LISTESCAPE), 1.0f);
        }
    }
    for (const ActorListOfNeed& entry : SocialActorLists())
    {
        offerTo(entry);
    }
    if (IsSameKind(actor, other))
    {
        AddInteractor(actor, other, INTERACTOR_LIST_KEYS(LISTHERD), 1.0f);
    }
}

bool InteractorListController::IsWatchedKind(const GameObject& actor, const GameObject& other)
{
    const auto* watched = actor.FindVariableQuiet<STDvector<String>>(WATCHEDSPECIESLIST);
    const String* kind = other.FindVariableQuiet<String>(KIND);
    return watched && kind && std::find(watched->begin(), watched->end(), *kind) != watched->end();
}

// Works in two stages: the object first enters at most one of the door, roofing and fence lists,
// and may then also enter the lists of the actor's needs.
void InteractorListController::ClassifyObject(const GameObjectPtr& actor,
                                              const GameObjectPtr& object)
{
    // The object's flags through handles: the objects met are of a few shapes.
    const bool animal = HotFlag<ANIMAL>(*actor);
    if (HotFlag<DOOR>(*object) && animal && !HotFlag<VENDOR>(*object) &&
        actor->HasVariable<STDvector<uint32_t>>(LISTDOOR))
    {
        cPosition point;
        float heading = 0.0f;
        // Serves purely as a test that the actor has a usable point at the door; the point and
        // heading are discarded.
        if (GetDoorPoint(actor, object, false, point, heading))
        {
            // Value 0 skips the influence test and leaves the cursor where it is, so a new door
            // waits its turn behind the entries already due. Roofing and fences are added the same
            // way.
            AddInteractor(actor, object, INTERACTOR_LIST_KEYS(LISTDOOR), 0.0f);
        }
    }
    else if (HotFlag<ROOFING>(*object) && !HotFlag<BUILDING>(*object) && animal)
    {
        AddInteractor(actor, object, INTERACTOR_LIST_KEYS(LISTROOFING), 0.0f);
    }
    else if (HotFlag<FENCE>(*object) && FindHot<STABILITY, float>(*object) &&
             actor->HasVariable<STDvector<uint32_t>>(LISTFENCE))
    {
        const NiPoint3* fence = object->FindVariableQuiet<NiPoint3>(DIMENSION);
        const NiPoint3* own = actor->FindVariableQuiet<NiPoint3>(DIMENSION);
        // A missing DIMENSION on either side keeps the fence out, as do equal sizes.
        if (fence && own && fence->x > own->y)
        {
            AddInteractor(actor, object, INTERACTOR_LIST_KEYS(LISTFENCE), 0.0f);
        }
    }
    // This comes after the first stage on purpose of order: a door whose parent is a building can
    // still enter the door list, yet is not offered to the needs.
    if (IsOnBuilding(*object) || HotFlag<RAILVEHICLE>(*object) || HotFlag<BOAT>(*object))
    {
        return;
    }
    const auto* needs = actor->FindVariableQuiet<STDvector<NeedCode>>(NEEDLIST);
    if (!needs)
    {
        return;
    }
    // Read in place: rating offers leaves the actor's need list as it is.
    for (const NeedCode need : *needs)
    {
        // The range test must come before ListKey is indexed. Testing for the list variable next
        // spares the controller a question whose answer could not be stored.
        if (need <= NEED_NONE || need >= NEED_CODE_COUNT || NeedCodes::ListKey[need] == 0 ||
            !actor->HasVariable<STDvector<uint32_t>>(NeedCodes::ListKey[need]))
        {
            continue;
        }
        float value = 0.0f;
        if (InteractorOffer(actor, object, need, value) != ANIM_NONE)
        {
            AddInteractor(actor, object, NeedListKeys(need), value);
        }
    }
}

void InteractorListController::PruneInteractorList(const GameObjectPtr& actor,
                                                   const CandidateListKeys& keys)
{
    std::optional<InteractorList> list = InteractorList::WithEntries(*actor, keys);
    if (!list)
    {
        return;
    }
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    list->Prune([&](uint32_t id) { return IsInMaxRange(actor, objects.FindObject(id)); }, true);
}

// Tells whether an entry rated earlier may keep its value; the caller sets it to 0 otherwise. The
// tests run from range through offer and influence to reach, so the reach is asked only for an
// entry that passed the rest.
bool InteractorListController::KeepsRatedValue(const GameObjectPtr& actor,
                                               const GameObjectPtr& object, NeedCode need)
{
    if (!object || !IsInMaxRange(actor, object))
    {
        return false;
    }
    float value = 1.0f;
    const AnimCode code = InteractorOffer(actor, object, need, value);
    if (value == 0.0f || !IsInInfluence(actor, object))
    {
        return false;
    }
    float length = 0.0f;
    // A value below 0 is kept without asking for reach. So 0 has already failed above, -1 is kept,
    // and 0.5 is kept only if the object can be reached. The final true asks for reach without a
    // new path search, where RateAtCursor passes false.
    return !(value > 0.0f) || CanReachInteractor(actor, object, code, length, true);
}

// Remembers answers because RateAtCursor re-checks the entries before the cursor at every rating:
// six entries above 0 cost six full checks at the first rating and, if unchanged, six lookups at
// the next. The need is part of the match, as one object can stand in lists of different needs. An
// answer holds for the rest of the update, even if the offer would change meanwhile.
bool InteractorListController::KeepsRatedValueInUpdate(const GameObjectPtr& actor, uint32_t id,
                                                       NeedCode need)
{
    // The answers are searched before the object: most checks repeat one.
    const bool updating = actor.Get() == m_updating;
    if (updating)
    {
        for (const KeptCheck& check : m_keptChecks)
        {
            if (check.id == id && check.need == need)
            {
                return check.keeps;
            }
        }
    }
    const bool keeps = KeepsRatedValue(actor, GAMEOBJECTMANAGER().FindObject(id), need);
    if (updating)
    {
        m_keptChecks.push_back({id, need, keeps});
    }
    return keeps;
}

// True means that a step was taken, which includes dropping the entry; false means that nothing
// was left to rate.
bool InteractorListController::RateNextInteractor(const GameObjectPtr& actor,
                                                  const CandidateListKeys& keys, NeedCode need,
                                                  int32_t budget)
{
    std::optional<InteractorList> bound = InteractorList::WithUnrated(*actor, keys);
    if (!bound)
    {
        return false;
    }
    RateAtCursor(actor, *bound, need, budget);
    return true;
}

// The cursor must be below the end of the list, which callers ensure through WithUnrated or
// CursorAtEnd. The entry there is then removed, stepped over or given a value.
void InteractorListController::RateAtCursor(const GameObjectPtr& actor, InteractorList& list,
                                            NeedCode need, int32_t budget)
{
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    // A rated entry already at 0 stays so whatever its re-check answers, and the re-check
    // only reads (it makes no path search, nor changes the list): it is made for the others only.
    const size_t rated = std::min<size_t>(list.Cursor(), list.Size());
    // Lost entries are set to 0 in place rather than removed, so the indices of this loop and the
    // cursor stay valid.
    for (size_t index = 0; index < rated; ++index)
    {
        if (!list.IsZeroAt(index) && !KeepsRatedValueInUpdate(actor, list.At(index), need))
        {
            list.SetValueAt(index, 0.0f);
        }
    }
    const PathSearchBudget scope(budget);
    const uint32_t cursor = list.Cursor();
    const GameObjectPtr object = objects.FindObject(list.At(cursor));
    if (!object || !IsInMaxRange(actor, object))
    {
        list.Remove(cursor);
        return;
    }
    // With budget 0 the entry keeps its value and the cursor moves on; the re-checks and the range
    // test have been made by then.
    if (budget == 0)
    {
        list.SetCursor(cursor + 1);
        return;
    }
    float value = 1.0f;
    const AnimCode code = InteractorOffer(actor, object, need, value);
    // Lists rated with NEED_NONE, such as herd and door, do not owe their entries to an offer, so
    // a missing action does not remove them.
    if (need != NEED_NONE && code == ANIM_NONE)
    {
        list.Remove(cursor);
        return;
    }
    // Outside the influence the entry gets 0 but stays listed, unlike one beyond the maximum
    // range, which is removed above.
    if (!IsInInfluence(actor, object))
    {
        value = 0.0f;
    }
    if (value > 0.0f)
    {
        float length = 0.0f;
        value = CanReachInteractor(actor, object, code, length, false)
                    ? ScaleByPathLength(value, length)
                    : 0.0f;
    }
    list.StoreAtCursor(value);
}

// Rates by distance, without asking for an offer or re-checking entries rated before. The need
// serves only to pick the animation for the interaction point, and indexes DefaultAnim unchecked.
void InteractorListController::RateNextInteractorByDistance(const GameObjectPtr& actor,
                                                            const CandidateListKeys& keys,
                                                            NeedCode need, float range)
{
    std::optional<InteractorList> bound = InteractorList::WithEntries(*actor, keys);
    if (!bound || bound->CursorAtEnd())
    {
        return;
    }
    InteractorList& list = *bound;
    const uint32_t cursor = list.Cursor();
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(list.At(cursor));
    if (!object || !IsInMaxRange(actor, object))
    {
        list.Remove(cursor);
        return;
    }
    const float value = ScaleBySquaredDistance(SquaredPositionDistance(*actor, *object), range);
    // The free point is asked for only when the distance gives a positive value.
    const bool usable =
        value > 0.0f && HasFreeInteractionPoint(actor, object, NeedCodes::DefaultAnim[need]);
    list.StoreAtCursor(usable ? value : 0.0f);
}

// Works on m_needCodes, which Update must have filled from this actor's NEEDLIST beforehand.
void InteractorListController::RateNeedLists(const GameObjectPtr& actor, bool staff)
{
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    const std::vector<NeedCode>& codes = m_needCodes;
    // Each flag read only where the budget asks it.
    const bool visitor = !staff && HotFlag<VISITOR>(*actor);
    const bool grounded = !staff && !visitor && HotFlag<GRAVITYMODE>(*actor);
    // A list with nothing left to rate is passed over: rating it would do nothing. A list is
    // bound once for its ratings in a pass.
    const auto rateOnce = [&](const CandidateListKeys& keys, NeedCode rated, int32_t budget) {
        // Takes no notice of the path-queried flag, so this list gets its one rating even when the
        // need's own list has just run a search.
        if (std::optional<InteractorList> list = InteractorList::WithUnrated(*actor, keys))
        {
            RateAtCursor(actor, *list, rated, budget);
        }
    };
    const auto rateUntilSearched = [&](const CandidateListKeys& keys, NeedCode rated,
                                       int32_t budget) {
        std::optional<InteractorList> list = InteractorList::WithUnrated(*actor, keys);
        // A list with nothing left to rate stays so for the rest of the pass.
        for (int32_t call = 0; list && call < kMaxRatingsPerPass && !collision.WasPathQueried() &&
                               !list->CursorAtEnd();
             ++call)
        {
            RateAtCursor(actor, *list, rated, budget);
        }
    };
    for (size_t k = 0; k < codes.size(); ++k)
    {
        const NeedCode need = codes[k];
        if (!HasListFlag(need))
        {
            continue;
        }
        int32_t passes = 2;
        int32_t budget = 8;
        // The index counts places in the need list, skipped needs included: in a list of four
        // whose first need has no list, the fourth still gets one pass with budget 1. An ordinary
        // actor's first three places get two passes with budget 8, so up to 20 ratings of a need's
        // own list.
        if (k >= 3)
        {
            passes = 1;
            budget = 1;
        }
        else if (staff)
        {
            // The budget stays 8. Update rates staff at every step and others at every second one,
            // so one pass here comes to two over two steps.
            passes = 1;
        }
        else if (visitor)
        {
            passes = 1;
            budget = 2;
        }
        else if (grounded)
        {
            passes = 1;
            budget = 4;
        }
        const CandidateListKeys own = NeedListKeys(need);
        const CandidateListKeys* actors = ActorListRatedWith(need);
        for (int32_t pass = 0; pass < passes; ++pass)
        {
            // The flag is shared by the lists of a pass and must be cleared here; a search left
            // over from the previous pass would stop this one before its first rating.
            collision.SetPathQueried(false);
            rateUntilSearched(own, need, budget);
            if (need == NEED_WORK)
            {
                // Shares the flag with the call above: if the need's own list ran a search, no
                // work actor is rated in this pass.
                rateUntilSearched(INTERACTOR_LIST_KEYS(LISTWORKACTOR), need, budget);
            }
            else if (actors)
            {
                rateOnce(*actors, need, budget);
            }
            // A missing TRAINLEVEL counts as 0, so the perform list is rated along with jumping
            // only from level 5 up.
            if (need == NEED_JUMP && VariableOr<float>(*actor, TRAINLEVEL, 0.0f) >= 5.0f)
            {
                rateOnce(NeedListKeys(NEED_PERFORM), NEED_PERFORM, budget);
            }
        }
    }
}

void InteractorListController::Update(GameObjectPtr actor)
{
    // A colliding actor is left wholly alone; its waiting ids stay in NEWINTERACTORLIST for a
    // later update.
    if (!actor || HotFlag<COLLIDING>(*actor))
    {
        return;
    }
    // An actor's controller answers for its place and reach: it is found once for the update,
    // before the new objects are sorted in, which asks it too.
    ObjectInfluence* influence = ObjectInfluence::Find(actor->controllerName);
    // These members must be set before ClassifyNewInteractors, whose influence tests already read
    // them.
    m_updatingPosition = influence ? influence->GetPosition(actor) : GameObject::GetPosition(actor);
    m_updating = actor.Get();
    m_updatingInfluence = influence;
    // Answers from an earlier update may belong to another actor or to old positions, so they must
    // go before the first re-check.
    m_keptChecks.clear();
    ClassifyNewInteractors(actor);
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    collision.SetQueryCentre(m_updatingPosition);
    // The cast cuts off the fraction: a radius of 12.9 becomes 12, for the searches and for the
    // watch list below.
    const auto radius = static_cast<int32_t>(influence ? influence->GetInfluenceRadius(actor)
                                                       : GameObject::GetInfluenceRadius(actor));
    collision.SetQueryRange(radius);
    // The actor's variables are read through handles: the update runs for every actor.
    if (const auto* needs = FindHot<NEEDLIST, STDvector<NeedCode>>(*actor))
    {
        // The lower bound of 1 keeps an interval of 0 from dividing by zero. A count of 57 with
        // interval 4 gives step 14, on which all actors rate; on step 15 only staff does.
        const int64_t step = AITIME().GetCount() / std::max(m_updateInterval, 1);
        // Comparing with the id's remainder spreads the pruning, so actors with different
        // remainders do it on different steps.
        const bool prune = step % kPruneSteps == actor->id % kPruneSteps;
        const bool staff = HotFlag<STAFF>(*actor);
        const bool rate = step % 2 == 0 || staff;
        if (prune || rate)
        {
            // A copy, as the rating may change the need list, in the buffer kept between actors
            // so that the update allocates nothing. Pruning reads positions and drops entries
            // only: the one copy serves both.
            m_needCodes.assign(needs->begin(), needs->end());
        }
        // Pruning goes first so that the ratings of this step are not spent on entries that are
        // out of range.
        if (prune)
        {
            for (const NeedCode need : m_needCodes)
            {
                if (HasListFlag(need))
                {
                    PruneInteractorList(actor, NeedListKeys(need));
                }
            }
            for (const CandidateListKeys& keys : PrunedFixedLists())
            {
                PruneInteractorList(actor, keys);
            }
        }
        if (rate)
        {
            RateNeedLists(actor, staff);
        }
        // Lies inside the need block, so an actor without NEEDLIST does not rate its herd, while
        // the lists further down do not depend on needs.
        if (step % 4 == 0 && HasCandidateEntries<LISTHERD>(*actor))
        {
            RateNextInteractor(actor, INTERACTOR_LIST_KEYS(LISTHERD), NEED_NONE, 1);
        }
    }
    if ((HotFlag<ANIMAL>(*actor) || HotFlag<VISITOR>(*actor)) &&
        HasCandidateEntries<LISTDOOR>(*actor))
    {
        RateNextInteractor(actor, INTERACTOR_LIST_KEYS(LISTDOOR), NEED_NONE, 1);
    }
    const float* heat = FindHot<HEAT, float>(*actor);
    // Roofing is rated only while HEAT is above 0; an actor without the variable is treated as not
    // hot.
    if (heat && *heat > 0.0f)
    {
        RateNextInteractor(actor, INTERACTOR_LIST_KEYS(LISTROOFING), NEED_NONE, 1);
    }
    if (HasCandidateEntries<LISTESCAPE>(*actor))
    {
        // A missing ESCAPEDISTANCE is passed on as range 0.
        const float* distance = FindHot<ESCAPEDISTANCE, float>(*actor);
        RateNextInteractorByDistance(actor, INTERACTOR_LIST_KEYS(LISTESCAPE), NEED_NONE,
                                     distance ? *distance : 0.0f);
    }
    if (HasCandidateEntries<LISTWATCHACTOR>(*actor))
    {
        RateNextInteractorByDistance(actor, INTERACTOR_LIST_KEYS(LISTWATCHACTOR), NEED_WATCH,
                                     static_cast<float>(radius));
    }
    collision.SetQueryRange(0);
    // Cleared so that a later call from outside an update reads the actor's current position and
    // does not use the kept answers.
    m_updating = nullptr;
    m_updatingInfluence = nullptr;
}

#undef INTERACTOR_LIST_KEYS
