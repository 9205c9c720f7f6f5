#pragma once
// The sway of the plants, which follows the wind while weather particles are on.

class PlantSway
{
public:
    virtual ~PlantSway() = default;

    virtual void SetSway(float sway) = 0;
};
