/*
 * Decides which layout pairs can be converted and rewrites the pixels of chosen levels.
 * ConvertLevels makes all its checks before it writes, then takes one of three paths: index bytes
 * copied with a new palette, indices looked up and written as colours, or pixels passed through
 * PixelCodec. The codec's four 8-bit channels are the common form between layouts, so no pair
 * needs code of its own. CanConvert answers for longer chains of steps too, so its yes does not
 * mean that ConvertLevels alone will accept the pair.
 */
#include "engine/main/image/NiPixelFormatConverter.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
using Entry = NiPalette::PaletteEntry;

// Each flag admits one pixel size; sizes without a flag, such as 64 bits, are refused whatever the
// flags say.
bool HasBits(const NiPixelLayout& layout, bool sixteen, bool twentyFour, bool thirtyTwo)
{
    const uint32_t bits = layout.GetBitsPerPixel();
    return (sixteen && bits == 16) || (twentyFour && bits == 24) || (thirtyTwo && bits == 32);
}

// 24-bit layouts are written byte by byte, so only these two orders exist.
bool IsWritable24(const NiPixelLayout& layout)
{
    return layout.GetBitsPerPixel() != 24 ||
           (layout.GetGreenMask() == 0xFF00 &&
            (layout.GetRedMask() == 0xFF || layout.GetRedMask() == 0xFF0000));
}

bool IsPal4(const NiPixelLayout& l)
{
    return l == NiPixelLayout::PAL4 || l == NiPixelLayout::PALA4;
}

bool IsPal8(const NiPixelLayout& l)
{
    return l == NiPixelLayout::PAL8 || l == NiPixelLayout::PALA8;
}

// The pairs the per-pixel and palette conversions handle (equal layouts aside).
bool IsConvertiblePair(const NiPixelLayout& s, const NiPixelLayout& d)
{
    if (IsPal4(s))
    {
        // Four-bit palettes expand to 24 or 32 bits but not to 16, unlike the eight-bit ones
        // below. CanConvert repeats both palette rules, so a change here belongs there as well.
        return (NiPixelFormatConverter::IsColor(d) && HasBits(d, false, true, true)) || IsPal4(d);
    }
    if (IsPal8(s))
    {
        return (NiPixelFormatConverter::IsColor(d) && HasBits(d, true, true, true)) || IsPal8(d);
    }
    if (s == NiPixelLayout::RGB24 || s == NiPixelLayout::RGBA32)
    {
        return NiPixelFormatConverter::IsColor(d) && HasBits(d, true, true, true);
    }
    if (s == NiPixelLayout::BUMP16 || s == NiPixelLayout::BUMPLUMA32)
    {
        return NiPixelFormatConverter::IsBump(d) && HasBits(d, true, false, true);
    }
    // RGBA16 and BGRA16 are colour layouts too and would meet the general rule at the end.
    // Deciding them here limits each to the other.
    if (s == NiPixelLayout::RGBA16)
    {
        return d == NiPixelLayout::BGRA16;
    }
    if (s == NiPixelLayout::BGRA16)
    {
        return d == NiPixelLayout::RGBA16;
    }
    // The remaining colour layouts, for example 16 bits split 5-6-5, convert only to the two
    // standard true-colour layouts.
    return NiPixelFormatConverter::IsColor(s) && HasBits(s, true, true, true) &&
           (d == NiPixelLayout::RGBA32 || d == NiPixelLayout::RGB24);
}

