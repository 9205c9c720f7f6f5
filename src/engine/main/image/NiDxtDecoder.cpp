/*
 * Turns 4x4 blocks of DXT data into RGBA32 pixels. Decode creates the output image and passes it
 * level by level to DecodeLevel, which walks the blocks in row order and has DecodeBlock expand
 * each into sixteen packed pixels. Those inside the level are then written out a byte at a time.
 * The constructor fills the alpha table that the DXT3 path reads, and decoding changes no member.
 */
#include "engine/main/image/NiDxtDecoder.h"

namespace {
struct Rgb
{
    uint32_t r;
    uint32_t g;
    uint32_t b;
};

// A 565 colour widened without repeating its bits.
Rgb Expand565(uint16_t color)
{
    // The low bits stay zero, so full white 0xFFFF becomes 248, 252, 248 and not 255 in each
    // channel.
    return {uint32_t((color >> 11) & 0x1F) << 3, uint32_t((color >> 5) & 0x3F) << 2,
            uint32_t(color & 0x1F) << 3};
}

// A colour as the four bytes red, green, blue, alpha of one RGBA32 pixel.
uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a)
{
    return r | (g << 8) | (b << 16) | (a << 24);
}

void StorePixel(uint8_t* out, uint32_t pixel)
{
    // Writing by shifts puts red first in memory whatever the machine's byte order.
    out[0] = static_cast<uint8_t>(pixel);
    out[1] = static_cast<uint8_t>(pixel >> 8);
    out[2] = static_cast<uint8_t>(pixel >> 16);
    out[3] = static_cast<uint8_t>(pixel >> 24);
}
} // namespace

NiDxtDecoder::NiDxtDecoder()
{
    const float fifteenth = 1.0f / 15.0f;
    for (uint32_t byte = 0; byte < 256; ++byte)
    {
        // A nibble n becomes n * 255 / 15, so 8 gives 136 and 15 gives 255.
        m_aaucAlpha[byte][0] = static_cast<uint8_t>(float(byte & 0xF) * 255.0f * fifteenth);
        m_aaucAlpha[byte][1] = static_cast<uint8_t>(float(byte >> 4) * 255.0f * fifteenth);
    }
}

