/*
 * An empty equipment list fulfils it, as none_of holds for no elements; a failed lookup does not.
 */
#include "quest/objectives/items/ItemUnEquipped.h"

#include <algorithm>

void ItemUnEquipped::OnLoaded(XMLDocument* /*xml*/)
{
    std::vector<uint32_t> items;
    if (GetAvatarEquippedItems(items) &&
        std::none_of(items.begin(), items.end(), [this](uint32_t id) { return IsThisItem(id); }))
    {
        m_bFullfilled = true;
    }
}
