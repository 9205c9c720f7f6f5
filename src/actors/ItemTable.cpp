/*
 * Copies figures from data records into one hash table and answers the item queries from it. Fill
 * calls ReadFolder for each folder, which builds a row per resolvable record and hands it to
 * SetRow; the getters all go through Find. Until Fill has run, every key counts as unknown. Fill
 * does not clear first, so rows whose records are gone stay until Clear.
 */
#include "actors/ItemTable.h"

#include "actors/actor/ObjectValues.h"
#include "ai/codes/NeedCodes.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "objects/DataRef.h"
#include "objects/variables/HashKeyCache.h"

namespace {
// A figure is taken only from a setting of the column's own type.
template <typename T> T ItemRecordValue(const GameObject& record, std::string_view name)
{
    // A price stored as a float is not found as an int32_t and reads as 0, just like a missing
    // one.
    const T* value = record.FindVariableQuiet<T>(HashKeyCache::LookupOrAdd(name));
    return value ? *value : T{};
}
} // namespace

void ItemTable::Fill()
{
    for (const char16_t* folder : kFolders)
    {
        // The WString makes this a comparison of text; two plain pointers would be compared by
        // address.
        ReadFolder(folder, WString(folder) == u"visitor");
    }
}

void ItemTable::ReadFolder(const WString& folder, bool visitor)
{
    DataImpl& data = DATA();
    if (!data.GetFolderMap().contains(folder))
    {
        return;
    }
    const uint32_t count = data.GetRecordCount(folder);
    for (uint32_t index = 0; index < count; ++index)
    {
        const WString name = data.GetRecordName(folder, index);
        const DataRef reference(name, folder);
        const GameObjectPtr& record = reference.GetObject();
        if (!record)
        {
            continue;
        }
        Row row;
        row.recordName = name;
        row.maxFee = ItemRecordValue<int32_t>(*record, "maxfee");
        row.defaultFee = ItemRecordValue<int32_t>(*record, "defaultfee");
        row.price = ItemRecordValue<int32_t>(*record, "price");
        row.maintenance = ItemRecordValue<int32_t>(*record, "maintenance");
        row.attractiveness = ItemRecordValue<float>(*record, "attractiveness");
        row.warming = ItemRecordValue<bool>(*record, "warming");
        row.cooling = ItemRecordValue<bool>(*record, "cooling");
        row.roofing = ItemRecordValue<bool>(*record, "roofing");
        row.visitor = visitor;
        // Codes are tried upwards and the first hit ends the loop, so a record offering codes 3
        // and 5 gets 3. A key of 0 marks a code without an offer variable. The variable's presence
        // decides, whatever its type or value.
        for (int32_t code = 0; code < NeedCodes::kCount; ++code)
        {
            const HashKey offer = NeedCodes::OfferKey[code];
            if (offer != 0 && HasVariableOfAnyType(*record, offer))
            {
                row.hasOfferNeed = true;
                row.offerNeed = static_cast<NeedCode>(code);
                break;
            }
        }
        // Record bench in folder item gets the key item\bench. Callers must build their keys with
        // the same spelling and case.
        SetRow(WideToNarrow(folder) + "\\" + WideToNarrow(name), std::move(row));
    }
}

const ItemTable::Row* ItemTable::Find(const String& key) const
{
    const auto found = m_rows.find(key);
    return found == m_rows.end() ? nullptr : &found->second;
}

WString ItemTable::GetTextOrEmpty(const String& key) const
{
    const Row* row = Find(key);
    return row ? row->recordName : WString();
}

// An unknown key and a fee of 0 look alike here; the overload with an output value tells them
// apart.
int32_t ItemTable::GetItemDefaultFee(const String& key) const
{
    const Row* row = Find(key);
    return row ? row->defaultFee : 0;
}

bool ItemTable::GetItemDefaultFee(const String& key, int32_t& value) const
{
    return CopyColumn(key, &Row::defaultFee, value);
}

bool ItemTable::GetItemMaxFee(const String& key, int32_t& value) const
{
    return CopyColumn(key, &Row::maxFee, value);
}

bool ItemTable::GetItemPrice(const String& key, int32_t& value) const
{
    return CopyColumn(key, &Row::price, value);
}

bool ItemTable::GetItemMaintenance(const String& key, int32_t& value) const
{
    return CopyColumn(key, &Row::maintenance, value);
}

bool ItemTable::GetItemAttractiveness(const String& key, float& value) const
{
    return CopyColumn(key, &Row::attractiveness, value);
}

// A row without an offer still answers true, with NEED_NONE; false is kept for an unknown key and
// leaves value untouched.
bool ItemTable::GetItemNeedCode(const String& key, NeedCode& value) const
{
    const Row* row = Find(key);
    if (row)
    {
        value = row->hasOfferNeed ? row->offerNeed : NEED_NONE;
    }
    return row != nullptr;
}

bool ItemTable::IsItemWarming(const String& key) const
{
    const Row* row = Find(key);
    return row && row->warming;
}

bool ItemTable::IsItemCooling(const String& key) const
{
    const Row* row = Find(key);
    return row && row->cooling;
}

bool ItemTable::IsItemRoofing(const String& key) const
{
    const Row* row = Find(key);
    return row && row->roofing;
}

bool ItemTable::IsVisitorItem(const String& key) const
{
    const Row* row = Find(key);
    return row && row->visitor;
}

WString ItemTable::GetItemFolder(const String& key) const
{
    // The key's form alone is not enough: item\bench gives an empty text unless that row exists.
    if (!Find(key))
    {
        return WString();
    }
    // Cuts at the first backslash, so visitor\child gives visitor. A key stored through SetRow
    // without a backslash comes back whole, since substr then runs to the end.
    return NarrowToWide(std::string_view(key).substr(0, key.find('\\')));
}
