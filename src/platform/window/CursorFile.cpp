/*
 * Decodes still and animated cursor files from a byte buffer into 32-bit pixels. CursorFile::Read
 * looks at the first four bytes: a RIFF file goes to ReadAnimated, which walks the chunks and
 * passes each icon frame to ReadCursorImage, while other data goes to ReadCursorImage directly.
 * That function picks one directory entry and DecodeCursorBitmap turns its bitmap into pixels.
 * Lengths from the file are compared with the bytes left before they are used, and a failed check
 * ends the read with a reason in error.
 */
#include "platform/window/CursorFile.h"

#include "platform/win32/LittleEndian.h"

#include <algorithm>
#include <cstring>

namespace {
// Compares four bytes without a length, so the caller must have made sure that they exist.
bool CursorTag(const uint8_t* at, const char* tag)
{
    return std::memcmp(at, tag, 4) == 0;
}

// Returns false so that a caller can set the reason and refuse in one statement.
bool CursorFail(std::string& error, const char* reason)
{
    error = reason;
    return false;
}

// One image of the directory: a bitmap header, a palette for up to 8 bits,
// the colour rows bottom-up and a 1-bit AND mask (1 = transparent).
bool DecodeCursorBitmap(const uint8_t* data, size_t size, platform::CursorImage& image,
                        std::string& error)
{
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size >= 8 && std::memcmp(data, kPng, 8) == 0)
    {
        return CursorFail(error, "PNG images in cursor files are not read");
    }
    // The fixed fields read below all lie within these 40 bytes.
    if (size < 40)
    {
        return CursorFail(error, "bitmap header too short");
    }
    const uint32_t headerSize = platform::LittleEndianU32(data);
    const auto width = static_cast<int32_t>(platform::LittleEndianU32(data + 4));
    const auto doubleHeight = static_cast<int32_t>(platform::LittleEndianU32(data + 8));
    const uint16_t bits = platform::LittleEndianU16(data + 14);
    const uint32_t compression = platform::LittleEndianU32(data + 16);
    const uint32_t colorsUsed = platform::LittleEndianU32(data + 32);
    // The upper bound also keeps size - pos from wrapping once pos starts at headerSize.
    if (headerSize < 40 || headerSize > size)
    {
        return CursorFail(error, "bad bitmap header size");
    }
    const auto maxSide = static_cast<int32_t>(platform::CursorFile::kMaxSide);
    // The stored height counts the colour rows and the mask rows together, so a 32 x 32 image says
    // 64. Bounding both sides here also keeps the stride and size products below small.
    if (width <= 0 || width > maxSide || doubleHeight <= 0 || doubleHeight % 2 != 0 ||
        doubleHeight / 2 > maxSide)
    {
        return CursorFail(error, "bad bitmap size");
    }
    if (compression != 0)
    {
        return CursorFail(error, "compressed bitmaps are not read");
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
    {
        return CursorFail(error, "unsupported bit depth");
    }
    const auto w = static_cast<size_t>(width);
    const auto h = static_cast<size_t>(doubleHeight / 2);
    size_t colors = 0;
    if (bits <= 8)
    {
        // A count of 0 stands for the full palette, such as 16 colours at 4 bits.
        colors = colorsUsed != 0 ? colorsUsed : size_t{1} << bits;
        if (colors > (size_t{1} << bits))
        {
            return CursorFail(error, "palette larger than the bit depth allows");
        }
    }
    size_t pos = headerSize;
    // Each palette entry takes four bytes. pos never exceeds size, so comparing with the remainder
    // cannot wrap as a sum might.
    if (colors * 4 > size - pos)
    {
        return CursorFail(error, "palette runs past the end");
    }
    const uint8_t* palette = data + pos;
    pos += colors * 4;
    // Rows are padded to a multiple of four bytes: 17 pixels of 24 bits need 51 bytes and take
    // (408 + 31) / 32 * 4 = 52.
    const size_t colorStride = (w * bits + 31) / 32 * 4;
    const size_t maskStride = (w + 31) / 32 * 4;
    if (colorStride * h > size - pos)
    {
        return CursorFail(error, "pixels run past the end");
    }
    const uint8_t* colorRows = data + pos;
    pos += colorStride * h;
    // 32-bit images carry their own alpha and may leave the mask out.
    const bool hasMask = maskStride * h <= size - pos;
    if (!hasMask && bits != 32)
    {
        return CursorFail(error, "mask runs past the end");
    }
    const uint8_t* maskRows = hasMask ? data + pos : nullptr;

    // The image is written only from here on, after the last check, so a refused bitmap leaves it
    // unchanged.
    image.width = static_cast<uint32_t>(w);
    image.height = static_cast<uint32_t>(h);
    image.pixels.assign(w * h, 0);
    bool anyAlpha = false;
    for (size_t y = 0; y < h; ++y)
    {
        // The file stores the bottom row first; row 0 of the result is therefore the last one
        // stored.
        const uint8_t* row = colorRows + (h - 1 - y) * colorStride;
        for (size_t x = 0; x < w; ++x)
        {
            uint32_t argb = 0;
            if (bits == 32)
            {
                argb = platform::LittleEndianU32(row + x * 4);
                anyAlpha = anyAlpha || (argb >> 24) != 0;
            }
            else if (bits == 24)
            {
                const uint8_t* p = row + x * 3;
                // The bytes lie in the order blue, green, red.
                argb = 0xFF000000u | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
            }
            else
            {
                const size_t bit = x * bits;
                // The leftmost pixel sits in the highest bits. At 4 bits, pixel 2 starts at bit 8
                // and is shifted by 4, and pixel 3 starts at bit 12 and is shifted by 0, both from
                // byte 1.
                const unsigned shift = 8 - bits - static_cast<unsigned>(bit % 8);
                const size_t index = (row[bit / 8] >> shift) & ((1u << bits) - 1);
                // An index past the palette shows black.
                const uint8_t* p = index < colors ? palette + index * 4 : nullptr;
                argb = 0xFF000000u | (p ? uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0] : 0u);
            }
            image.pixels[y * w + x] = argb;
        }
    }
    // One non-zero alpha value is enough to trust the alpha channel and ignore the mask. When all
    // are zero the image would be invisible, so the mask decides instead, and without a mask every
    // pixel becomes opaque.
    if (bits == 32 && anyAlpha)
    {
        return true;
    }
    for (size_t y = 0; y < h; ++y)
    {
        const uint8_t* mask = maskRows ? maskRows + (h - 1 - y) * maskStride : nullptr;
        for (size_t x = 0; x < w; ++x)
        {
            const bool transparent = mask && (mask[x / 8] >> (7 - x % 8) & 1) != 0;
            uint32_t& pixel = image.pixels[y * w + x];
            // A transparent pixel loses its colour as well, so it is 0 whatever the colour rows
            // held.
            pixel = transparent ? 0u : pixel | 0xFF000000u;
        }
    }
    return true;
}
} // namespace

