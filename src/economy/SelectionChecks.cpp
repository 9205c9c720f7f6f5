/*
 * Answers two yes-or-no questions about a game object: its placement and its lack of collision
 * traits.
 */
#include "economy/SelectionChecks.h"

#include "economy/MissingLink.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/world/BuildSystemLink.h"

bool IsPlacementValid(uint32_t id)
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    if (!object)
    {
        return false;
    }
    BuildSystemLink* build = PARKSERVICES().build;
    if (!build)
    {
        ReportMissingLink("BUILDSYSTEM");
        // Without a build system nothing can object to the placement, so it counts as valid.
        return true;
    }
    return build->CheckPlacement(*object);
}

bool IsNonCollidingObject(const GameObjectPtr& object)
{
    return object && !object->GetFlag(ACTOR) && !object->HasVariable<float>(COLLISIONRADIUS);
}
