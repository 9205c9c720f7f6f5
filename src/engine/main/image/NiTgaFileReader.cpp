#include "engine/main/image/NiTgaFileReader.h"
#include "engine/main/image/ImageBytes.h"

#include "engine/system/NiBufferedFile.h"

#include <cstdio>
#include <cstring>

namespace {
const char* const TgaExtensions[] = {".tga", ".targa", nullptr};

// The map and its first index must stay below this many entries.
constexpr uint32_t MaxColorMapEnd = 16383;


// A 1-5-5-5 word as red, green, blue, each widened by a shift of 3.
void Expand555(uint16_t word, uint8_t* rgb)
{
    rgb[0] = static_cast<uint8_t>(((word >> 10) & 0x1F) << 3);
    rgb[1] = static_cast<uint8_t>(((word >> 5) & 0x1F) << 3);
    rgb[2] = static_cast<uint8_t>((word & 0x1F) << 3);
}
} // namespace

bool NiTgaFileReader::CanRead(const char* extension) const
{
    return MatchesExtension(extension, TgaExtensions);
}

bool NiTgaFileReader::ReadHeader(NiBufferedFile& file, uint32_t& width, uint32_t& height,
                                 NiPixelLayout& layout, bool& mipmaps)
{
    NiEngineLockGuard guard(m_kLock);
    uint8_t bytes[18];
    if (!ReadExact(file, bytes, sizeof(bytes)))
    {
        return false;
    }
    Header& header = m_kHeader;
    header.m_ucIdLength = bytes[0];
    header.m_ucColorMapType = bytes[1];
    header.m_ucImageType = bytes[2];
    header.m_usFirstMapIndex = LittleU16(bytes + 3);
    header.m_usMapLength = LittleU16(bytes + 5);
    header.m_ucMapEntrySize = bytes[7];
    header.m_usWidth = LittleU16(bytes + 12);
    header.m_usHeight = LittleU16(bytes + 14);
    header.m_ucPixelDepth = bytes[16];
    header.m_ucDescriptor = bytes[17];
    file.Seek(header.m_ucIdLength, SEEK_CUR);

    const uint8_t type = header.m_ucImageType;
    if (type != 1 && type != 2 && type != 3 && type != 9 && type != 10 && type != 11)
    {
        return Refuse("the image type is not supported");
    }
    m_bBottomUp = !(header.m_ucDescriptor & 0x20);
    m_uiRleRemaining = 0;
    m_bRleRun = false;

    const uint8_t depth = header.m_ucPixelDepth;
    if (IsColorMapped())
    {
        // Palettised pixel data holds indices only: deeper indices, or 8-bit
        // indices into a 16-entry map, would not fit its rows.
        const bool fourBit = header.m_usMapLength == 16;
        if ((depth == 4) != fourBit || (depth != 4 && depth != 8) || (depth == 4 && IsRle()))
        {
            return Refuse("the colour map does not fit the pixel depth");
        }
        m_eConversion = depth == 4 ? RowConversion::Indices4 : RowConversion::Indices8;
        m_uiFileBytesPerPixel = depth == 4 ? 0 : 1;
        m_kLayout = NiPixelLayout::Palette(header.m_ucMapEntrySize == 32, fourBit ? 4 : 8);
    }
    else
    {
        switch (depth)
        {
        case 8:
            m_eConversion = RowConversion::Grey8;
            m_uiFileBytesPerPixel = 1;
            break;
        case 15:
        case 16:
            m_eConversion = RowConversion::Color16;
            m_uiFileBytesPerPixel = 2;
            break;
        case 24:
            m_eConversion = RowConversion::Color24;
            m_uiFileBytesPerPixel = 3;
            break;
        case 32:
            m_eConversion = RowConversion::Color32;
            m_uiFileBytesPerPixel = 4;
            break;
        default:
            return Refuse("the pixel depth is not supported");
        }
        m_kLayout = depth == 32 ? NiPixelLayout::RGBA32 : NiPixelLayout::RGB24;
    }
    width = header.m_usWidth;
    height = header.m_usHeight;
    layout = m_kLayout;
    mipmaps = false;
    return true;
}

bool NiTgaFileReader::ReadColorMap(NiBufferedFile& file)
{
    const Header& header = m_kHeader;
    const uint32_t length = header.m_usMapLength;
    if (length + header.m_usFirstMapIndex >= MaxColorMapEnd)
    {
        return Refuse("the colour map is too long");
    }
    const uint32_t entrySize = header.m_ucMapEntrySize;
    const uint32_t entryBytes = (entrySize + 7) / 8;
    if (entrySize != 8 && entrySize != 15 && entrySize != 16 && entrySize != 24 && entrySize != 32)
    {
        return Refuse("the colour map entry size is not supported");
    }
    std::vector<uint8_t> raw(length * entryBytes);
    if (!ReadExact(file, raw.data(), static_cast<uint32_t>(raw.size())))
    {
        return false;
    }
    m_kColorMap.assign(length * 4, 255);
    for (uint32_t i = 0; i < length; ++i)
    {
        const uint8_t* in = raw.data() + i * entryBytes;
        uint8_t* out = m_kColorMap.data() + i * 4;
        switch (entrySize)
        {
        case 8:
            out[0] = out[1] = out[2] = in[0];
            break;
        case 15:
        case 16:
            Expand555(LittleU16(in), out);
            break;
        default:
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = entrySize == 32 ? in[3] : 255;
            break;
        }
    }
    return true;
}

