/*
 * Offers an actor in gravity mode for carrying, unless the build system is already placing it.
 * Execute checks the target again and ends a camera chase before the object is taken.
 */
#include "panels/command/GuiCommandPickupAnimal.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/GameOrdersLink.h"
#include "panels/command/CommandItemChecks.h"

bool GuiCommandPickupAnimal::CheckAvailable(GameObjectPtr object)
{
    return object && !commanditems::IsBeingPlaced(*object) && object->GetFlag(ACTOR) &&
           object->GetFlag(GRAVITYMODE);
}

void GuiCommandPickupAnimal::Execute()
{
    const GameObjectPtr object = AvailableTarget();
    GameOrdersLink* orders = Orders();
    if (!object || !orders)
    {
        return;
    }
    commanditems::EndCameraChase();
    orders->TakeObject(object->id);
}
