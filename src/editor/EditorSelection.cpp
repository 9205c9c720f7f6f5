#include "editor/EditorSelection.h"

#include "graphics/focus/CFocusSystemImpl.h"
#include "objects/GameObject.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"

uint32_t SelectedObjectId()
{
    const std::vector<uint32_t>& selection = FOCUSSYSTEM().GetFocusList();
    return selection.empty() ? 0 : selection.front();
}

InventoryHolder InventoryHolder::For(uint32_t objectId)
{
    if (const UserManagerLink* users = PARKSERVICES().users)
    {
        const GameObjectPtr avatar = users->GetAvatar();
        if (avatar && objectId != 0 && users->IsInUserActorList(*avatar, objectId))
        {
            return {avatar->id, objectId};
        }
    }
    return {objectId, objectId};
}