// Reads and writes pixels of one layout as four 8-bit channels.
class PixelCodec
{
public:
    // Works out masks and shifts once per level instead of once per pixel. Shifts and widths come
    // from the masks, not from the packed keys, which a file may have filled with anything.
    explicit PixelCodec(const NiPixelLayout& layout)
        : m_uiStride(layout.GetBitsPerPixel() / 8),
          m_bBlueFirst(layout.GetBitsPerPixel() == 24 && layout.GetRedMask() == 0xFF0000)
    {
        for (uint32_t c = 0; c < 4; ++c)
        {
            m_auiMask[c] = layout.GetMask(c);
            m_auiShift[c] = layout.GetMaskShift(c);
            // A 5-bit channel gives 3, an 8-bit one 0 and a 10-bit one -2. A missing channel gives
            // 8, which makes Write shift its value down to 0.
            m_aiLoss[c] = 8 - static_cast<int32_t>(layout.GetMaskBits(c));
        }
    }

    uint32_t GetStride() const { return m_uiStride; }

    void Read(const uint8_t* in, uint8_t* rgba) const
    {
        if (m_uiStride == 3)
        {
            rgba[0] = in[m_bBlueFirst ? 2 : 0];
            rgba[1] = in[1];
            rgba[2] = in[m_bBlueFirst ? 0 : 2];
            rgba[3] = 255;
            return;
        }
        uint32_t word = 0;
        for (uint32_t i = 0; i < m_uiStride && i < 4; ++i)
        {
            // Assembled byte by byte, lowest first, so the result depends neither on the alignment
            // of the input nor on the machine's byte order.
            word |= uint32_t(in[i]) << (8 * i);
        }
        for (uint32_t c = 0; c < 4; ++c)
        {
            if (!m_auiMask[c])
            {
                // A missing alpha (or luminance) channel is all ones.
                rgba[c] = c == 3 ? 255 : 0;
                continue;
            }
            const uint32_t value = (word & m_auiMask[c]) >> m_auiShift[c];
            // Narrow channels are moved to the top of the byte and the low bits stay zero: a 5-bit
            // 31 becomes 248, and a 1-bit alpha of 1 becomes 128. Wider channels lose their low
            // bits.
            rgba[c] = static_cast<uint8_t>(m_aiLoss[c] >= 0 ? value << m_aiLoss[c]
                                                            : value >> -m_aiLoss[c]);
        }
    }

    // The reverse of Read. Low bits that do not fit are dropped, and a 24-bit layout drops alpha
    // altogether.
    void Write(const uint8_t* rgba, uint8_t* out) const
    {
        if (m_uiStride == 3)
        {
            out[m_bBlueFirst ? 2 : 0] = rgba[0];
            out[1] = rgba[1];
            out[m_bBlueFirst ? 0 : 2] = rgba[2];
            return;
        }
        uint32_t word = 0;
        for (uint32_t c = 0; c < 4; ++c)
        {
            const uint32_t value = m_aiLoss[c] >= 0 ? uint32_t(rgba[c]) >> m_aiLoss[c]
                                                    : uint32_t(rgba[c]) << -m_aiLoss[c];
            // For mask 0x7C00 a red of 248 becomes 31 and then 31 << 10 = 0x7C00. The final mask
            // keeps a channel out of its neighbours and removes channels the layout lacks.
            word |= (value << m_auiShift[c]) & m_auiMask[c];
        }
        for (uint32_t i = 0; i < m_uiStride && i < 4; ++i)
        {
            out[i] = static_cast<uint8_t>(word >> (8 * i));
        }
    }

private:
    uint32_t m_uiStride;
    // True when a 24-bit pixel has blue in its first byte and red in its third.
    bool m_bBlueFirst;
    uint32_t m_auiMask[4];
    uint32_t m_auiShift[4];
    // How many bits each channel falls short of eight; negative when it is wider, which reverses
    // the shift direction in Read and Write.
    int32_t m_aiLoss[4];
};

// A palette entry for an index; indices beyond a short palette give opaque
// black instead of a read past its end.
Entry LookUp(const NiPalette& palette, uint32_t index)
{
    return index < palette.GetNumEntries() ? palette.GetEntries()[index] : Entry{0, 0, 0, 255};
}

