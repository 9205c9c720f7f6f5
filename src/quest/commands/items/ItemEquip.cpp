#include "quest/commands/items/ItemEquip.h"

#include "ai/services/InventoryLink.h"
#include "core/DataImpl.h"
#include "core/ErrorImpl.h"
#include "core/XMLDocument.h"
#include "objects/GameObjectManager.h"
#include "quest/QuestCodes.h"
#include "quest/WideTag.h"
#include "quest/commands/ActiveAvatar.h"
#include "quest/commands/QuestCommandSources.h"

ItemEquip::ItemEquip() : Command(COMMAND_ITEMEQUIP) {}

bool ItemEquip::LoadParameters(XMLDocument* xml)
{
    if (!xml)
    {
        return false;
    }
    if (!WideTag::Read(*xml, false, "objectname", m_sObjectName))
    {
        ERRORLOG().At(kItemCommandsSource, __LINE__).Console("Could not load item name");
        return false;
    }
    return WideTag::Read(*xml, false, "objectfolder", m_sObjectFolder);
}

bool ItemEquip::SaveParameters(XMLDocument* xml)
{
    if (!xml)
    {
        return false;
    }
    if (!WideTag::Write(*xml, "objectname", m_sObjectName))
    {
        ERRORLOG().At(kItemCommandsSource, __LINE__).Console("Could not item button name");
        return false;
    }
    if (!WideTag::Write(*xml, "objectfolder", m_sObjectFolder))
    {
        ERRORLOG().At(kItemCommandsSource, __LINE__).Console("Could not item button layer");
        return false;
    }
    return true;
}

bool ItemEquip::Execute()
{
    const GameObjectPtr avatar = ActiveAvatar();
    if (!DATA().SelectFolderRecord(m_sObjectFolder, m_sObjectName) || !avatar)
    {
        return true;
    }
    InventoryLink* inventory = PARKSERVICES().inventory;
    const uint32_t item =
        inventory ? inventory->FindItem(avatar->id, m_sObjectName, m_sObjectFolder) : 0;
    if (!GAMEOBJECTMANAGER().FindObject(item))
    {
        return false;
    }
    inventory->EquipItem(avatar->id, item, 0, true, true, true);
    return true;
}
