/*
 * Converts between listed items with their statuses and the keys of an item list file. Saving
 * opens each item's definition file for its category, price and room slot; reading takes back only
 * names and statuses, since the rest is worked out anew on the next save. The item name ties it
 * together: ItemNameOf cuts it from a path, and ReadDSItem builds the path again from base folder
 * and name.
 */
#include "editor/ds/DSItemListFile.h"

#include "core/StringConvert.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {
// The shop categories of the keys an item definition may have, first match wins.
constexpr std::array<std::pair<const char*, const char*>, 6> kDSItemCategories = {{
    {"caretool", "0"},
    {"clothes", "1"},
    {"fodder", "2"},
    {"cure", "3"},
    {"traintool", "4"},
    {"animalaccessory", "6"},
}};
// Kept out of the table because a room setup also needs a slot number and takes precedence over
// the table's keys.
constexpr const char* kDSRoomSetupCategory = "5";
constexpr const char* kDSOtherCategory = "7";

WString DSSlashed(std::u16string_view path)
{
    WString slashed(path);
    std::replace(slashed.begin(), slashed.end(), u'\\', u'/');
    return slashed;
}

// The key is added even when there are no values, so a list without room setups still has its
// three room keys, just empty.
void SetDSKey(IniFile& ini, std::string_view key, const StringList& values)
{
    ini.AddKey(key);
    for (const String& value : values)
    {
        ini.AddValue(value);
    }
}

// What the list needs of one item definition file.
struct DSItemProperties
{
    String category = "0";
    String price = "0";
    bool roomSetup = false;
    uint32_t roomSlot = 0;
};

DSItemProperties ReadDSItem(const WString& baseFolder, const WString& name,
                            const StringList& roomSlotNames)
{
    DSItemProperties item;
    IniFile definition;
    // The name is checked before a path is built from it. A refused name or an unreadable file
    // gives the defaults: category "0", price "0" and no room setup.
    if (!DSItemListFile::IsSafeItemName(name) ||
        !definition.Read(baseFolder + u"\\" + name + u".ini", false))
    {
        return item;
    }
    // An item with the key "defaultroomobject" keeps the price "0", whatever its "price" says.
    if (!definition.SelectKey("defaultroomobject") && definition.CountValues("price") > 0)
    {
        item.price = definition.GetValue(0);
    }
    if (definition.SelectKey("roomsetup"))
    {
        item.roomSetup = true;
        item.category = kDSRoomSetupCategory;
        if (definition.CountValues("roomslotname") > 0)
        {
            item.roomSlot = DSItemListFile::FindRoomSlot(roomSlotNames, definition.GetValue(0));
        }
        return item;
    }
    // Stands only if none of the table's keys is found.
    item.category = kDSOtherCategory;
    for (const auto& [key, category] : kDSItemCategories)
    {
        if (definition.SelectKey(key))
        {
            item.category = category;
            break;
        }
    }
    return item;
}
} // namespace

WString DSItemListFile::ItemNameOf(std::u16string_view path, std::u16string_view baseFolder)
{
    const size_t dot = path.rfind(u'.');
    WString name = DSSlashed(path.substr(0, dot));
    const WString base = ToLowerAscii(DSSlashed(baseFolder));
    // The search runs on a lower-cased copy, but the cut is made in the original, so the name
    // keeps its letter case.
    const size_t at = base.empty() ? WString::npos : ToLowerAscii(name).find(base);
    if (at != WString::npos)
    {
        name.erase(0, at + base.size());
        // Lets a base folder with or without a trailing slash give the same name:
        // "C:\Items\toys\ball.ini" below "c:\items" becomes "toys/ball".
        if (!name.empty() && name.front() == u'/')
        {
            name.erase(0, 1);
        }
    }
    return name;
}

bool DSItemListFile::IsSafeItemName(std::u16string_view name)
{
    if (name.empty() || name.front() == u'/' || name.front() == u'\\' ||
        name.find(u':') != std::u16string_view::npos)
    {
        return false;
    }
    // The added slashes make a first or last level look like a middle one: "../a" becomes "/../a/"
    // and is refused, while "a..b" becomes "/a..b/" and passes.
    const WString slashed = u"/" + DSSlashed(name) + u"/";
    return slashed.find(u"/../") == WString::npos;
}

uint8_t DSItemListFile::StatusOf(const String& text)
{
    const int32_t status = FromString<int32_t>(text);
    // Held to the range before narrowing: "150" gives 99 and "-3" gives 0.
    return static_cast<uint8_t>(std::clamp<int32_t>(status, 0, kMaxStatus));
}

std::vector<DSListedItem> DSItemListFile::ReadList(IniFile& list)
{
    StringList statuses;
    const size_t statusCount = list.CountValues("iteminfo");
    for (size_t index = 0; index < statusCount; ++index)
    {
        statuses.push_back(list.GetValue(index));
    }
    std::vector<DSListedItem> items;
    const size_t nameCount = list.CountValues("itemlist");
    for (size_t index = 0; index < nameCount; ++index)
    {
        const String& name = list.GetValue(index);
        if (name.empty())
        {
            continue;
        }
        // The status belongs to the name's place among the non-empty names.
        const size_t position = items.size();
        // With the names "a", "", "b" and the statuses 5, 7, the item b gets 7.
        items.push_back({NarrowToWide(name),
                         position < statuses.size() ? StatusOf(statuses[position]) : uint8_t{0}});
    }
    return items;
}

uint32_t DSItemListFile::FindRoomSlot(const StringList& names, const String& name)
{
    // Starts at 1 because 0 is the answer for "not found"; a name that stands only at position 0
    // gives 0 as well.
    for (size_t index = 1; index < names.size(); ++index)
    {
        if (names[index] == name)
        {
            return static_cast<uint32_t>(index);
        }
    }
    return 0;
}

// Names, statuses, categories and prices run in parallel, one value per item. The three room lists
// run in parallel among themselves, with values for room setups only: if just the second of three
// items is one, its data is their first value.
void DSItemListFile::BuildList(IniFile& list, const std::vector<DSListedItem>& items,
                               const WString& baseFolder, const StringList& roomSlotNames)
{
    StringList names;
    StringList statuses;
    StringList categories;
    StringList prices;
    StringList roomSetups;
    StringList roomFlags;
    StringList roomSlots;
    for (const DSListedItem& entry : items)
    {
        names.push_back(WideToNarrow(entry.name));
        statuses.push_back(ToString(static_cast<int>(entry.status)));
        const DSItemProperties item = ReadDSItem(baseFolder, entry.name, roomSlotNames);
        categories.push_back(item.category);
        prices.push_back(item.price);
        if (item.roomSetup)
        {
            roomSetups.push_back(names.back());
            // The flag tells only locked from unlocked, so a status of 7 gives "1".
            roomFlags.push_back(entry.status != 0 ? "1" : "0");
            roomSlots.push_back(ToString(item.roomSlot));
        }
    }
    SetDSKey(list, "itemlist", names);
    SetDSKey(list, "iteminfo", statuses);
    SetDSKey(list, "shopcategory", categories);
    SetDSKey(list, "itemprice", prices);
    SetDSKey(list, "roomsetuplist", roomSetups);
    SetDSKey(list, "roomflag", roomFlags);
    SetDSKey(list, "roomslot", roomSlots);
}
