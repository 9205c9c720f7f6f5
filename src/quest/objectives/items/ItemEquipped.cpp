/*
 * Catches an item already worn at load time, for which no equip event would follow.
 */
#include "quest/objectives/items/ItemEquipped.h"

#include <algorithm>

void ItemEquipped::OnLoaded(XMLDocument* /*xml*/)
{
    std::vector<uint32_t> items;
    if (GetAvatarEquippedItems(items) &&
        std::any_of(items.begin(), items.end(), [this](uint32_t id) { return IsThisItem(id); }))
    {
        m_bFullfilled = true;
    }
}
