#pragma once
// Writes cursor files and the cursor sheet: ".cur" files of 32-bit or 1-bit
// bitmaps with their AND masks, ".ani" files (RIFF "ACON") over such
// images, and uncompressed 32-bit TGA pictures. Used by the asset generator
// and by the tests, which build their fixtures with it.

#include <cstdint>
#include <string>
#include <vector>

namespace cursorwriter {
using Bytes = std::vector<uint8_t>;

struct Image
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t hotSpotX = 0;
    uint32_t hotSpotY = 0;
    // 0xAARRGGBB, top row first; alpha 0 is transparent.
    std::vector<uint32_t> pixels;
};

inline void PutU8(Bytes& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value));
}
inline void PutU16(Bytes& out, uint32_t value)
{
    PutU8(out, value);
    PutU8(out, value >> 8);
}
inline void PutU32(Bytes& out, uint32_t value)
{
    PutU16(out, value);
    PutU16(out, value >> 16);
}
inline void PutTag(Bytes& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

// A filled image of one colour with a transparent one-pixel border.
inline Image FilledImage(uint32_t width, uint32_t height, uint32_t argb, uint32_t hotX = 0,
                         uint32_t hotY = 0)
{
    Image image{width, height, hotX, hotY, std::vector<uint32_t>(size_t{width} * height, 0)};
    for (uint32_t y = 1; y + 1 < height; ++y)
    {
        for (uint32_t x = 1; x + 1 < width; ++x)
        {
            image.pixels[size_t{y} * width + x] = argb;
        }
    }
    return image;
}

// An arrow pointing to the top left: a triangle with its tip at (0, 0).
inline Image ArrowImage(uint32_t argb, uint32_t size = 32)
{
    Image image{size, size, 0, 0, std::vector<uint32_t>(size_t{size} * size, 0)};
    for (uint32_t y = 0; y < size * 3 / 4; ++y)
    {
        for (uint32_t x = 0; x <= y / 2; ++x)
        {
            const bool edge = x == 0 || x == y / 2 || y + 1 == size * 3 / 4;
            image.pixels[size_t{y} * size + x] = edge ? 0xFF000000u : argb;
        }
    }
    return image;
}

// One bitmap of an icon directory: a 40-byte header, for 1 bit a black and
// white palette, the colour rows bottom-up and the AND mask.
inline Bytes CursorBitmap(const Image& image, uint32_t bits)
{
    Bytes out;
    const uint32_t colorStride = (image.width * bits + 31) / 32 * 4;
    const uint32_t maskStride = (image.width + 31) / 32 * 4;
    PutU32(out, 40);
    PutU32(out, image.width);
    PutU32(out, image.height * 2);
    PutU16(out, 1);
    PutU16(out, bits);
    PutU32(out, 0);
    PutU32(out, (colorStride + maskStride) * image.height);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, bits == 1 ? 2 : 0);
    PutU32(out, 0);
    if (bits == 1)
    {
        PutU32(out, 0x000000);
        PutU32(out, 0xFFFFFF);
    }
    Bytes colors(size_t{colorStride} * image.height, 0);
    Bytes mask(size_t{maskStride} * image.height, 0);
    for (uint32_t y = 0; y < image.height; ++y)
    {
        const uint32_t row = image.height - 1 - y;
        for (uint32_t x = 0; x < image.width; ++x)
        {
            const uint32_t argb = image.pixels[size_t{y} * image.width + x];
            if ((argb >> 24) == 0)
            {
                mask[size_t{row} * maskStride + x / 8] |= static_cast<uint8_t>(0x80 >> x % 8);
            }
            if (bits == 32)
            {
                for (uint32_t k = 0; k < 4; ++k)
                {
                    colors[size_t{row} * colorStride + x * 4 + k] =
                        static_cast<uint8_t>(argb >> (8 * k));
                }
            }
            else if ((argb & 0xFF) + (argb >> 8 & 0xFF) + (argb >> 16 & 0xFF) > 3 * 127)
            {
                colors[size_t{row} * colorStride + x / 8] |= static_cast<uint8_t>(0x80 >> x % 8);
            }
        }
    }
    out.insert(out.end(), colors.begin(), colors.end());
    out.insert(out.end(), mask.begin(), mask.end());
    return out;
}

