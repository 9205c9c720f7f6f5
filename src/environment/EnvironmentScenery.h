#pragma once
// The location scenery of the running world: the exterior area's ground and
// panorama textures and the current water settings, read for a location's
// transmission and set from one a client receives.

#include "ai/services/LocationSceneryLink.h"

class EnvironmentScenery final : public LocationSceneryLink
{
public:
    LocationScenery GetScenery() const override;
    // Texture names that would leave the data folders and non-finite water values are refused
    // with a log entry; what they would have changed stays.
    void SetScenery(const LocationScenery& scenery) override;
    void SetWaterHeight(float height) override;
};
