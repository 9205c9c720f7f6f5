#pragma once
// Reads uncompressed Windows bitmaps of 4, 8, 24 and 32 bits a pixel.

#include "engine/main/image/NiHeaderFirstImageReader.h"

#include <cstdint>

class NiBmpFileReader : public NiHeaderFirstImageReader
{
public:
    NiBmpFileReader();

    // Palettes of 8-bit layouts have this many entries.
    static constexpr uint32_t PaletteSize = 256;

private:
    bool ParseHeader(NiBufferedFile& file, FileHeader& result) override;
    NiPixelData* ReadPixels(NiBufferedFile& file, const FileHeader& header,
                            NiPixelData* existing) override;
    bool ReadRows(NiBufferedFile& file, NiPixelData& data) const;

    uint32_t m_uiBitsPerPixel = 0;
    uint32_t m_uiColors = 0;
    uint32_t m_uiDataOffset = 0;
    uint32_t m_uiInfoSize = 0;
    bool m_bBottomUp = true;
};
