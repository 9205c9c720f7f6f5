#include "panels/piemenu/GuiPieMenuIncreaseArea.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/GameOrdersLink.h"

#include <algorithm>

bool GuiPieMenuIncreaseArea::CheckAvailable(GameObjectPtr object)
{
    return object && object->GetFlag(STAFF);
}

void GuiPieMenuIncreaseArea::Execute()
{
    const GameObjectPtr object = AvailableTarget();
    const GameOrdersLink* orders = Orders();
    if (!object || !orders)
    {
        return;
    }
    const float radius = GameObject::GetInfluenceRadius(object) + orders->GetTerrainCellSize();
    GameObject::SetInfluenceRadius(object,
                                   std::min(radius, GameObject::GetMaxInfluenceRadius(object)));
}