// Relies on ConvertLevels having checked that the source has a palette and that both levels have
// the same width and height.
void ConvertPalettedLevel(const NiPixelData& source, NiPixelData& destination, uint32_t level)
{
    const NiPalette& palette = *source.GetPalette();
    // Without an alpha palette format the entries' alpha is ignored and the pixel is written
    // opaque.
    const bool alpha = source.GetPixelFormat().GetFormat() == NiPixelLayout::PF_PALETTE_ALPHA;
    const bool fourBit = source.GetPixelFormat().GetBitsPerPixel() == 4;
    const PixelCodec out(destination.GetPixelFormat());
    const uint8_t* in = source.GetPixels(level);
    const uint32_t inBytes = source.GetSizeInBytes(level);
    uint8_t* pixels = destination.GetPixels(level);
    const uint32_t count = destination.GetWidth(level) * destination.GetHeight(level);
    for (uint32_t i = 0; i < count; ++i)
    {
        uint32_t index = 0;
        const uint32_t byte = fourBit ? i / 2 : i;
        // Level sizes round down for 4 bits: a 5 x 5 level has 12 bytes for 25 pixels, so pixel 24
        // would read byte 12, past the end. Such pixels use index 0.
        if (byte < inBytes)
        {
            // The first pixel of a pair is in the high half of the byte: 0x3A gives index 3, then
            // index 10.
            index = fourBit ? ((i & 1) ? in[byte] & 0xF : in[byte] >> 4) : in[byte];
        }
        const Entry entry = LookUp(palette, index);
        const uint8_t rgba[4] = {entry.m_ucRed, entry.m_ucGreen, entry.m_ucBlue,
                                 alpha ? entry.m_ucAlpha : uint8_t(255)};
        out.Write(rgba, pixels + size_t(i) * out.GetStride());
    }
}

// Has no bounds check of its own. It depends on both levels having equal sides and on each level's
// bytes covering its pixels, as the image's tables guarantee.
void ConvertPixelLevel(const NiPixelData& source, NiPixelData& destination, uint32_t level)
{
    const PixelCodec in(source.GetPixelFormat());
    const PixelCodec out(destination.GetPixelFormat());
    const uint8_t* from = source.GetPixels(level);
    uint8_t* to = destination.GetPixels(level);
    const uint32_t count = destination.GetWidth(level) * destination.GetHeight(level);
    uint8_t rgba[4];
    for (uint32_t i = 0; i < count; ++i)
    {
        in.Read(from + size_t(i) * in.GetStride(), rgba);
        out.Write(rgba, to + size_t(i) * out.GetStride());
    }
}

// A palette of exactly count entries from the source's, missing entries
// opaque black.
NiPalette* MakePalette(const NiPalette& source, bool alpha, uint32_t count, bool opaque)
{
    std::vector<Entry> entries(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        entries[i] = LookUp(source, i);
        if (opaque)
        {
            entries[i].m_ucAlpha = 255;
        }
    }
    // The caller receives a new object and must put it in a reference pointer; ConvertLevels hands
    // it straight to SetPalette.
    return new NiPalette(alpha, count, entries.data());
}
} // namespace

bool NiPixelFormatConverter::IsColor(const NiPixelLayout& layout)
{
    return layout.GetFormat() == NiPixelLayout::PF_RGB ||
           layout.GetFormat() == NiPixelLayout::PF_RGBA;
}

bool NiPixelFormatConverter::IsBump(const NiPixelLayout& layout)
{
    return layout.GetFormat() == NiPixelLayout::PF_BUMP ||
           layout.GetFormat() == NiPixelLayout::PF_BUMP_LUMA;
}

