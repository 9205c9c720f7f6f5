#pragma once
// The files of the handheld ("DS") edition's item lists: the item list file
// (which items are listed and their lock state, with each item's shop
// category, price and room slot), the item definition files it is made from,
// and the names of those items, which are their paths below a base folder.

#include "core/Strings.h"
#include "core/files/IniFile.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct DSListedItem
{
    WString name;
    // 0 locked, else a count of 1 to 99.
    uint8_t status = 0;
};

class DSItemListFile
{
public:
    static constexpr uint8_t kMaxStatus = 99;

    // The item name of a definition file: its path below the base folder
    // without extension, with "/" between levels, compared in lower case and
    // with either slash; the whole path (so cut) when it is not below the base.
    static WString ItemNameOf(std::u16string_view path, std::u16string_view baseFolder);
    // False for names that could leave the base folder: absolute ones and
    // those with a ".." level.
    static bool IsSafeItemName(std::u16string_view name);
    // The listed items of an item list file: the non-empty "itemlist" values
    // with the "iteminfo" status at the same position, missing or below 1
    // locked, above 99 held to 99.
    static std::vector<DSListedItem> ReadList(IniFile& list);
    // A status held to 0..99; undefined text reads 0.
    static uint8_t StatusOf(const String& text);
    // The room-slot number of a name: its position in names from 1 on, 0 when none.
    static uint32_t FindRoomSlot(const StringList& names, const String& name);
    // A new item list file: the items and statuses, and each item's shop
    // category, price and room-setup entries read from its definition file
    // below the base folder.
    static void BuildList(IniFile& list, const std::vector<DSListedItem>& items,
                          const WString& baseFolder, const StringList& roomSlotNames);
};
