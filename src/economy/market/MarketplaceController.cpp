/*
 * Runs the market in steps over a map of items, one for each tradable record, keyed by folder and
 * record name. Initialize fills the map from the data records and turns monthly rates into chances
 * per step. Update then works in a fixed order: it may drop one offer, recounts the rest, supplies
 * new ones and finally prices the player's sale list. The ids on the market object's INVENTORYLIST
 * are the lasting state; the count and ids of each item are rebuilt from them in every step, and
 * prices depend on those counts.
 */
#include "economy/market/MarketplaceController.h"

#include "actors/visitor/DiseaseTable.h"
#include "ai/CDateImpl.h"
#include "ai/codes/NeedCodes.h"
#include "core/MTRand.h"
#include "core/records/DataImpl.h"
#include "economy/MissingLink.h"
#include "economy/items/ItemObjects.h"
#include "objects/DataRef.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MiscFolder.h"
#include "park/ParkServices.h"
#include "park/economy/StatisticLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {
// A prefix test, so a folder such as "animals_extra" counts too. ReadItem then decides by the
// record's own flags.
bool MarketCounts(std::u16string_view folder)
{
    return (folder.size() >= 6 && folder.starts_with(u"animal")) ||
           (folder.size() >= 5 && folder.starts_with(u"staff"));
}

// The record's bool of that name: absent, false or true.
const bool* MarketRecordFlag(const GameObject& record, std::string_view name)
{
    return record.FindVariableQuiet<bool>(HashKeyCache::LookupOrAdd(name));
}

// Null when the record has no variable of that name and type, which lets callers keep the item's
// initial value.
template <typename T> const T* MarketRecordValue(const GameObject& record, std::string_view name)
{
    return record.FindVariableQuiet<T>(HashKeyCache::LookupOrAdd(name));
}

// Volumes are held to one byte: 300 becomes 255. An absent value leaves the current one.
uint8_t MarketVolume(const GameObject& record, std::string_view name, uint8_t current)
{
    const uint32_t* value = MarketRecordValue<uint32_t>(record, name);
    return value ? static_cast<uint8_t>(std::min<uint32_t>(*value, 255)) : current;
}
} // namespace

MarketplaceController* MarketplaceController::s_current = nullptr;

MarketplaceController::MarketplaceController()
{
    s_current = this;
}

MarketplaceController::~MarketplaceController()
{
    m_items.clear();
    // Destroying an older controller must not unhook a newer one that has since taken its place.
    if (s_current == this)
    {
        s_current = nullptr;
    }
}

AIController* MarketplaceController::Create()
{
    return new MarketplaceController();
}

double MarketplaceController::Draw()
{
    // Dividing by 2^32 keeps the result below 1, so a test such as Draw() < chance always passes
    // for a chance of 1 and never for 0.
    return MTRAND().NextUInt32() * (1.0 / 4294967296.0);
}

LevelSettingsLink::MarketSettings MarketplaceController::GetSettings()
{
    const LevelSettingsLink* settings = PARKSERVICES().levelSettings;
    if (!settings)
    {
        ReportMissingLink("LEVELSETTINGS");
        return {};
    }
    return settings->GetMarketSettings();
}

GameObjectPtr MarketplaceController::FindMarketObject()
{
    if (!s_current)
    {
        return GameObjectPtr();
    }
    Iterator iterator;
    const GameObjectPtr served = s_current->GetFirstObject(iterator);
    // Looked up again by id, so that a served object the manager no longer finds yields null.
    return served ? GAMEOBJECTMANAGER().FindObject(served->id) : GameObjectPtr();
}

void MarketplaceController::EnsureMarketObject()
{
    if (s_current)
    {
        Iterator iterator;
        const GameObjectPtr served = s_current->GetFirstObject(iterator);
        if (served && served->id != 0)
        {
            return;
        }
    }
    GameObjectPtr market =
        AppGameObject::CreateObject(u"market", kMiscFolder, NiPoint3(0.0f, 0.0f, 0.0f),
                                    AppGameObject::kDefaultRotation, true, 0, 0, 0);
    // A missing ACTIVE variable counts as inactive. An object that is already active is not
    // activated a second time.
    const bool* active = market ? market->FindVariableQuiet<bool>(ACTIVE) : nullptr;
    if (market && !(active && *active))
    {
        AppGameObject::ActivateObject(market, true);
    }
}

