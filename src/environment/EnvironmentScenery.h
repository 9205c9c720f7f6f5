#pragma once
// The location scenery of the running world: the exterior area's ground and
// panorama textures and the current water settings, read for a location's
// transmission and set from one a client receives.

#include "park/online/LocationSceneryLink.h"

class EnvironmentScenery final : public LocationSceneryLink
{
public:
    LocationScenery GetScenery() const override;
    // Texture names that would leave the data folders and non-finite water values are refused
    // with a log entry; what they would have changed stays.
    void SetScenery(const LocationScenery& scenery) override;
    // Moves the mirror plane and redraws the tiles; the received height of a client comes here.
    void SetWaterHeight(float height) override;
    // A local change of the water height: stored with the water settings so it is saved, set on
    // the terrain (a location service announces it to its clients), then shown as above. A
    // non-finite height is refused with a log entry and changes nothing.
    void ChangeWaterHeight(float height);
};