bool platform::ReadCursorImage(const uint8_t* data, size_t size, CursorImage& image,
                               std::string& error)
{
    if (size < 6)
    {
        return CursorFail(error, "too short for an icon directory");
    }
    const uint16_t type = platform::LittleEndianU16(data + 2);
    const uint16_t count = platform::LittleEndianU16(data + 4);
    // Type 1 is an icon and type 2 a cursor; both share the directory layout.
    if (platform::LittleEndianU16(data) != 0 || (type != 1 && type != 2))
    {
        return CursorFail(error, "not a cursor or icon directory");
    }
    if (count == 0)
    {
        return CursorFail(error, "directory without images");
    }
    // The count has 16 bits, so the sum is at most 6 + 65535 * 16 and cannot overflow.
    if (6 + size_t{count} * 16 > size)
    {
        return CursorFail(error, "directory runs past the end");
    }
    // The standard cursor size when the file offers it, else the first image.
    const uint8_t* entry = data + 6;
    for (uint16_t i = 0; i < count; ++i)
    {
        const uint8_t* candidate = data + 6 + size_t{i} * 16;
        // These two bytes only steer the choice; the real size comes from the bitmap header. The
        // first match wins.
        if (candidate[0] == 32 && candidate[1] == 32)
        {
            entry = candidate;
            break;
        }
    }
    const uint32_t bytes = platform::LittleEndianU32(entry + 8);
    const uint32_t offset = platform::LittleEndianU32(entry + 12);
    // The offset counts from the start of this directory, which for an animation is the start of
    // the frame's own data. Testing it first keeps size - offset from wrapping.
    if (offset > size || bytes > size - offset)
    {
        return CursorFail(error, "image runs past the end");
    }
    if (!DecodeCursorBitmap(data + offset, bytes, image, error))
    {
        return false;
    }
    // Icons have no hot spot; one outside the image is pulled onto its edge.
    const bool cursor = type == 2;
    // The decoder has refused empty images, so width - 1 cannot wrap. A hot spot of 40 in an image
    // 32 wide becomes 31.
    image.hotSpotX =
        cursor ? std::min<uint32_t>(platform::LittleEndianU16(entry + 4), image.width - 1) : 0;
    image.hotSpotY =
        cursor ? std::min<uint32_t>(platform::LittleEndianU16(entry + 6), image.height - 1) : 0;
    return true;
}

// Clears the earlier result first, so one object can read several files. After a refusal, frames
// decoded before the failing part may still be held; the lists belong together only when this
// returns true.
bool platform::CursorFile::Read(const uint8_t* data, size_t size, std::string& error)
{
    m_animated = false;
    m_frames.clear();
    m_sequence.clear();
    m_rates.clear();
    if (size >= 4 && CursorTag(data, "RIFF"))
    {
        m_animated = true;
        return ReadAnimated(data, size, error);
    }
    CursorImage image;
    if (!ReadCursorImage(data, size, image, error))
    {
        return false;
    }
    m_frames.push_back(std::move(image));
    m_sequence.push_back(0);
    // A still cursor has no display time, but the entry keeps the rates as long as the sequence.
    m_rates.push_back(0);
    return true;
}

