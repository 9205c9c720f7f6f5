/*
 * Decides which needs an object's animation or ride is serving, and scales or cancels the fall and
 * rise of each need before the base class applies it. CollectSatisfiedNeeds fills m_currentNeeds,
 * which AdjustDecrease reads, so the collection has to come first for the same object. Changes are
 * then passed to the actor controller, the quest system and the location service. Attaching an
 * object brings NEEDLIST into line with its need variables and pads the value lists that run
 * parallel to its candidate lists.
 */
#include "controllers/NeedController.h"

#include "actors/actor/ActorConditions.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ControllerOf.h"
#include "actors/actor/ObjectEvaluations.h"
#include "actors/actor/ObjectValues.h"
#include "actors/visitor/DiseaseTable.h"
#include "ai/codes/AnimCodes.h"
#include "ai/codes/NeedCodes.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "core/ApplicationFlags.h"
#include "core/ErrorImpl.h"
#include "core/KeyNames.h"
#include "objects/GameObjectManager.h"
#include "objects/HandleReads.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "objects/links/ObjectSubordinator.h"
#include "objects/variables/HashKeyCache.h"
#include "objects/variables/VariableHandle.h"
#include "park/ParkServices.h"
#include "park/online/LocationServiceLocationManagerLink.h"
#include "park/online/LocationStatesLink.h"
#include "park/quest/ObjectiveEvent.h"
#include "park/quest/QuestSystemLink.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {
constexpr char16_t kNeedControllerLogSource[] = u"Source\\NeedController";

// Ties a need to at most two named lists; a nullptr entry is an unused place that
// RemoveNeedVariables skips.
struct NamedNeedLists
{
    NeedCode need;
    std::array<const char*, 2> lists;
};

// The fixed candidate lists that go with a need when the need is dropped.
constexpr NamedNeedLists kNamedNeedLists[] = {
    {NEED_JUMP, {"listrockside", nullptr}},
    {NEED_SWIM, {"listswimwater", nullptr}},
    {NEED_WALLOW, {"listmud", nullptr}},
    {NEED_WATER, {"listwaterside", "listwateractor"}},
    {NEED_FORAGE, {"listlawn", nullptr}},
    {NEED_FLESH, {"listfleshactor", nullptr}},
    {NEED_FISH, {"listfishactor", nullptr}},
    {NEED_INSECT, {"listinsectactor", nullptr}},
    {NEED_EAT, {"listeatactor", nullptr}},
    {NEED_RIDE, {"listrideactor", nullptr}},
    {NEED_FEEDFORAGE, {"listfeedforageactor", nullptr}},
    {NEED_WORK, {"listworkactor", "listworkcell"}},
    {NEED_MILK, {"listmilkactor", nullptr}},
};

// The named candidate lists whose value lists are kept as long as the lists.
constexpr const char* kObjectCandidateLists[] = {
    "listrideactor",   "listfeedforageactor", "listwatchactor",    "listworkactor",
    "listwateractor",  "listfleshactor",      "listfishactor",     "listinsectactor",
    "listmilkactor",   "listeatactor",        "listplayactor",     "listcleanotheractor",
    "liststrokeactor", "listparentactor",     "listcopulateactor", "listdoor",
    "listroofing",     "listescape",          "listfence",         "listherd"};
constexpr const char* kCellCandidateLists[] = {"listrockside", "listwaterside", "listswimwater",
                                               "listmud",      "listlawn",      "listwayside"};

// Takes the companions along with the list: "listmud" also removes "listmudvalue" and
// "listmudpos". The removal ignores the stored type.
void RemoveNamedList(GameObject& object, std::string_view name)
{
    const String base(name);
    RemoveVariableOfAnyType(object, HashKeyCache::LookupOrAdd(base));
    RemoveVariableOfAnyType(object, HashKeyCache::LookupOrAdd(base + "value"));
    RemoveVariableOfAnyType(object, HashKeyCache::LookupOrAdd(base + "pos"));
}

// Fills the value list with zeros up to the length of its list.
template <typename Entry> void AlignValues(GameObject& object, HashKey list, HashKey values)
{
    const auto* entries = object.FindVariableQuiet<STDvector<Entry>>(list);
    auto* rated = object.FindVariableQuiet<STDvector<float>>(values);
    // Only ever lengthens: 5 entries with 3 values get two zeros, while a longer value list keeps
    // its surplus. If either list is absent, nothing is created.
    if (entries && rated && rated->size() < entries->size())
    {
        rated->resize(entries->size(), 0.0f);
    }
}

