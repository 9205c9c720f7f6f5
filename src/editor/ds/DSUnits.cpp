/*
 * Converts between park values and the DS files' integers with functions that keep no state.
 * Results that become signed integers all pass through TruncateToInt, which does the range check
 * in one place, while colour channels are rounded to the nearest step instead. The DS-to-PC factor
 * comes in as a parameter and must be the same in both directions for a value to survive a round
 * trip.
 */
#include "editor/ds/DSUnits.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr float kDSInverse255 = 0.003921569F;
constexpr float kDSInverse31 = 0.032258064F;
constexpr float kDSFixedOne = 4096.0F;
constexpr uint32_t kDSChannelMax = 31;
// 65536 / 2pi, and below it the inverse, 2pi / 65536.
constexpr float kDSAngleUnitsPerRadian = 10430.378F;
constexpr float kDSRadiansPerAngleUnit = 9.58738e-05F;
constexpr int32_t kDSFullTurn = 65536;

struct DSButton
{
    int32_t code;
    const char* name;
};
// Searched by code and by name, and the first match wins, so both columns must stay free of
// duplicates. Names are compared with their case.
constexpr std::array<DSButton, 12> kDSButtons = {{{0x25, "left"},
                                                  {0x26, "up"},
                                                  {0x27, "right"},
                                                  {0x28, "down"},
                                                  {'A', "a"},
                                                  {'B', "b"},
                                                  {'E', "select"},
                                                  {'L', "l"},
                                                  {'R', "r"},
                                                  {'T', "start"},
                                                  {'X', "x"},
                                                  {'Y', "y"}}};
} // namespace

uint8_t DSUnits::ReduceChannel(uint8_t byte)
{
    // 128 gives 15.56 + 0.5, so channel 16; ExpandChannel turns 16 into 132, so a round trip may
    // shift a byte by a few steps.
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
    // An undefined value fails both range comparisons below and would reach the cast, which C++
    // leaves undefined for it.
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
    // The factor cancels out but for float rounding, which can move a result across a whole number
    // before truncation. A value of 0.5 becomes 2048.
    return TruncateToInt(value * factor * kDSFixedOne * (1.0F / factor));
}

float DSUnits::DirectionFromFixed(int32_t fixed, float factor)
{
    return static_cast<float>(fixed) * factor * (1.0F / kDSFixedOne) * (1.0F / factor);
}

std::array<int32_t, 3> DSUnits::PositionToDS(const NiPoint3& position, float terrainSize,
                                             const NiPoint3& origin, float factor)
{
    // Half the terrain moves x and y from the corner to the centre; the height needs no such
    // shift. With size 1000, factor 2 and a zero origin, (600, 400, 10) becomes (204800, 20480,
    // 204800).
    const float half = terrainSize * 0.5F;
    const float scale = kDSFixedOne * (1.0F / factor);
    return {TruncateToInt((position.x - half - origin.x) * scale),
            TruncateToInt((position.z - origin.z) * scale),
            TruncateToInt((position.y - half - origin.y) * -kDSFixedOne * (1.0F / factor))};
}

NiPoint3 DSUnits::PositionFromDS(int32_t a, int32_t b, int32_t c, float factor)
{
    // Undoes the axis swap and the scale, but adds back neither half the terrain nor an origin:
    // (204800, 20480, 204800) with factor 2 gives (100, -100, 10).
    const float scale = factor * (1.0F / kDSFixedOne);
    return NiPoint3(static_cast<float>(a) * scale, -static_cast<float>(c) * scale,
                    static_cast<float>(b) * scale);
}

int32_t DSUnits::AngleToDS(float radians)
{
    // Whole turns go at once: a huge angle must not loop for ever.
    int32_t value = TruncateToInt(radians * kDSAngleUnitsPerRadian);
    if (value > kDSFullTurn)
    {
        // Shifting by one around the remainder maps to 1..65536 instead of 0..65535: 65537 becomes
        // 1 and 131072 becomes 65536, not 0.
        value = (value - 1) % kDSFullTurn + 1;
    }
    else if (value < 0)
    {
        // The remainder keeps the minus sign, so a turn is added unless it is 0: -1 becomes 65535
        // and -65536 becomes 0.
        value %= kDSFullTurn;
        if (value < 0)
        {
            value += kDSFullTurn;
        }
    }
    return value;
}

float DSUnits::AngleFromDS(float value)
{
    return value * kDSRadiansPerAngleUnit;
}

int32_t DSUnits::FovToDS(float zoom)
{
    // Zoom 1 gives about 16384, a quarter turn; a larger zoom narrows the angle.
    return TruncateToInt(std::atan(1.0F / zoom) * 2.0F * kDSAngleUnitsPerRadian);
}

String DSUnits::KeyCodeToButtonName(int32_t code)
{
    const auto found = std::find_if(kDSButtons.begin(), kDSButtons.end(),
                                    [code](const DSButton& button) { return button.code == code; });
    return found == kDSButtons.end() ? String("none") : String(found->name);
}

int32_t DSUnits::ButtonNameToKeyCode(std::string_view name)
{
    const auto found = std::find_if(kDSButtons.begin(), kDSButtons.end(),
                                    [name](const DSButton& button) { return name == button.name; });
    return found == kDSButtons.end() ? 0 : found->code;
}
