/*
 * Allows a drag when the object in hand is a gate or its id finds no object.
 */
#include "game/input/tools/FenceToolMode.h"

#include "game/input/BuildToolsLink.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

bool FenceToolMode::MayDrag(const BuildToolsLink& build) const
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(build.GetBuildObjectId());
    return !object || object->GetFlag(GATE);
}
