/*
 * Reads a DDS file held in memory and finds the pixels of its faces and mipmap levels without
 * copying them. Parse checks the header, maps the pixel format record to a D3DFORMAT and makes
 * sure that the stated levels fit in the file before it hands out an image. GetLevelBytes serves
 * both that check and the offsets in GetLevel, so the two stay in agreement. The image points into
 * the caller's bytes, which must outlive it.
 */
#include "platform/d3dx9/images/DdsImage.h"

#include "platform/d3d9/D3D9Formats.h"
#include "platform/win32/LittleEndian.h"

#include <array>

namespace {
constexpr size_t kHeaderBytes = 128; // the magic and the header
constexpr UINT kMaxTextureSize = 16384;
constexpr UINT kMaxVolumeSize = 2048;

constexpr DWORD DDSD_MIPMAPCOUNT = 0x20000;
constexpr DWORD DDSD_DEPTH = 0x800000;
constexpr DWORD DDPF_ALPHAPIXELS = 0x1;
constexpr DWORD DDPF_ALPHA = 0x2;
constexpr DWORD DDPF_FOURCC = 0x4;
constexpr DWORD DDPF_RGB = 0x40;
constexpr DWORD DDPF_LUMINANCE = 0x20000;
constexpr DWORD DDPF_BUMPLUMINANCE = 0x40000;
constexpr DWORD DDPF_BUMPDUDV = 0x80000;
constexpr DWORD DDSCAPS2_CUBEMAP = 0x200;
constexpr DWORD DDSCAPS2_CUBEMAP_ALLFACES = 0xFC00;
constexpr DWORD DDSCAPS2_VOLUME = 0x200000;

// Has no bounds check: the caller must already know that four bytes lie at the offset.
DWORD ReadU32(const uint8_t* bytes, size_t offset)
{
    return platform::LittleEndianU32(bytes + offset);
}

struct MaskFormat
{
    // Tested as a bit in the record's flags, so a record that sets further flags can still match.
    DWORD kind; // DDPF_RGB, DDPF_LUMINANCE, DDPF_ALPHA, DDPF_BUMPDUDV or DDPF_BUMPLUMINANCE
    DWORD bits;
    DWORD r, g, b, a;
    D3DFORMAT format;
};

// Masks as the pixel format record states them: red (or luminance, U),
// green (V), blue (W), alpha (Q). A format without alpha matches too when
// the file says it has none.
constexpr std::array kMaskFormats = {
    MaskFormat{DDPF_RGB, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, D3DFMT_A8R8G8B8},
    MaskFormat{DDPF_RGB, 32, 0xFF0000, 0xFF00, 0xFF, 0, D3DFMT_X8R8G8B8},
    MaskFormat{DDPF_RGB, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000, D3DFMT_A8B8G8R8},
    MaskFormat{DDPF_RGB, 32, 0xFF, 0xFF00, 0xFF0000, 0, D3DFMT_X8B8G8R8},
    MaskFormat{DDPF_RGB, 32, 0x3FF00000, 0xFFC00, 0x3FF, 0xC0000000, D3DFMT_A2R10G10B10},
    MaskFormat{DDPF_RGB, 32, 0x3FF, 0xFFC00, 0x3FF00000, 0xC0000000, D3DFMT_A2B10G10R10},
    MaskFormat{DDPF_RGB, 32, 0xFFFF, 0xFFFF0000, 0, 0, D3DFMT_G16R16},
    MaskFormat{DDPF_RGB, 24, 0xFF0000, 0xFF00, 0xFF, 0, D3DFMT_R8G8B8},
    MaskFormat{DDPF_RGB, 16, 0xF800, 0x7E0, 0x1F, 0, D3DFMT_R5G6B5},
    MaskFormat{DDPF_RGB, 16, 0x7C00, 0x3E0, 0x1F, 0x8000, D3DFMT_A1R5G5B5},
    MaskFormat{DDPF_RGB, 16, 0x7C00, 0x3E0, 0x1F, 0, D3DFMT_X1R5G5B5},
    MaskFormat{DDPF_RGB, 16, 0xF00, 0xF0, 0xF, 0xF000, D3DFMT_A4R4G4B4},
    MaskFormat{DDPF_RGB, 16, 0xF00, 0xF0, 0xF, 0, D3DFMT_X4R4G4B4},
    MaskFormat{DDPF_RGB, 16, 0xE0, 0x1C, 0x3, 0xFF00, D3DFMT_A8R3G3B2},
    MaskFormat{DDPF_RGB, 8, 0xE0, 0x1C, 0x3, 0, D3DFMT_R3G3B2},
    MaskFormat{DDPF_LUMINANCE, 8, 0xFF, 0, 0, 0, D3DFMT_L8},
    MaskFormat{DDPF_LUMINANCE, 16, 0xFFFF, 0, 0, 0, D3DFMT_L16},
    MaskFormat{DDPF_LUMINANCE, 16, 0xFF, 0, 0, 0xFF00, D3DFMT_A8L8},
    MaskFormat{DDPF_LUMINANCE, 8, 0xF, 0, 0, 0xF0, D3DFMT_A4L4},
    MaskFormat{DDPF_ALPHA, 8, 0, 0, 0, 0xFF, D3DFMT_A8},
    MaskFormat{DDPF_BUMPDUDV, 16, 0xFF, 0xFF00, 0, 0, D3DFMT_V8U8},
    MaskFormat{DDPF_BUMPDUDV, 32, 0xFFFF, 0xFFFF0000, 0, 0, D3DFMT_V16U16},
    MaskFormat{DDPF_BUMPDUDV, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000, D3DFMT_Q8W8V8U8},
    MaskFormat{DDPF_BUMPDUDV, 32, 0x3FF, 0xFFC00, 0x3FF00000, 0xC0000000, D3DFMT_A2W10V10U10},
    MaskFormat{DDPF_BUMPLUMINANCE, 16, 0x1F, 0x3E0, 0xFC00, 0, D3DFMT_L6V5U5},
    MaskFormat{DDPF_BUMPLUMINANCE, 32, 0xFF, 0xFF00, 0xFF0000, 0, D3DFMT_X8L8V8U8},
};

// Formats a file may name by number in its four-character code.
constexpr std::array kNumberedFormats = {D3DFMT_A16B16G16R16, D3DFMT_Q16W16V16U16,  D3DFMT_R16F,
                                         D3DFMT_G16R16F,      D3DFMT_A16B16G16R16F, D3DFMT_R32F,
                                         D3DFMT_G32R32F,      D3DFMT_A32B32G32R32F, D3DFMT_CxV8U8};

// The record starts at file byte 76, so the offsets read here end at file byte 107, inside the
// header length that Parse has checked. D3DFMT_UNKNOWN means that no format matched.
D3DFORMAT FormatOf(const uint8_t* record)
{
    const DWORD flags = ReadU32(record, 4);
    const DWORD fourCC = ReadU32(record, 8);
    // A four-character code decides alone: if it is unknown, the masks are not tried.
    if (flags & DDPF_FOURCC)
    {
        for (D3DFORMAT format : {D3DFMT_DXT1, D3DFMT_DXT2, D3DFMT_DXT3, D3DFMT_DXT4, D3DFMT_DXT5})
        {
            if (fourCC == format)
            {
                return format;
            }
        }
        for (D3DFORMAT format : kNumberedFormats)
        {
            if (fourCC == format)
            {
                return format;
            }
        }
        return D3DFMT_UNKNOWN;
    }
    const DWORD bits = ReadU32(record, 12);
    const DWORD masks[4] = {ReadU32(record, 16), ReadU32(record, 20), ReadU32(record, 24),
                            ReadU32(record, 28)};
    // The alpha mask counts only if a flag declares alpha. A 32-bit record with masks FF0000,
    // FF00, FF and FF000000 but neither alpha flag gets alpha 0 here, so it passes over A8R8G8B8
    // and matches X8R8G8B8.
    const DWORD alpha = (flags & (DDPF_ALPHAPIXELS | DDPF_ALPHA)) ? masks[3] : 0;
    for (const MaskFormat& candidate : kMaskFormats)
    {
        if ((flags & candidate.kind) && bits == candidate.bits && masks[0] == candidate.r &&
            masks[1] == candidate.g && masks[2] == candidate.b && alpha == candidate.a)
        {
            return candidate.format;
        }
    }
    return D3DFMT_UNKNOWN;
}
} // namespace

