// The market's trading operations: the lists of offers and sales, buying,
// selling, withdrawing from sale, and the quest commands' offers.

#include "economy/items/ItemObjects.h"
#include "economy/market/MarketplaceController.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>

namespace {
// An object without the flag variable counts as not flagged.
bool TradeFlag(const GameObject& object, HashKey key)
{
    const bool* flag = object.FindVariableQuiet<bool>(key);
    return flag && *flag;
}

// Gives true when out holds at least one id at the end, so an empty list and a missing market both
// read as false.
bool TradeCopyList(const GameObjectPtr& market, HashKey listKey, STDvector<uint32_t>& out,
                   HashKey filter)
{
    const STDvector<uint32_t>* list =
        market ? market->FindVariableQuiet<STDvector<uint32_t>>(listKey) : nullptr;
    if (!list)
    {
        return false;
    }
    // A default key means no filter. The whole list then replaces out, while the filtered walk
    // below appends to what out already holds.
    if (filter == HashKey())
    {
        out = *list;
        return !out.empty();
    }
    for (const uint32_t id : *list)
    {
        const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
        // Ids whose object can no longer be found drop out here, because their flag cannot be
        // read.
        if (object && TradeFlag(*object, filter))
        {
            out.push_back(id);
        }
    }
    return !out.empty();
}

bool TradeContains(const STDvector<uint32_t>& list, uint32_t id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Leaves an object that is already inactive alone. The object must not be null.
void TradeDeactivate(const GameObjectPtr& object)
{
    if (TradeFlag(*object, ACTIVE))
    {
        AppGameObject::DeactivateObject(object, true);
    }
}
} // namespace

bool MarketplaceController::GetOffers(STDvector<uint32_t>& out, HashKey filter)
{
    return TradeCopyList(FindMarketObject(), INVENTORYLIST, out, filter);
}

bool MarketplaceController::GetSaleList(STDvector<uint32_t>& out, HashKey filter)
{
    return TradeCopyList(FindMarketObject(), SELLLIST, out, filter);
}

bool MarketplaceController::IsOffered(uint32_t id)
{
    const GameObjectPtr market = FindMarketObject();
    const STDvector<uint32_t>* offers =
        market ? market->FindVariableQuiet<STDvector<uint32_t>>(INVENTORYLIST) : nullptr;
    return offers && TradeContains(*offers, id);
}

// Moves an offer out of the market and wakes it. All checks come before the first change, so a
// refused purchase leaves the balance and the list as they were.
bool MarketplaceController::Buy(uint32_t marketId, uint32_t id)
{
    if (marketId == 0 || id == 0 || !s_current)
    {
        return false;
    }
    const GameObjectPtr offer = GAMEOBJECTMANAGER().FindObject(id);
    const GameObjectPtr market = GAMEOBJECTMANAGER().FindObject(marketId);
    if (!offer || !market)
    {
        return false;
    }
    const String* accountType = offer->FindVariableQuiet<String>(ACCOUNTTYPE);
    // An offer without an account type is checked and booked under an empty account name.
    const String account = accountType ? *accountType : String();
    EcoSimLink& bank = *PARKSERVICES().ecoSim;
    STDvector<uint32_t>* offers = market->FindVariableQuiet<STDvector<uint32_t>>(INVENTORYLIST);
    if (bank.IsAccountBlocked(account) || !offers || !TradeContains(*offers, id))
    {
        return false;
    }
    bank.BookObjectFee(*offer, account, true, false, 1.0f);
    s_current->RemoveFromList(*offers, *offer);
    // Offers are put to sleep when they enter the market, so the bought object is activated here.
    if (!TradeFlag(*offer, ACTIVE))
    {
        AppGameObject::ActivateObject(offer, true);
    }
    return true;
}

// Sells at the price stored in the object itself. The steps that need the object, reading the
// price and putting up a like offer, come before it is discarded.
bool MarketplaceController::Sell(GameObjectPtr object)
{
    const LevelSettingsLink::MarketSettings settings = GetSettings();
    if (!object || !settings.disposalEnabled)
    {
        return false;
    }
    const int32_t* offer = object->FindVariableQuiet<int32_t>(SALEOFFER);
    // A negative offer means that no one has made one, which is the state WithdrawSale restores
    // with -1. An offer of 0 is valid and sells for nothing.
    if (!offer || *offer < 0)
    {
        return false;
    }
    // Copied because the pointer leads to a variable of the object that is discarded below.
    const int32_t price = *offer;
    // One new offer of the same record goes on the market if animals are enabled. It is not
    // forced, so a kind already at its maximum volume gets none, and the sale goes on regardless.
    const bool reoffered =
        settings.animalsEnabled && PutOffers(object->recordName, object->folderName, 1, false);
    PARKSERVICES().ecoSim->Book("animalsale", price, 1.0f, false, false);
    const uint32_t id = object->id;
    // The sold object leaves the sale list too, and an open build step must
    // not bring it back: its removal records no undo.
    DiscardItemObject(id);
    if (const GameObjectPtr market = FindMarketObject())
    {
        if (STDvector<uint32_t>* sales = market->FindVariableQuiet<STDvector<uint32_t>>(SELLLIST))
        {
            // Takes out every occurrence of the id and changes nothing if it is no longer in the
            // list.
            sales->erase(std::remove(sales->begin(), sales->end(), id), sales->end());
        }
        MarkChanged(*market, reoffered);
    }
    return true;
}

// Resets the sale state in the object as well as in the list, so that Sell refuses the object
// afterwards. Id 0 fails like a missing market.
bool MarketplaceController::WithdrawSale(uint32_t id)
{
    const GameObjectPtr market = id != 0 ? FindMarketObject() : GameObjectPtr();
    STDvector<uint32_t>* sales =
        market ? market->FindVariableQuiet<STDvector<uint32_t>>(SELLLIST) : nullptr;
    if (!sales)
    {
        return false;
    }
    if (!TradeContains(*sales, id))
    {
        // An object that is not for sale is already in the wanted state, so this counts as success
        // and nothing is marked as changed.
        return true;
    }
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    if (!object)
    {
        return false;
    }
    if (int32_t* offer = object->FindVariableQuiet<int32_t>(SALEOFFER))
    {
        *offer = -1;
    }
    if (String* customer = object->FindVariableQuiet<String>(SALEOFFERCUSTOMER))
    {
        customer->clear();
    }
    // The search cannot come back empty, because the id was found in the list above.
    sales->erase(std::find(sales->begin(), sales->end(), id));
    MarkChanged(*market, true);
    return true;
}

// Creates up to number offers of one record. Without force it stops at the kind's maximum volume
// and fails only if there was no room for the first; a number of 0 fails at once.
bool MarketplaceController::PutOffers(const WString& recordName, const WString& folderName,
                                      uint8_t number, bool force)
{
    const GameObjectPtr market = number != 0 ? FindMarketObject() : GameObjectPtr();
    STDvector<uint32_t>* offers =
        market ? market->FindVariableQuiet<STDvector<uint32_t>>(INVENTORYLIST) : nullptr;
    if (!offers)
    {
        return false;
    }
    // Market items are keyed by folder, slash and record, unlike the data paths with their
    // backslash. The reference is kept so that the count and the prices change in the stored item.
    MarketItem& item = s_current->GetItem(folderName + u"/" + recordName);
    bool result = true;
    bool animals = false;
    for (uint8_t i = 0; i < number; ++i)
    {
        // With a maximum volume of 5, a count of 3 and number 4, two offers are made, the third
        // round stops the loop, and the result is still true.
        if (!force && item.count >= item.maxVolume)
        {
            if (i == 0)
            {
                return false;
            }
            break;
        }
        const GameObjectPtr offer = CreateItemObject(recordName, folderName);
        if (!offer)
        {
            // One failed creation makes the overall result false but does not end the loop, and it
            // does not raise the count.
            result = false;
            continue;
        }
        ++item.count;
        animals = animals || TradeFlag(*offer, ANIMAL);
        // PrepareOffer stands before the && so that it runs for each offer, even after an earlier
        // one has failed. An offer whose preparation fails is still added below.
        result = PrepareOffer(offer, item) && result;
        TradeDeactivate(offer);
        s_current->AddToOffers(*offers, *offer);
    }
    if (animals)
    {
        // Prices are worked out once, after the loop, when the count is final.
        s_current->UpdatePrices(item);
    }
    MarkChanged(*market, true);
    return result;
}

// Puts an existing object on the market, with the same steps as PutOffers but without a check
// against the maximum volume.
bool MarketplaceController::AddOffer(GameObjectPtr object)
{
    const GameObjectPtr market = object ? FindMarketObject() : GameObjectPtr();
    STDvector<uint32_t>* offers =
        market ? market->FindVariableQuiet<STDvector<uint32_t>>(INVENTORYLIST) : nullptr;
    if (!offers)
    {
        return false;
    }
    MarketItem& item = s_current->GetItem(GetItemKey(*object));
    ++item.count;
    const bool result = PrepareOffer(object, item);
    TradeDeactivate(object);
    s_current->AddToOffers(*offers, *object);
    if (TradeFlag(*object, ANIMAL))
    {
        s_current->UpdatePrices(item);
    }
    MarkChanged(*market, true);
    return result;
}

// Removes all offers of one record and discards their objects.
uint8_t MarketplaceController::TakeAwayOffers(const WString& recordName, const WString& folderName)
{
    const GameObjectPtr market = FindMarketObject();
    STDvector<uint32_t>* offers =
        market ? market->FindVariableQuiet<STDvector<uint32_t>>(INVENTORYLIST) : nullptr;
    if (!offers)
    {
        return 0;
    }
    uint32_t removed = 0;
    // The position advances only past offers that stay. After a removal the next id has moved into
    // the gap and is looked at in the following round, which relies on RemoveFromList taking the
    // entry out.
    for (size_t position = 0; position < offers->size();)
    {
        const GameObjectPtr offer = GAMEOBJECTMANAGER().FindObject((*offers)[position]);
        if (!offer || offer->recordName != recordName || offer->folderName != folderName)
        {
            ++position;
            continue;
        }
        // The list entry goes first, while the object it is matched by still exists.
        s_current->RemoveFromList(*offers, *offer);
        DiscardItemObject(offer->id);
        ++removed;
    }
    if (removed != 0)
    {
        MarkChanged(*market, true);
        MarketItem& item = s_current->GetItem(folderName + u"/" + recordName);
        // The minimum keeps the unsigned count from wrapping: a count of 2 with 3 removed becomes
        // 0.
        item.count -= std::min(item.count, removed);
        s_current->UpdatePrices(item);
    }
    // The result is capped, not the removal: 300 removed offers are reported as 255.
    return static_cast<uint8_t>(std::min<uint32_t>(removed, 255));
}

void MarketplaceController::ClearOffers()
{
    const GameObjectPtr market = FindMarketObject();
    STDvector<uint32_t>* offers =
        market ? market->FindVariableQuiet<STDvector<uint32_t>>(INVENTORYLIST) : nullptr;
    if (!offers)
    {
        return;
    }
    // Walks a copy, because RemoveFromList changes the list during the loop.
    for (const uint32_t id : STDvector<uint32_t>(*offers))
    {
        if (const GameObjectPtr offer = GAMEOBJECTMANAGER().FindObject(id))
        {
            s_current->RemoveFromList(*offers, *offer);
            DiscardItemObject(id);
        }
    }
    MarkChanged(*market, true);
    // The items stay in the map with their supply and price settings; only the count and the ids
    // start again from nothing.
    for (auto& entry : s_current->m_items)
    {
        entry.second.count = 0;
        entry.second.ids.clear();
    }
}
