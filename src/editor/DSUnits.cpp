/*
 * Converts colour channels by scaling and rounding to the nearest step, and direction components
 * by scaling with 4096. Floats of unknown size become integers through TruncateToInt, because
 * casting a float outside the target's range is undefined in C++.
 */
#include "editor/DSUnits.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kDSInverse255 = 0.003921569F;
constexpr float kDSInverse31 = 0.032258064F;
constexpr float kDSFixedOne = 4096.0F;
constexpr uint32_t kDSChannelMax = 31;
} // namespace

uint8_t DSUnits::ReduceChannel(uint8_t byte)
{
    // 128 gives 15.56, plus a half 16.06, so channel 16; ExpandChannel turns 16 into 132, so a
    // round trip may shift a byte.
    return static_cast<uint8_t>(
        std::floor(static_cast<float>(byte) * 31.0F * kDSInverse255 + 0.5F));
}

uint8_t DSUnits::ExpandChannel(uint32_t channel)
{
    const uint32_t low = std::min(channel & 0xFFu, kDSChannelMax);
    return static_cast<uint8_t>(std::floor(static_cast<float>(low) * 255.0F * kDSInverse31 + 0.5F));
}

int32_t DSUnits::TruncateToInt(float value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    // 2^31 is exact in float; every float below it truncates into range.
    constexpr float kLimit = 2147483648.0F;
    if (value >= kLimit)
    {
        return INT32_MAX;
    }
    if (value <= -kLimit)
    {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}

int32_t DSUnits::DirectionComponent(float value, float factor)
{
    // A factor of 0 multiplies zero by infinity; the undefined result ends as 0 in TruncateToInt.
    return TruncateToInt(value * factor * kDSFixedOne * (1.0F / factor));
}

float DSUnits::DirectionFromFixed(int32_t fixed, float factor)
{
    return static_cast<float>(fixed) * factor * (1.0F / kDSFixedOne) * (1.0F / factor);
}