// Only ever raises the flag: a step without changes leaves an earlier, still unhandled change
// standing.
void MarketplaceController::MarkChanged(GameObject& market, bool changed)
{
    if (bool* flag = market.FindVariableQuiet<bool>(MARKETCHANGED))
    {
        *flag = *flag || changed;
    }
}

WString MarketplaceController::GetItemKey(const GameObject& object)
{
    return object.folderName + u"/" + object.recordName;
}

// References stay valid when other items are added, because std::map does not move its elements.
// Supply relies on this while it walks the map and calls AddToOffers.
MarketItem& MarketplaceController::GetItem(const WString& key)
{
    return m_items[key];
}

bool MarketplaceController::Initialize()
{
    m_items.clear();
    // Rates per month become rates per market step.
    const float stepsPerMonth = static_cast<float>(30 * GLOBALDATE().GetTicksPerDay()) /
                                static_cast<float>(std::max<int32_t>(GetUpdateInterval(), 1));
    for (const auto& [folder, records] : DATA().GetFolderMap())
    {
        if (!MarketCounts(folder))
        {
            continue;
        }
        // Iterates over a copy, so the loop does not depend on the folder's own set staying
        // unchanged while ReadItem loads records.
        for (const WString& record : std::set<WString>(records))
        {
            ReadItem(folder, record, stepsPerMonth);
        }
    }
    // Set back first, so that a repeated Initialize does not keep an earlier record's chance.
    m_chanceRemove = kDefaultChanceRemove;
    if (const GameObject* config = m_config.GetObject().Get())
    {
        if (const float* chance = MarketRecordValue<float>(*config, "chanceremovemarket"))
        {
            m_chanceRemove = *chance;
        }
    }
    return true;
}

void MarketplaceController::ReadItem(const WString& folder, const WString& record,
                                     float stepsPerMonth)
{
    DataRef reference(record, folder);
    const GameObject* data = reference.GetObject().Get();
    if (!data)
    {
        return;
    }
    const bool* animal = MarketRecordFlag(*data, "animal");
    const bool* staff = MarketRecordFlag(*data, "staff");
    MarketItem item;
    if (animal)
    {
        // An animal flag that is present but false rules the record out, even if its staff flag is
        // true.
        if (!*animal)
        {
            return;
        }
        item.kind = MarketItem::kAnimal;
    }
    else if (staff && *staff)
    {
        item.kind = MarketItem::kStaff;
    }
    else
    {
        return;
    }
    item.maxVolume = MarketVolume(*data, "maxmarketvolume", item.maxVolume);
    item.minVolume = MarketVolume(*data, "minmarketvolume", item.minVolume);
    // Keeps maxVolume at or above minVolume: a maximum of 3 with a minimum of 5 becomes 5.
    // IsSupplied tests the maximum first and would otherwise stop before the minimum is reached.
    item.maxVolume = std::max(item.maxVolume, item.minVolume);
    if (const uint32_t* amount = MarketRecordValue<uint32_t>(*data, "maxamount"))
    {
        item.maxAmount = static_cast<uint16_t>(*amount);
    }
    if (const String* kind = MarketRecordValue<String>(*data, "kind"))
    {
        item.kindName = *kind;
    }
    if (const float* inflow = MarketRecordValue<float>(*data, "basemarketinflow"))
    {
        item.inflow = *inflow / stepsPerMonth;
    }
    if (const float* outflow = MarketRecordValue<float>(*data, "basemarketoutflow"))
    {
        item.outflow = *outflow / stepsPerMonth;
    }
    if (const float* level = MarketRecordValue<float>(*data, "attractiveness"))
    {
        // Converting a float outside the integer range is undefined, so NaN, infinities and huge
        // values become 0. Other values lose their fraction: 2.9 becomes 2.
        item.minParkLevel = std::isfinite(*level) && std::fabs(*level) < 2147483647.0f
                                ? static_cast<int32_t>(*level)
                                : 0;
    }
    if (const float* variation = MarketRecordValue<float>(*data, "marketpricevariation"))
    {
        item.priceVariation = *variation;
    }
    if (const uint32_t* price = MarketRecordValue<uint32_t>(*data, "minprice"))
    {
        item.minPrice = static_cast<int32_t>(*price);
    }
    if (const uint32_t* price = MarketRecordValue<uint32_t>(*data, "maxprice"))
    {
        item.maxPrice = static_cast<int32_t>(*price);
    }
    m_items[folder + u"/" + record] = std::move(item);
}

