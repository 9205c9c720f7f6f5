#pragma once
// The AI registry's table of item records, keyed by the item's narrow name.
// An item the table does not hold has none of the values: the getters answer
// false, the flags false and the texts empty.

#include "core/Strings.h"
#include "objects/NeedCode.h"

#include <cstdint>

class ItemTableLink
{
public:
    virtual ~ItemTableLink() = default;

    virtual bool GetItemMaxFee(const String& item, int32_t& value) const = 0;
    virtual bool GetItemPrice(const String& item, int32_t& value) const = 0;
    virtual bool GetItemMaintenance(const String& item, int32_t& value) const = 0;
    virtual bool GetItemAttractiveness(const String& item, float& value) const = 0;
    virtual bool GetItemNeedCode(const String& item, NeedCode& value) const = 0;
    virtual bool IsItemWarming(const String& item) const = 0;
    virtual bool IsItemCooling(const String& item) const = 0;
    virtual bool IsItemRoofing(const String& item) const = 0;
    // True for an item read from the data folder "visitor".
    virtual bool IsVisitorItem(const String& item) const = 0;
    // The item's wide name and folder.
    virtual WString GetTextOrEmpty(const String& item) const = 0;
    virtual WString GetItemFolder(const String& item) const = 0;
};
