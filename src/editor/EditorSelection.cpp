/*
 * Answers which object is selected and whose inventory it uses, falling back to 0 or to the object
 * itself when the park service is null.
 */
#include "editor/EditorSelection.h"

#include "objects/GameObject.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/FocusSystem.h"

uint32_t SelectedObjectId()
{
    const FocusSystem* focus = PARKSERVICES().focus;
    return focus ? focus->GetFirstSelectedId() : 0;
}

InventoryHolder InventoryHolder::For(uint32_t objectId)
{
    if (const UserManagerLink* users = PARKSERVICES().users)
    {
        const GameObjectPtr avatar = users->GetAvatar();
        // Id 0 means no object, so it never reaches the actor list and yields {0, 0}.
        if (avatar && objectId != 0 && users->IsInUserActorList(*avatar, objectId))
        {
            return {avatar->id, objectId};
        }
    }
    return {objectId, objectId};
}
