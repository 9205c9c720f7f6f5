#pragma once
// The engine's in-memory image: a pixel layout, an optional palette and the
// pixels of one or more mipmap levels in one block.

#include "engine/main/image/NiPalette.h"
#include "engine/main/image/NiPixelLayout.h"
#include "engine/main/object/NiObject.h"

#include <cstdint>
#include <memory>

class NiPixelData : public NiObject
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    // Level count 0 asks for the full mipmap chain. A size beyond
    // MaxTotalSize gives an empty image (no levels).
    NiPixelData(uint32_t width, uint32_t height, const NiPixelLayout& layout, uint32_t levels = 1);
    NiPixelData(const NiPixelData& other);
    NiPixelData();
    ~NiPixelData() override = default;
    NiPixelData& operator=(const NiPixelData&) = delete;

    const NiPixelLayout& GetPixelFormat() const { return m_kPixelFormat; }
    NiPalette* GetPalette() const { return m_spPalette; }
    void SetPalette(NiPalette* palette) { m_spPalette = palette; }

    uint32_t GetNumMipmapLevels() const { return m_uiMipmapLevels; }
    uint32_t GetPixelStride() const { return m_uiPixelStride; }
    uint32_t GetWidth(uint32_t level = 0) const
    {
        return level < m_uiMipmapLevels ? m_puiWidth[level] : 0;
    }
    uint32_t GetHeight(uint32_t level = 0) const
    {
        return level < m_uiMipmapLevels ? m_puiHeight[level] : 0;
    }
    uint32_t GetOffset(uint32_t level) const
    {
        return level <= m_uiMipmapLevels && m_puiOffsetInBytes ? m_puiOffsetInBytes[level] : 0;
    }
    uint32_t GetSizeInBytes(uint32_t level) const
    {
        return level < m_uiMipmapLevels ? m_puiOffsetInBytes[level + 1] - m_puiOffsetInBytes[level]
                                        : 0;
    }
    uint32_t GetTotalSizeInBytes() const { return GetOffset(m_uiMipmapLevels); }
    // The bytes of one pixel row of a level (half a byte a pixel for 4 bits);
    // 0 for compressed layouts.
    uint32_t GetRowSize(uint32_t level = 0) const;

    uint8_t* GetPixels(uint32_t level = 0)
    {
        return level < m_uiMipmapLevels ? m_pucPixels + m_puiOffsetInBytes[level] : nullptr;
    }
    const uint8_t* GetPixels(uint32_t level = 0) const
    {
        return level < m_uiMipmapLevels ? m_pucPixels + m_puiOffsetInBytes[level] : nullptr;
    }
    // Null for compressed layouts and for coordinates outside the level.
    uint8_t* GetPixelAddress(uint32_t x, uint32_t y, uint32_t level = 0);

    uint32_t GetRevisionID() const { return m_uiRevID; }
    void MarkAsChanged() { ++m_uiRevID; }

    NI_DECLARE_STREAM_METHODS;

    // The number of levels of a full chain: 0 for an empty size, 1 when a
    // side is not a power of two.
    static uint32_t ComputeFullLevelCount(uint32_t width, uint32_t height);
    // The bytes of one level of that size in that layout.
    static uint64_t ComputeLevelSize(uint32_t width, uint32_t height, const NiPixelLayout& layout);

    // No image the engine handles comes near this; a file asking for more is
    // refused instead of allocated.
    static constexpr uint64_t MaxTotalSize = 256u << 20;
    static constexpr uint32_t MaxLevels = 32;

private:
    // Makes the single block for the pixels and the level tables.
    void Allocate(uint32_t totalSize, uint32_t levels);

    NiPixelLayout m_kPixelFormat;
    NiPalettePtr m_spPalette;
    uint8_t* m_pucPixels = nullptr;
    uint32_t* m_puiWidth = nullptr;
    uint32_t* m_puiHeight = nullptr;
    uint32_t* m_puiOffsetInBytes = nullptr;
    uint32_t m_uiMipmapLevels = 0;
    uint32_t m_uiPixelStride = 0;
    uint32_t m_uiRevID = 1;
    std::unique_ptr<uint32_t[]> m_pBlock;
};

using NiPixelDataPtr = NiRefPtr<NiPixelData>;
