/*
 * Reads uncompressed BMP images of 4, 8, 24 or 32 bits per pixel into top-down pixel data.
 * ParseHeader checks the headers and keeps offset, depth, colour count and row direction in
 * members; ReadPixels then needs those members and the file position ParseHeader left behind.
 * ReadPixels loads the palette, skips to the pixels, lets ReadRows unpack them and finally puts
 * the colour channels in red-first order.
 */
#include "engine/main/image/NiBmpFileReader.h"
#include "engine/main/image/ImageBytes.h"

#include "engine/system/NiBufferedFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {
const char* const BmpExtensions[] = {".bmp", nullptr};
constexpr uint32_t FileHeaderSize = 14;
constexpr uint32_t InfoHeaderSize = 40;
// The largest info header of any version is 124 bytes.
constexpr uint32_t MaxInfoHeaderSize = 4096;

} // namespace

NiBmpFileReader::NiBmpFileReader() : NiHeaderFirstImageReader(BmpExtensions) {}

bool NiBmpFileReader::ParseHeader(NiBufferedFile& file, FileHeader& result)
{
    uint8_t header[FileHeaderSize + InfoHeaderSize];
    if (!ReadExact(file, header, sizeof(header)) || LittleU16(header) != 0x4D42)
    {
        return Refuse("the file is not a BMP image");
    }
    m_uiDataOffset = LittleU32(header + 10);
    const uint8_t* info = header + FileHeaderSize;
    m_uiInfoSize = LittleU32(info);
    const int32_t fileWidth = static_cast<int32_t>(LittleU32(info + 4));
    // The sign is taken from the 32-bit field, but the value is kept in 64 bits so that llabs can
    // also negate the lowest 32-bit number.
    const int64_t fileHeight = static_cast<int32_t>(LittleU32(info + 8));
    m_uiBitsPerPixel = LittleU16(info + 14);
    const uint32_t compression = LittleU32(info + 16);
    m_uiColors = LittleU32(info + 32);
    // Shorter info headers lay their fields out differently.
    if (m_uiInfoSize < InfoHeaderSize || m_uiInfoSize > MaxInfoHeaderSize || compression == 1 ||
        compression == 2 || fileWidth < 0)
    {
        return Refuse("the info header or compression is not supported");
    }
    switch (m_uiBitsPerPixel)
    {
    case 4:
    case 8:
        result.layout = NiPixelLayout::PAL8;
        if (m_uiColors == 0)
        {
            // A stored count of 0 means the full palette for the depth: 16 entries at 4 bits, 256
            // at 8 bits.
            m_uiColors = 1u << m_uiBitsPerPixel;
        }
        // More entries than an 8-bit palette holds cannot be indexed.
        if (m_uiColors > PaletteSize)
        {
            return Refuse("the palette is too long");
        }
        break;
    case 24:
        result.layout = NiPixelLayout::RGB24;
        break;
    case 32:
        result.layout = NiPixelLayout::RGBA32;
        break;
    default:
        return Refuse("the pixel depth is not supported");
    }
    // A negative height marks rows stored from the top down; otherwise the file's first row is the
    // bottom one.
    m_bBottomUp = fileHeight >= 0;
    result.width = static_cast<uint32_t>(fileWidth);
    result.height = static_cast<uint32_t>(std::llabs(fileHeight));
    result.mipmaps = true;
    return true;
}

