/*
 * Goes from a record's name and folder to an item id in the avatar's inventory, and from there to
 * the equip call.
 */
#include "quest/commands/items/ItemEquip.h"

#include "core/records/DataImpl.h"
#include "objects/GameObjectManager.h"
#include "park/economy/InventoryLink.h"
#include "quest/QuestCodes.h"
#include "quest/commands/ActiveAvatar.h"

ItemEquip::ItemEquip() : Command(COMMAND_ITEMEQUIP) {}

QuestParameters ItemEquip::Parameters()
{
    return {QuestParameter::Required("objectname", &m_sObjectName, "Could not load item name")
                .Saved("Could not item button name"),
            QuestParameter::Required("objectfolder", &m_sObjectFolder, nullptr)
                .Saved("Could not item button layer")};
}

bool ItemEquip::Execute()
{
    const GameObjectPtr avatar = ActiveAvatar();
    // A missing record or avatar ends the command as done, so it is kept apart from the missing
    // item below, which gives false.
    if (!DATA().SelectFolderRecord(m_sObjectFolder, m_sObjectName) || !avatar)
    {
        return true;
    }
    InventoryLink* inventory = PARKSERVICES().inventory;
    const uint32_t item =
        inventory ? inventory->FindItem(avatar->id, m_sObjectName, m_sObjectFolder) : 0;
    // This check also covers a missing inventory: the id is then 0, which must not resolve to an
    // object, because the equip call below uses the pointer without testing it.
    if (!GAMEOBJECTMANAGER().FindObject(item))
    {
        return false;
    }
    inventory->EquipItem(avatar->id, item, 0, true, true, true);
    return true;
}