// Multiplies a base price set by supply with the object's state, its rest need, a random spread
// and the caller's factor. GetItem supplies the count, so that must be up to date before the call.
int32_t MarketplaceController::GetPrice(const GameObject& object, bool oneMore, float factor)
{
    const MarketItem& item = GetItem(GetItemKey(object));
    const uint32_t count = item.count + (oneMore ? 1u : 0u);
    float supply = 1.0f;
    if (count >= item.maxVolume)
    {
        supply = 0.0f;
    }
    else if (item.maxVolume > 1)
    {
        // Supply falls in a straight line from 1 at one offer to 0 at maxVolume: with a maximum of
        // 5, three offers give 1 - 2/4 = 0.5. Between a minPrice of 1000 and a maxPrice of 5000
        // the base is then 3000. A maxVolume of 1 skips this division, whose divisor would be 0.
        supply = 1.0f - static_cast<float>(static_cast<int64_t>(count) - 1) /
                            static_cast<float>(item.maxVolume - 1);
    }
    const int32_t base =
        static_cast<int32_t>(supply * static_cast<float>(item.maxPrice - item.minPrice) +
                             static_cast<float>(item.minPrice));

    float state = 1.0f;
    const int64_t* gestation = object.FindVariableQuiet<int64_t>(GESTATIONCOUNT);
    const bool* sterile = object.FindVariableQuiet<bool>(STERILE);
    // A GESTATIONCOUNT of -1 means no gestation. Any other value doubles the price and takes
    // precedence over the halving for STERILE.
    if (gestation && *gestation != -1)
    {
        state = 2.0f;
    }
    else if (sterile && *sterile)
    {
        state = 0.5f;
    }
    const String* disease = object.FindVariableQuiet<String>(DISEASE);
    float scale = 0.0f;
    if (disease && !disease->empty() && DISEASETABLE().GetDiseaseScaleNeedRest(*disease, scale))
    {
        // A disease found in the table leaves 0.75 of the price at scale 0, 0.5 at scale 40 and no
        // less than 0.25 from scale 80 upwards.
        state *= 0.75f - std::min(scale * 0.5f * 0.0125f, 0.5f);
    }
    float condition = state;
    if (static_cast<size_t>(NEED_REST) < NeedCodes::NeedKey.size())
    {
        if (const float* rest = object.FindVariableQuiet<float>(NeedCodes::NeedKey[NEED_REST]))
        {
            condition = state * *rest;
        }
    }
    float spread = 1.0f;
    if (!oneMore)
    {
        const float variation = item.priceVariation;
        // A variation of 0.1 spreads the factor evenly from 0.9 to just below 1.1. With oneMore no
        // number is drawn, so such a price is repeatable.
        spread = static_cast<float>(Draw() * (2.0 * variation) + 1.0 - variation);
    }
    const float price = static_cast<float>(base) * condition * spread * factor * 0.01f;
    // A price beyond the 32-bit range is held at its ends.
    const float hundreds = std::clamp(price, -21474836.0f, 21474836.0f);
    // The cast drops the fraction before the multiplication, which makes whole hundreds: 30.5
    // becomes 3000. At the upper limit 21474836 × 100 = 2147483600 still fits in 32 bits. NaN
    // gives 0.
    return static_cast<int32_t>(std::isnan(hundreds) ? 0.0f : hundreds) * 100;
}

// Prices the whole group again, because one more offer lowers the supply factor of its neighbours
// too. Each object draws its own spread, and objects without SALEPRICE are left alone.
void MarketplaceController::UpdatePrices(const MarketItem& item)
{
    for (const uint32_t id : item.ids)
    {
        const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
        if (!object)
        {
            continue;
        }
        const int32_t price = GetPrice(*object, false, 1.0f);
        if (int32_t* salePrice = object->FindVariableQuiet<int32_t>(SALEPRICE))
        {
            *salePrice = price;
        }
    }
}

// Keeps the market's list and the item's ids in step. The item's count is not touched: Supply
// raises it itself and Recount rebuilds it.
void MarketplaceController::AddToOffers(STDvector<uint32_t>& list, const GameObject& object)
{
    list.push_back(object.id);
    GetItem(GetItemKey(object)).ids.push_back(object.id);
}

