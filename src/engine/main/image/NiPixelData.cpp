/*
 * Builds, loads, saves and compares an image whose pixels and level tables share one allocation.
 * The sizing constructor, the copy constructor and LoadBinary work out a total size and level
 * count first, then call Allocate, which places the raw pointers inside the block, and then fill
 * the tables. ComputeLevelSize is the common measure: the constructor lays levels out with it, and
 * LoadBinary checks a file's tables against it. Loading has two stages, since the palette is only
 * a link until LinkObjects runs.
 */
#include "engine/main/image/NiPixelData.h"

#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>
#include <cstring>

NI_IMPLEMENT_CLASS(NiPixelData, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiPixelData)

namespace {
// Subtracting one flips the lowest set bit and the zeros below it: 64 & 63 is 0, but 48 & 47
// leaves 32. Zero would pass that test, so it is excluded first.
bool IsPowerOfTwo(uint32_t value)
{
    return value && !(value & (value - 1));
}

// Rounds down, and gives 0 for both 0 and 1.
uint32_t Log2(uint32_t value)
{
    uint32_t log = 0;
    while (value > 1)
    {
        value >>= 1;
        ++log;
    }
    return log;
}

// Whole bytes per pixel, or 0 where a pixel has no byte address of its own: compressed blocks and
// 4-bit indices. Code that uses the stride must handle that 0 separately.
uint32_t StrideFor(const NiPixelLayout& layout)
{
    const uint32_t bits = layout.GetBitsPerPixel();
    return layout.IsCompressed() || bits < 8 ? 0 : bits / 8;
}
} // namespace

uint32_t NiPixelData::ComputeFullLevelCount(uint32_t width, uint32_t height)
{
    if (!width || !height)
    {
        return 0;
    }
    if (!IsPowerOfTwo(width) || !IsPowerOfTwo(height))
    {
        return 1;
    }
    // The longer side decides: 64 x 16 gives 1 + max(6, 4) = 7 levels, the short side staying at 1
    // once it gets there.
    return 1 + std::max(Log2(width), Log2(height));
}

uint64_t NiPixelData::ComputeLevelSize(uint32_t width, uint32_t height, const NiPixelLayout& layout)
{
    // Widened before multiplying, because 65536 x 65536 would already wrap to 0 in 32 bits.
    const uint64_t w = width;
    const uint64_t h = height;
    if (layout.IsCompressed())
    {
        // Blocks cover 4 x 4 pixels, so both sides round up to a multiple of four. A 10 x 6 level
        // counts as 12 x 8, which is 6 blocks: 48 bytes in DXT1, 96 in the others. Even a 1 x 1
        // level takes a whole block.
        const uint64_t blocks = ((h + 3) & ~3ull) * ((w + 3) & ~3ull) / 16;
        return blocks * (layout.GetFormat() == NiPixelLayout::PF_DXT1 ? 8 : 16);
    }
    const uint32_t bits = layout.GetBitsPerPixel();
    if (bits < 8)
    {
        return w * h / 2;
    }
    return w * h * (bits / 8);
}

// The total is needed before the block can be made, so the level sizes are computed twice: once
// for the sum and once for the tables. The pixels are left uninitialised for the creator of the
// image to write.
NiPixelData::NiPixelData(uint32_t width, uint32_t height, const NiPixelLayout& layout,
                         uint32_t levels)
    : m_kPixelFormat(layout), m_uiPixelStride(StrideFor(layout))
{
    if (levels == 0)
    {
        levels = ComputeFullLevelCount(width, height);
    }
    // The limit of 32 also keeps the shifts by i below the width of the type.
    levels = std::min(levels, MaxLevels);
    uint64_t total = 0;
    for (uint32_t i = 0; i < levels; ++i)
    {
        total += ComputeLevelSize(std::max(width >> i, 1u), std::max(height >> i, 1u), layout);
    }
    // An empty image still goes through Allocate, so that its offset table exists with a single 0
    // entry.
    if (!width || !height || total > MaxTotalSize)
    {
        levels = 0;
        total = 0;
    }
    Allocate(static_cast<uint32_t>(total), levels);
    for (uint32_t i = 0; i < levels; ++i)
    {
        m_puiWidth[i] = std::max(width >> i, 1u);
        m_puiHeight[i] = std::max(height >> i, 1u);
        // Each offset is also the end of the level before it, so the last step writes the total
        // again into the extra entry.
        m_puiOffsetInBytes[i + 1] =
            m_puiOffsetInBytes[i] +
            static_cast<uint32_t>(ComputeLevelSize(m_puiWidth[i], m_puiHeight[i], layout));
    }
}

