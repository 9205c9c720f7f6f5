/*
 * Resolves the id and passes the object on; AddRailFrom ignores a null one.
 */
#include "panels/piemenu/PieMenuAddRailOrder.h"

#include "objects/GameObjectManager.h"
#include "panels/piemenu/GuiPieMenuAddRail.h"

void PieMenuAddRailOrder::AddRailFrom(uint32_t objectId)
{
    GuiPieMenuAddRail::AddRailFrom(GAMEOBJECTMANAGER().FindObject(objectId));
}
