#pragma once
// Reads PNG images through libpng. Palette images keep their indices (4 or 8
// bits, with the palette's alpha from tRNS); every other image becomes
// RGBA32.

#include "engine/main/image/NiImageFileReader.h"

#include <cstdint>
#include <vector>

class NiPngFileReader : public NiImageFileReader
{
public:
    NiPngFileReader();

    NiPixelData* ReadFile(NiBufferedFile& file, NiPixelData* existing) override;
    // Reads the signature and the IHDR chunk; false when either is missing
    // or names a size or format that cannot be decoded.
    bool ReadHeader(NiBufferedFile& file, uint32_t& width, uint32_t& height, NiPixelLayout& layout,
                    bool& mipmaps) override;

private:
    // Everything libpng's error path may jump over lives here, not on the
    // stack.
    struct DecodeState;
    NiPixelData* Decode(NiBufferedFile& file, NiPixelData* existing);
    void StoreRows(NiPixelData& data) const;

    uint8_t m_aucSignature[8] = {};
    uint32_t m_uiFirstChunkLength = 0;
    char m_acFirstChunkType[5] = {};
    uint8_t m_ucColorType = 0;
    uint8_t m_ucBitDepth = 0;
    uint32_t m_uiWidth = 0;
    uint32_t m_uiHeight = 0;
    bool m_bPalettised = false;
    NiPixelLayout m_kOutputLayout = NiPixelLayout::RGB24;
    std::vector<NiPalette::PaletteEntry> m_kPalette;
    std::vector<uint8_t> m_kImage;
    std::vector<uint8_t*> m_kRows;
    uint32_t m_uiRowBytes = 0;
};