// An icon directory over the images, each as a bitmap of the given bit depth
// (32 or 1): type 2 (".cur") stores each hot spot where type 1 (".ico")
// stores the planes and the bit depth.
inline Bytes ImageDirectoryBytes(const std::vector<Image>& images, uint32_t bits, uint32_t type)
{
    Bytes out;
    PutU16(out, 0);
    PutU16(out, type);
    PutU16(out, static_cast<uint32_t>(images.size()));
    std::vector<Bytes> bitmaps;
    uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
    for (const Image& image : images)
    {
        bitmaps.push_back(CursorBitmap(image, bits));
        PutU8(out, image.width & 0xFF);
        PutU8(out, image.height & 0xFF);
        PutU8(out, bits == 1 ? 2 : 0);
        PutU8(out, 0);
        PutU16(out, type == 2 ? image.hotSpotX : 1);
        PutU16(out, type == 2 ? image.hotSpotY : bits);
        PutU32(out, static_cast<uint32_t>(bitmaps.back().size()));
        PutU32(out, offset);
        offset += static_cast<uint32_t>(bitmaps.back().size());
    }
    for (const Bytes& bitmap : bitmaps)
    {
        out.insert(out.end(), bitmap.begin(), bitmap.end());
    }
    return out;
}

// A ".cur" file of the images, each as a bitmap of the given bit depth (32 or 1).
inline Bytes CursorFileBytes(const std::vector<Image>& images, uint32_t bits = 32)
{
    return ImageDirectoryBytes(images, bits, 2);
}

// An ".ico" file of the images as 32-bit bitmaps.
inline Bytes IconFileBytes(const std::vector<Image>& images)
{
    return ImageDirectoryBytes(images, 32, 1);
}

inline void PutChunk(Bytes& out, const char* tag, const Bytes& body)
{
    PutTag(out, tag);
    PutU32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2 != 0)
    {
        out.push_back(0);
    }
}

// An ".ani" file of ".cur" frames; with a sequence, its steps name the frames
// and rates (sixtieths of a second) go per step, else each frame is a step.
inline Bytes AnimatedCursorBytes(const std::vector<Bytes>& frames, uint32_t displayRate,
                                 const std::vector<uint32_t>& sequence = {},
                                 const std::vector<uint32_t>& rates = {})
{
    const auto frameCount = static_cast<uint32_t>(frames.size());
    const auto stepCount = sequence.empty() ? frameCount : static_cast<uint32_t>(sequence.size());
    Bytes header;
    for (const uint32_t value :
         {36u, frameCount, stepCount, 0u, 0u, 0u, 0u, displayRate, sequence.empty() ? 1u : 3u})
    {
        PutU32(header, value);
    }
    Bytes form;
    PutTag(form, "ACON");
    PutChunk(form, "anih", header);
    if (!rates.empty())
    {
        Bytes body;
        for (const uint32_t rate : rates)
        {
            PutU32(body, rate);
        }
        PutChunk(form, "rate", body);
    }
    if (!sequence.empty())
    {
        Bytes body;
        for (const uint32_t step : sequence)
        {
            PutU32(body, step);
        }
        PutChunk(form, "seq ", body);
    }
    Bytes list;
    PutTag(list, "fram");
    for (const Bytes& frame : frames)
    {
        PutChunk(list, "icon", frame);
    }
    PutChunk(form, "LIST", list);
    Bytes out;
    PutTag(out, "RIFF");
    PutU32(out, static_cast<uint32_t>(form.size()));
    out.insert(out.end(), form.begin(), form.end());
    return out;
}

// An uncompressed 32-bit TGA, top row first.
inline Bytes TgaBytes(const Image& image)
{
    Bytes out = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    PutU16(out, image.width);
    PutU16(out, image.height);
    PutU8(out, 32);
    PutU8(out, 0x28);
    for (const uint32_t argb : image.pixels)
    {
        PutU32(out, argb);
    }
    return out;
}
} // namespace cursorwriter
