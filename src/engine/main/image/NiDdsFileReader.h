#pragma once
// Reads DirectDraw Surface images: DXT1, DXT3 and DXT5 blocks as they are,
// and 16, 24 and 32-bit masked layouts widened to RGB24 or RGBA32.

#include "engine/main/image/NiHeaderFirstImageReader.h"

#include <cstdint>

class NiDdsFileReader : public NiHeaderFirstImageReader
{
public:
    NiDdsFileReader();

private:
    bool ParseHeader(NiBufferedFile& file, FileHeader& result) override;
    NiPixelData* ReadPixels(NiBufferedFile& file, const FileHeader& header,
                            NiPixelData* existing) override;
    bool ReadLevel(NiBufferedFile& file, NiPixelData& data, uint32_t level) const;

    uint32_t m_uiLevels = 1;
    bool m_bFileHasAlpha = false;
    NiPixelLayout m_kFileLayout;
    NiPixelLayout m_kOutputLayout;
};
