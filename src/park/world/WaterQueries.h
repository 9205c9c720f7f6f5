#pragma once
// The water of the current level, as the ground poses of actors read it.

class WaterQueries
{
public:
    virtual ~WaterQueries() = default;

    // The level's water height while the level has water, else 0.
    virtual float GetWaterLevel() const = 0;
    // The water level minus the ground height at (x, y) when water is on and
    // the point lies inside the terrain; 0 otherwise and when negative. An
    // obstacle's depth is measured from the coarse ground that obstacles stand on.
    virtual float GetWaterDepth(float x, float y, bool obstacle) const = 0;
    float GetWaterDepth(float x, float y) const { return GetWaterDepth(x, y, false); }
};
