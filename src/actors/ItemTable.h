#pragma once
// The figures of the park's sellable and placeable records, read once from
// the data folders "item", "visitor", "misc", "upgrade" and "service" so
// that per-frame code never walks data records. A row's key is the folder
// name, a backslash and the record name, narrowed character by character and
// compared case-sensitively. A key without a row has none of the figures: the
// getters answer false (value untouched), the flags false, the text empty.

#include "actors/TextKeyHash.h"
#include "core/Strings.h"
#include "objects/MiscFolder.h"
#include "objects/NeedCode.h"
#include "park/economy/ItemRegistry.h"
#include "park/economy/ItemTableLink.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

class ItemTable : public ItemRegistry, public ItemTableLink
{
public:
    struct Row
    {
        WString recordName;
        int32_t maxFee = 0;
        int32_t defaultFee = 0;
        int32_t price = 0;
        int32_t maintenance = 0;
        float attractiveness = 0.0f;
        bool warming = false;
        bool cooling = false;
        bool roofing = false;
        bool visitor = false;
        // The lowest need code the record offers; absent when it offers none.
        bool hasOfferNeed = false;
        NeedCode offerNeed = NEED_NONE;
    };

    // The folders in reading order; only "visitor" marks its rows as visitors.
    static constexpr const char16_t* kFolders[] = {u"item", u"visitor", kMiscFolder, u"upgrade",
                                                   u"service"};

    // Reads every folder of kFolders; the need code table must be built.
    void Fill();
    // Reads the records of one folder, replacing rows of the same key. A
    // missing folder or an unresolvable record adds nothing.
    void ReadFolder(const WString& folder, bool visitor);
    // Stores the row under the key, replacing an earlier one.
    void SetRow(const String& key, Row row) { m_rows[key] = std::move(row); }
    void Clear() { m_rows.clear(); }
    size_t GetRowCount() const { return m_rows.size(); }
    // Null when the key has no row.
    const Row* Find(const String& key) const;

    // ItemRegistry and ItemTableLink
    bool IsItemRegistered(const String& key) const override { return Find(key) != nullptr; }
    WString GetTextOrEmpty(const String& key) const override;
    int32_t GetItemDefaultFee(const String& key) const override;
    bool GetItemMaxFee(const String& key, int32_t& value) const override;
    bool GetItemPrice(const String& key, int32_t& value) const override;
    bool GetItemMaintenance(const String& key, int32_t& value) const override;
    bool GetItemAttractiveness(const String& key, float& value) const override;
    // The offer need, 0 when the row has none.
    bool GetItemNeedCode(const String& key, NeedCode& value) const override;
    bool IsItemWarming(const String& key) const override;
    bool IsItemCooling(const String& key) const override;
    bool IsItemRoofing(const String& key) const override;
    bool IsVisitorItem(const String& key) const override;
    // The folder part of the key; empty when the key has no row.
    WString GetItemFolder(const String& key) const override;

    bool GetItemDefaultFee(const String& key, int32_t& value) const;

private:
    template <typename T> bool CopyColumn(const String& key, T Row::*column, T& value) const
    {
        const Row* row = Find(key);
        if (row)
        {
            value = row->*column;
        }
        return row != nullptr;
    }

    std::unordered_map<String, Row, TextKeyHash, std::equal_to<>> m_rows;
};
