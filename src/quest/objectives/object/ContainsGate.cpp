/*
 * Gathers the ids of the object's linked group into a set, then looks for the first one that is a
 * gate.
 */
#include "quest/objectives/object/ContainsGate.h"

#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/LinkSearches.h"

#include <set>

bool ContainsGate::TestNetwork(const GameObjectPtr& object) const
{
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    std::set<uint32_t> network;
    CollectLinkedGroup(object->id, network, manager);
    for (const uint32_t id : network)
    {
        const GameObjectPtr linked = manager.FindObject(id);
        // An id that finds no object is skipped, not taken as a failure.
        if (linked && linked->GetFlag(GATE))
        {
            return true;
        }
    }
    return false;
}
