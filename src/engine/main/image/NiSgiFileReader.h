#pragma once
// Reads SGI images (big-endian, one plane per channel, raw or run-length
// encoded rows stored from the bottom up).

#include "engine/main/image/NiHeaderFirstImageReader.h"

#include <cstdint>

class NiSgiFileReader : public NiHeaderFirstImageReader
{
public:
    NiSgiFileReader();

private:
    bool ParseHeader(NiBufferedFile& file, FileHeader& result) override;
    NiPixelData* ReadPixels(NiBufferedFile& file, const FileHeader& header,
                            NiPixelData* existing) override;
    bool ReadVerbatim(NiBufferedFile& file, NiPixelData& data) const;
    bool ReadRle(NiBufferedFile& file, NiPixelData& data) const;
    void ExpandChannels(NiPixelData& data) const;

    uint32_t m_uiChannels = 0;
    uint32_t m_uiBytesPerChannel = 0;
    bool m_bRle = false;
};
