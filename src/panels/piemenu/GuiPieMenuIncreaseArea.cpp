/*
 * Caps the widened radius at the object's own maximum: 20 plus a cell of 4 under a maximum of 22
 * gives 22.
 */
#include "panels/piemenu/GuiPieMenuIncreaseArea.h"

#include "objects/GameObject.h"

#include <algorithm>

float GuiPieMenuIncreaseArea::Stepped(const GameObjectPtr& object, float radius, float cell) const
{
    return std::min(radius + cell, GameObject::GetMaxInfluenceRadius(object));
}
