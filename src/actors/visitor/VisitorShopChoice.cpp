/*
 * Picks and buys one item for a visitor at a facility, and keeps the visitor's diversity, watched
 * species and entertainment values in step with what is on offer. A purchase runs through the
 * visitor's needs in list order: the facility's items are filtered and sorted into candidate
 * lists, one is drawn and paid for, the counts from the same pass adjust the diversity, and then
 * the item object is created. Items are passed along as indices into one copied item list, which
 * the on-sale flags run parallel to. Variables changed through a pointer are reported with
 * SetChanged afterwards.
 */
#include "actors/visitor/VisitorShopChoice.h"

#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectEvaluations.h"
#include "actors/visitor/VisitorSatisfaction.h"
#include "ai/codes/NeedCodes.h"
#include "core/MTRand.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/economy/InventoryLink.h"
#include "park/economy/ItemTableLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {
using IndexList = std::vector<uint32_t>;

// The candidate items of one need, sorted by what they are for.
struct ShopCandidates
{
    // The four lists hold indices into ShopVisit::items, not item ids. An index goes into one list
    // at most, and only if the item is on sale and the economy, when there is one, finds it
    // affordable.
    IndexList roofing;
    IndexList warming;
    IndexList cooling;
    IndexList rest;
    // Items at the visitor's level the facility provides, and those of them on sale.
    uint32_t matching = 0;
    // These two counts take no account of price, so they can exceed the number of listed
    // candidates.
    uint32_t matchingOnSale = 0;
};

// Holds references to the caller's handles but its own copies of both lists, so it must not
// outlive the call that built it.
struct ShopVisit
{
    const GameObjectPtr& visitor;
    const GameObjectPtr& facility;
    STDvector<String> items;
    STDvector<bool> onSale;
    // The visitor's whole-number ATTRACTIVENESSLEVEL as a float, so that it can be compared
    // directly with an item's attractiveness.
    float level;
};

// An item is on sale while its flag in PROVIDEITEMOPENLIST is true; an index
// past that list, or no list, is not on sale.
bool IsOnSale(const ShopVisit& visit, uint32_t index)
{
    return index < visit.onSale.size() && visit.onSale[index];
}

// Without an item table the result is 0, so items then match only a visitor whose level is 0.
float ItemAttractiveness(const ItemTableLink* table, const String& item)
{
    float value = 0.0f;
    if (table)
    {
        table->GetItemAttractiveness(item, value);
    }
    return value;
}

// The order of the tests gives the counts their meaning: unusable items are left out entirely,
// usable ones count towards the level, and only then do sale and price decide. With four usable
// items at the level, three on sale and one affordable, matching is 4, matchingOnSale is 3 and one
// index is listed.
ShopCandidates CollectCandidates(const ShopVisit& visit, EcoSimLink* economy, NeedCode need)
{
    const ItemTableLink* table = PARKSERVICES().itemTable;
    ShopCandidates found;
    for (uint32_t i = 0; i < visit.items.size(); ++i)
    {
        if (economy && !economy->CanUseItem(visit.visitor, visit.facility, i, need))
        {
            continue;
        }
        const String& item = visit.items[i];
        // Exact equality: an item above the visitor's level does not count, whereas
        // EvaluateComfort accepts higher ones.
        const bool atLevel = ItemAttractiveness(table, item) == visit.level;
        found.matching += atLevel ? 1 : 0;
        if (!IsOnSale(visit, i))
        {
            continue;
        }
        found.matchingOnSale += atLevel ? 1 : 0;
        if (economy && !economy->CanAffordItem(visit.visitor, visit.facility, i, false))
        {
            continue;
        }
        // The first matching test wins, so an item that is both roofing and warming is filed as
        // roofing. Without a table everything goes to rest.
        if (table && table->IsItemRoofing(item))
        {
            found.roofing.push_back(i);
        }
        else if (table && table->IsItemWarming(item))
        {
            found.warming.push_back(i);
        }
        else if (table && table->IsItemCooling(item))
        {
            found.cooling.push_back(i);
        }
        else
        {
            found.rest.push_back(i);
        }
    }
    return found;
}

// Draws one index of a non-empty list and buys it; the index when bought.
std::optional<uint32_t> BuyFrom(const ShopVisit& visit, EcoSimLink* economy, const IndexList& list)
{
    if (list.empty())
    {
        return std::nullopt;
    }
    // The bound is the last valid index. On an empty list size() - 1 would wrap round to a huge
    // value, hence the check above.
    const uint32_t index = list[MTRAND().NextUpTo(static_cast<uint32_t>(list.size() - 1))];
    // A refused purchase ends the attempt with this list; no second item is drawn. Without an
    // economy the drawn item counts as bought.
    if (economy && !economy->BuyItem(visit.visitor, visit.facility, index))
    {
        return std::nullopt;
    }
    return index;
}