bool NiPixelFormatConverter::CanConvert(const NiPixelLayout& s, const NiPixelLayout& d)
{
    // Comes before the refusal of compressed destinations, so DXT1 to DXT1 still counts as
    // possible.
    if (s == d)
    {
        return true;
    }
    if (d.IsCompressed() || !IsWritable24(d))
    {
        return false;
    }
    if (IsPal4(s))
    {
        return (IsColor(d) && HasBits(d, false, true, true)) || IsPal4(d);
    }
    if (IsPal8(s))
    {
        return (IsColor(d) && HasBits(d, true, true, true)) || IsPal8(d);
    }
    // Wider than IsConvertiblePair: compressed sources and bump destinations are accepted here,
    // although ConvertLevels returns false for them.
    if (s == NiPixelLayout::RGB24 || s == NiPixelLayout::RGBA32 || s.IsCompressed())
    {
        return (IsColor(d) || IsBump(d)) && HasBits(d, true, true, true);
    }
    if (s == NiPixelLayout::BUMP16 || s == NiPixelLayout::BUMPLUMA32)
    {
        return IsBump(d) && HasBits(d, true, true, true);
    }
    if (s == NiPixelLayout::RGBA16 || s == NiPixelLayout::BGRA16)
    {
        // The green and alpha fields are fixed, while red and blue may sit at either end of the
        // low 15 bits.
        const bool redBlue = (d.GetRedMask() == 0x1F && d.GetBlueMask() == 0x7C00) ||
                             (d.GetRedMask() == 0x7C00 && d.GetBlueMask() == 0x1F);
        return d.GetBitsPerPixel() == 16 && d.GetAlphaMask() == 0x8000 &&
               d.GetGreenMask() == 0x3E0 && redBlue;
    }
    return false;
}

bool NiPixelFormatConverter::ConvertLevels(NiPixelData& destination, const NiPixelData& source,
                                           uint32_t first, uint32_t count)
{
    const NiPixelLayout& s = source.GetPixelFormat();
    const NiPixelLayout& d = destination.GetPixelFormat();
    if (d.IsCompressed() || !IsWritable24(d) || !IsConvertiblePair(s, d))
    {
        return false;
    }
    if (s.IsPalettised() && !source.GetPalette())
    {
        return false;
    }
    // Sizes of all requested levels are compared before the first one is written, so a mismatch in
    // a later level cannot leave the image half converted. A level missing from one image reads as
    // 0 x 0 there.
    for (uint32_t i = first; i < first + count; ++i)
    {
        // Level tables from a file need not follow the halving rule.
        if (destination.GetWidth(i) != source.GetWidth(i) ||
            destination.GetHeight(i) != source.GetHeight(i))
        {
            return false;
        }
    }
    if (s.IsPalettised() && d.IsPalettised())
    {
        for (uint32_t i = first; i < first + count; ++i)
        {
            // Both palettes have the same depth, so the index bytes carry over unchanged. The
            // smaller size is used because a level from a file may own spare bytes.
            std::memcpy(destination.GetPixels(i), source.GetPixels(i),
                        std::min(destination.GetSizeInBytes(i), source.GetSizeInBytes(i)));
        }
        const bool toAlpha = d.GetFormat() == NiPixelLayout::PF_PALETTE_ALPHA;
        const NiPalette& palette = *source.GetPalette();
        // Adding alpha keeps the source's entry count; otherwise the palette is filled up to the
        // depth. A 10-entry PALA4 palette becomes 16 entries for PAL4, the last six opaque black.
        const uint32_t entries =
            toAlpha ? palette.GetNumEntries() : (d.GetBitsPerPixel() == 4 ? 16u : 256u);
        // Between two different layouts, a destination with alpha means a source without it, so
        // the entries are forced opaque. The source's palette stays as it was.
        destination.SetPalette(MakePalette(palette, toAlpha, entries, toAlpha));
    }
    else
    {
        for (uint32_t i = first; i < first + count; ++i)
        {
            if (s.IsPalettised())
            {
                ConvertPalettedLevel(source, destination, i);
            }
            else
            {
                ConvertPixelLevel(source, destination, i);
            }
        }
    }
    // Raises the revision number so that code which remembers the old one can notice the new
    // pixels.
    destination.MarkAsChanged();
    return true;
}