// Derives the value list's name by suffix, "listdoor" to "listdoorvalue". Entry has to be the
// element type the candidate list is stored with.
template <typename Entry> void AlignNamedValues(GameObject& object, std::string_view name)
{
    AlignValues<Entry>(object, HashKeyCache::LookupOrAdd(name),
                       HashKeyCache::LookupOrAdd(String(name) + "value"));
}

// Guards the indexing of the NeedCodes tables; NEED_NONE and anything outside the enumeration
// fail.
bool IsInNeedTable(int32_t code)
{
    return code > NEED_NONE && code < NEED_CODE_COUNT;
}

// Codes outside the table count as kindOther, so rules that test for that kind treat them like an
// ordinary entry of it.
uint8_t AnimationKindOf(AnimCode code)
{
    if (code < 0 || code >= ANIM_CODE_COUNT)
    {
        return AnimCodes::kindOther;
    }
    return AnimCodes::Kind[code];
}

NeedCode NeedOfAnimation(AnimCode code)
{
    return code >= 0 && code < ANIM_CODE_COUNT ? NeedCodes::AnimNeed[code] : NEED_NONE;
}

float QuietFloat(const GameObject& object, HashKey key, float otherwise)
{
    const float* value = object.FindVariableQuiet<float>(key);
    return value ? *value : otherwise;
}

// The presence of the variable decides, not its value, so an offer of 0 is still an offer. A null
// object offers nothing.
bool HasOffer(const GameObjectPtr& object, NeedCode code)
{
    return object && object->HasVariable<float>(NeedCodes::OfferKey[code]);
}

// The object holds, in its right hand, something that has decayed fully (rubbish).
bool HoldsDecayedObject(GameObject& object)
{
    // The slot's name made once: the need decrease asks on every step of an actor with needs.
    static const String kHeldSlot("righthand");
    // An id of 0 means the hand is empty. An item without DECAY reads as 0 and so does not count
    // as decayed.
    const uint32_t held = OBJECTSUBORDINATOR().FindSubordinateInSlot(object, kHeldSlot);
    const GameObjectPtr item = held != 0 ? GAMEOBJECTMANAGER().FindObject(held) : nullptr;
    return item && QuietFloat(*item, DECAY, 0.0f) >= 1.0f;
}

// Matches "stabling" anywhere in the state name; without location states the answer is false.
bool IsInStabling()
{
    const LocationStatesLink* states = PARKSERVICES().locationStates;
    return states && states->GetCurrentStateName().find("stabling") != String::npos;
}

// The needs that AdjustDecrease holds still while the actor's animation is of the seated kind.
bool IsMountedFood(NeedCode code)
{
    return code == NEED_TOILET || code == NEED_EAT || code == NEED_DRINK || code == NEED_SHOPPING ||
           code == NEED_INFO || code == NEED_SWEETIE;
}

// The numbers are need codes, 17 and 28 included, and have to follow if the codes are renumbered.
// AdjustDecrease holds these needs still for a lactating animal.
bool IsLactationFood(NeedCode code)
{
    return (code >= 17 && code <= 28) || code == 30 || code == 55;
}

// The caller keeps one static flag per service. The exchange passes on the old value and sets the
// flag in the same step: false at the first call, true from then on.
void ReportMissingNeedLink(bool& reported, const char* service)
{
    ERRORLOG()
        .At(kNeedControllerLogSource, __LINE__)
        .Console(std::exchange(reported, true), "# not available", String(service));
}

// The actor's ANIMATION, or the fallback when the actor lacks it (reported): found for each of
// its needs through a handle resolved once per shape, and inline, as the search is shorter than
// a call. The need step runs on the main thread only.
[[gnu::always_inline]] inline const AnimCode& ActorAnimation(GameObject& actor)
{
    // With constinit the handle is set up at compile time, so no initialisation guard is tested on
    // each call.
    static constinit VariableHandle<AnimCode> handle =
        VariableHandle<AnimCode>::OfKeyword(ANIMATION);
    return VariableThrough(actor, handle);
}
} // namespace

void NeedController::Update(GameObjectPtr object)
{
    if (IsAIGuardActive())
    {
        return;
    }
    UpdateNeeds(std::move(object));
}

