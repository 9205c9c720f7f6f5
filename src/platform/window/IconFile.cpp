/*
 * Turns the bytes of an icon or bitmap file into one top-down BGRA picture. The two public
 * functions check their own file header, locate the info header and hand the rest to DecodeDib,
 * which does the work for both. DecodeDib first settles the sizes, the palette and the pixel
 * position against the byte count, and only then allocates and reads pixels. It can still fail in
 * the middle of the pixels, so the image counts only after a true result.
 */
#include "platform/window/IconFile.h"

#include "platform/win32/LittleEndian.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {
constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kDirectoryEntrySize = 16;

// Bytes of one row of a bitmap: the bits rounded up to whole 32-bit words.
size_t RowBytes(int32_t width, uint32_t bits)
{
    // A 24-bit row of 3 pixels has 72 bits: (72 + 31) / 32 gives 3 words, so 12 bytes.
    return ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
}

// A device-independent bitmap: the info header, the palette and the pixels;
// for icons the stored height is doubled and an AND mask follows the pixels.
bool DecodeDib(const uint8_t* data, size_t size, size_t pixelOffset, bool icon, IconImage& image)
{
    // The fixed fields read below all lie in these first 40 bytes.
    if (size < kInfoHeaderSize)
    {
        return false;
    }
    const uint32_t headerSize = LittleEndianU32(data);
    const auto width = static_cast<int32_t>(LittleEndianU32(data + 4));
    auto height = static_cast<int32_t>(LittleEndianU32(data + 8));
    const uint16_t bits = LittleEndianU16(data + 14);
    const uint32_t compression = LittleEndianU32(data + 16);
    uint32_t colours = LittleEndianU32(data + 32);
    if (headerSize < kInfoHeaderSize || headerSize > size || compression != 0)
    {
        return false;
    }
    if (icon)
    {
        // A stored 64 means 32 rows of colour and 32 rows of mask.
        height /= 2;
    }
    // The sign gives the row order and is lost in the next step, so it is kept here.
    const bool bottomUp = height > 0;
    // The most negative height has no positive counterpart: it is refused with the other
    // sizes out of range.
    height = height < 0 && height > INT32_MIN ? -height : height;
    if (width <= 0 || height <= 0 || width > kMaxIconSide || height > kMaxIconSide)
    {
        return false;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
    {
        return false;
    }
    const size_t paletteOffset = headerSize;
    if (bits <= 8)
    {
        const uint32_t maxColours = 1u << bits;
        // A count of zero means the full palette, 16 colours at 4 bits.
        colours = colours == 0 ? maxColours : colours;
        if (colours > maxColours)
        {
            return false;
        }
    }
    else
    {
        colours = 0;
    }
    const size_t paletteEnd = paletteOffset + static_cast<size_t>(colours) * 4;
    // Zero means the pixels follow the palette directly, as in icons; another offset counts from
    // the info header, like data.
    const size_t pixels = pixelOffset == 0 ? paletteEnd : pixelOffset;
    const size_t rowBytes = RowBytes(width, bits);
    const size_t maskRowBytes = RowBytes(width, 1);
    const size_t pixelBytes = rowBytes * static_cast<size_t>(height);
    const size_t maskBytes = icon ? maskRowBytes * static_cast<size_t>(height) : 0;
    // The order matters: pixels is known to be within size before it is subtracted, so the
    // difference cannot wrap around.
    if (paletteEnd > size || pixels < paletteEnd || pixels > size ||
        size - pixels < pixelBytes + maskBytes)
    {
        return false;
    }

    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    for (int32_t y = 0; y < height; ++y)
    {
        const int32_t sourceRow = bottomUp ? height - 1 - y : y;
        const uint8_t* row = data + pixels + rowBytes * static_cast<size_t>(sourceRow);
        const uint8_t* mask =
            data + pixels + pixelBytes + maskRowBytes * static_cast<size_t>(sourceRow);
        for (int32_t x = 0; x < width; ++x)
        {
            uint8_t* out = &image.pixels[(static_cast<size_t>(y) * width + x) * 4];
            if (bits >= 24)
            {
                const uint8_t* in = row + static_cast<size_t>(x) * (bits / 8);
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
                out[3] = bits == 32 ? in[3] : 255;
            }
            else
            {
                const size_t bit = static_cast<size_t>(x) * bits;
                // Pixels are packed from the high bits down. At 4 bits, x = 3 starts at bit 12:
                // byte 1, shifted by 8 - 4 - 4 = 0, which is its low half.
                const uint32_t index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // A palette may hold fewer colours than the bits can number, so an index can point
                // past its end.
                if (index >= colours)
                {
                    return false;
                }
                const uint8_t* colour = data + paletteOffset + index * 4;
                std::copy(colour, colour + 3, out);
                out[3] = 255;
            }
            // The AND mask makes a pixel transparent where its bit is set.
            if (icon && bits != 32 && ((mask[x / 8] >> (7 - x % 8)) & 1))
            {
                // Pictures of 32 bits skip this and keep the alpha stored with each pixel.
                out[3] = 0;
            }
        }
    }
    return true;
}
} // namespace

bool DecodeIconFile(const uint8_t* data, size_t size, IconImage& image)
{
    if (!data || size < 6 || LittleEndianU16(data) != 0 || LittleEndianU16(data + 2) != 1)
    {
        return false;
    }
    const uint16_t count = LittleEndianU16(data + 4);
    if (count == 0 || size < 6 + static_cast<size_t>(count) * kDirectoryEntrySize)
    {
        return false;
    }
    // The largest picture, the first of equal size; 0 in a size byte is 256.
    int best = -1;
    int bestArea = 0;
    for (int i = 0; i < count; ++i)
    {
        const uint8_t* entry = data + 6 + static_cast<size_t>(i) * kDirectoryEntrySize;
        const int width = entry[0] == 0 ? 256 : entry[0];
        const int height = entry[1] == 0 ? 256 : entry[1];
        // An area is at least 1 and there is at least one entry, so best is set when the loop
        // ends.
        if (width * height > bestArea)
        {
            best = i;
            bestArea = width * height;
        }
    }
    const uint8_t* entry = data + 6 + static_cast<size_t>(best) * kDirectoryEntrySize;
    const uint32_t length = LittleEndianU32(entry + 8);
    const uint32_t offset = LittleEndianU32(entry + 12);
    // The offset is tested first, so that size - offset cannot wrap around.
    if (offset > size || length > size - offset)
    {
        return false;
    }
    return DecodeDib(data + offset, length, 0, true, image);
}

bool DecodeBitmapFile(const uint8_t* data, size_t size, IconImage& image)
{
    if (!data || size < kFileHeaderSize || data[0] != 'B' || data[1] != 'M')
    {
        return false;
    }
    const uint32_t pixelOffset = LittleEndianU32(data + 10);
    if (pixelOffset < kFileHeaderSize || pixelOffset > size)
    {
        return false;
    }
    // DecodeDib counts from the info header, so both values drop the 14 bytes before it: a pixel
    // offset of 54 becomes 40.
    return DecodeDib(data + kFileHeaderSize, size - kFileHeaderSize, pixelOffset - kFileHeaderSize,
                     false, image);
}

} // namespace platform