bool NiBmpFileReader::ReadRows(NiBufferedFile& file, NiPixelData& data) const
{
    const uint32_t width = data.GetWidth();
    const uint32_t height = data.GetHeight();
    const uint32_t stride = data.GetRowSize();
    // At 4 bits two pixels share a byte, rounded up for odd widths. Rows are then padded to a
    // multiple of four: 5 pixels take 3 bytes padded to 4 at 4 bits, and 15 padded to 16 at 24
    // bits.
    const uint32_t fileRow =
        m_uiBitsPerPixel == 4 ? (width + 1) / 2 : width * (m_uiBitsPerPixel / 8);
    const uint32_t padded = (fileRow + 3) & ~3u;
    uint8_t* pixels = data.GetPixels();
    // Rows without padding, already top-down and with whole-byte pixels need no rearranging, so
    // one read fetches them all.
    if (m_uiBitsPerPixel != 4 && padded == fileRow && !m_bBottomUp)
    {
        return ReadExact(file, pixels, stride * height);
    }
    std::vector<uint8_t> row(padded);
    for (uint32_t y = 0; y < height; ++y)
    {
        if (!ReadExact(file, row.data(), padded))
        {
            return false;
        }
        // For a bottom-up image of height 4, file row 0 lands in row 3. Widening to size_t first
        // keeps the product from wrapping at 32 bits.
        uint8_t* out = pixels + size_t(m_bBottomUp ? height - 1 - y : y) * stride;
        if (m_uiBitsPerPixel == 4)
        {
            for (uint32_t x = 0; x < width; ++x)
            {
                const uint8_t byte = row[x / 2];
                // The left pixel sits in the high half of the byte: 0x3A gives 3, then 10.
                out[x] = (x & 1) ? (byte & 0xF) : (byte >> 4);
            }
        }
        else
        {
            std::copy(row.data(), row.data() + fileRow, out);
        }
    }
    return true;
}

// Every seek is relative, so this has to run directly after ParseHeader on the same file.
NiPixelData* NiBmpFileReader::ReadPixels(NiBufferedFile& file, const FileHeader& header,
                                         NiPixelData* existing)
{
    // Larger info headers carry fields this reader does not use.
    file.Seek(static_cast<int32_t>(m_uiInfoSize - InfoHeaderSize), SEEK_CUR);
    NiPixelData* data = ReuseOrCreate(existing, header.width, header.height, header.layout);
    if (!data)
    {
        return nullptr;
    }
    const bool palettised = header.layout == NiPixelLayout::PAL8;
    if (palettised)
    {
        std::vector<uint8_t> colors(size_t(m_uiColors) * 4);
        if (!ReadExact(file, colors.data(), static_cast<uint32_t>(colors.size())))
        {
            return Discard(data, existing);
        }
        // Entries beyond the file's colour count stay opaque black.
        NiPalette::PaletteEntry entries[PaletteSize];
        for (uint32_t i = 0; i < PaletteSize; ++i)
        {
            entries[i] = {0, 0, 0, 255};
        }
        for (uint32_t i = 0; i < m_uiColors; ++i)
        {
            // The file stores blue, green, red and a fourth byte, which is ignored here; alpha is
            // set to opaque.
            entries[i] = {colors[4 * i + 2], colors[4 * i + 1], colors[4 * i], 255};
        }
        data->SetPalette(new NiPalette(false, PaletteSize, entries));
    }
    // Counts the bytes left between the current position and the pixels. With a 40-byte info
    // header, 256 colours and offset 1082 that is 1082 - 40 - 14 - 1024 = 4. Signed 64-bit
    // arithmetic lets a too small offset come out negative, in which case reading simply continues
    // from here.
    const int64_t skip = int64_t(m_uiDataOffset) - int64_t(m_uiInfoSize) - FileHeaderSize -
                         (palettised ? int64_t(m_uiColors) * 4 : 0);
    if (skip > 0 && skip < INT32_MAX)
    {
        file.Seek(static_cast<int32_t>(skip), SEEK_CUR);
    }
    if (!ReadRows(file, *data))
    {
        return Discard(data, existing);
    }
    // Direct-colour pixels are stored blue first, so the first and third bytes trade places.
    // Palette indices must not be touched; their colours were reordered when the palette was
    // built.
    if (!palettised)
    {
        const uint32_t bytes = data->GetPixelStride();
        uint8_t* pixel = data->GetPixels();
        for (uint32_t i = 0; i < header.width * header.height; ++i, pixel += bytes)
        {
            std::swap(pixel[0], pixel[2]);
        }
    }
    data->MarkAsChanged();
    return data;
}
