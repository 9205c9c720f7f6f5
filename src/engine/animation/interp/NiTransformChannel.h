#pragma once
// The channels of a transform's parts, as the keyed and the B-spline
// transform interpolators number them.

#include "engine/main/math/NiQuatTransform.h"

#include <cstdint>

enum NiTransformChannel : uint16_t
{
    POSITION_CHANNEL,
    ROTATION_CHANNEL,
    SCALE_CHANNEL
};

// Whether the pose holds a valid value for the channel's part; false for a
// channel past the scale.
bool NiTransformChannelValid(const NiQuatTransform& pose, uint16_t channel);
