/*
 * Packs the render state of a graphic object into a fixed byte array, so that objects with equal
 * state can be found by comparing and hashing bytes. The constructor writes the values that stand
 * for nothing set, and the setters then overwrite their own byte ranges, in whatever order they
 * are called. Whole words go through PutWord, low byte first, so bytes and hash do not depend on
 * the machine's byte order.
 */
#include "graphicobjects/GraphicObjectRenderKey.h"

#include <algorithm>

namespace {
// Truncates value x scale into a byte; values are clamped to the byte range
// so that out-of-range inputs cannot wrap.
uint8_t ScaledByte(float value, float scale, float limit)
{
    return static_cast<uint8_t>(std::clamp(value * scale, 0.0f, limit));
}
} // namespace

GraphicObjectRenderKey::GraphicObjectRenderKey()
{
    for (uint32_t slot = 0; slot < 4; ++slot)
    {
        m_aucBytes[slot] = 254;
    }
    m_aucBytes[4] = 255;
    for (uint32_t index = 0; index < OverrideCount; ++index)
    {
        SetOverrideIndex(index, -1);
    }
    SetSlotZeroIndex(-1);
}

void GraphicObjectRenderKey::SetSlotState(uint32_t slot, int32_t state)
{
    // Taken as unsigned, so -1 and every other negative state give 254.
    m_aucBytes[slot] = static_cast<uint8_t>(std::min<uint32_t>(static_cast<uint32_t>(state), 254));
}

void GraphicObjectRenderKey::SetOverrideIndex(uint32_t index, int32_t resourceIndex)
{
    PutWord(8 + 4 * index, static_cast<uint32_t>(resourceIndex));
}

void GraphicObjectRenderKey::SetTint(uint32_t index, const NiColorA& colour)
{
    const uint32_t packed = ScaledByte(colour.r, 255.0f, 255.0f) |
                            ScaledByte(colour.g, 255.0f, 255.0f) << 8 |
                            ScaledByte(colour.b, 255.0f, 255.0f) << 16 |
                            static_cast<uint32_t>(ScaledByte(colour.a, 255.0f, 255.0f)) << 24;
    PutWord(28 + 4 * index, packed);
}

void GraphicObjectRenderKey::SetWeather(float snow, float terrainCell, float dehydration,
                                        float decay)
{
    // Steps of 1/32: 0.5 gives 16, and values from about 7.97 up all give 255.
    m_aucBytes[52] = ScaledByte(snow, 32.0f, 255.0f);
    m_aucBytes[53] = ScaledByte(terrainCell, 32.0f, 255.0f);
    // Two nibbles share the byte, hence the limit of 15: dehydration 0.5 gives 7 and decay 1.0
    // gives 15, together 0x7F. A larger value would spill into the other nibble.
    m_aucBytes[54] = static_cast<uint8_t>(ScaledByte(dehydration, 15.0f, 15.0f) << 4 |
                                          ScaledByte(decay, 15.0f, 15.0f));
}

uint32_t GraphicObjectRenderKey::ComputeHash() const
{
    uint32_t hash = 0x811C9DC5u;
    for (uint32_t offset = 0; offset < Size; offset += 2)
    {
        hash *= 0x01000193u;
        hash ^= static_cast<uint32_t>(m_aucBytes[offset] | m_aucBytes[offset + 1] << 8);
    }
    return hash;
}

uint32_t GraphicObjectRenderKey::GetWord(uint32_t offset) const
{
    return static_cast<uint32_t>(m_aucBytes[offset]) | m_aucBytes[offset + 1] << 8 |
           m_aucBytes[offset + 2] << 16 | static_cast<uint32_t>(m_aucBytes[offset + 3]) << 24;
}

void GraphicObjectRenderKey::PutWord(uint32_t offset, uint32_t value)
{
    for (uint32_t i = 0; i < 4; ++i)
    {
        m_aucBytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}
