#pragma once
// What park objects need of the game terrain: the heated, cooled and
// highlighted cells follow heat radiators and cooling units as they are
// placed, switched, moved or removed.

#include "objects/GameObject.h"

class AppTerrainLink
{
public:
    virtual ~AppTerrainLink() = default;

    // Recomputes the cells of the object's kind (HEATRADIATOR or COOLINGUNIT)
    // and shows its area. With allOthers the object itself is left out of the
    // sums, as when it goes away.
    virtual void UpdateInfluenceArea(GameObject& object, bool allOthers) = 0;
};
