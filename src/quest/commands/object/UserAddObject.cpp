/*
 * Checks the avatar, its inventory list and the marker, then takes the first object found for the
 * marker out of the park and adds it to the inventory. The checks come before the first change, so
 * an early return leaves focus and object untouched. Only then is the focus released, the object
 * deactivated and the item added, in that order.
 */
#include "quest/commands/object/UserAddObject.h"

#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/economy/InventoryLink.h"
#include "park/ui/FocusSystem.h"
#include "parkdata/AppGameObject.h"
#include "quest/QuestCodes.h"
#include "quest/QuestSourceLog.h"
#include "quest/commands/ActiveAvatar.h"
#include "quest/objects/ObjectSelection.h"

UserAddObject::UserAddObject() : AppObjectCommand(COMMAND_USERADDOBJECT) {}

QuestParameters UserAddObject::Parameters()
{
    return {QuestParameter::Required("objectfolder", &m_sObjectFolder,
                                     "Could not load type c_sObjectFolderTag"),
            QuestParameter::Required("objectmarker", &m_sMarker,
                                     "Could not load type c_sObjectMarkerTag")};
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
        QuestSourceLog().Console("Could not find object with given marker.");
        return false;
    }
    // Only the first id is tried. With the ids 7 and 9, an inactive object 7 ends the command with
    // true and 9 is not looked at.
    const GameObjectPtr object = manager.FindObject(ids.front());
    if (!object || !ObjectSelection::IsActive(*object))
    {
        return true;
    }
    const ParkServices& services = PARKSERVICES();
    if (services.focus)
    {
        // The focus is given up while the object is still active, before it is taken out of the
        // park.
        services.focus->ReleaseFocus();
    }
    AppGameObject::DeactivateObjectById(object->id, true);
    if (!services.inventory || !services.inventory->AddItem(avatar->id, object->id, true))
    {
        QuestSourceLog().Console("Could not add object to user's inventory.");
        return false;
    }
    return true;
}
