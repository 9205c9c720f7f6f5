/*
 * Offers closing for an object that is not being placed and has its OPEN flag set; Execute ends
 * that state through AppGameObject::SetOpen.
 */
#include "panels/piemenu/GuiPieMenuClose.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/command/CommandItemChecks.h"
#include "parkdata/AppGameObject.h"

bool GuiPieMenuClose::CheckAvailable(GameObjectPtr object)
{
    return object && !commanditems::IsBeingPlaced(*object) && object->HasVariableKey(OPEN) &&
           object->GetFlag(OPEN);
}

void GuiPieMenuClose::Execute()
{
    if (const GameObjectPtr object = AvailableTarget())
    {
        AppGameObject::SetOpen(object, false);
    }
}