bool NeedController::AddObject(GameObjectPtr object)
{
    if (!object)
    {
        return true;
    }
    // An object without NEEDLIST does not get one here; only the "listvictim" removal below still
    // applies to it.
    auto* needs = object->FindVariableQuiet<STDvector<NeedCode>>(NEEDLIST);
    if (needs)
    {
        for (int32_t code = 1; code < NEED_CODE_COUNT; ++code)
        {
            const auto need = static_cast<NeedCode>(code);
            // Adding requires a float variable, whereas the drop below accepts one of any type. A
            // need already listed with another type therefore stays, but an unlisted one is not
            // added. The search keeps a code from being listed twice.
            if (object->HasVariable<float>(NeedCodes::NeedKey[code]) &&
                std::find(needs->begin(), needs->end(), need) == needs->end())
            {
                needs->push_back(need);
            }
        }
        // The dropped codes are gathered first and their variables removed after the pass, so the
        // object's variables do not change while its NEEDLIST is being walked. Codes outside the
        // table leave the list but are not gathered, as they have no valid index into the key
        // tables.
        std::vector<NeedCode> removed;
        std::erase_if(*needs, [&](NeedCode code) {
            const bool known = IsInNeedTable(code);
            if (known && HasVariableOfAnyType(*object, NeedCodes::NeedKey[code]))
            {
                return false;
            }
            if (known)
            {
                removed.push_back(code);
            }
            return true;
        });
        for (const NeedCode code : removed)
        {
            RemoveNeedVariables(*object, code);
        }
        // Comes after the removals, so lists that have just gone are not padded first.
        AlignListValues(*object);
    }
    if (object->HasVariable<STDvector<GameInt>>(HashKeyCache::LookupOrAdd("listvictim")))
    {
        RemoveNamedList(*object, "listvictim");
    }
    return true;
}

// The code must lie within the need table, as it indexes the keys unchecked. A flagged need owns a
// candidate list with values and a place, an unflagged one a single place. Named lists go too:
// dropping NEED_WORK also removes "listworkactor" and "listworkcell". The need variable itself is
// not touched, because the caller comes here when it is already absent.
void NeedController::RemoveNeedVariables(GameObject& object, NeedCode code)
{
    RemoveVariableOfAnyType(object, NeedCodes::SatKey[code]);
    if (NeedCodes::IsFlagSet(code))
    {
        RemoveVariableOfAnyType(object, NeedCodes::ListKey[code]);
        RemoveVariableOfAnyType(object, NeedCodes::ListValueKey[code]);
        RemoveVariableOfAnyType(object, NeedCodes::ListPosKey[code]);
    }
    else
    {
        RemoveVariableOfAnyType(object, NeedCodes::PosKey[code]);
    }
    for (const NamedNeedLists& named : kNamedNeedLists)
    {
        if (named.need != code)
        {
            continue;
        }
        for (const char* list : named.lists)
        {
            if (list)
            {
                RemoveNamedList(object, list);
            }
        }
    }
}

void NeedController::AlignListValues(GameObject& object)
{
    const auto* needs = object.FindVariableQuiet<STDvector<NeedCode>>(NEEDLIST);
    for (size_t i = 0; needs && i < needs->size(); ++i)
    {
        const NeedCode code = (*needs)[i];
        // Unflagged needs have no candidate list, and the range test has to come before the flag
        // lookup.
        if (IsInNeedTable(code) && NeedCodes::IsFlagSet(code))
        {
            AlignValues<uint32_t>(object, NeedCodes::ListKey[code], NeedCodes::ListValueKey[code]);
        }
    }
    // The named lists are padded whatever needs the object has. Object lists hold uint32_t
    // entries, the cell lists below GameInt.
    for (const char* list : kObjectCandidateLists)
    {
        AlignNamedValues<uint32_t>(object, list);
    }
    for (const char* list : kCellCandidateLists)
    {
        AlignNamedValues<GameInt>(object, list);
    }
}

