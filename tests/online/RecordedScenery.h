#pragma once
// The world's scenery as the online tests see it: what a location sends is the test's, what a
// client takes over is kept, and every water height is recorded.
#include "park/online/LocationSceneryLink.h"

#include <vector>

class RecordedScenery final : public LocationSceneryLink
{
public:
    LocationScenery GetScenery() const override { return held; }
    void SetScenery(const LocationScenery& scenery) override
    {
        held = scenery;
        ++sets;
    }
    void SetWaterHeight(float height) override { waterHeights.push_back(height); }

    LocationScenery held;
    int sets = 0;
    std::vector<float> waterHeights;
};
