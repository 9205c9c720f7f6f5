#include "quest/commands/object/UserAddObject.h"

#include "ai/services/FocusSystem.h"
#include "ai/services/InventoryLink.h"
#include "core/ErrorImpl.h"
#include "core/XMLDocument.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"
#include "quest/QuestCodes.h"
#include "quest/WideTag.h"
#include "quest/commands/ActiveAvatar.h"
#include "quest/commands/QuestCommandSources.h"
#include "quest/objects/ObjectSelection.h"

UserAddObject::UserAddObject() : AppObjectCommand(COMMAND_USERADDOBJECT) {}

bool UserAddObject::LoadParameters(XMLDocument* xml)
{
    if (!WideTag::Read(*xml, false, "objectfolder", m_sObjectFolder))
    {
        ERRORLOG()
            .At(kObjectCommandsSource, __LINE__)
            .Console("Could not load type c_sObjectFolderTag");
        return false;
    }
    if (!xml->GetParameter(false, "objectmarker", m_sMarker))
    {
        ERRORLOG()
            .At(kObjectCommandsSource, __LINE__)
            .Console("Could not load type c_sObjectMarkerTag");
        return false;
    }
    return true;
}

bool UserAddObject::Execute()
{
    const GameObjectPtr avatar = ActiveAvatar();
    if (!avatar)
    {
        return false;
    }
    if (!avatar->HasVariable<STDvector<uint32_t>>(INVENTORYLIST) || m_sMarker.empty())
    {
        return true;
    }
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    STDvector<uint32_t> ids;
    // The base's wide marker, read from the same tag, is the one searched for.
    manager.CollectObjectIdsByMarker(ids, m_sObjectFolder, m_sObjectMarker);
    if (ids.empty())
    {
        ERRORLOG()
            .At(kObjectCommandsSource, __LINE__)
            .Console("Could not find object with given marker.");
        return false;
    }
    const GameObjectPtr object = manager.FindObject(ids.front());
    if (!object || !ObjectSelection::IsActive(*object))
    {
        return true;
    }
    const ParkServices& services = PARKSERVICES();
    if (services.focus)
    {
        services.focus->ReleaseFocus();
    }
    AppGameObject::DeactivateObjectById(object->id, true);
    if (!services.inventory || !services.inventory->AddItem(avatar->id, object->id, true))
    {
        ERRORLOG()
            .At(kObjectCommandsSource, __LINE__)
            .Console("Could not add object to user's inventory.");
        return false;
    }
    return true;
}
