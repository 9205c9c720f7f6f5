/*
 * Selects ids through the base class, cuts them to the requested number and passes each to the
 * user manager with the avatar's id.
 */
#include "quest/commands/actor/ActorAddObject.h"

#include "quest/QuestCodes.h"
#include "quest/commands/ActiveAvatar.h"

ActorAddObject::ActorAddObject() : AppObjectCommand(COMMAND_ACTORADDOBJECT) {}

bool ActorAddObject::Execute()
{
    const GameObjectPtr avatar = ActiveAvatar();
    if (!avatar)
    {
        return false;
    }
    for (const uint32_t id : LimitToNumber(SelectObjectIds()))
    {
        // ActiveAvatar gives an avatar only through a user manager, so the check above covers this
        // pointer too.
        PARKSERVICES().users->AddAnimal(avatar->id, id, false);
    }
    return true;
}