// Unequips, drops and deletes every item of the visitor that carries the flag.
void DiscardItemsWith(const GameObjectPtr& visitor, HashKey flag)
{
    InventoryLink* inventory = PARKSERVICES().inventory;
    if (!inventory)
    {
        return;
    }
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    for (const uint32_t id : inventory->GetItemList(visitor->id))
    {
        const GameObjectPtr item = manager.FindObject(id);
        // Only the presence of the variable is tested, so an item that carries the flag with the
        // value false is discarded too.
        if (!item || !item->HasVariable<bool>(flag))
        {
            continue;
        }
        // The item is taken off before it leaves the inventory, and the object is deleted last,
        // while its id is still needed by the steps before.
        if (inventory->IsEquipped(visitor->id, id, 0))
        {
            inventory->UnequipItem(visitor->id, id, 0, true, 0, false);
        }
        inventory->RemoveItem(visitor->id, id);
        AppGameObject::RemoveObject(id, false, 0, false);
    }
}

// Tries roofing, then temperature, then the rest; an empty list or refused purchase falls through
// to the next stage. Roofing, warming and cooling items are never drawn in the last stage, so a
// visitor without the matching problem does not buy them.
std::optional<uint32_t> ChooseCandidate(const ShopVisit& visit, EcoSimLink* economy,
                                        const ShopCandidates& candidates)
{
    const GameObject& self = *visit.visitor;
    if (IsSeekingShelter(visit.visitor))
    {
        if (auto bought = BuyFrom(visit, economy, candidates.roofing))
        {
            return bought;
        }
    }
    // A visitor without SATTEMPERATURE reads as 1 and skips this stage.
    if (VariableOr<float>(self, SATTEMPERATURE, 1.0f) < 1.0f)
    {
        const bool cold = FlagOf(self, LOWTEMPERATURE);
        if (auto bought = BuyFrom(visit, economy, cold ? candidates.warming : candidates.cooling))
        {
            // Discarding the opposite kind waits for a successful purchase, so a refusal leaves
            // the inventory as it was. The new item does not exist as an object yet and cannot be
            // caught by this.
            DiscardItemsWith(visit.visitor, cold ? COOLING : WARMING);
            return bought;
        }
    }
    return BuyFrom(visit, economy, candidates.rest);
}

// For needs without a diversity value the empty key is returned and label stays untouched, so
// callers must test the key before using the label.
HashKey DiversityKeyOf(NeedCode need, const char*& label)
{
    switch (need)
    {
    case NEED_EAT:
        label = "diversityeat";
        return SATDIVERSITYEAT;
    case NEED_DRINK:
        label = "diversitydrink";
        return SATDIVERSITYDRINK;
    case NEED_SHOPPING:
        label = "diversityshopping";
        return SATDIVERSITYSHOPPING;
    case NEED_SWEETIE:
        label = "diversitysweetie";
        return SATDIVERSITYSWEETIE;
    default:
        return HashKey{};
    }
}

// Sets the diversity to the share on sale when it falls short of MINDIVERSITY,
// noting it once in the facility's blog.
void LowerDiversity(const GameObjectPtr& visitor, const GameObjectPtr& object, HashKey key,
                    const char* label, uint32_t onSale, uint32_t total)
{
    GameObject& self = *visitor;
    // A missing MINDIVERSITY reads as 0, which switches the whole adjustment off.
    const float minimum = VariableOr<float>(self, MINDIVERSITY, 0.0f);
    if (!object->GetFlag(BLOG) || !(minimum > 0.0f) || total == 0)
    {
        return;
    }
    const float ratio = static_cast<float>(onSale) / static_cast<float>(total);
    float* diversity = self.FindVariableQuiet<float>(key);
    // The minimum itself is still good enough: with MINDIVERSITY 0.5, two of four on sale changes
    // nothing, while one of four stores 0.25.
    if (!(minimum > ratio) || !diversity)
    {
        return;
    }
    *diversity = ratio;
    self.SetChanged<float>(key);
    AddBlogEntryOnce(object, label, WString(), VariableOr<WString>(self, OBJECTNAME, {}));
}

// Ids that no longer resolve to an object are dropped, so callers may dereference each entry
// unchecked. The result is empty when there is no inventory service.
std::vector<GameObjectPtr> InventoryObjects(uint32_t ownerId)
{
    std::vector<GameObjectPtr> objects;
    if (const InventoryLink* inventory = PARKSERVICES().inventory)
    {
        GameObjectManager& manager = GAMEOBJECTMANAGER();
        for (const uint32_t id : inventory->GetItemList(ownerId))
        {
            if (GameObjectPtr item = manager.FindObject(id))
            {
                objects.push_back(std::move(item));
            }
        }
    }
    return objects;
}

