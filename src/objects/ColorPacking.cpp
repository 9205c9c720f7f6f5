/*
 * Converts colours between float channels and one 32-bit word; both directions name their shifts
 * separately, so a changed channel order must be changed in all three functions.
 */
#include "objects/ColorPacking.h"

#include <cmath>

namespace {
uint32_t ChannelByte(float channel)
{
    const float scaled = channel * 255.0f;
    // Beyond what an integer holds (or not a number) there is no byte to take.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 2147483648.0f)
    {
        return 0;
    }
    // The signed step keeps negative channels defined: -0.5 scales to -127.5, truncates to -127
    // and leaves 0x81. Likewise 2.0 gives 510, which leaves 0xFE.
    return static_cast<uint32_t>(static_cast<int32_t>(scaled)) & 0xFFu;
}

float ByteChannel(uint32_t packed, int shift)
{
    constexpr float kByteScale = 1.0f / 255.0f;
    return static_cast<float>((packed >> shift) & 0xFFu) * kByteScale;
}
} // namespace

uint32_t PackColor(const NiColorA& color)
{
    return ChannelByte(color.a) << 24 | ChannelByte(color.r) << 16 | ChannelByte(color.g) << 8 |
           ChannelByte(color.b);
}

NiColor UnpackColor(uint32_t packed)
{
    return NiColor(ByteChannel(packed, 16), ByteChannel(packed, 8), ByteChannel(packed, 0));
}

NiColorA UnpackColorA(uint32_t packed)
{
    return NiColorA(ByteChannel(packed, 16), ByteChannel(packed, 8), ByteChannel(packed, 0),
                    ByteChannel(packed, 24));
}