// Clears the shared set before anything else, so a null object leaves no needs over from the
// previous one. The result tells whether the object is serving at least one need. One animation
// can serve several.
bool NeedController::CollectSatisfiedNeeds(const GameObjectPtr& object)
{
    m_currentNeeds.Clear();
    if (!object)
    {
        return false;
    }
    const AnimCode animation = ActorAnimation(*object);
    const NeedCode served = NeedOfAnimation(animation);
    if (served != NEED_NONE)
    {
        m_currentNeeds.Insert(served);
    }
    // Swimming also serves water, but only for an object that carries a water satisfaction.
    if (animation == ANIM_SWIM && object->HasVariable<float>(NeedCodes::SatKey[NEED_WATER]))
    {
        m_currentNeeds.Insert(NEED_WATER);
    }
    if (served == NEED_CLEANOTHER || served == NEED_COPULATE || served == NEED_STROKE ||
        served == NEED_PARENT)
    {
        m_currentNeeds.Insert(NEED_SYMPATHY);
    }
    if (served == NEED_RELAX)
    {
        m_currentNeeds.Insert(NEED_REST);
    }
    // For staff with a work need TARGETANIM is enough: the need counts as served even while
    // ANIMATION is still something else.
    if (HotFlag<STAFF>(*object) && object->HasVariable<float>(NeedCodes::NeedKey[NEED_WORK]))
    {
        const AnimCode* target = object->FindVariableQuiet<AnimCode>(TARGETANIM);
        if (target && NeedOfAnimation(*target) == NEED_WORK)
        {
            m_currentNeeds.Insert(NEED_WORK);
        }
    }
    // The seated test first, on the animation read above: most actors are not seated, so
    // their interactor need not be looked up.
    const GameObjectPtr interactor =
        AnimCodes::IsSeatedAnim(animation) ? GetInteractor(object) : GameObjectPtr();
    // A vehicle serves ride and entertainment only when it has the matching offer, but adrenalin
    // on every ride; AdrenalinFactor later decides how much of that rise is left.
    if (interactor && interactor->GetFlag(VEHICLE))
    {
        if (HasOffer(interactor, NEED_RIDE))
        {
            m_currentNeeds.Insert(NEED_RIDE);
        }
        if (HasOffer(interactor, NEED_ENTERTAINMENT))
        {
            m_currentNeeds.Insert(NEED_ENTERTAINMENT);
        }
        m_currentNeeds.Insert(NEED_ADRENALIN);
    }
    return !m_currentNeeds.Empty();
}