// A deep copy: pixels and palette are duplicated, so changing one image leaves the other alone.
// The revision number is not taken over and starts at 1.
NiPixelData::NiPixelData(const NiPixelData& other)
    : NiObject(), m_kPixelFormat(other.m_kPixelFormat), m_uiPixelStride(other.m_uiPixelStride)
{
    Allocate(other.GetTotalSizeInBytes(), other.m_uiMipmapLevels);
    std::copy(other.m_puiWidth, other.m_puiWidth + m_uiMipmapLevels, m_puiWidth);
    std::copy(other.m_puiHeight, other.m_puiHeight + m_uiMipmapLevels, m_puiHeight);
    std::copy(other.m_puiOffsetInBytes, other.m_puiOffsetInBytes + m_uiMipmapLevels + 1,
              m_puiOffsetInBytes);
    if (other.GetTotalSizeInBytes())
    {
        std::memcpy(m_pucPixels, other.m_pucPixels, other.GetTotalSizeInBytes());
    }
    if (other.m_spPalette)
    {
        m_spPalette = new NiPalette(*other.m_spPalette);
    }
}

// No block is made here. The table pointers stay null until LoadBinary allocates, and the level
// count of 0 keeps the getters from reading through them.
NiPixelData::NiPixelData() : m_kPixelFormat(NiPixelLayout::PAL8) {}

// For 10 bytes and 2 levels the block has 3 + 6 + 1 = 10 words: pixels from word 0, widths from 3,
// heights from 5, offsets from 7 to 9. Replacing the block frees the old one, so pointers obtained
// earlier become invalid.
void NiPixelData::Allocate(uint32_t totalSize, uint32_t levels)
{
    // Pixels rounded up to whole words, then widths, heights and offsets.
    const uint32_t pixelWords = (totalSize + 3) / 4;
    // Not cleared: every caller fills the pixels.
    m_pBlock = std::make_unique_for_overwrite<uint32_t[]>(pixelWords + 3 * levels + 1);
    m_pucPixels = reinterpret_cast<uint8_t*>(m_pBlock.get());
    m_puiWidth = m_pBlock.get() + pixelWords;
    m_puiHeight = m_puiWidth + levels;
    m_puiOffsetInBytes = m_puiHeight + levels;
    m_puiOffsetInBytes[0] = 0;
    m_puiOffsetInBytes[levels] = totalSize;
    m_uiMipmapLevels = levels;
}

uint32_t NiPixelData::GetRowSize(uint32_t level) const
{
    if (m_kPixelFormat.IsCompressed())
    {
        return 0;
    }
    const uint32_t width = GetWidth(level);
    return m_uiPixelStride ? width * m_uiPixelStride : width / 2;
}

uint8_t* NiPixelData::GetPixelAddress(uint32_t x, uint32_t y, uint32_t level)
{
    if (m_kPixelFormat.IsCompressed() || level >= m_uiMipmapLevels || x >= m_puiWidth[level] ||
        y >= m_puiHeight[level])
    {
        return nullptr;
    }
    // Rows follow each other without padding. In a 32-bit level 16 pixels wide, (3, 2) lies (3 + 2
    // * 16) * 4 = 140 bytes past the level's start.
    return m_pucPixels + m_puiOffsetInBytes[level] + (x + y * m_puiWidth[level]) * m_uiPixelStride;
}