// Only ever appends, and each KIND once, which lets EvaluateWatching detect a change by comparing
// list sizes.
void AppendSpecies(STDvector<String>& watched, const GameObject& object)
{
    const String* kind = object.FindVariableQuiet<String>(KIND);
    if (kind && std::find(watched.begin(), watched.end(), *kind) == watched.end())
    {
        watched.push_back(*kind);
    }
}
} // namespace

// The first need that leads to a purchase ends the loop, so one call yields at most one item. The
// order of NEEDLIST therefore decides which need is served.
GameObjectPtr ChooseShopItem(GameObjectPtr visitor, GameObjectPtr facility)
{
    if (!visitor || !facility)
    {
        return {};
    }
    const auto* items = facility->FindVariableQuiet<STDvector<String>>(PROVIDEITEMLIST);
    const auto* onSale = facility->FindVariableQuiet<STDvector<bool>>(PROVIDEITEMOPENLIST);
    const auto* needs = visitor->FindVariableQuiet<STDvector<NeedCode>>(NEEDLIST);
    // The sale list may be missing or shorter than the item list, but not longer. Without it the
    // function goes on, yet finds nothing on sale and returns null.
    if (!items || items->empty() || (onSale && onSale->size() > items->size()) || !needs)
    {
        return {};
    }
    // Copied: the economy's judgements may add variables to the facility.
    const ShopVisit visit{
        visitor, facility, *items, onSale ? *onSale : STDvector<bool>(),
        static_cast<float>(VariableOr<uint32_t>(*visitor, ATTRACTIVENESSLEVEL, 0))};
    EcoSimLink* economy = PARKSERVICES().ecoSim;
    // The needs are copied: a purchase may change the visitor's variables.
    const STDvector<NeedCode> codes = *needs;
    for (const NeedCode code : codes)
    {
        // The range is checked first because the code is used below as an index into the NeedCodes
        // tables.
        if (code <= NEED_NONE || code >= NeedCodes::kCount || !NeedCodes::IsFlagSet(code))
        {
            continue;
        }
        float value = 0.0f;
        FindNeedValue(*visitor, code, value);
        // Only a value strictly above the threshold counts as satisfied; at a threshold of 0.5 a
        // value of 0.5 still leads to a purchase.
        if (value > NeedCodes::Threshold[code])
        {
            continue;
        }
        const ShopCandidates candidates = CollectCandidates(visit, economy, code);
        const std::optional<uint32_t> bought = ChooseCandidate(visit, economy, candidates);
        if (!bought)
        {
            continue;
        }
        const char* label = nullptr;
        const HashKey diversity = DiversityKeyOf(code, label);
        if (diversity != HashKey{})
        {
            LowerDiversity(visitor, facility, diversity, label, candidates.matchingOnSale,
                           candidates.matching);
        }
        // Payment has already been made in BuyFrom, so this step only creates the object for the
        // chosen index.
        const uint32_t itemId =
            AppGameObject::CreateInventoryItem(visitor, visit.items[*bought], false, true);
        // Buying anything at a facility that offers shopping also fills the shopping value to 1,
        // whichever need the item was bought for. The pointer is fetched only now, after the
        // purchase and creation, which may have changed the visitor's variables.
        const HashKey shopping = NeedCodes::SatKey[NEED_SHOPPING];
        float* shoppingValue = visitor->FindVariableQuiet<float>(shopping);
        if (facility->HasVariable<float>(NeedCodes::OfferKey[NEED_SHOPPING]) && shoppingValue &&
            *shoppingValue != 1.0f)
        {
            *shoppingValue = 1.0f;
            visitor->SetChanged<float>(shopping);
        }
        return GAMEOBJECTMANAGER().FindObject(itemId);
    }
    return {};
}

// Counts the service items in the object's inventory that are at or above the visitor's level,
// leaving out entertainment offers, vehicles and anything with MAXACCELERATION. If four remain and
// one is open, LowerDiversity receives 1 of 4; if none remain, it returns without a change.
void EvaluateComfort(GameObjectPtr visitor, GameObjectPtr object)
{
    if (!visitor || !object)
    {
        return;
    }
    const float level = static_cast<float>(VariableOr<uint32_t>(*visitor, ATTRACTIVENESSLEVEL, 0));
    const HashKey entertainment = NeedCodes::OfferKey[NEED_ENTERTAINMENT];
    uint32_t total = 0;
    uint32_t open = 0;
    for (const GameObjectPtr& item : InventoryObjects(object->id))
    {
        if (!item->GetFlag(SERVICE) || item->HasVariable<float>(entertainment) ||
            item->GetFlag(VEHICLE) || item->HasVariable<float>(MAXACCELERATION) ||
            GetAttractiveness(item) < level)
        {
            continue;
        }
        ++total;
        open += item->GetFlag(OPEN) ? 1 : 0;
    }
    LowerDiversity(visitor, object, SATDIVERSITYCOMFORT, "diversitycomfort", open, total);
}

