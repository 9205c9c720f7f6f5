/*
 * Lets item objectives be fulfilled by events of their own class, and gives them shared lookups on
 * the avatar's equipment. BuildEvent turns a posted event into an objective carrying the record
 * and folder, Evaluate compares it through IsSameItem, and a match sets the fulfilled flag. The
 * lookups serve subclasses that inspect the current state instead of waiting for an event.
 */
#include "quest/objectives/items/ItemObjective.h"

#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "park/online/UserManagerLink.h"
#include "park/quest/ObjectiveEvent.h"
#include "quest/ObjectiveText.h"
#include "quest/objectives/items/ItemEquipped.h"
#include "quest/objectives/items/ItemPurchased.h"
#include "quest/objectives/items/ItemUnEquipped.h"
#include "quest/objectives/items/ItemsInInventory.h"

#include <typeinfo>

template <typename T>
std::unique_ptr<Objective> ItemObjective::BuildEvent(const ObjectiveEvent& event)
{
    auto item = std::make_unique<T>();
    item->m_sObjectName = event.recordName;
    item->m_sObjectFolder = event.folderName;
    return item;
}

// The template's body is in this source file, so each class it is used with elsewhere needs an
// instantiation here, or linking fails.
template std::unique_ptr<Objective> ItemObjective::BuildEvent<ItemEquipped>(const ObjectiveEvent&);
template std::unique_ptr<Objective>
ItemObjective::BuildEvent<ItemUnEquipped>(const ObjectiveEvent&);
template std::unique_ptr<Objective>
ItemObjective::BuildEvent<ItemsInInventory>(const ObjectiveEvent&);
template std::unique_ptr<Objective> ItemObjective::BuildEvent<ItemPurchased>(const ObjectiveEvent&);

bool ItemObjective::IsSameItem(const Objective& event) const
{
    const auto* item = dynamic_cast<const ItemObjective*>(&event);
    // The cast admits any item objective; typeid then demands the same concrete class, so a
    // purchase event cannot fulfil an equip objective for the same item.
    return item && typeid(*item) == typeid(*this) && item->m_sObjectName == m_sObjectName &&
           item->m_sObjectFolder == m_sObjectFolder;
}

bool ItemObjective::Evaluate(const Objective& event)
{
    if (!IsSameItem(event))
    {
        return false;
    }
    m_bFullfilled = true;
    return true;
}

WString ItemObjective::GetDisplayString() const
{
    const WString item = ObjectiveText::SectionText(m_sObjectFolder, m_sObjectName);
    return ObjectiveText::FormatInObjectiveSection(m_sText, {item});
}

bool ItemObjective::GetAvatarEquippedItems(std::vector<uint32_t>& items)
{
    const UserManagerLink* users = PARKSERVICES().users;
    const InventoryLink* inventory = PARKSERVICES().inventory;
    const GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
    // False means the equipment is unknown, which callers must keep apart from an avatar with
    // nothing equipped.
    if (!avatar || !inventory)
    {
        return false;
    }
    inventory->GetEquippedItems(avatar->id, items, 0);
    return true;
}

bool ItemObjective::IsThisItem(uint32_t itemId) const
{
    const GameObjectPtr item = GAMEOBJECTMANAGER().FindObject(itemId);
    // An id that finds no object counts as a different item.
    return item && item->recordName == m_sObjectName && item->folderName == m_sObjectFolder;
}
