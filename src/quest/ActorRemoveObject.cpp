/*
 * Removes the selected objects from the active avatar's user, up to the object number; it fails
 * without an avatar but succeeds on an empty selection.
 */
#include "quest/ActorRemoveObject.h"

#include "quest/ActiveAvatar.h"
#include "quest/QuestCodes.h"

ActorRemoveObject::ActorRemoveObject() : AppObjectCommand(COMMAND_ACTORREMOVEOBJECT) {}

bool ActorRemoveObject::Execute()
{
    const GameObjectPtr avatar = ActiveAvatar();
    if (!avatar)
    {
        return false;
    }
    for (const uint32_t id : LimitToNumber(SelectObjectIds()))
    {
        PARKSERVICES().users->RemoveUserActor(avatar->id, id);
    }
    return true;
}
