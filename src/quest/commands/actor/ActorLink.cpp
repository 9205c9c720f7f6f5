/*
 * Either frees the avatar from its links or moves the selected objects' links over to it.
 */
#include "quest/commands/actor/ActorLink.h"

#include "objects/links/ObjectLinks.h"
#include "quest/QuestCodes.h"
#include "quest/commands/ActiveAvatar.h"

ActorLink::ActorLink() : AppObjectCommand(COMMAND_ACTORLINK) {}

bool ActorLink::Execute()
{
    const GameObjectPtr avatar = ActiveAvatar();
    // A folder alone does not count as a selection.
    if (m_sObjectMarker.empty() && m_sObjectName.empty())
    {
        if (avatar)
        {
            UnlinkAllObjects(avatar);
        }
        return true;
    }
    for (const uint32_t id : LimitToNumber(SelectObjectIds()))
    {
        // Old links go even when there is no avatar to link to.
        UnlinkAllObjectsById(id);
        if (avatar)
        {
            LinkObjectsById(id, avatar->id);
        }
    }
    return true;
}