bool NiTgaFileReader::ReadRlePixels(NiBufferedFile& file, uint8_t* out, uint32_t pixels)
{
    const uint32_t size = m_uiFileBytesPerPixel;
    while (pixels > 0)
    {
        if (m_uiRleRemaining == 0)
        {
            uint8_t packet = 0;
            if (!ReadExact(file, &packet, 1))
            {
                return false;
            }
            m_bRleRun = packet >= 128;
            m_uiRleRemaining = m_bRleRun ? packet - 127u : packet + 1u;
            if (m_bRleRun && !ReadExact(file, m_aucRlePixel, size))
            {
                return false;
            }
        }
        const uint32_t count = m_uiRleRemaining < pixels ? m_uiRleRemaining : pixels;
        if (m_bRleRun)
        {
            for (uint32_t i = 0; i < count; ++i)
            {
                std::memcpy(out + i * size, m_aucRlePixel, size);
            }
        }
        else if (!ReadExact(file, out, count * size))
        {
            return false;
        }
        out += count * size;
        pixels -= count;
        m_uiRleRemaining -= count;
    }
    return true;
}

bool NiTgaFileReader::ReadRow(NiBufferedFile& file, uint32_t rowBytes)
{
    if (IsRle())
    {
        return ReadRlePixels(file, m_kRow.data(), m_kHeader.m_usWidth);
    }
    return ReadExact(file, m_kRow.data(), rowBytes);
}

bool NiTgaFileReader::ConvertRow(uint8_t* destination, uint32_t width) const
{
    const uint8_t* in = m_kRow.data();
    const uint32_t first = m_kHeader.m_usFirstMapIndex;
    const uint32_t length = m_kHeader.m_usMapLength;
    switch (m_eConversion)
    {
    case RowConversion::Indices4:
        for (uint32_t i = 0; i < width / 2; ++i)
        {
            const uint32_t high = (in[i] >> 4) - first;
            const uint32_t low = (in[i] & 0xF) - first;
            // An index outside the colour map would read past the palette.
            if (high >= length || low >= length)
            {
                return false;
            }
            destination[i] = static_cast<uint8_t>((high << 4) | low);
        }
        return true;
    case RowConversion::Indices8:
        for (uint32_t i = 0; i < width; ++i)
        {
            const uint32_t index = in[i] - first;
            if (index >= length)
            {
                return false;
            }
            destination[i] = static_cast<uint8_t>(index);
        }
        return true;
    case RowConversion::Grey8:
        for (uint32_t i = 0; i < width; ++i)
        {
            destination[3 * i] = destination[3 * i + 1] = destination[3 * i + 2] = in[i];
        }
        return true;
    case RowConversion::Color16:
        for (uint32_t i = 0; i < width; ++i)
        {
            Expand555(LittleU16(in + 2 * i), destination + 3 * i);
        }
        return true;
    case RowConversion::Color24:
        for (uint32_t i = 0; i < width; ++i)
        {
            destination[3 * i] = in[3 * i + 2];
            destination[3 * i + 1] = in[3 * i + 1];
            destination[3 * i + 2] = in[3 * i];
        }
        return true;
    case RowConversion::Color32:
        for (uint32_t i = 0; i < width; ++i)
        {
            destination[4 * i] = in[4 * i + 2];
            destination[4 * i + 1] = in[4 * i + 1];
            destination[4 * i + 2] = in[4 * i];
            destination[4 * i + 3] = in[4 * i + 3];
        }
        return true;
    case RowConversion::None:
        break;
    }
    return false;
}

NiPixelData* NiTgaFileReader::ReadFile(NiBufferedFile& file, NiPixelData* existing)
{
    NiEngineLockGuard guard(m_kLock);
    uint32_t width = 0;
    uint32_t height = 0;
    NiPixelLayout layout;
    bool mipmaps = false;
    if (!ReadHeader(file, width, height, layout, mipmaps))
    {
        return nullptr;
    }
    const uint32_t rowBytes =
        m_eConversion == RowConversion::Indices4 ? width / 2 : width * m_uiFileBytesPerPixel;
    const bool hasMap = m_kHeader.m_ucColorMapType != 0;
    if (hasMap && !ReadColorMap(file))
    {
        return nullptr;
    }
    if (IsColorMapped() && !hasMap)
    {
        Refuse("the colour map is missing");
        return nullptr;
    }
    NiPixelData* data = ReuseOrCreate(existing, width, height, layout);
    if (!data)
    {
        return nullptr;
    }
    if (IsColorMapped())
    {
        const uint32_t length = m_kHeader.m_usMapLength;
        std::vector<NiPalette::PaletteEntry> entries(length);
        for (uint32_t i = 0; i < length; ++i)
        {
            const uint8_t* rgba = m_kColorMap.data() + 4 * i;
            entries[i] = {rgba[0], rgba[1], rgba[2], rgba[3]};
        }
        data->SetPalette(new NiPalette(m_kHeader.m_ucMapEntrySize == 32, length, entries.data()));
    }
    m_kRow.resize(rowBytes + 4);
    const uint32_t stride = data->GetRowSize();
    for (uint32_t row = 0; row < height; ++row)
    {
        const uint32_t target = m_bBottomUp ? height - 1 - row : row;
        if (!ReadRow(file, rowBytes) || !ConvertRow(data->GetPixels() + target * stride, width))
        {
            return Discard(data, existing);
        }
    }
    data->MarkAsChanged();
    return data;
}
