#pragma once
// Reads Truevision TGA images: colour-mapped, true-colour and grey, raw or
// run-length encoded.

#include "engine/main/image/NiHeaderFirstImageReader.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class NiTgaFileReader : public NiHeaderFirstImageReader
{
public:
    NiTgaFileReader();

private:
    bool ParseHeader(NiBufferedFile& file, FileHeader& result) override;
    NiPixelData* ReadPixels(NiBufferedFile& file, const FileHeader& header,
                            NiPixelData* existing) override;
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
    bool ReadRawRows(NiBufferedFile& file, NiPixelData& data, uint32_t rowBytes);
    bool ReadRleRows(NiBufferedFile& file, NiPixelData& data);
    // Decodes packets from in (moved past them) into converted pixels.
    bool DecodeRlePixels(const uint8_t*& in, const uint8_t* end, uint8_t* out, uint32_t pixels);
    template <RowConversion Conversion>
    bool DecodeRlePixelsAs(const uint8_t*& in, const uint8_t* end, uint8_t* out, uint32_t pixels);
    uint8_t* RowStart(NiPixelData& data, uint32_t row) const;
    bool ConvertRow(uint8_t* destination, uint32_t width) const;
    // File pixels of any conversion but 4-bit indices; false on an index
    // outside the colour map.
    bool ConvertPixels(const uint8_t* in, uint8_t* destination, size_t count) const;
    template <RowConversion Conversion>
    bool ConvertPixelsAs(const uint8_t* in, uint8_t* destination, size_t count) const;
    // Bytes of a file pixel and of a converted pixel.
    static constexpr uint32_t FileBytesOf(RowConversion conversion)
    {
        return conversion == RowConversion::Color16   ? 2
               : conversion == RowConversion::Color24 ? 3
               : conversion == RowConversion::Color32 ? 4
                                                      : 1;
    }
    static constexpr uint32_t OutputBytesOf(RowConversion conversion)
    {
        return conversion == RowConversion::Indices8  ? 1
               : conversion == RowConversion::Color32 ? 4
                                                      : 3;
    }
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
    // Run-length state, which carries over from one row to the next; the
    // run's pixel is kept converted.
    uint32_t m_uiRleRemaining = 0;
    bool m_bRleRun = false;
    uint8_t m_aucRlePixel[4] = {0, 0, 0, 0};
};
