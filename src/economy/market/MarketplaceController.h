#pragma once
// The animal market: the AI controller of the kind "market", which serves the
// invisible market object (record "market" of the folder "misc"). Each of
// its updates is one market step: offers of animals and staff come and go at
// random, each offer is priced by supply and condition, and the player's
// objects on the sale list receive offers. Offers are real game objects kept
// inactive until bought.
//
// The trading operations reach the market through the most recently
// constructed controller and its first served object; without them every one
// but Sell fails. Main thread only; every draw comes from MTRAND().

#include "ai/controllers/AIController.h"
#include "core/Strings.h"
#include "economy/market/MarketItem.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKey.h"
#include "park/level/LevelSettingsLink.h"

#include <cstdint>
#include <map>
#include <vector>

class MarketplaceController : public AIController
{
public:
    // The chance of a random removal per step unless the controller's record sets one.
    static constexpr float kDefaultChanceRemove = 0.25f;

    MarketplaceController();
    ~MarketplaceController() override;

    // The factory of AppAI's kind "market".
    static AIController* Create();
    // The market of the trading operations; null when none exists.
    static MarketplaceController* GetCurrent() { return s_current; }
    // Creates and activates the market object when the market serves none.
    static void EnsureMarketObject();

    // Builds the items from the records of the folders "animal…" and "staff…".
    bool Initialize() override;
    // One market step on the market object.
    void Update(GameObjectPtr market) override;

    // The item of the key (folder "/" record), made with the initial values when absent.
    MarketItem& GetItem(const WString& key);
    static WString GetItemKey(const GameObject& object);
    const std::map<WString, MarketItem>& GetItems() const { return m_items; }
    float GetChanceRemove() const { return m_chanceRemove; }
    // The purchase price in whole hundreds; oneMore counts the object as one
    // more offer and leaves out the random factor.
    int32_t GetPrice(const GameObject& object, bool oneMore, float factor);
    void UpdatePrices(const MarketItem& item);
    void AddToOffers(STDvector<uint32_t>& list, const GameObject& object);
    void RemoveFromList(STDvector<uint32_t>& list, const GameObject& object);
    void UpdateSaleOffers(const std::vector<WString>& suppliedKeys, GameObject& market);

    // New offers: a name, a random age, needs, attachments and texture for an
    // animal, a salary for staff. False only without an object.
    static bool PrepareAnimal(GameObjectPtr animal);
    static bool PrepareStaff(GameObjectPtr staff, const MarketItem& item);

    // Trading. The lists append the ids of existing objects whose bool of the
    // filter key is true, or with filter 0 become a copy of the whole list.
    static bool GetOffers(STDvector<uint32_t>& out, HashKey filter);
    static bool GetSaleList(STDvector<uint32_t>& out, HashKey filter);
    static bool IsOffered(uint32_t id);
    static bool Buy(uint32_t marketId, uint32_t id);
    // The sold object leaves the game and the sale list; no undo brings it back.
    static bool Sell(GameObjectPtr object);
    static bool WithdrawSale(uint32_t id);
    static bool PutOffers(const WString& recordName, const WString& folderName, uint8_t number,
                          bool force);
    static bool AddOffer(GameObjectPtr object);
    static uint8_t TakeAwayOffers(const WString& recordName, const WString& folderName);
    static void ClearOffers();

private:
    void ReadItem(const WString& folder, const WString& record, float stepsPerMonth);
    void RemoveAtRandom(STDvector<uint32_t>& offers, bool& changed);
    void Recount(const STDvector<uint32_t>& offers);
    void Supply(GameObject& market, std::vector<WString>& suppliedKeys, bool& changed);
    bool IsSupplied(const MarketItem& item, int32_t parkLevel) const;
    // Prepares a new offer of the item as its kind asks; true for other objects.
    static bool PrepareOffer(const GameObjectPtr& object, const MarketItem& item);
    // The market object when the market serves one that exists, else null.
    static GameObjectPtr FindMarketObject();
    static void MarkChanged(GameObject& market, bool changed);
    // A uniform draw in [0, 1) from the next 32 bits of MTRAND().
    static double Draw();
    // The level's market settings; those of a reset park without the link.
    static LevelSettingsLink::MarketSettings GetSettings();

    static MarketplaceController* s_current;

    std::map<WString, MarketItem> m_items;
    float m_chanceRemove = kDefaultChanceRemove;
};
