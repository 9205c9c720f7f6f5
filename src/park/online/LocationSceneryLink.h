#pragma once
// The scenery a location service sends with its location and a client takes
// over: the exterior area's ground and panorama textures and the world's
// water look. The environment keeps them; the online managers reach them
// through this link.

#include "core/Strings.h"

#include <array>
#include <vector>

struct LocationScenery
{
    // Ground texture name and folder, panorama texture name and folder.
    std::array<WString, 4> exteriorAreas;
    // Red, green, blue, alpha.
    std::array<float, 4> waterColour{};
    // The water shader's values in their stored order; a shorter list sets the first ones.
    std::vector<float> waterValues;
    // The two motions of the water's normal maps, x and y each.
    std::array<std::array<float, 2>, 2> waterMovement{};
    // The world's two water flags.
    std::array<bool, 2> waterFlags{};
};

class LocationSceneryLink
{
public:
    virtual ~LocationSceneryLink() = default;

    virtual LocationScenery GetScenery() const = 0;
    // A scenery from a peer: values it cannot take are refused and logged.
    virtual void SetScenery(const LocationScenery& scenery) = 0;
    // A new water level: the water mirror reflects at that height and every ground tile is
    // drawn anew. A height that is not finite is refused and logged.
    virtual void SetWaterHeight(float height) = 0;
};
