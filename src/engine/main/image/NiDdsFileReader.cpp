#include "engine/main/image/NiDdsFileReader.h"
#include "engine/main/image/ImageBytes.h"

#include "engine/system/NiBufferedFile.h"

#include <bit>
#include <cstring>
#include <utility>
#include <vector>

namespace {
const char* const DdsExtensions[] = {".dds", nullptr};

constexpr uint32_t FourCC(char a, char b, char c, char d)
{
    return uint32_t(uint8_t(a)) | (uint32_t(uint8_t(b)) << 8) | (uint32_t(uint8_t(c)) << 16) |
           (uint32_t(uint8_t(d)) << 24);
}

// Whole words are stored at once where the machine's byte order allows, so
// the pixel loops compile to vector stores.
void StoreLittleU32(uint8_t* out, uint32_t value)
{
    if constexpr (std::endian::native == std::endian::little)
    {
        std::memcpy(out, &value, sizeof(value));
    }
    else
    {
        for (int i = 0; i < 4; ++i)
        {
            out[i] = static_cast<uint8_t>(value >> (8 * i));
        }
    }
}

// Widens a channel of some bits to 8 bits by repeating its bit pattern.
uint8_t WidenChannel(uint32_t value, uint32_t bits)
{
    if (bits == 0)
    {
        return 0;
    }
    if (bits >= 8)
    {
        return static_cast<uint8_t>(value >> (bits - 8));
    }
    uint32_t out = 0;
    int pos = 8;
    while (pos > 0)
    {
        pos -= static_cast<int>(bits);
        out |= pos >= 0 ? value << pos : value >> -pos;
    }
    return static_cast<uint8_t>(out);
}

// The channels of a file layout, taken from its masks once per level.
struct Channels
{
    explicit Channels(const NiPixelLayout& layout)
    {
        for (uint32_t c = 0; c < 4; ++c)
        {
            m_auiMask[c] = layout.GetMask(c);
            m_auiShift[c] = layout.GetMaskShift(c);
            m_auiBits[c] = layout.GetMaskBits(c);
        }
    }

    // One file pixel word as red, green, blue (and alpha) bytes.
    void Widen(uint32_t word, bool hasAlpha, uint8_t* out, uint32_t outBytes) const
    {
        for (uint32_t c = 0; c < 3; ++c)
        {
            out[c] = WidenChannel((word & m_auiMask[c]) >> m_auiShift[c], m_auiBits[c]);
        }
        if (outBytes == 4)
        {
            out[3] =
                hasAlpha ? WidenChannel((word & m_auiMask[3]) >> m_auiShift[3], m_auiBits[3]) : 255;
        }
    }

    // True when every channel the output takes is a whole byte of the word,
    // so it needs no widening and moves by a shift alone.
    bool AreBytes(bool hasAlpha) const
    {
        for (uint32_t c = 0; c < (hasAlpha ? 4u : 3u); ++c)
        {
            if (m_auiMask[c] >> m_auiShift[c] != 0xFF)
            {
                return false;
            }
        }
        return true;
    }

    // 32-bit file pixels whose channels are all bytes, as red, green, blue,
    // alpha bytes. The loops index with size_t, so the compiler can tell the
    // accesses do not wrap and vectorises them.
    void MoveBytes(const uint8_t* in, uint32_t count, bool hasAlpha, uint8_t* out) const
    {
        // Without alpha the fill sets the byte to 255 whatever the shift.
        const uint32_t red = m_auiShift[0];
        const uint32_t green = m_auiShift[1];
        const uint32_t blue = m_auiShift[2];
        const uint32_t alpha = hasAlpha ? m_auiShift[3] : 24;
        const uint32_t fill = hasAlpha ? 0 : 0xFF;
        if (red == 16 && green == 8 && blue == 0 && alpha == 24)
        {
            // A8R8G8B8 and X8R8G8B8, by far the most common: red and blue
            // change places.
            for (size_t i = 0; i < count; ++i)
            {
                const uint32_t word = LittleU32(in + 4 * i);
                StoreLittleU32(out + 4 * i, (word & 0xFF00FF00) | (fill << 24) |
                                                ((word >> 16) & 0xFF) | ((word & 0xFF) << 16));
            }
            return;
        }
        for (size_t i = 0; i < count; ++i)
        {
            const uint32_t word = LittleU32(in + 4 * i);
            StoreLittleU32(out + 4 * i, ((word >> red) & 0xFF) | ((word >> green) & 0xFF) << 8 |
                                            ((word >> blue) & 0xFF) << 16 |
                                            ((word >> alpha) | fill) << 24);
        }
    }

    uint32_t m_auiMask[4];
    uint32_t m_auiShift[4];
    uint32_t m_auiBits[4];
};

// File pixels read and converted at a time: small enough to stay in the
// cache between the read and the conversion.
constexpr uint32_t ChunkPixels = 256;
} // namespace

NiDdsFileReader::NiDdsFileReader() : NiHeaderFirstImageReader(DdsExtensions) {}