bool DdsImage::HasMagic(const void* data, size_t size)
{
    // The null and size tests must come first, since the read needs four bytes.
    return data && size >= 4 &&
           ReadU32(static_cast<const uint8_t*>(data), 0) == MakeFourCC('D', 'D', 'S', ' ');
}

// Works on a local result and assigns it at the end, so a failure leaves the caller's image as it
// was and puts the reason in error.
bool DdsImage::Parse(const void* data, size_t size, DdsImage& image, std::string& error)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    // The order matters: HasMagic rejects null and the length test covers the whole header, so
    // this and later header reads stay in bounds. 124 is the header's own size field (with the 4
    // magic bytes it makes 128), and 32 is that of the pixel format record.
    if (!HasMagic(data, size) || size < kHeaderBytes || ReadU32(bytes, 4) != 124 ||
        ReadU32(bytes, 76) != 32)
    {
        error = "not a DDS file";
        return false;
    }
    const DWORD flags = ReadU32(bytes, 8);
    const DWORD caps2 = ReadU32(bytes, 112);
    DdsImage result;
    result.m_uiHeight = ReadU32(bytes, 12);
    result.m_uiWidth = ReadU32(bytes, 16);
    // Depth is read only if both the flag and the volume bit are set. Otherwise a stray value in a
    // flat image would multiply its level sizes.
    result.m_uiDepth = (flags & DDSD_DEPTH) && (caps2 & DDSCAPS2_VOLUME) ? ReadU32(bytes, 24) : 1;
    const DWORD levels = (flags & DDSD_MIPMAPCOUNT) ? ReadU32(bytes, 28) : 1;
    result.m_eFormat = FormatOf(bytes + 76);
    if (result.m_eFormat == D3DFMT_UNKNOWN)
    {
        error = "the DDS pixel format is not supported";
        return false;
    }
    if (caps2 & DDSCAPS2_CUBEMAP)
    {
        if ((caps2 & DDSCAPS2_CUBEMAP_ALLFACES) != DDSCAPS2_CUBEMAP_ALLFACES)
        {
            error = "a DDS cube map without all six faces is not supported";
            return false;
        }
        result.m_eType = D3DRTYPE_CUBETEXTURE;
        result.m_uiFaces = 6;
    }
    else if (caps2 & DDSCAPS2_VOLUME)
    {
        result.m_eType = D3DRTYPE_VOLUMETEXTURE;
    }
    const UINT limit = result.m_eType == D3DRTYPE_VOLUMETEXTURE ? kMaxVolumeSize : kMaxTextureSize;
    // Zero and oversized dimensions are refused before the level count and byte sizes are worked
    // out from them. Cube faces must be square.
    if (result.m_uiWidth == 0 || result.m_uiHeight == 0 || result.m_uiDepth == 0 ||
        result.m_uiWidth > limit || result.m_uiHeight > limit || result.m_uiDepth > limit ||
        (result.m_uiFaces == 6 && result.m_uiWidth != result.m_uiHeight))
    {
        error = "the DDS image has an unsupported size";
        return false;
    }
    const UINT fullChain =
        D3DMipLevelCount(result.m_uiWidth, result.m_uiHeight, result.m_uiDepth, 0);
    // A stated count of 0 is taken as the top level alone, as when the flag is clear.
    result.m_uiLevels = levels == 0 ? 1 : levels;
    // A 256 by 64 image has 9 levels, 256 down to 1, so a stated 10 is refused. This also keeps a
    // corrupt count from driving the loop below.
    if (result.m_uiLevels > fullChain)
    {
        error = "the DDS file states more mipmap levels than its size has";
        return false;
    }
    uint64_t total = 0;
    for (UINT level = 0; level < result.m_uiLevels; ++level)
    {
        total += result.GetLevelBytes(level);
    }
    // The loop sums one face; the faces share size and format, so multiplying gives the rest.
    total *= result.m_uiFaces;
    // The subtraction cannot wrap, because size was checked against the header length above. Extra
    // bytes after the pixels are accepted.
    if (total > size - kHeaderBytes)
    {
        error = "the DDS file's stated sizes exceed the file";
        return false;
    }
    result.m_pucPixels = bytes + kHeaderBytes;
    image = result;
    return true;
}

// Row pitch times rows times depth slices. For an 8 by 4 A8R8G8B8 image, level 1 is 4 by 2: pitch
// 16, 2 rows, 1 slice, 32 bytes.
size_t DdsImage::GetLevelBytes(UINT level) const
{
    return size_t(D3DFormatPitch(m_eFormat, D3DLevelSize(m_uiWidth, level))) *
           D3DFormatRows(m_eFormat, D3DLevelSize(m_uiHeight, level)) *
           D3DLevelSize(m_uiDepth, level);
}

// Faces lie one after another, each with its whole chain, largest level first. Face and level are
// not checked, so the caller must keep them below the image's counts.
const uint8_t* DdsImage::GetLevel(UINT face, UINT level) const
{
    size_t offset = 0;
    for (UINT f = 0; f <= face; ++f)
    {
        // Faces before the wanted one add all their levels, the wanted one only those before the
        // wanted level. With 4 by 4 A8R8G8B8 faces of 3 levels (64, 16 and 4 bytes), face 1 level
        // 2 starts at 84 + 80 = 164.
        for (UINT l = 0; l < m_uiLevels && (f < face || l < level); ++l)
        {
            offset += GetLevelBytes(l);
        }
    }
    return m_pucPixels + offset;
}
