/*
 * Reads the staff member's influence radius, has the derived class step it by one terrain cell and
 * writes the result back. Both directions share this Execute and differ in Stepped alone.
 */
#include "panels/piemenu/GuiPieMenuWorkArea.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/GameOrdersLink.h"

bool GuiPieMenuWorkArea::CheckAvailable(GameObjectPtr object)
{
    return object && object->GetFlag(STAFF);
}

void GuiPieMenuWorkArea::Execute()
{
    const GameObjectPtr object = AvailableTarget();
    const GameOrdersLink* orders = Orders();
    if (!object || !orders)
    {
        return;
    }
    const float radius = GameObject::GetInfluenceRadius(object);
    GameObject::SetInfluenceRadius(object, Stepped(object, radius, orders->GetTerrainCellSize()));
}
