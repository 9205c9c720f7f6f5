/*
 * Looks the id up through a handle and passes out its bare pointer.
 */
#include "parkdata/ObjectLookup.h"

#include "objects/GameObjectManager.h"

bool FindObjectPointer(uint32_t id, GameObject*& object)
{
    GameObjectPtr found;
    if (!GAMEOBJECTMANAGER().GetObject(id, found))
    {
        return false;
    }
    object = found.Get();
    return true;
}
