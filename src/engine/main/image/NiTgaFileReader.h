#pragma once
// Reads Truevision TGA images: colour-mapped, true-colour and grey, raw or
// run-length encoded.

#include "engine/main/image/NiImageFileReader.h"

#include <cstdint>
#include <vector>

class NiTgaFileReader : public NiImageFileReader
{
public:
    bool CanRead(const char* extension) const override;
    NiPixelData* ReadFile(NiBufferedFile& file, NiPixelData* existing) override;
    bool ReadHeader(NiBufferedFile& file, uint32_t& width, uint32_t& height, NiPixelLayout& layout,
                    bool& mipmaps) override;

private:
    struct Header
    {
        uint8_t m_ucIdLength = 0;
        uint8_t m_ucColorMapType = 0;
        uint8_t m_ucImageType = 0;
        uint16_t m_usFirstMapIndex = 0;
        uint16_t m_usMapLength = 0;
        uint8_t m_ucMapEntrySize = 0;
        uint16_t m_usWidth = 0;
        uint16_t m_usHeight = 0;
        uint8_t m_ucPixelDepth = 0;
        uint8_t m_ucDescriptor = 0;
    };

    enum class RowConversion
    {
        None,
        Indices4,
        Indices8,
        Grey8,
        Color16,
        Color24,
        Color32
    };

    bool ReadColorMap(NiBufferedFile& file);
    bool ReadRow(NiBufferedFile& file, uint32_t rowBytes);
    bool ReadRlePixels(NiBufferedFile& file, uint8_t* out, uint32_t pixels);
    bool ConvertRow(uint8_t* destination, uint32_t width) const;
    bool IsColorMapped() const { return (m_kHeader.m_ucImageType & 7) == 1; }
    bool IsRle() const { return m_kHeader.m_ucImageType >= 9; }

    Header m_kHeader;
    NiPixelLayout m_kLayout;
    uint32_t m_uiFileBytesPerPixel = 0;
    bool m_bBottomUp = true;
    RowConversion m_eConversion = RowConversion::None;
    // Colour map entries as red, green, blue, alpha.
    std::vector<uint8_t> m_kColorMap;
    std::vector<uint8_t> m_kRow;
    // Run-length state, which carries over from one row to the next.
    uint32_t m_uiRleRemaining = 0;
    bool m_bRleRun = false;
    uint8_t m_aucRlePixel[4] = {0, 0, 0, 0};
};