// The counterpart of AddToOffers. An id missing from either list is tolerated, and the item's
// count stays as it was until the next Recount.
void MarketplaceController::RemoveFromList(STDvector<uint32_t>& list, const GameObject& object)
{
    const auto found = std::find(list.begin(), list.end(), object.id);
    if (found != list.end())
    {
        list.erase(found);
    }
    std::vector<uint32_t>& ids = GetItem(GetItemKey(object)).ids;
    const auto entry = std::find(ids.begin(), ids.end(), object.id);
    if (entry != ids.end())
    {
        ids.erase(entry);
    }
}

void MarketplaceController::Update(GameObjectPtr market)
{
    STDvector<uint32_t>* offers =
        market ? market->FindVariableQuiet<STDvector<uint32_t>>(INVENTORYLIST) : nullptr;
    if (!offers)
    {
        return;
    }
    bool changed = false;
    // The order matters: removing first keeps the dropped offer out of the recount, Supply needs
    // fresh counts to judge volumes, and the sale offers need the keys that Supply collected.
    RemoveAtRandom(*offers, changed);
    Recount(*offers);
    std::vector<WString> suppliedKeys;
    Supply(*market, suppliedKeys, changed);
    MarkChanged(*market, changed);
    UpdateSaleOffers(suppliedKeys, *market);
}

void MarketplaceController::RemoveAtRandom(STDvector<uint32_t>& offers, bool& changed)
{
    // Drawn before the test for an empty list, so this step takes a number from the generator
    // either way.
    const double draw = Draw();
    if (offers.empty() || draw >= m_chanceRemove)
    {
        return;
    }
    // The list is not empty here, so size - 1 cannot wrap around.
    const uint32_t position = MTRAND().NextUpTo(static_cast<uint32_t>(offers.size() - 1));
    const GameObjectPtr offer = GAMEOBJECTMANAGER().FindObject(offers[position]);
    if (!offer)
    {
        return;
    }
    const LevelSettingsLink::MarketSettings settings = GetSettings();
    const bool* animal = offer->FindVariableQuiet<bool>(ANIMAL);
    const bool* staff = offer->FindVariableQuiet<bool>(STAFF);
    const bool removable = (animal && *animal && settings.animalsEnabled) ||
                           (staff && *staff && settings.staffEnabled);
    const WString* marker = offer->FindVariableQuiet<WString>(OBJECTMARKER);
    // Offers of a kind the level has switched off stay, as do those carrying a non-empty
    // OBJECTMARKER.
    if (!removable || (marker && !marker->empty()))
    {
        return;
    }
    // Must precede the discard, because the item key is read from the object.
    RemoveFromList(offers, *offer);
    DiscardItemObject(offer->id);
    changed = true;
}

void MarketplaceController::Recount(const STDvector<uint32_t>& offers)
{
    // Every item is reset, including those without offers left. Ids whose object no longer exists
    // stay on the offer list but are not counted.
    for (auto& entry : m_items)
    {
        entry.second.count = 0;
        entry.second.ids.clear();
    }
    for (const uint32_t id : offers)
    {
        if (const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id))
        {
            MarketItem& item = GetItem(GetItemKey(*object));
            ++item.count;
            item.ids.push_back(id);
        }
    }
}

bool MarketplaceController::IsSupplied(const MarketItem& item, int32_t parkLevel) const
{
    const LevelSettingsLink::MarketSettings settings = GetSettings();
    // The park levels are compared as unsigned numbers, so a negative minParkLevel acts as a very
    // high one.
    if (item.count >= item.maxVolume || (item.inflow <= 0.0f && item.minVolume == 0) ||
        (item.kind == MarketItem::kAnimal && !settings.animalsEnabled) ||
        (item.kind == MarketItem::kStaff && !settings.staffEnabled) ||
        static_cast<uint32_t>(item.minParkLevel) > static_cast<uint32_t>(parkLevel))
    {
        return false;
    }
    // Below minVolume an item is refilled without a draw. With an inflow of 0.1 and a minimum of
    // 2, a single offer is joined by another at once, while a third has a one in ten chance per
    // step.
    if (item.count >= item.minVolume && !(Draw() < item.inflow))
    {
        return false;
    }
    // Objects are counted last, and only for items with a limit. With a maxAmount of 3, two held
    // objects still allow an offer and three do not.
    if (item.maxAmount < MarketItem::kNoAmountLimit)
    {
        int32_t held = 0;
        if (item.kind == MarketItem::kAnimal)
        {
            held = AppGameObject::CountObjectsOfKind(item.kindName, ANIMAL);
        }
        else if (item.kind == MarketItem::kStaff)
        {
            held = AppGameObject::CountObjectsOfKind(item.kindName, STAFF);
        }
        return held < item.maxAmount;
    }
    return true;
}

