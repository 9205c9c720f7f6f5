/*
 * Selects ids as the base class does, cuts them to the requested number and has the user manager
 * remove each from the avatar's user.
 */
#include "quest/commands/actor/ActorRemoveObject.h"

#include "quest/QuestCodes.h"
#include "quest/commands/ActiveAvatar.h"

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
        // The avatar check above also guarantees the user manager, which ActiveAvatar needs to
        // find one.
        PARKSERVICES().users->RemoveUserActor(avatar->id, id);
    }
    return true;
}
