#pragma once
// The water of the current level as the lower layers read it
// (PARKSERVICES().water), from the terrain.

#include "park/world/WaterQueries.h"

class ParkWater : public WaterQueries
{
public:
    float GetWaterLevel() const override;
    using WaterQueries::GetWaterDepth;
    float GetWaterDepth(float x, float y, bool obstacle) const override;
};