// The amount is both input and result, and 0 means that the need does not fall this time. Apart
// from rest, which is scaled, each rule either keeps the amount whole or cancels it through keep.
void NeedController::AdjustDecrease(const GameObjectPtr& object, NeedCode code, float& amount)
{
    // A need being served does not fall. Rest is exempt and goes on to the exertion scaling below
    // even while it is served.
    if (!object || (code != NEED_REST && m_currentNeeds.Contains(code)))
    {
        amount = 0.0f;
        return;
    }
    // Found for every need, as a missing one is reported for each, but read only by the
    // needs that depend on it.
    const AnimCode& animation = ActorAnimation(*object);
    const auto kind = [&animation] { return AnimationKindOf(animation); };
    bool keep = true;
    switch (code)
    {
    case NEED_REST: {
        if (animation >= 0 && animation < ANIM_CODE_COUNT)
        {
            amount *= GetExertionFactor(animation);
        }
        // A disease can only speed up the fall, since a scale of 1 or less is ignored. With an
        // amount of 0.1, an exertion factor of 2 and a disease scale of 1.5 the result is 0.3; a
        // disease scale of 0.5 leaves 0.2.
        float scale = 0.0f;
        const String* disease = FindHot<DISEASE, String>(*object);
        if (disease && !disease->empty() &&
            DISEASETABLE().GetDiseaseScaleNeedRest(*disease, scale) && scale > 1.0f)
        {
            amount *= scale;
        }
        break;
    }
    // Falls while the animation is one of the three water kinds, or outdoors during precipitation;
    // otherwise it holds.
    case NEED_DRY: {
        const uint8_t wet = kind();
        keep = wet == AnimCodes::kindInWater || wet == AnimCodes::kindSwimming ||
               wet == AnimCodes::kindDiving ||
               (!HotFlag<INDOOR>(*object) && AIWEATHERSYSTEM().precipitation > 0.0f);
        break;
    }
    case NEED_ENERGY:
        keep = kind() != AnimCodes::kindOther;
        break;
    // Without SATISFACTION the value reads as 0, so the need holds until the variable exists and
    // reaches 1.
    case NEED_COPULATE:
        keep = !IsPregnant(object) && QuietFloat(*object, SATISFACTION, 0.0f) >= 1.0f;
        break;
    case NEED_RIDE: {
        const GameObjectPtr interactor = GetInteractor(object);
        keep = !HasOffer(interactor, NEED_RIDE);
        // At a door the offer is looked up on the linked building. A door with no building, or a
        // building without a ride offer, lets the need fall as usual.
        if (keep && interactor && interactor->GetFlag(DOOR))
        {
            const uint32_t building = FindLinkedObjectWithFlag(interactor, BUILDING, 0);
            keep =
                !HasOffer(building ? GAMEOBJECTMANAGER().FindObject(building) : nullptr, NEED_RIDE);
        }
        break;
    }
    // When the diversity is exactly 1, a fall that would bring the level to 0.5 or below is
    // cancelled whole, not shortened. From 0.6 an amount of 0.05 goes through, while 0.2 would
    // reach 0.4 and leaves the level at 0.6.
    case NEED_WATCH: {
        const float* diversity = object->FindVariableQuiet<float>(SATANIMALDIVERSITY);
        const float level = QuietFloat(*object, NeedCodes::SatKey[NEED_WATCH], 0.0f);
        keep = !(diversity && *diversity == 1.0f && level - amount <= 0.5f);
        break;
    }
    // Falls only while the money is below the minimum; at exactly the minimum it holds.
    case NEED_MONEY:
        keep = object->GetVariable<int32_t>(MONEY) < object->GetVariable<int32_t>(MINMONEY);
        break;
    case NEED_GARBAGE:
        keep = HoldsDecayedObject(*object);
        break;
    // The reverse of the lactation rule under default: an animal's milk need falls only while it
    // is lactating. Objects that are not animals are not restricted.
    case NEED_MILK:
        keep = !HotFlag<ANIMAL>(*object) || IsLactating(object);
        break;
    case NEED_CLEANHOOVES:
    case NEED_CLEANFUR:
        keep = !IsInStabling();
        break;
    default:
        // A code in the lactation group never reaches the seated test, even for an object that is
        // not an animal.
        if (IsLactationFood(code))
        {
            keep = !(HotFlag<ANIMAL>(*object) && IsLactating(object));
        }
        else if (IsMountedFood(code))
        {
            keep = kind() != AnimCodes::kindSeated;
        }
        break;
    }
    if (!keep)
    {
        amount = 0.0f;
    }
}

// Works like AdjustDecrease, with 0 cancelling the rise, but only the four needs named here are
// altered. The rest pass through unchanged.
void NeedController::AdjustIncrease(const GameObjectPtr& object, NeedCode code, float& amount)
{
    if (!object)
    {
        amount = 0.0f;
        return;
    }
    switch (code)
    {
    case NEED_REST: {
        const String* disease = FindHot<DISEASE, String>(*object);
        if (disease && !disease->empty())
        {
            amount = 0.0f;
        }
        break;
    }
    // On a vehicle whose animation is of kindOther and not ANIM_OPERATE the rise is cancelled.
    // Away from a vehicle the amount stays as it is.
    case NEED_RIDE: {
        const GameObjectPtr vehicle = GetInteractor(object);
        if (vehicle && vehicle->GetFlag(VEHICLE))
        {
            const AnimCode animation = vehicle->GetVariable<AnimCode>(ANIMATION);
            if (AnimationKindOf(animation) == AnimCodes::kindOther && animation != ANIM_OPERATE)
            {
                amount = 0.0f;
            }
        }
        break;
    }
    case NEED_ADRENALIN:
        amount *= AdrenalinFactor(*object);
        break;
    case NEED_ENTERTAINMENT: {
        const GameObjectPtr vehicle = GetInteractor(object);
        if (!vehicle || !vehicle->GetFlag(VEHICLE))
        {
            break;
        }
        const AnimCode animation = vehicle->GetVariable<AnimCode>(ANIMATION);
        if (AnimationKindOf(animation) == AnimCodes::kindOther && animation != ANIM_OPERATE)
        {
            amount = 0.0f;
            break;
        }
        // The offer is read from the vehicle's own interactor, not from the vehicle. An offer of
        // 0.5 turns 0.2 into 0.1; without an interactor or an offer the rise is 0.
        const GameObjectPtr show = GetInteractor(vehicle);
        amount *= show ? QuietFloat(*show, NeedCodes::OfferKey[NEED_ENTERTAINMENT], 0.0f) : 0.0f;
        break;
    }
    default:
        break;
    }
}

