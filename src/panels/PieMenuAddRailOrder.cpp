/*
 * Turns the id into an object and forwards it to GuiPieMenuAddRail.
 */
#include "panels/PieMenuAddRailOrder.h"

#include "objects/GameObjectManager.h"
#include "panels/GuiPieMenuAddRail.h"

void PieMenuAddRailOrder::AddRailFrom(uint32_t objectId)
{
    GuiPieMenuAddRail::AddRailFrom(GAMEOBJECTMANAGER().FindObject(objectId));
}
