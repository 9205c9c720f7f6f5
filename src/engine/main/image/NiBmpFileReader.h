#pragma once
// Reads uncompressed Windows bitmaps of 4, 8, 24 and 32 bits a pixel.

#include "engine/main/image/NiImageFileReader.h"

#include <cstdint>

class NiBmpFileReader : public NiImageFileReader
{
public:
    NiBmpFileReader();

    NiPixelData* ReadFile(NiBufferedFile& file, NiPixelData* existing) override;
    bool ReadHeader(NiBufferedFile& file, uint32_t& width, uint32_t& height, NiPixelLayout& layout,
                    bool& mipmaps) override;

    // Palettes of 8-bit layouts have this many entries.
    static constexpr uint32_t PaletteSize = 256;

private:
    bool ReadPixels(NiBufferedFile& file, NiPixelData& data) const;

    uint32_t m_uiWidth = 0;
    uint32_t m_uiHeight = 0;
    uint32_t m_uiBitsPerPixel = 0;
    uint32_t m_uiColors = 0;
    uint32_t m_uiDataOffset = 0;
    uint32_t m_uiInfoSize = 0;
    bool m_bBottomUp = true;
    NiPixelLayout m_kLayout;
};
