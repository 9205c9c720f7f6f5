#include "panels/piemenu/GuiPieMenuDecreaseArea.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/GameOrdersLink.h"

#include <algorithm>

bool GuiPieMenuDecreaseArea::CheckAvailable(GameObjectPtr object)
{
    return object && object->GetFlag(STAFF);
}

void GuiPieMenuDecreaseArea::Execute()
{
    const GameObjectPtr object = AvailableTarget();
    const GameOrdersLink* orders = Orders();
    if (!object || !orders)
    {
        return;
    }
    // A work area is never narrower than five terrain cells.
    const float step = orders->GetTerrainCellSize();
    const float radius = GameObject::GetInfluenceRadius(object) - step;
    GameObject::SetInfluenceRadius(object, std::max(radius, 5.0f * step));
}
