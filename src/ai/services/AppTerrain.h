#pragma once
// The heating and cooling cells of the terrain that climate objects change.

#include "objects/GameObject.h"

#include <cstdint>

class AppTerrain
{
public:
    virtual ~AppTerrain() = default;

    // Updates the cells of a HEATRADIATOR or COOLINGUNIT; leaving is 1 when the
    // object goes away, 0 when it stays.
    virtual void UpdateClimateObject(GameObject& object, int32_t leaving) = 0;
};
