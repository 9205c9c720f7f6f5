#pragma once
// What park objects need of the game terrain: the heated, cooled and
// highlighted cells follow heat radiators and cooling units as they are
// placed, switched, moved or removed; the plants ask for the ground of a cell.

#include "objects/GameObject.h"

class AppTerrainLink
{
public:
    virtual ~AppTerrainLink() = default;

    // Recomputes the cells of the object's kind (HEATRADIATOR or COOLINGUNIT)
    // and shows its area. With allOthers the object itself is left out of the
    // sums, as when it goes away.
    virtual void UpdateInfluenceArea(GameObject& object, bool allOthers) = 0;
    // The ground object of the cell (with its HARDNESS); null outside the grid.
    virtual GameObjectPtr GetCellObject(int32_t cell) = 0;
};
