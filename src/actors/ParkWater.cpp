/*
 * Reads the terrain anew on each call; the level is 0 while the water is off.
 */
#include "actors/ParkWater.h"

#include "actors/motion/TransformHelpers.h"
#include "ai/terrain/TerrainImpl.h"

float ParkWater::GetWaterLevel() const
{
    const TerrainImpl& terrain = TERRAIN();
    return terrain.IsWaterOn() ? terrain.GetWaterLevel() : 0.0f;
}

float ParkWater::GetWaterDepth(float x, float y, bool obstacle) const
{
    // Without the leading :: the name would find this class's own member.
    return ::GetWaterDepth(TERRAIN(), x, y, obstacle);
}
