#pragma once
// Reads SGI images (big-endian, one plane per channel, raw or run-length
// encoded rows stored from the bottom up).

#include "engine/main/image/NiImageFileReader.h"

#include <cstdint>

class NiSgiFileReader : public NiImageFileReader
{
public:
    NiSgiFileReader();

    NiPixelData* ReadFile(NiBufferedFile& file, NiPixelData* existing) override;
    bool ReadHeader(NiBufferedFile& file, uint32_t& width, uint32_t& height, NiPixelLayout& layout,
                    bool& mipmaps) override;

private:
    bool ReadVerbatim(NiBufferedFile& file, NiPixelData& data) const;
    bool ReadRle(NiBufferedFile& file, NiPixelData& data) const;
    void ExpandChannels(NiPixelData& data) const;

    uint32_t m_uiWidth = 0;
    uint32_t m_uiHeight = 0;
    uint32_t m_uiChannels = 0;
    uint32_t m_uiBytesPerChannel = 0;
    bool m_bRle = false;
    NiPixelLayout m_kLayout;
};
