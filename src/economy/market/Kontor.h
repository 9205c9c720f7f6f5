#pragma once
// The shop in which the player buys items and animals. The current shop object
// lists the categories it sells in its "kontor" list, each a data folder whose
// records are the goods; the offers are that list turned into categories and
// items, filtered by the flags of the shop's "kontorfilter" list and by an
// optional filter of the caller. Purchases create the goods, hand them to the
// buyer's inventory or animals and book their price; sales give them back.

#include "core/Strings.h"
#include "objects/variables/HashKey.h"
#include "park/economy/KontorLink.h"

#include <map>
#include <vector>

class Kontor : public KontorLink
{
public:
    bool InitDefaultShop() override;
    bool IsInitialised() const override { return m_initialised; }
    // Rebuilds the offers when the shop changes.
    void SetShop(uint32_t shopId);

    uint32_t GetObjectId() const override { return m_shopId; }
    void SetObjectId(uint32_t id) override { m_shopId = id; }
    void ClearOffers() override { m_offers.clear(); }
    void UpdateOffers(bool clear, const Filter& filter) override;
    const std::vector<KontorOffer>& GetOffers() const override { return m_offers; }

    uint32_t CountItems(const WString& category) const override;
    bool GetItemAt(uint32_t index, WString& recordName, WString& folderName) const override;
    bool GetItemIndex(const WString& recordName, const WString& folderName,
                      uint32_t& index) const override;
    const KontorOffer* FindOffer(const WString& category) const;
    bool GetCategoryNames(WStringList& names, const WString& category,
                          bool recursive) const override;
    bool GetItemNames(WStringList& names, const WString& category, bool recursive) const override;
    // The data paths of the offered items whose record has the flag set; the
    // answer is kept per shop record and flag and given again from there.
    bool GetItemsWithFlag(HashKey flag, WStringList& paths);
    int32_t GetItemPrice(const WString& recordName, const WString& folderName) const override;

    bool BuyItem(const WString& category, uint32_t ownerId, const WString& recordName,
                 uint32_t amount) override;
    bool BuyItemAt(uint32_t ownerId, uint32_t index) override;
    bool SellItem(uint32_t ownerId, uint32_t itemId) override;

private:
    int32_t FillCategory(KontorOffer& category, const WString& prefix, const Filter& filter);
    bool PassesShopFilter(DataRef& record) const;
    bool BuyOne(const WString& category, uint32_t ownerId, const WString& recordName);
    void PlayBuySound() const;

    bool m_initialised = false;
    uint32_t m_shopId = 0;
    std::vector<KontorOffer> m_offers;
    // By shop data path, then flag: the data paths of the items with the flag.
    std::map<WString, std::map<HashKey, WStringList>> m_flagLists;
};
