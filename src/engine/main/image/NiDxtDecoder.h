#pragma once
// Decodes DXT1, DXT3 and DXT5 pixel data into RGBA32.

#include "engine/main/image/NiPixelData.h"

#include <cstdint>

class NiDxtDecoder
{
public:
    NiDxtDecoder();

    // An RGBA32 image of the source's size and level count, or null when the
    // source is not compressed.
    NiPixelDataPtr Decode(const NiPixelData& source);

    // The two 4-bit alphas of a byte widened to 8 bits, low nibble first.
    uint8_t GetAlpha4(uint8_t byte, uint32_t nibble) const { return m_aaucAlpha[byte][nibble & 1]; }

private:
    void DecodeLevel(const NiPixelData& source, NiPixelData& destination, uint32_t level) const;
    // Sixteen RGBA32 pixels, row by row, each packed red in the low byte.
    void DecodeBlock(uint32_t format, const uint8_t* block, uint32_t* pixels) const;

    uint8_t m_aaucAlpha[256][2];
};
