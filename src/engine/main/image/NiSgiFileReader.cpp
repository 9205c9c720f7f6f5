/*
 * Turns SGI images into interleaved RGB24 or RGBA32 pixels. ParseHeader checks the 512-byte header
 * and leaves channel count, value size and storage kind in members, by which ReadPixels picks
 * ReadVerbatim or ReadRle. Both need the file to stand just past the header, write each plane into
 * its own byte of every pixel and flip the rows. ExpandChannels then spreads grey into the colour
 * bytes that no plane has filled.
 */
#include "engine/main/image/NiSgiFileReader.h"
#include "engine/main/image/ImageBytes.h"

#include "engine/system/NiBufferedFile.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
const char* const SgiExtensions[] = {".sgi", ".rgb", ".rgba", ".int", ".inta", nullptr};
constexpr uint32_t HeaderSize = 512;
// Row data of one RLE file cannot exceed what its rows could expand from.
constexpr uint64_t MaxRleData = 256u << 20;

} // namespace

NiSgiFileReader::NiSgiFileReader() : NiHeaderFirstImageReader(SgiExtensions) {}

bool NiSgiFileReader::ParseHeader(NiBufferedFile& file, FileHeader& result)
{
    uint8_t header[HeaderSize];
    if (!ReadExact(file, header, HeaderSize) || BigU16(header) != 474)
    {
        return Refuse("the file is not an SGI image");
    }
    const uint8_t storage = header[2];
    const uint8_t bytesPerChannel = header[3];
    m_uiChannels = BigU16(header + 10);
    // A file without channels reaches no conversion.
    if (storage > 1 || (bytesPerChannel != 1 && bytesPerChannel != 2) || m_uiChannels == 0 ||
        m_uiChannels > 4)
    {
        return Refuse("the storage or channel layout is not supported");
    }
    m_bRle = storage == 1;
    m_uiBytesPerChannel = bytesPerChannel;
    // An even channel count includes alpha and needs four bytes per pixel. Grey images get a
    // colour layout as well, whose remaining bytes ExpandChannels fills.
    const NiPixelLayout layout =
        m_uiChannels == 2 || m_uiChannels == 4 ? NiPixelLayout::RGBA32 : NiPixelLayout::RGB24;
    result = {BigU16(header + 6), BigU16(header + 8), layout, false};
    return true;
}

bool NiSgiFileReader::ReadVerbatim(NiBufferedFile& file, NiPixelData& data) const
{
    const uint32_t width = data.GetWidth();
    const uint32_t height = data.GetHeight();
    // Plane by plane, row by row from the bottom; one row in memory at a time.
    std::vector<uint8_t> row(size_t(width) * m_uiBytesPerChannel);
    const uint32_t stride = data.GetPixelStride();
    for (uint32_t c = 0; c < m_uiChannels; ++c)
    {
        for (uint32_t y = 0; y < height; ++y)
        {
            if (!ReadExact(file, row.data(), static_cast<uint32_t>(row.size())))
            {
                return false;
            }
            // The first row in the file is the bottom one: with a height of 10 it goes to output
            // row 9. Adding c selects this channel's byte within the pixel.
            uint8_t* out = data.GetPixels() + size_t(height - 1 - y) * width * stride + c;
            for (uint32_t x = 0; x < width; ++x)
            {
                // Of a two-byte value only the first, high byte is kept: 0x12 0x34 becomes 0x12.
                out[x * stride] = row[x * m_uiBytesPerChannel];
            }
        }
    }
    return true;
}

