#pragma once
// Describes how the pixels of an image are stored: a format code, channel
// masks, the pixel size and two packed keys by which layouts compare.

#include <cstdint>

class NiSceneStream;

class NiPixelLayout
{
public:
    enum Format : uint32_t
    {
        PF_RGB = 0,
        PF_RGBA = 1,
        PF_PALETTE = 2,
        PF_PALETTE_ALPHA = 3,
        PF_DXT1 = 4,
        PF_DXT3 = 5,
        PF_DXT5 = 6,
        PF_RGB24_PLANAR = 7,
        PF_BUMP = 8,
        PF_BUMP_LUMA = 9,
        PF_RENDERER = 10
    };

    // PAL8.
    constexpr NiPixelLayout() = default;
    // A layout for a format code; codes beyond PF_RENDERER leave it as PAL8.
    NiPixelLayout(uint32_t format, uint32_t bitsPerPixel);
    // Colour masks: PF_RGBA when the alpha mask is set, else PF_RGB.
    constexpr NiPixelLayout(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha,
                            uint32_t bitsPerPixel)
        : m_uiFormat(alpha ? PF_RGBA : PF_RGB), m_auiMask{red, green, blue, alpha},
          m_uiBitsPerPixel(bitsPerPixel)
    {
        ComputeKeys(SizeCode(bitsPerPixel));
    }
    // A palette layout of 4 or 8 bits.
    static NiPixelLayout Palette(bool hasAlpha, uint32_t bitsPerPixel);
    // A bump layout: du, dv and an optional luminance channel.
    static constexpr NiPixelLayout Bump(uint32_t du, uint32_t dv, uint32_t luminance,
                                        uint32_t bitsPerPixel)
    {
        NiPixelLayout layout;
        layout.m_uiFormat = luminance ? PF_BUMP_LUMA : PF_BUMP;
        layout.m_auiMask[0] = du;
        layout.m_auiMask[1] = dv;
        layout.m_auiMask[2] = 0;
        layout.m_auiMask[3] = luminance;
        layout.m_uiBitsPerPixel = bitsPerPixel;
        // Bump layouts know only these four sizes.
        const bool known =
            bitsPerPixel == 4 || bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
        layout.ComputeKeys(known ? SizeCode(bitsPerPixel) : 0);
        return layout;
    }

    bool operator==(const NiPixelLayout& other) const
    {
        return m_uiKey1 == other.m_uiKey1 && m_uiKey2 == other.m_uiKey2 &&
               m_uiRendererFormat == other.m_uiRendererFormat;
    }
    bool operator!=(const NiPixelLayout& other) const { return !(*this == other); }

    uint32_t GetFormat() const { return m_uiFormat; }
    uint32_t GetExtra() const { return m_uiExtra; }
    // The renderer's own format code a PF_RENDERER layout stands for; 0 for
    // every other layout. It is not stored in files.
    uint32_t GetRendererFormat() const { return m_uiRendererFormat; }
    void SetRendererFormat(uint32_t code) { m_uiRendererFormat = code; }
    void SetExtra(uint32_t extra) { m_uiExtra = extra; }
    uint32_t GetMask(uint32_t channel) const { return m_auiMask[channel & 3]; }
    uint32_t GetRedMask() const { return m_auiMask[0]; }
    uint32_t GetGreenMask() const { return m_auiMask[1]; }
    uint32_t GetBlueMask() const { return m_auiMask[2]; }
    uint32_t GetAlphaMask() const { return m_auiMask[3]; }
    uint32_t GetBitsPerPixel() const { return m_uiBitsPerPixel & 0xFF; }
    uint32_t GetKey1() const { return m_uiKey1; }
    uint32_t GetKey2() const { return m_uiKey2; }
    // The lowest set bit of a channel's mask, as kept in key 2.
    uint32_t GetShift(uint32_t channel) const { return (m_uiKey2 >> (8 * (channel & 3))) & 0xFF; }
    // The number of bits of a channel, as kept in key 1.
    uint32_t GetBits(uint32_t channel) const
    {
        return (m_uiKey1 >> (8 + 6 * (channel & 3))) & 0x3F;
    }

    // The same two values taken from the mask itself: keys read from a file
    // may hold anything, masks cannot lead a shift out of the word.
    uint32_t GetMaskShift(uint32_t channel) const;
    uint32_t GetMaskBits(uint32_t channel) const;

    bool IsCompressed() const
    {
        return m_uiFormat == PF_DXT1 || m_uiFormat == PF_DXT3 || m_uiFormat == PF_DXT5;
    }
    bool IsPalettised() const { return m_uiFormat == PF_PALETTE || m_uiFormat == PF_PALETTE_ALPHA; }

    // The layout inside a pixel data block; the file version decides the
    // extra word and the width of the shift fields.
    void LoadBinary(NiSceneStream& stream);
    void SaveBinary(NiSceneStream& stream) const;

    static const NiPixelLayout PAL4;
    static const NiPixelLayout PALA4;
    static const NiPixelLayout PAL8;
    static const NiPixelLayout PALA8;
    static const NiPixelLayout RGB24;
    static const NiPixelLayout RGBA32;
    static const NiPixelLayout RGBA16;
    static const NiPixelLayout BGRA16;
    static const NiPixelLayout BUMP16;
    static const NiPixelLayout BUMPLUMA32;
    static const NiPixelLayout DXT1;
    static const NiPixelLayout DXT3;
    static const NiPixelLayout DXT5;

    // 1 = 8 bits, 2 = 16, 3 = 24, 4 = 32, 5 = 4, 6 = 64, 7 = 128, else 0.
    static constexpr uint32_t SizeCode(uint32_t bits)
    {
        switch (bits)
        {
        case 8:
            return 1;
        case 16:
            return 2;
        case 24:
            return 3;
        case 32:
            return 4;
        case 4:
            return 5;
        case 64:
            return 6;
        case 128:
            return 7;
        default:
            return 0;
        }
    }

private:
    struct Raw
    {
    };
    // Every field given as is; for the predefined palette and compressed layouts.
    constexpr NiPixelLayout(Raw, uint32_t format, uint32_t bits, uint32_t key1)
        : m_uiFormat(format), m_uiBitsPerPixel(bits), m_uiKey1(key1)
    {
    }

    constexpr void ComputeKeys(uint32_t sizeCode)
    {
        m_uiKey1 = (m_uiFormat & 0x1F) | ((sizeCode & 7) << 5);
        m_uiKey2 = 0;
        for (uint32_t i = 0; i < 4; ++i)
        {
            const uint32_t mask = m_auiMask[i];
            uint32_t shift = 0;
            uint32_t count = 0;
            if (mask)
            {
                while (!(mask & (1u << shift)))
                {
                    ++shift;
                }
                while (shift + count < 32 && (mask & (1u << (shift + count))))
                {
                    ++count;
                }
            }
            m_uiKey1 |= (count & 0x3F) << (8 + 6 * i);
            m_uiKey2 |= (shift & 0xFF) << (8 * i);
        }
    }

    uint32_t m_uiFormat = PF_PALETTE;
    uint32_t m_uiExtra = 0;
    uint32_t m_auiMask[4] = {0, 0, 0, 0};
    uint32_t m_uiBitsPerPixel = 8;
    uint32_t m_uiKey1 = 0x22;
    uint32_t m_uiKey2 = 0;
    uint32_t m_uiRendererFormat = 0;
};