void NiDxtDecoder::DecodeBlock(uint32_t format, const uint8_t* block, uint32_t* pixels) const
{
    // DXT3 and DXT5 blocks hold eight bytes of alpha before the colour part; a DXT1 block is the
    // colour part alone.
    const uint8_t* colorBlock = format == NiPixelLayout::PF_DXT1 ? block : block + 8;
    const uint16_t c0 = static_cast<uint16_t>(colorBlock[0] | (colorBlock[1] << 8));
    const uint16_t c1 = static_cast<uint16_t>(colorBlock[2] | (colorBlock[3] << 8));
    const Rgb a = Expand565(c0);
    const Rgb b = Expand565(c1);
    uint32_t palette[4];
    palette[0] = Pack(a.r, a.g, a.b, 255);
    palette[1] = Pack(b.r, b.g, b.b, 255);
    // The order of the two raw 565 words selects the mode, so they must be compared before
    // widening. It matters to DXT1 alone: the other formats take four colours in either order.
    if (format != NiPixelLayout::PF_DXT1 || c0 > c1)
    {
        // Integer division drops the fraction: ends of 248 and 0 give 165 and 82.
        palette[2] = Pack((2 * a.r + b.r) / 3, (2 * a.g + b.g) / 3, (2 * a.b + b.b) / 3, 255);
        palette[3] = Pack((a.r + 2 * b.r) / 3, (a.g + 2 * b.g) / 3, (a.b + 2 * b.b) / 3, 255);
    }
    else
    {
        // Here index 2 is the midpoint and index 3 the same colour with alpha 0, which is how DXT1
        // marks a transparent pixel.
        palette[2] = Pack((a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, 255);
        palette[3] = Pack((a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, 0);
    }
    const uint32_t indices = uint32_t(colorBlock[4]) | (uint32_t(colorBlock[5]) << 8) |
                             (uint32_t(colorBlock[6]) << 16) | (uint32_t(colorBlock[7]) << 24);
    for (uint32_t i = 0; i < 16; ++i)
    {
        // Two bits a pixel, lowest first: pixel 5 uses bits 10 and 11.
        pixels[i] = palette[(indices >> (2 * i)) & 3];
    }
    if (format == NiPixelLayout::PF_DXT3)
    {
        for (uint32_t i = 0; i < 16; ++i)
        {
            pixels[i] = (pixels[i] & 0xFFFFFF) | (uint32_t(GetAlpha4(block[i / 2], i & 1)) << 24);
        }
    }
    else if (format == NiPixelLayout::PF_DXT5)
    {
        const uint32_t a0 = block[0];
        const uint32_t a1 = block[1];
        // Entries 6 and 7 keep 0 and 255 when a0 <= a1; the other branch overwrites them with
        // interpolated values.
        uint32_t alphas[8] = {a0, a1, 0, 0, 0, 0, 0, 255};
        if (a0 > a1)
        {
            for (uint32_t k = 1; k <= 6; ++k)
            {
                // With a0 = 255 and a1 = 0, k = 1 gives 1530 / 7 = 218 and k = 6 gives 36.
                alphas[k + 1] = ((7 - k) * a0 + k * a1) / 7;
            }
        }
        else
        {
            for (uint32_t k = 1; k <= 4; ++k)
            {
                alphas[k + 1] = ((5 - k) * a0 + k * a1) / 5;
            }
        }
        // Sixteen 3-bit indices take 48 bits, more than a 32-bit word holds; pixel 15 uses bits 45
        // to 47.
        uint64_t bits = 0;
        for (uint32_t i = 0; i < 6; ++i)
        {
            bits |= uint64_t(block[2 + i]) << (8 * i);
        }
        for (uint32_t i = 0; i < 16; ++i)
        {
            pixels[i] = (pixels[i] & 0xFFFFFF) | (alphas[(bits >> (3 * i)) & 7] << 24);
        }
    }
}

void NiDxtDecoder::DecodeLevel(const NiPixelData& source, NiPixelData& destination,
                               uint32_t level) const
{
    const uint32_t format = source.GetPixelFormat().GetFormat();
    const uint32_t blockBytes = format == NiPixelLayout::PF_DXT1 ? 8 : 16;
    const uint32_t width = source.GetWidth(level);
    const uint32_t height = source.GetHeight(level);
    // Partial blocks count as whole ones: a width of 5 takes 2 blocks, and a 1x1 level still takes
    // one.
    const uint32_t blocksWide = (width + 3) / 4;
    const uint32_t blocksHigh = (height + 3) / 4;
    const uint8_t* blocks = source.GetPixels(level);
    uint8_t* out = destination.GetPixels(level);
    uint32_t pixels[16];
    for (uint32_t by = 0; by < blocksHigh; ++by)
    {
        for (uint32_t bx = 0; bx < blocksWide; ++bx)
        {
            DecodeBlock(format, blocks + (size_t(by) * blocksWide + bx) * blockBytes, pixels);
            // Only the pixels inside the level are stored.
            for (uint32_t py = 0; py < 4 && by * 4 + py < height; ++py)
            {
                for (uint32_t px = 0; px < 4 && bx * 4 + px < width; ++px)
                {
                    StorePixel(out + (size_t(by * 4 + py) * width + bx * 4 + px) * 4,
                               pixels[py * 4 + px]);
                }
            }
        }
    }
}

NiPixelDataPtr NiDxtDecoder::Decode(const NiPixelData& source)
{
    if (!source.GetPixelFormat().IsCompressed())
    {
        return nullptr;
    }
    NiPixelDataPtr result = new NiPixelData(source.GetWidth(), source.GetHeight(),
                                            NiPixelLayout::RGBA32, source.GetNumMipmapLevels());
    // The loop below indexes both images by the source's level count, so the two counts must
    // agree.
    if (result->GetNumMipmapLevels() != source.GetNumMipmapLevels())
    {
        return nullptr;
    }
    for (uint32_t level = 0; level < source.GetNumMipmapLevels(); ++level)
    {
        // Levels of pixel data from a file may not follow the halving rule.
        if (result->GetWidth(level) != source.GetWidth(level) ||
            result->GetHeight(level) != source.GetHeight(level))
        {
            return nullptr;
        }
        // DecodeLevel computes offsets in both images from the source's size, so it relies on the
        // size check just made.
        DecodeLevel(source, *result, level);
    }
    return result;
}