// Goes by the flags of the created object, not by the item's kind; an animal flag that is false
// falls through to the staff test.
bool MarketplaceController::PrepareOffer(const GameObjectPtr& object, const MarketItem& item)
{
    const bool* animal = object->FindVariableQuiet<bool>(ANIMAL);
    if (animal && *animal)
    {
        return PrepareAnimal(object);
    }
    const bool* staff = object->FindVariableQuiet<bool>(STAFF);
    if (staff && *staff)
    {
        return PrepareStaff(object, item);
    }
    return true;
}

void MarketplaceController::Supply(GameObject& market, std::vector<WString>& suppliedKeys,
                                   bool& changed)
{
    const StatisticLink* statistics = PARKSERVICES().statistics;
    if (!statistics)
    {
        ReportMissingLink("STATISTIC");
    }
    // Without statistics the park counts as level 1, so items asking for a higher level are held
    // back.
    const int32_t parkLevel = statistics ? statistics->GetParkLevel() : 1;
    // Relies on INVENTORYLIST being present, which Update has checked before calling.
    STDvector<uint32_t>& offers = market.GetVariable<STDvector<uint32_t>>(INVENTORYLIST);
    for (auto& [key, item] : m_items)
    {
        if (!IsSupplied(item, parkLevel))
        {
            continue;
        }
        // Splits at the last separator, undoing GetItemKey: "animals/lion" gives the folder
        // "animals" and the record "lion".
        const size_t split = key.find_last_of(u"\\/");
        if (split == WString::npos)
        {
            continue;
        }
        const GameObjectPtr offer = AppGameObject::CreateObject(
            key.substr(split + 1), key.substr(0, split), NiPoint3(0.0f, 0.0f, 0.0f),
            AppGameObject::kDefaultRotation, false, 0, 0, 0);
        if (!offer)
        {
            continue;
        }
        // The count and the item's ids must both include the new offer before UpdatePrices runs:
        // the count sets the supply factor, and the ids decide which objects are priced.
        ++item.count;
        PrepareOffer(offer, item);
        AddToOffers(offers, *offer);
        const bool* animal = offer->FindVariableQuiet<bool>(ANIMAL);
        if (animal && *animal)
        {
            UpdatePrices(item);
        }
        suppliedKeys.push_back(key);
        changed = true;
    }
}

void MarketplaceController::UpdateSaleOffers(const std::vector<WString>& suppliedKeys,
                                             GameObject& market)
{
    const STDvector<uint32_t>* sales = market.FindVariableQuiet<STDvector<uint32_t>>(SELLLIST);
    if (!sales)
    {
        return;
    }
    const float sellFactor = GetSettings().sellFactor;
    // A copy: pricing never changes the list, but the objects may go away.
    for (const uint32_t id : STDvector<uint32_t>(*sales))
    {
        const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
        if (!object)
        {
            continue;
        }
        const WString key = GetItemKey(*object);
        const MarketItem& item = GetItem(key);
        // The outflow is the chance per step that a sale object is considered at all: 0.1 lets
        // about one step in ten through.
        if (!(item.outflow > Draw()))
        {
            continue;
        }
        int32_t* offer = object->FindVariableQuiet<int32_t>(SALEOFFER);
        if (!offer)
        {
            continue;
        }
        const bool supplied =
            std::find(suppliedKeys.begin(), suppliedKeys.end(), key) != suppliedKeys.end();
        // A negative SALEOFFER gets a price as soon as the draw succeeds. An existing offer is
        // renewed only if the same item was also supplied in this step. With a price variation of
        // 0.2 and a sell factor of 0.5, the factor is 0.8 × 0.5 = 0.4.
        if (*offer < 0 || supplied)
        {
            *offer = GetPrice(*object, true, (1.0f - item.priceVariation) * sellFactor);
        }
    }
}