void NiPixelData::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    m_kPixelFormat.LoadBinary(stream);
    // The palette's link comes between the layout and the level count, as in SaveBinary.
    // LinkObjects resolves it later.
    stream.ReadObjectLink();
    const uint32_t levels = stream.ReadU32();
    m_uiPixelStride = stream.ReadU32();
    if (levels > MaxLevels)
    {
        stream.SetDamaged("pixel data with too many levels");
        return;
    }
    // The tables go into temporaries so that the existing block is replaced only after they pass
    // the checks.
    auto widths = std::make_unique<uint32_t[]>(levels + 1);
    auto heights = std::make_unique<uint32_t[]>(levels + 1);
    auto offsets = std::make_unique<uint32_t[]>(levels + 1);
    for (uint32_t i = 0; i < levels; ++i)
    {
        widths[i] = stream.ReadU32();
        heights[i] = stream.ReadU32();
        offsets[i] = stream.ReadU32();
    }
    const uint32_t total = stream.ReadU32();
    // With no levels this is also offsets[0], so the check below then accepts only a total of 0.
    offsets[levels] = total;
    // Every level must fit the bytes between its offset and the next, so that
    // no pixel address computed from the tables leaves the block.
    bool sound = total <= MaxTotalSize && offsets[0] == 0;
    // The stride is stored in the file but also follows from the layout; address arithmetic
    // multiplies by it, so the two must agree.
    const uint32_t stride = StrideFor(m_kPixelFormat);
    sound = sound && (m_uiPixelStride == stride || levels == 0);
    // Without a real pixel size a level of any size would fit in no bytes.
    const uint32_t bits = m_kPixelFormat.GetBitsPerPixel();
    sound = sound && (m_kPixelFormat.IsCompressed() || bits == 4 || bits == 8 || bits == 16 ||
                      bits == 24 || bits == 32 || bits == 64 || bits == 128);
    for (uint32_t i = 0; sound && i < levels; ++i)
    {
        // The order test comes first because the unsigned subtraction would wrap if offsets ran
        // backwards. A level may own more bytes than it needs, never fewer.
        sound =
            offsets[i + 1] >= offsets[i] &&
            offsets[i + 1] - offsets[i] >= ComputeLevelSize(widths[i], heights[i], m_kPixelFormat);
    }
    if (!sound || stream.IsDamaged())
    {
        stream.SetDamaged("pixel data whose level tables do not fit its pixels");
        return;
    }
    Allocate(total, levels);
    std::copy(widths.get(), widths.get() + levels, m_puiWidth);
    std::copy(heights.get(), heights.get() + levels, m_puiHeight);
    std::copy(offsets.get(), offsets.get() + levels + 1, m_puiOffsetInBytes);
    // In pieces, so that a file cut short stops early instead of filling a
    // large block.
    constexpr uint32_t Piece = 1u << 16;
    for (uint32_t done = 0; done < total && !stream.IsDamaged(); done += Piece)
    {
        // The last piece is shortened: 100000 bytes are read as 65536 and then 34464.
        stream.ReadBytes(m_pucPixels + done, std::min(Piece, total - done));
    }
    m_uiRevID = 1;
}

void NiPixelData::LinkObjects(NiSceneStream& stream)
{
    NiObject::LinkObjects(stream);
    m_spPalette = stream.LookupLinkedObjectAs<NiPalette>();
}

bool NiPixelData::RegisterForStream(NiSceneStream& stream)
{
    return RegisterWithHeld(NiObject::RegisterForStream(stream), stream, {m_spPalette});
}

void NiPixelData::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    m_kPixelFormat.SaveBinary(stream);
    stream.WriteLinkId(m_spPalette);
    stream.WriteU32(m_uiMipmapLevels);
    stream.WriteU32(m_uiPixelStride);
    for (uint32_t i = 0; i < m_uiMipmapLevels; ++i)
    {
        stream.WriteU32(m_puiWidth[i]);
        stream.WriteU32(m_puiHeight[i]);
        stream.WriteU32(m_puiOffsetInBytes[i]);
    }
    stream.WriteU32(GetTotalSizeInBytes());
    stream.WriteBytes(m_pucPixels, GetTotalSizeInBytes());
}

bool NiPixelData::IsEqual(const NiObject* other) const
{
    if (!NiObject::IsEqual(other))
    {
        return false;
    }
    const auto* data = static_cast<const NiPixelData*>(other);
    if (m_kPixelFormat != data->m_kPixelFormat)
    {
        return false;
    }
    if (m_spPalette && !m_spPalette->IsEqual(data->m_spPalette))
    {
        return false;
    }
    if (m_uiMipmapLevels != data->m_uiMipmapLevels || m_uiPixelStride != data->m_uiPixelStride)
    {
        return false;
    }
    for (uint32_t i = 0; i < m_uiMipmapLevels; ++i)
    {
        if (m_puiWidth[i] != data->m_puiWidth[i] || m_puiHeight[i] != data->m_puiHeight[i] ||
            m_puiOffsetInBytes[i] != data->m_puiOffsetInBytes[i])
        {
            return false;
        }
    }
    const uint32_t total = GetTotalSizeInBytes();
    // An image without a block has a null pixel pointer, which must not reach memcmp even for zero
    // bytes.
    return total == data->GetTotalSizeInBytes() &&
           (total == 0 || std::memcmp(m_pucPixels, data->m_pucPixels, total) == 0);
}

void NiPixelData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPixelData"));
}