bool platform::CursorFile::ReadAnimated(const uint8_t* data, size_t size, std::string& error)
{
    if (size < 12 || !CursorTag(data + 8, "ACON"))
    {
        return CursorFail(error, "not an animated cursor (RIFF ACON)");
    }
    // A form longer than the file is read as far as the file goes.
    const size_t end = std::min(size, size_t{8} + platform::LittleEndianU32(data + 4));
    // The chunks are only noted during the walk and evaluated after it, so their order in the file
    // does not matter.
    const uint8_t* header = nullptr;
    const uint8_t* rates = nullptr;
    const uint8_t* sequence = nullptr;
    size_t rateBytes = 0;
    size_t sequenceBytes = 0;
    for (size_t pos = 12; pos + 8 <= end;)
    {
        const uint8_t* chunk = data + pos;
        const uint32_t length = platform::LittleEndianU32(chunk + 4);
        // The loop condition guarantees eight bytes at pos, so this subtraction cannot wrap.
        if (length > end - pos - 8)
        {
            return CursorFail(error, "chunk runs past the end");
        }
        const uint8_t* body = chunk + 8;
        if (CursorTag(chunk, "anih"))
        {
            if (length < 36)
            {
                return CursorFail(error, "anih header too short");
            }
            header = body;
        }
        else if (CursorTag(chunk, "rate"))
        {
            rates = body;
            rateBytes = length;
        }
        else if (CursorTag(chunk, "seq "))
        {
            sequence = body;
            sequenceBytes = length;
        }
        else if (CursorTag(chunk, "LIST") && length >= 4 && CursorTag(body, "fram"))
        {
            // Starts behind the four bytes of the "fram" tag.
            for (size_t at = 4; at + 8 <= length;)
            {
                const uint8_t* icon = body + at;
                const uint32_t iconLength = platform::LittleEndianU32(icon + 4);
                if (iconLength > length - at - 8)
                {
                    return CursorFail(error, "frame runs past the end");
                }
                if (CursorTag(icon, "icon"))
                {
                    // Tested before decoding, which bounds the memory a file can claim through its
                    // frames.
                    if (m_frames.size() == kMaxFrames)
                    {
                        return CursorFail(error, "too many frames");
                    }
                    CursorImage image;
                    if (!ReadCursorImage(icon + 8, iconLength, image, error))
                    {
                        // The frame number counts from 0, as the failed frame has not been added
                        // yet.
                        error = "frame " + std::to_string(m_frames.size()) + ": " + error;
                        return false;
                    }
                    m_frames.push_back(std::move(image));
                }
                // Chunks are padded to an even length: one of 5 bytes advances by 8 + 5 + 1 = 14.
                // The header alone moves the position on, so an empty chunk cannot stall the loop.
                at += 8 + size_t{iconLength} + (iconLength & 1);
            }
        }
        pos += 8 + size_t{length} + (length & 1);
    }
    if (!header)
    {
        return CursorFail(error, "no anih header");
    }
    const uint32_t frameCount = platform::LittleEndianU32(header + 4);
    // The header's step count matters only with a sequence; without one, each frame is shown once
    // in file order.
    const uint32_t stepCount = sequence ? platform::LittleEndianU32(header + 8) : frameCount;
    const uint32_t displayRate = platform::LittleEndianU32(header + 28);
    if ((platform::LittleEndianU32(header + 32) & 1) == 0)
    {
        return CursorFail(error, "frames as raw bitmaps are not read");
    }
    if (frameCount == 0 || frameCount > kMaxFrames || frameCount > m_frames.size())
    {
        return CursorFail(error, "frame count does not match the frames");
    }
    // The check above leaves only shrinking: frames beyond the declared count are dropped.
    m_frames.resize(frameCount);
    // Rates and sequence hold four bytes per step, so 3 steps need 12 bytes in each chunk present.
    if (stepCount == 0 || stepCount > kMaxSteps ||
        (sequence && sequenceBytes < size_t{stepCount} * 4) ||
        (rates && rateBytes < size_t{stepCount} * 4))
    {
        return CursorFail(error, "step count does not match the rate or sequence");
    }
    for (uint32_t step = 0; step < stepCount; ++step)
    {
        const uint32_t frame = sequence ? platform::LittleEndianU32(sequence + step * 4) : step;
        // Keeps the promise that every sequence value is a valid index into the frames.
        if (frame >= frameCount)
        {
            return CursorFail(error, "sequence names a missing frame");
        }
        m_sequence.push_back(frame);
        // Without a rate chunk, each step lasts the header's display rate.
        m_rates.push_back(rates ? platform::LittleEndianU32(rates + step * 4) : displayRate);
    }
    return true;
}