bool NiSgiFileReader::ReadRle(NiBufferedFile& file, NiPixelData& data) const
{
    const uint32_t width = data.GetWidth();
    const uint32_t height = data.GetHeight();
    const uint32_t rows = m_uiChannels * height;
    // Two tables of 32-bit numbers with one entry per row and channel: first all row starts, then
    // all row lengths. The lengths serve only for their sum, which sizes the buffer below.
    std::vector<uint8_t> tables(size_t(rows) * 8);
    if (!ReadExact(file, tables.data(), static_cast<uint32_t>(tables.size())))
    {
        return false;
    }
    uint64_t total = 0;
    for (uint32_t i = 0; i < rows; ++i)
    {
        total += BigU32(tables.data() + 4 * (rows + i));
    }
    // No row needs more than a count byte per value plus its end marker.
    const uint64_t rowLimit = uint64_t(width) * (1 + m_uiBytesPerChannel) + 2;
    // Checked before memory is allocated from lengths the file gives: 100 one-byte values allow
    // 202 bytes per row. The sum is kept in 64 bits so that large lengths cannot wrap it, and
    // within MaxRleData it fits the 32-bit read below.
    if (total > MaxRleData || total > rowLimit * rows)
    {
        return false;
    }
    std::vector<uint8_t> rowData(total);
    if (!ReadExact(file, rowData.data(), static_cast<uint32_t>(total)))
    {
        return false;
    }
    // Row starts count from the beginning of the file, rowData from the first byte after the
    // tables. Three channels of 64 rows give 512 + 8 * 192 = 2048.
    const uint32_t dataStart = HeaderSize + 8 * rows;
    // Rows that end early keep zeros rather than stale memory.
    std::fill(data.GetPixels(), data.GetPixels() + data.GetSizeInBytes(0), uint8_t(0));
    const uint32_t valueSize = m_uiBytesPerChannel;
    const uint32_t stride = data.GetPixelStride();
    for (uint32_t c = 0; c < m_uiChannels; ++c)
    {
        for (uint32_t y = 0; y < height; ++y)
        {
            const uint32_t start = BigU32(tables.data() + 4 * (y + height * c));
            // The offsets come from the file: a row must start inside the
            // row data and every packet must stay inside it.
            if (start < dataStart || start - dataStart > total)
            {
                return false;
            }
            // A start exactly at the end of the data passes the check above; the loop then does
            // not run and the row stays zero.
            size_t pos = start - dataStart;
            uint8_t* out = data.GetPixels() + size_t(height - 1 - y) * width * stride + c;
            uint32_t written = 0;
            // One count byte, then values of valueSize bytes of which the
            // first (high) byte is kept.
            while (written < width && pos < total)
            {
                const uint8_t count = rowData[pos++];
                // With the high bit set, that many separate values follow; with it clear, one
                // value is repeated. For one-byte values 0x83 copies three of them and 0x05 writes
                // the next one five times. A count of 0 ends the row.
                const uint32_t full = count & 0x7F;
                if (full == 0)
                {
                    break;
                }
                // A packet may claim more values than the row has left; writing only what fits
                // keeps the output inside the row.
                const uint32_t n = full < width - written ? full : width - written;
                const size_t packetBytes = (count & 0x80) ? size_t(full) * valueSize : valueSize;
                // pos is at most total here, so the subtraction cannot wrap.
                if (packetBytes > total - pos)
                {
                    return false;
                }
                for (uint32_t i = 0; i < n; ++i)
                {
                    out[(written + i) * stride] =
                        rowData[pos + ((count & 0x80) ? size_t(i) * valueSize : 0)];
                }
                pos += packetBytes;
                written += n;
            }
        }
    }
    return true;
}

void NiSgiFileReader::ExpandChannels(NiPixelData& data) const
{
    // With three or four channels each byte of a pixel already has its own plane.
    if (m_uiChannels > 2)
    {
        return;
    }
    const uint32_t stride = data.GetPixelStride();
    const uint32_t count = data.GetWidth() * data.GetHeight();
    uint8_t* pixel = data.GetPixels();
    for (uint32_t i = 0; i < count; ++i, pixel += stride)
    {
        // The second plane is alpha but was stored in byte 1, so it must move to byte 3 before
        // grey overwrites it. Grey 200 with alpha 128 ends as 200, 200, 200, 128.
        if (m_uiChannels == 2)
        {
            pixel[3] = pixel[1];
        }
        pixel[1] = pixel[2] = pixel[0];
    }
}

NiPixelData* NiSgiFileReader::ReadPixels(NiBufferedFile& file, const FileHeader& header,
                                         NiPixelData* existing)
{
    NiPixelData* data = ReuseOrCreate(existing, header.width, header.height, header.layout);
    if (!data)
    {
        return nullptr;
    }
    // A failed read may have filled part of the pixels already, so the data goes to Discard along
    // with the existing one instead of being returned.
    if (!(m_bRle ? ReadRle(file, *data) : ReadVerbatim(file, *data)))
    {
        return Discard(data, existing);
    }
    ExpandChannels(*data);
    data->MarkAsChanged();
    return data;
}