bool NiDdsFileReader::ParseHeader(NiBufferedFile& file, FileHeader& result)
{
    uint8_t header[128];
    if (!ReadExact(file, header, sizeof(header)))
    {
        return false;
    }
    const uint32_t flags = LittleU32(header + 8);
    const uint32_t depth = LittleU32(header + 24);
    const uint32_t mipmapCount = LittleU32(header + 28);
    const uint32_t formatFlags = LittleU32(header + 80);
    const uint32_t fourCC = LittleU32(header + 84);
    const uint32_t bitCount = LittleU32(header + 88);
    const uint32_t caps1 = LittleU32(header + 108);
    const uint32_t caps2 = LittleU32(header + 112);
    if (LittleU32(header) != FourCC('D', 'D', 'S', ' ') || LittleU32(header + 4) != 124 ||
        (flags & 0x1007) != 0x1007 || ((flags & 0x800000) && depth != 0) ||
        !((caps1 & 0x8) || (caps1 & 0x401000)) || (caps2 & 0x200200))
    {
        return Refuse("the file is not a DDS texture");
    }
    result.height = LittleU32(header + 12);
    result.width = LittleU32(header + 16);
    if (formatFlags & 0x4)
    {
        if (fourCC == FourCC('D', 'X', 'T', '1'))
        {
            m_kFileLayout = NiPixelLayout::DXT1;
        }
        else if (fourCC == FourCC('D', 'X', 'T', '3'))
        {
            m_kFileLayout = NiPixelLayout::DXT3;
        }
        else if (fourCC == FourCC('D', 'X', 'T', '5'))
        {
            m_kFileLayout = NiPixelLayout::DXT5;
        }
        else
        {
            return Refuse("the compression is not supported");
        }
        m_kOutputLayout = m_kFileLayout;
    }
    else
    {
        if (!(formatFlags & 0x40) || (bitCount != 16 && bitCount != 24 && bitCount != 32))
        {
            return Refuse("the pixel format is not supported");
        }
        m_bFileHasAlpha = (formatFlags & 0x1) && LittleU32(header + 104) != 0;
        m_kFileLayout =
            NiPixelLayout(LittleU32(header + 92), LittleU32(header + 96), LittleU32(header + 100),
                          m_bFileHasAlpha ? LittleU32(header + 104) : 0, bitCount);
        if (bitCount == 24)
        {
            m_kOutputLayout = NiPixelLayout::RGB24;
        }
        else if (bitCount == 32)
        {
            m_kOutputLayout = NiPixelLayout::RGBA32;
        }
        else
        {
            m_kOutputLayout = m_bFileHasAlpha ? NiPixelLayout::RGBA32 : NiPixelLayout::RGB24;
        }
    }
    result.mipmaps = (caps1 & 0x8) && (caps1 & 0x400000) && mipmapCount != 1;
    m_uiLevels = 1;
    if (result.mipmaps)
    {
        m_uiLevels = mipmapCount ? mipmapCount
                                 : NiPixelData::ComputeFullLevelCount(result.width, result.height);
        if (m_uiLevels > NiPixelData::MaxLevels)
        {
            return Refuse("the mipmap count is too large");
        }
    }
    result.layout = m_kFileLayout;
    return true;
}

bool NiDdsFileReader::ReadLevel(NiBufferedFile& file, NiPixelData& data, uint32_t level) const
{
    uint8_t* pixels = data.GetPixels(level);
    const uint32_t size = data.GetSizeInBytes(level);
    if (m_kFileLayout == m_kOutputLayout)
    {
        return ReadExact(file, pixels, size);
    }
    const uint32_t count = data.GetWidth(level) * data.GetHeight(level);
    const uint32_t bits = m_kFileLayout.GetBitsPerPixel();
    const uint32_t outBytes = data.GetPixelStride();
    const Channels channels(m_kFileLayout);
    if (bits == 24)
    {
        if (!ReadExact(file, pixels, size))
        {
            return false;
        }
        if (m_kFileLayout.GetRedMask() == 0xFF0000)
        {
            for (uint32_t i = 0; i < count; ++i)
            {
                std::swap(pixels[3 * i], pixels[3 * i + 2]);
            }
        }
        return true;
    }
    // 16 and 32 bits: read in chunks and widen into 3 or 4 bytes a pixel.
    const uint32_t inBytes = bits / 8;
    const bool moveBytes = bits == 32 && channels.AreBytes(m_bFileHasAlpha);
    uint8_t chunk[ChunkPixels * 4];
    for (uint32_t done = 0; done < count;)
    {
        const uint32_t pixelsNow = count - done < ChunkPixels ? count - done : ChunkPixels;
        if (!ReadExact(file, chunk, pixelsNow * inBytes))
        {
            return false;
        }
        uint8_t* out = pixels + done * outBytes;
        if (moveBytes)
        {
            channels.MoveBytes(chunk, pixelsNow, m_bFileHasAlpha, out);
        }
        else
        {
            for (uint32_t i = 0; i < pixelsNow; ++i)
            {
                const uint32_t word =
                    inBytes == 4 ? LittleU32(chunk + 4 * i) : LittleU16(chunk + 2 * i);
                channels.Widen(word, m_bFileHasAlpha, out + i * outBytes, outBytes);
            }
        }
        done += pixelsNow;
    }
    return true;
}

NiPixelData* NiDdsFileReader::ReadPixels(NiBufferedFile& file, const FileHeader& header,
                                         NiPixelData* existing)
{
    NiPixelData* data =
        ReuseOrCreate(existing, header.width, header.height, m_kOutputLayout, m_uiLevels, true);
    if (!data)
    {
        return nullptr;
    }
    for (uint32_t level = 0; level < data->GetNumMipmapLevels(); ++level)
    {
        if (!ReadLevel(file, *data, level))
        {
            return Discard(data, existing);
        }
    }
    data->MarkAsChanged();
    return data;
}
