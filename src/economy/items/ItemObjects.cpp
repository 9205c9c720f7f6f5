/*
 * Wraps the game's object creation and removal with fixed arguments, so that callers supply only
 * the names and a position, or the id.
 */
#include "economy/items/ItemObjects.h"

#include "parkdata/AppGameObject.h"

GameObjectPtr CreateItemObject(const WString& recordName, const WString& folderName,
                               const NiPoint3& position)
{
    return AppGameObject::CreateObject(recordName, folderName, position,
                                       AppGameObject::kDefaultRotation, true, 0, 0, 0);
}

void DiscardItemObject(uint32_t id)
{
    AppGameObject::RemoveObject(id, false, 0, false);
}
