/*
 * Resolves the interactor once, then removes all links of each selected id and, if an interactor
 * was found, links the id to it.
 */
#include "quest/commands/object/ObjectLink.h"

#include "objects/links/ObjectLinks.h"
#include "quest/QuestCodes.h"
#include "quest/objects/ObjectSelection.h"

ObjectLink::ObjectLink() : AppObjectCommand(COMMAND_OBJECTLINK) {}

QuestParameters ObjectLink::Parameters()
{
    return m_interactor.Parameters();
}

bool ObjectLink::Execute()
{
    const STDvector<uint32_t> ids = LimitToNumber(SelectObjectIds());
    // Without a folder there is no interactor, and the objects are only unlinked.
    const GameObjectPtr interactor =
        m_interactor.folder.empty()
            ? GameObjectPtr()
            : ObjectSelection::FindFirst(m_interactor.marker, m_interactor.name,
                                         m_interactor.folder);
    for (const uint32_t id : ids)
    {
        // Unlinking has to come first, as it would otherwise remove the new link too. An
        // interactor that is not found leaves the objects unlinked.
        UnlinkAllObjectsById(id);
        if (interactor)
        {
            LinkObjectsById(id, interactor->id);
        }
    }
    return true;
}
