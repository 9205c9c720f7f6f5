/*
 * Defines the predefined layouts, builds layouts from format codes, measures channel masks and
 * moves a layout to and from a stream. Equality looks at the two packed keys and the renderer
 * code, not at the masks, so each path that makes a layout has to produce keys in the same form.
 * That is why loading repacks the second key of older files.
 */
#include "engine/main/image/NiPixelLayout.h"

#include "engine/main/stream/NiSceneStream.h"

// The last value is the first key: the format in the low five bits and the size code above it,
// here 2 | (5 << 5) = 0xA2. As constinit constants these are ready before any dynamic
// initialisation, so other static objects may use them.
constinit const NiPixelLayout NiPixelLayout::PAL4(Raw{}, PF_PALETTE, 4, 0xA2);
constinit const NiPixelLayout NiPixelLayout::PALA4(Raw{}, PF_PALETTE_ALPHA, 4, 0xA3);
constinit const NiPixelLayout NiPixelLayout::PAL8(Raw{}, PF_PALETTE, 8, 0x22);
constinit const NiPixelLayout NiPixelLayout::PALA8(Raw{}, PF_PALETTE_ALPHA, 8, 0x23);
constinit const NiPixelLayout NiPixelLayout::RGB24(0xFF, 0xFF00, 0xFF0000, 0, 24);
constinit const NiPixelLayout NiPixelLayout::RGBA32(0xFF, 0xFF00, 0xFF0000, 0xFF000000, 32);
constinit const NiPixelLayout NiPixelLayout::RGBA16(0x1F, 0x3E0, 0x7C00, 0x8000, 16);
constinit const NiPixelLayout NiPixelLayout::BGRA16(0x7C00, 0x3E0, 0x1F, 0x8000, 16);
// Compressed layouts have no size per pixel: the bit count and size code are 0, and the key is the
// format alone.
constinit const NiPixelLayout NiPixelLayout::DXT1(Raw{}, PF_DXT1, 0, PF_DXT1);
constinit const NiPixelLayout NiPixelLayout::DXT3(Raw{}, PF_DXT3, 0, PF_DXT3);
constinit const NiPixelLayout NiPixelLayout::DXT5(Raw{}, PF_DXT5, 0, PF_DXT5);
constinit const NiPixelLayout NiPixelLayout::BUMP16 = NiPixelLayout::Bump(0xFF, 0xFF00, 0, 16);
constinit const NiPixelLayout NiPixelLayout::BUMPLUMA32 =
    NiPixelLayout::Bump(0xFF, 0xFF00, 0xFF0000, 32);

// The member defaults already describe PAL8, which is what an unknown code keeps. The bit count
// matters only for PF_RENDERER; the other formats have fixed sizes.
NiPixelLayout::NiPixelLayout(uint32_t format, uint32_t bitsPerPixel)
{
    switch (format)
    {
    case PF_RGB:
        *this = RGB24;
        break;
    case PF_RGBA:
        *this = RGBA32;
        break;
    case PF_PALETTE:
        *this = PAL8;
        break;
    case PF_PALETTE_ALPHA:
        *this = PALA8;
        break;
    case PF_DXT1:
    case PF_DXT3:
    case PF_DXT5:
        *this = NiPixelLayout(Raw{}, format, 0, format);
        break;
    case PF_RGB24_PLANAR:
        *this = NiPixelLayout(Raw{}, format, 24, format | (SizeCode(24) << 5));
        break;
    case PF_BUMP:
        *this = BUMP16;
        break;
    case PF_BUMP_LUMA:
        *this = BUMPLUMA32;
        break;
    case PF_RENDERER:
        *this = NiPixelLayout(Raw{}, format, bitsPerPixel, format | (SizeCode(bitsPerPixel) << 5));
        break;
    default:
        break;
    }
}

NiPixelLayout NiPixelLayout::Palette(bool hasAlpha, uint32_t bitsPerPixel)
{
    const uint32_t bits = bitsPerPixel == 4 ? 4 : 8;
    const uint32_t format = hasAlpha ? PF_PALETTE_ALPHA : PF_PALETTE;
    // The codes 5 and 1 match SizeCode for 4 and 8 bits, so the result equals the predefined
    // layout: alpha with 4 bits gives 0xA3, as in PALA4.
    return NiPixelLayout(Raw{}, format, bits, format | ((bits == 4 ? 5u : 1u) << 5));
}

uint32_t NiPixelLayout::GetMaskShift(uint32_t channel) const
{
    const uint32_t mask = m_auiMask[channel & 3];
    uint32_t shift = 0;
    // An empty mask ends the loop at once with shift 0; any other mask has a set bit to stop at.
    while (mask && !(mask & (1u << shift)))
    {
        ++shift;
    }
    return shift;
}

uint32_t NiPixelLayout::GetMaskBits(uint32_t channel) const
{
    const uint32_t mask = m_auiMask[channel & 3];
    uint32_t bits = 0;
    // Counts the first unbroken run of set bits: 0x3E0 starts at 5 and has 5. The limit of 32
    // stops a mask such as 0xFF000000, which reaches the top bit, before an undefined shift.
    for (uint32_t shift = GetMaskShift(channel);
         shift + bits < 32 && (mask & (1u << (shift + bits)));)
    {
        ++bits;
    }
    return bits;
}

void NiPixelLayout::LoadBinary(NiSceneStream& stream)
{
    const uint32_t version = stream.GetFileVersion();
    m_uiFormat = stream.ReadU32();
    for (uint32_t& mask : m_auiMask)
    {
        mask = stream.ReadU32();
    }
    m_uiBitsPerPixel = stream.ReadU32();
    m_uiKey1 = stream.ReadU32();
    m_uiKey2 = stream.ReadU32();
    if (version >= NiSceneStream::GetVersion(10, 0, 1, 11))
    {
        m_uiExtra = stream.ReadU32();
    }
    // In this one version bit 0x10000 of the format holds the extra value. It must be removed, or
    // the format would match none of the codes.
    if (version == NiSceneStream::GetVersion(10, 0, 1, 0) && (m_uiFormat & 0x10000))
    {
        m_uiFormat &= ~0x10000u;
        m_uiExtra = 1;
    }
    if (version < NiSceneStream::GetVersion(10, 1, 0, 103))
    {
        // Older files packed the four shifts into 5-bit fields.
        const uint32_t old = m_uiKey2;
        m_uiKey2 = 0;
        for (uint32_t i = 0; i < 4; ++i)
        {
            // Shifts 0, 8, 16 and 24 are packed as 0xC4100 in the old form and become 0x18100800.
            // Without this an old RGBA32 image would not compare equal to RGBA32.
            m_uiKey2 |= ((old >> (5 * i)) & 0x1F) << (8 * i);
        }
    }
}

void NiPixelLayout::SaveBinary(NiSceneStream& stream) const
{
    stream.WriteU32(m_uiFormat);
    for (uint32_t mask : m_auiMask)
    {
        stream.WriteU32(mask);
    }
    stream.WriteU32(m_uiBitsPerPixel);
    stream.WriteU32(m_uiKey1);
    stream.WriteU32(m_uiKey2);
    stream.WriteU32(m_uiExtra);
}