// Velocity and acceleration each count only from the rider's own minimum upward, and absent
// vehicle scales count as 1. Velocity 4 with minimum 3 and scale 0.5 gives 2, acceleration 1 under
// a minimum of 2 adds nothing, and a SCALESPEEDADRENALIN of 1.5 makes the factor 3. If neither
// reaches its minimum the factor is 0, which cancels the rise in AdjustIncrease.
float NeedController::AdrenalinFactor(GameObject& rider)
{
    const GameObjectPtr vehicle = GetInteractor(&rider);
    const auto vehicleScale = [&vehicle](HashKey key) {
        return vehicle ? QuietFloat(*vehicle, key, 1.0f) : 1.0f;
    };
    float factor = 0.0f;
    const float* velocity = rider.FindVariableQuiet<float>(MOUNTEDVELOCITY);
    if (velocity && *velocity >= rider.GetVariable<float>(MINVELOCITY))
    {
        factor = *velocity * vehicleScale(SCALEMOUNTEDVELOCITY);
    }
    const float* acceleration = rider.FindVariableQuiet<float>(MOUNTEDACCELERATION);
    if (acceleration && *acceleration >= rider.GetVariable<float>(MINACCELERATION))
    {
        factor += *acceleration * vehicleScale(SCALEMOUNTEDACCELERATION);
    }
    if (factor != 0.0f && vehicle)
    {
        factor *= QuietFloat(*vehicle, SCALESPEEDADRENALIN, 1.0f);
    }
    return factor;
}

// The quest system is told first and does not affect the result, which is whether the actor
// controller showed feedback. An object without such a controller still counts for quests but
// returns false.
bool NeedController::OnNeedSatisfied(const GameObjectPtr& object, NeedCode code)
{
    if (!object)
    {
        return false;
    }
    if (QuestSystemLink* quests = PARKSERVICES().quests)
    {
        ObjectiveEvent event;
        event.typeCode = ObjectiveEvent::kObjectSatisfyNeed;
        event.recordName = object->recordName;
        event.folderName = object->folderName;
        if (const WString* marker = object->FindVariableQuiet<WString>(OBJECTMARKER))
        {
            event.marker = *marker;
        }
        event.objectId = object->id;
        event.actionCode = code;
        quests->NotifyObjective(event);
    }
    else
    {
        static bool reported = false;
        ReportMissingNeedLink(reported, "QUESTSYSTEM");
    }
    ActorController* controller = ActorControllerOf(*object);
    return controller && controller->ShowActionFeedback(object, code);
}

// Differs from OnNeedDecreased only in the controller method and the operation kind; the shared
// path is ForwardNeedChange.
void NeedController::OnNeedIncreased(const GameObjectPtr& object, NeedCode code, float amount)
{
    ForwardNeedChange<&ActorController::ProgressSkills>(
        object, code, amount, LocationServiceLocationManagerLink::kNeedIncreased);
}

void NeedController::OnNeedDecreased(const GameObjectPtr& object, NeedCode code, float amount)
{
    ForwardNeedChange<&ActorController::NoteNeedDecrease>(
        object, code, amount, LocationServiceLocationManagerLink::kNeedDecreased);
}

template <auto kNote>
void NeedController::ForwardNeedChange(const GameObjectPtr& object, NeedCode code, float amount,
                                       uint8_t kind)
{
    if (!object)
    {
        return;
    }
    // The two receivers are independent: an object without an actor controller is still sent to
    // the clients.
    if (ActorController* controller = ActorControllerOf(*object))
    {
        (controller->*kNote)(object, code, amount);
    }
    if (TestAppFlag(kLocationServiceRole))
    {
        SendNeedChange(*object, code, amount, kind);
    }
}

void NeedController::SendNeedChange(const GameObject& object, NeedCode code, float amount,
                                    uint8_t kind)
{
    LocationServiceLocationManagerLink* server = PARKSERVICES().locationService;
    if (!server)
    {
        static bool reported = false;
        ReportMissingNeedLink(reported, "location service");
        return;
    }
    // Sends the satisfaction key with the amount passed in, not the resulting level. The kind
    // tells a rise from a fall.
    server->SendObjectOperation(object.id, kind, NeedCodes::SatKey[code], amount);
}
