#pragma once
// The body of the move messages of both roles: an actor's target translation and rotation
// (first and second point) and its target animation code. The second point travels first;
// the leading value is unused by receivers.

#include "engine/main/math/NiPoint3.h"

#include <cstdint>
#include <tuple>

struct MoveTarget
{
    // The fields in wire order.
    auto Fields() { return std::tie(leading, objectId, secondPoint, firstPoint, code); }

    uint32_t leading = 0;
    uint32_t objectId = 0;
    NiPoint3 firstPoint{0.0f, 0.0f, 0.0f};
    NiPoint3 secondPoint{0.0f, 0.0f, 0.0f};
    uint16_t code = 0;
};