// What is watched depends on the interactor: an animal counts itself, a building with a watch
// offer counts its open inventory items, and otherwise the vehicle's list of watched actors is
// used.
void EvaluateWatching(GameObjectPtr visitor)
{
    if (!visitor || !visitor->HasVariable<float>(NeedCodes::NeedKey[NEED_WATCH]))
    {
        return;
    }
    auto* watched = visitor->FindVariableQuiet<STDvector<String>>(WATCHEDSPECIESLIST);
    const GameObjectPtr interactor = GetInteractor(visitor);
    if (!watched || !interactor)
    {
        return;
    }
    const size_t before = watched->size();
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    const GameObjectPtr parent = manager.FindObject(VariableOr<uint32_t>(*interactor, PARENTID, 0));
    if (interactor->GetFlag(ANIMAL))
    {
        AppendSpecies(*watched, *interactor);
    }
    else if (parent && parent->GetFlag(BUILDING) &&
             parent->HasVariable<float>(NeedCodes::OfferKey[NEED_WATCH]))
    {
        for (const GameObjectPtr& item : InventoryObjects(parent->id))
        {
            if (item->GetFlag(OPEN))
            {
                AppendSpecies(*watched, *item);
            }
        }
    }
    else
    {
        // A vehicle the visitor rides, or the vehicle its seat belongs to.
        const GameObjectPtr vehicle = interactor->GetFlag(VEHICLE) ? interactor : parent;
        const auto* actors =
            vehicle ? vehicle->FindVariableQuiet<STDvector<uint32_t>>(LISTWATCHACTOR) : nullptr;
        const auto* values =
            vehicle ? vehicle->FindVariableQuiet<STDvector<float>>(LISTWATCHACTORVALUE) : nullptr;
        if (vehicle && vehicle->GetFlag(VEHICLE) && actors && values)
        {
            // The actors and their values are parallel lists; taking the shorter length keeps both
            // lookups in range if the sizes differ.
            const size_t count = std::min(actors->size(), values->size());
            for (size_t i = 0; i < count; ++i)
            {
                const GameObjectPtr actor = manager.FindObject((*actors)[i]);
                // An actor counts only with a value above 0 and while its object still exists.
                if ((*values)[i] > 0.0f && actor)
                {
                    AppendSpecies(*watched, *actor);
                }
            }
        }
    }
    if (watched->size() != before)
    {
        visitor->SetChanged<STDvector<String>>(WATCHEDSPECIESLIST);
    }
}

GameObjectPtr GetOwningBuilding(GameObjectPtr object)
{
    if (!object)
    {
        return {};
    }
    if (object->GetFlag(BUILDING))
    {
        return object;
    }
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    // An id of 0 means that no building is linked directly; the search then goes one step further,
    // through a fence.
    if (const uint32_t building = FindLinkedObjectWithFlag(object, BUILDING, 0))
    {
        return manager.FindObject(building);
    }
    const GameObjectPtr fence = manager.FindObject(FindLinkedObjectWithFlag(object, FENCE, 0));
    return fence ? manager.FindObject(FindLinkedObjectWithFlag(fence, BUILDING, 0))
                 : GameObjectPtr();
}

// The cap applies after each item: starting at 0.7, two offers of 0.2 give 0.9 and then 1, not
// 1.1.
void AddServiceEntertainment(GameObjectPtr visitor, GameObjectPtr facility)
{
    if (!visitor || !facility)
    {
        return;
    }
    const HashKey key = NeedCodes::SatKey[NEED_ENTERTAINMENT];
    float* value = visitor->FindVariableQuiet<float>(key);
    if (!value)
    {
        return;
    }
    const HashKey offerKey = NeedCodes::OfferKey[NEED_ENTERTAINMENT];
    const float before = *value;
    for (const GameObjectPtr& item : InventoryObjects(facility->id))
    {
        const float* offer = item->FindVariableQuiet<float>(offerKey);
        if (item->GetFlag(SERVICE) && item->GetFlag(OPEN) && offer)
        {
            *value = std::min(1.0f, *value + *offer);
        }
    }
    // The change is reported once for the whole sum, and not at all if no item altered the value.
    if (*value != before)
    {
        visitor->SetChanged<float>(key);
    }
}
