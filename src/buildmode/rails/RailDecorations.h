#pragma once
// Decoration objects along a track preview (lamps, sleepers, rails of a bridge
// way): one kind per record, spaced along the track, left out near the ground
// and thinned high above it, reused from one layout to the next.

#include "buildmode/rails/RailProfile.h"
#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"

#include <cstdint>
#include <vector>

struct RailDecoration
{
    uint32_t id = 0;
    // The index of the track part the decoration stands on; -1 until placed.
    int32_t part = -1;
};

struct RailDecorationRules
{
    // "folder\record" of the decoration.
    WString recordPath;
    float spacing = 0.0f;
    NiPoint3 offset{0.0f, 0.0f, 0.0f};
    // Above this height over the ground every other position is left out...
    float traverseHeight = 10000.0f;
    // ...when thinning is on.
    bool thin = true;
};

// Lays the decorations of one kind along the track points (their horizontal lengths sum to
// trackLength), reusing the objects of the list, creating the missing ones and destroying
// the surplus.
void PlaceRailDecorations(const std::vector<NiPoint3>& points, std::vector<RailDecoration>& list,
                          float trackLength, const RailDecorationRules& rules,
                          const RailGroundHeight& ground);
// Removes the decorations from the drawn objects and the park.
void DestroyRailDecorations(std::vector<RailDecoration>& list, size_t keep = 0);
