#pragma once
// One lightning bolt: its segments (the main bolt first, then its branches),
// its remaining life and the look copied from the lightning when it struck.

#include "engine/main/math/NiPoint3.h"

#include <cstdint>
#include <memory>

struct BoltSegment
{
    NiPoint3 start{0.0f, 0.0f, 0.0f};
    NiPoint3 end{0.0f, 0.0f, 0.0f};
    // -1 on the main bolt, else the segment this one continues or branches from.
    int32_t parent = -1;
    // Opacity factor of the segment's end.
    float width = 1.0f;
};

struct LightningBolt
{
    std::unique_ptr<BoltSegment[]> segments;
    uint32_t segmentCount = 0;
    float life = 0.0f;
    float fuzziness = 0.0f;
    float swing = 0.0f;
    float fadeStart = 0.0f;
    float alpha = 1.0f;
    float radius = 0.0f;
    // Unit vectors across the bolt.
    NiPoint3 sideA{0.0f, 0.0f, 0.0f};
    NiPoint3 sideB{0.0f, 0.0f, 0.0f};
};
