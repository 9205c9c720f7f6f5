#pragma once
// The names shared by the parts of the collision system: the collision kinds and the numbers
// by which queries name the cell layers.

#include <array>
#include <cstdint>
#include <string_view>

struct CollisionNames
{
    // The collision kinds, in the order in which their sets and contexts are made.
    static constexpr std::array<std::string_view, 9> kKinds = {"standard", "master",    "animal",
                                                               "wanimal",  "visitor",   "wvisitor",
                                                               "staff",    "fencetool", "railtool"};

    // Layer numbers as queries name them.
    enum Layer : int32_t
    {
        kNoLayer = 0,
        kFrontier = 1,
        kRockside = 2,
        kWaterside = 3,
        kWayside = 4,
        kWater = 5,
        kMud = 6,
        kLawn = 7
    };
    static constexpr int32_t kLayerCount = 7;
    static constexpr int32_t kEdgeLayerCount = 4;
};
