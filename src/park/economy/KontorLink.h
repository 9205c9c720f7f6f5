#pragma once
// The trade shop as park objects, the shop screens and the editor reach it:
// the shop object it serves, its offers by category and item, and buying and
// selling. The economy's Kontor implements it.

#include "core/Strings.h"
#include "park/economy/KontorOffer.h"

#include <cstdint>
#include <functional>
#include <vector>

class DataRef;

class KontorLink
{
public:
    // Returns true to hide the record.
    using Filter = std::function<bool(DataRef&)>;

    virtual ~KontorLink() = default;

    // Marks the shop usable and fills the flag lists of the default shop.
    virtual bool InitDefaultShop() = 0;
    virtual bool IsInitialised() const = 0;
    // The id of the shop object it currently serves, 0 when none.
    virtual uint32_t GetObjectId() const = 0;
    // Sets the shop object without rebuilding the offers.
    virtual void SetObjectId(uint32_t id) = 0;
    virtual void ClearOffers() = 0;
    // Rebuilds the offers from the current shop object's "kontor" list,
    // leaving out what the filter hides; with clear the old offers go first.
    // Nothing until the shop is initialised.
    virtual void UpdateOffers(bool clear, const Filter& filter) = 0;
    virtual const std::vector<KontorOffer>& GetOffers() const = 0;

    // Items of the category, or of all categories for an empty name.
    virtual uint32_t CountItems(const WString& category) const = 0;
    // The index-th item counted through the categories in order.
    virtual bool GetItemAt(uint32_t index, WString& recordName, WString& folderName) const = 0;
    virtual bool GetItemIndex(const WString& recordName, const WString& folderName,
                              uint32_t& index) const = 0;
    // Appends every category's name (empty category) or the category's items.
    virtual bool GetCategoryNames(WStringList& names, const WString& category,
                                  bool recursive) const = 0;
    virtual bool GetItemNames(WStringList& names, const WString& category,
                              bool recursive) const = 0;
    virtual int32_t GetItemPrice(const WString& recordName, const WString& folderName) const = 0;

    // Buys the item amount times for the owner. False when it is not offered,
    // or when an object cannot be made or the buyer does not take it: that
    // object is discarded unpaid, earlier ones stay bought.
    virtual bool BuyItem(const WString& category, uint32_t ownerId, const WString& recordName,
                         uint32_t amount) = 0;
    virtual bool BuyItemAt(uint32_t ownerId, uint32_t index) = 0;
    virtual bool SellItem(uint32_t ownerId, uint32_t itemId) = 0;
};
