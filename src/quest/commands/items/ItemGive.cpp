#include "quest/commands/items/ItemGive.h"

#include "ai/services/InventoryLink.h"
#include "core/DataImpl.h"
#include "core/XMLDocument.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"
#include "quest/QuestCodes.h"
#include "quest/WideTag.h"
#include "quest/commands/ActiveAvatar.h"
#include "quest/commands/CommandObjects.h"
#include "quest/commands/CreationLimit.h"
#include "quest/commands/QuestCommandSources.h"

ItemGive::ItemGive() : Command(COMMAND_ITEMGIVE) {}

bool ItemGive::LoadParameters(XMLDocument* xml)
{
    return xml && WideTag::Read(*xml, false, "objectname", m_sObjectName) &&
           WideTag::Read(*xml, false, "objectfolder", m_sObjectFolder) &&
           xml->GetParameter(false, "objectnumber", m_lObjectNumber);
}

bool ItemGive::SaveParameters(XMLDocument* xml)
{
    return xml && WideTag::Write(*xml, "objectname", m_sObjectName) &&
           WideTag::Write(*xml, "objectfolder", m_sObjectFolder) &&
           xml->Parameter("objectnumber", m_lObjectNumber);
}

bool ItemGive::Execute()
{
    if (!DATA().SelectFolderRecord(m_sObjectFolder, m_sObjectName))
    {
        return true;
    }
    const GameObjectPtr avatar = ActiveAvatar();
    if (!avatar)
    {
        return true;
    }
    // An avatar's own kind is never given.
    if (m_sObjectFolder.find(u"avatar") != WString::npos && m_sObjectFolder == avatar->folderName)
    {
        return true;
    }
    const uint32_t count = CreationLimit::Apply(m_lObjectNumber, kItemCommandsSource);
    for (uint32_t i = 0; i < count; ++i)
    {
        const GameObjectPtr object = CommandObjects::Create(m_sObjectName, m_sObjectFolder);
        if (!object)
        {
            return true;
        }
        // Given objects do not appear in the park.
        AppGameObject::DeactivateObject(object, true);
        if (!Hand(*avatar, *object))
        {
            AppGameObject::RemoveObject(object->id, false, 0, true);
        }
    }
    return true;
}

bool ItemGive::Hand(const GameObject& avatar, const GameObject& object) const
{
    const ParkServices& services = PARKSERVICES();
    if (object.GetFlag(ANIMAL))
    {
        return services.users->AddAnimal(avatar.id, object.id, true);
    }
    InventoryLink* inventory = services.inventory;
    return inventory && inventory->CanAddItem(avatar.id, m_sObjectName, m_sObjectFolder, true) &&
           inventory->AddItem(avatar.id, object.id, true);
}
