/*
 * Decodes TGA images, raw or run-length packed, into RGB24, RGBA32 or palettised pixels.
 * ParseHeader derives a row conversion, a file pixel size, a layout and a row direction and keeps
 * them in members, so it must run before ReadPixels. ReadPixels reads the colour map, obtains the
 * pixel data and hands over to ReadRleRows or ReadRawRows, which share RowStart and the
 * ConvertPixelsAs templates. Packet state is kept in members too, because a packet may continue
 * from one row into the next.
 */
#include "engine/main/image/NiTgaFileReader.h"
#include "engine/main/image/ImageBytes.h"

#include "engine/system/NiBufferedFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
const char* const TgaExtensions[] = {".tga", ".targa", nullptr};

// The map and its first index must stay below this many entries.
constexpr uint32_t MaxColorMapEnd = 16383;

// Run-length data is decoded from a window of the file this much larger than
// the most one row can take, so it is refilled at most once in this many bytes.
constexpr size_t RleWindowBytes = 64 * 1024;

// A 1-5-5-5 word as red, green, blue, each widened by a shift of 3.
void Expand555(uint16_t word, uint8_t* rgb)
{
    // The top bit of the word is ignored. The low three bits of each result stay zero, so 0x7FFF
    // gives 248, 248, 248.
    rgb[0] = static_cast<uint8_t>(((word >> 10) & 0x1F) << 3);
    rgb[1] = static_cast<uint8_t>(((word >> 5) & 0x1F) << 3);
    rgb[2] = static_cast<uint8_t>((word & 0x1F) << 3);
}
} // namespace

NiTgaFileReader::NiTgaFileReader() : NiHeaderFirstImageReader(TgaExtensions) {}

bool NiTgaFileReader::ParseHeader(NiBufferedFile& file, FileHeader& result)
{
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
    // The id field is not used, but the colour map and the pixels come after it, so it has to be
    // skipped by its own length of 0 to 255 bytes.
    file.Seek(header.m_ucIdLength, SEEK_CUR);

    const uint8_t type = header.m_ucImageType;
    if (type != 1 && type != 2 && type != 3 && type != 9 && type != 10 && type != 11)
    {
        return Refuse("the image type is not supported");
    }
    // With bit 0x20 set the first row in the file is the top one; RowStart goes by this flag.
    m_bBottomUp = !(header.m_ucDescriptor & 0x20);
    // The members outlive one image: a packet left unfinished by an earlier file would otherwise
    // be applied to the first pixels of this one.
    m_uiRleRemaining = 0;
    m_bRleRun = false;

    const uint8_t depth = header.m_ucPixelDepth;
    if (IsColorMapped())
    {
        // Palettised pixel data holds indices only: deeper indices, or 8-bit
        // indices into a 16-entry map, would not fit its rows.
        const bool fourBit = header.m_usMapLength == 16;
        // A 16-entry map and 4-bit indices are accepted only together: 200 entries at depth 8
        // pass, 16 entries at depth 8 do not. Run-length data is refused at 4 bits because
        // DecodeRlePixels has no case for it.
        if ((depth == 4) != fourBit || (depth != 4 && depth != 8) || (depth == 4 && IsRle()))
        {
            return Refuse("the colour map does not fit the pixel depth");
        }
        m_eConversion = depth == 4 ? RowConversion::Indices4 : RowConversion::Indices8;
        // Two 4-bit pixels share a byte, so no whole number of bytes fits; ReadPixels works out
        // the row length from the width instead.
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
        // A 15-bit pixel takes two bytes in the file, just like a 16-bit one, and Expand555 reads
        // both the same way.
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
        // Alpha is carried over from 32-bit files only; grey and 16-bit pixels are widened to
        // three colour bytes.
        m_kLayout = depth == 32 ? NiPixelLayout::RGBA32 : NiPixelLayout::RGB24;
    }
    result = {header.m_usWidth, header.m_usHeight, m_kLayout, false};
    return true;
}

bool NiTgaFileReader::ReadColorMap(NiBufferedFile& file)
{
    const Header& header = m_kHeader;
    const uint32_t length = header.m_usMapLength;
    // Both are 16-bit file values added in 32 bits, so the sum cannot wrap. 16000 entries starting
    // at index 382 pass, starting at 383 they are refused.
    if (length + header.m_usFirstMapIndex >= MaxColorMapEnd)
    {
        return Refuse("the colour map is too long");
    }
    const uint32_t entrySize = header.m_ucMapEntrySize;
    // Rounds up to whole bytes: 15 bits take 2 and 24 bits take 3.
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
    // Filled with 255 so that entries of 8, 15 and 16 bits, which write just the three colours,
    // come out opaque. Slot 0 belongs to the file's first map index and not to index 0, which is
    // why pixel indices are shifted down when they are converted.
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
            // The file stores blue, green, red, so the outer two change places.
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = entrySize == 32 ? in[3] : 255;
            break;
        }
    }
    return true;
}

// Expands packets until the asked number of pixels is written and moves in past the bytes used, so
// the next row goes on from there. What is left of a packet stays in the members: with rows of 4
// pixels, a run of 6 fills one row and leaves 2 for the next call. False means that the input
// ended too early or an index lay outside the colour map.
template <NiTgaFileReader::RowConversion Conversion>
bool NiTgaFileReader::DecodeRlePixelsAs(const uint8_t*& in, const uint8_t* end, uint8_t* out,
                                        uint32_t pixels)
{
    constexpr uint32_t inBytes = FileBytesOf(Conversion);
    constexpr uint32_t outBytes = OutputBytesOf(Conversion);
    while (pixels > 0)
    {
        if (m_uiRleRemaining == 0)
        {
            if (in == end)
            {
                return false;
            }
            const uint8_t packet = *in++;
            // The top bit marks a run and the other seven bits hold the length minus one: 130 is a
            // run of 130 - 127 = 3 pixels, 2 announces 2 + 1 = 3 separate pixels. The length is
            // therefore at least 1 and each pass of the loop makes progress.
            m_bRleRun = packet >= 128;
            m_uiRleRemaining = m_bRleRun ? packet - 127u : packet + 1u;
            // The run's pixel is converted once and copied for every pixel.
            if (m_bRleRun)
            {
                if (size_t(end - in) < inBytes ||
                    !ConvertPixelsAs<Conversion>(in, m_aucRlePixel, 1))
                {
                    return false;
                }
                in += inBytes;
            }
        }
        // Stops at the end of the packet or of the row, whichever comes first, so no more than the
        // requested pixels are written.
        const uint32_t count = m_uiRleRemaining < pixels ? m_uiRleRemaining : pixels;
        if (m_bRleRun)
        {
            for (size_t i = 0; i < count; ++i)
            {
                std::memcpy(out + outBytes * i, m_aucRlePixel, outBytes);
            }
        }
        else
        {
            // ConvertPixelsAs does not know where the input ends, so the bytes must be counted
            // before it is called.
            if (size_t(end - in) < size_t(count) * inBytes ||
                !ConvertPixelsAs<Conversion>(in, out, count))
            {
                return false;
            }
            in += count * inBytes;
        }
        out += count * outBytes;
        pixels -= count;
        m_uiRleRemaining -= count;
    }
    return true;
}

// Picks the template instance once per row, so the inner loops need not choose the conversion
// again for each packet. Indices4 and None have no packed form here and fail.
bool NiTgaFileReader::DecodeRlePixels(const uint8_t*& in, const uint8_t* end, uint8_t* out,
                                      uint32_t pixels)
{
    switch (m_eConversion)
    {
    case RowConversion::Indices8:
        return DecodeRlePixelsAs<RowConversion::Indices8>(in, end, out, pixels);
    case RowConversion::Grey8:
        return DecodeRlePixelsAs<RowConversion::Grey8>(in, end, out, pixels);
    case RowConversion::Color16:
        return DecodeRlePixelsAs<RowConversion::Color16>(in, end, out, pixels);
    case RowConversion::Color24:
        return DecodeRlePixelsAs<RowConversion::Color24>(in, end, out, pixels);
    case RowConversion::Color32:
        return DecodeRlePixelsAs<RowConversion::Color32>(in, end, out, pixels);
    case RowConversion::Indices4:
    case RowConversion::None:
        break;
    }
    return false;
}

bool NiTgaFileReader::ReadRleRows(NiBufferedFile& file, NiPixelData& data)
{
    const uint32_t width = data.GetWidth();
    const uint32_t height = data.GetHeight();
    // Packets are decoded from a window of the file, refilled before each row
    // unless it holds the most a row can take: a packet byte and a file pixel
    // for every pixel. No more is read than the whole image can take.
    const size_t rowMost = size_t(width) * (m_uiFileBytesPerPixel + 1);
    // For 100 pixels of 3 bytes, a row takes at most 400 bytes and the window holds 400 + 65536 =
    // 65936.
    uint64_t unread = uint64_t(rowMost) * height;
    std::vector<uint8_t> window(rowMost + RleWindowBytes);
    const uint8_t* in = window.data();
    const uint8_t* end = in;
    for (uint32_t row = 0; row < height; ++row)
    {
        if (size_t(end - in) < rowMost && unread > 0)
        {
            // The undecoded tail moves to the front before the read. It can overlap its new place,
            // hence memmove. It is shorter than rowMost, so more than RleWindowBytes are free
            // behind it.
            const size_t kept = size_t(end - in);
            std::memmove(window.data(), in, kept);
            const auto want =
                static_cast<uint32_t>(std::min<uint64_t>(window.size() - kept, unread));
            const uint32_t got = file.IsGood() ? file.Read(window.data() + kept, want) : 0;
            // A short read is taken as the end of the file, and unread drops to 0 so that no
            // further read is tried. The remaining rows are decoded from what the window still
            // holds, and decoding fails once that runs out.
            unread = got < want ? 0 : unread - got;
            in = window.data();
            end = in + kept + got;
        }
        if (!DecodeRlePixels(in, end, RowStart(data, row), width))
        {
            return false;
        }
    }
    return true;
}

// Raw rows all have the same length, so each is read whole into m_kRow, from where ConvertRow
// takes it.
bool NiTgaFileReader::ReadRawRows(NiBufferedFile& file, NiPixelData& data, uint32_t rowBytes)
{
    m_kRow.resize(rowBytes + 4);
    for (uint32_t row = 0; row < data.GetHeight(); ++row)
    {
        if (!ReadExact(file, m_kRow.data(), rowBytes) ||
            !ConvertRow(RowStart(data, row), data.GetWidth()))
        {
            return false;
        }
    }
    return true;
}

uint8_t* NiTgaFileReader::RowStart(NiPixelData& data, uint32_t row) const
{
    // In a bottom-up file of 10 rows, file row 0 goes to output row 9.
    const uint32_t target = m_bBottomUp ? data.GetHeight() - 1 - row : row;
    return data.GetPixels() + target * data.GetRowSize();
}

// 4-bit indices are handled here and not in ConvertPixels, because two pixels share a byte and
// cannot be converted one at a time. With a map starting at index 2, byte 0x3A holds indices 3 and
// 10, which become 1 and 8 and are stored as 0x18.
bool NiTgaFileReader::ConvertRow(uint8_t* destination, uint32_t width) const
{
    if (m_eConversion != RowConversion::Indices4)
    {
        return ConvertPixels(m_kRow.data(), destination, width);
    }
    const uint8_t* in = m_kRow.data();
    const uint32_t first = m_kHeader.m_usFirstMapIndex;
    const uint32_t length = m_kHeader.m_usMapLength;
    for (uint32_t i = 0; i < width / 2; ++i)
    {
        // The subtraction is unsigned: an index below first wraps to a huge number, so the one
        // comparison with length catches both ends of the range.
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
}

// Converts pixels that are already in memory, for raw rows, separate packet pixels and the single
// pixel of a run alike. The conversion is a template argument, so each instance contains just its
// own loop. Only Indices8 can return false.
template <NiTgaFileReader::RowConversion Conversion>
bool NiTgaFileReader::ConvertPixelsAs(const uint8_t* in, uint8_t* destination, size_t count) const
{
    if constexpr (Conversion == RowConversion::Indices8)
    {
        const uint32_t first = m_kHeader.m_usFirstMapIndex;
        const uint32_t length = m_kHeader.m_usMapLength;
        for (size_t i = 0; i < count; ++i)
        {
            // With a map starting at 10, index 12 becomes 2, while index 9 wraps around and is
            // refused below.
            const uint32_t index = in[i] - first;
            if (index >= length)
            {
                return false;
            }
            destination[i] = static_cast<uint8_t>(index);
        }
    }
    else if constexpr (Conversion == RowConversion::Grey8)
    {
        for (size_t i = 0; i < count; ++i)
        {
            destination[3 * i] = destination[3 * i + 1] = destination[3 * i + 2] = in[i];
        }
    }
    else if constexpr (Conversion == RowConversion::Color16)
    {
        for (size_t i = 0; i < count; ++i)
        {
            Expand555(LittleU16(in + 2 * i), destination + 3 * i);
        }
    }
    else if constexpr (Conversion == RowConversion::Color24)
    {
        for (size_t i = 0; i < count; ++i)
        {
            destination[3 * i] = in[3 * i + 2];
            destination[3 * i + 1] = in[3 * i + 1];
            destination[3 * i + 2] = in[3 * i];
        }
    }
    else
    {
        static_assert(Conversion == RowConversion::Color32);
        for (size_t i = 0; i < count; ++i)
        {
            // The file order is blue, green, red, alpha; only red and blue change places.
            destination[4 * i] = in[4 * i + 2];
            destination[4 * i + 1] = in[4 * i + 1];
            destination[4 * i + 2] = in[4 * i];
            destination[4 * i + 3] = in[4 * i + 3];
        }
    }
    return true;
}

bool NiTgaFileReader::ConvertPixels(const uint8_t* in, uint8_t* destination, size_t count) const
{
    switch (m_eConversion)
    {
    case RowConversion::Indices8:
        return ConvertPixelsAs<RowConversion::Indices8>(in, destination, count);
    case RowConversion::Grey8:
        return ConvertPixelsAs<RowConversion::Grey8>(in, destination, count);
    case RowConversion::Color16:
        return ConvertPixelsAs<RowConversion::Color16>(in, destination, count);
    case RowConversion::Color24:
        return ConvertPixelsAs<RowConversion::Color24>(in, destination, count);
    case RowConversion::Color32:
        return ConvertPixelsAs<RowConversion::Color32>(in, destination, count);
    case RowConversion::Indices4:
    case RowConversion::None:
        break;
    }
    return false;
}

NiPixelData* NiTgaFileReader::ReadPixels(NiBufferedFile& file, const FileHeader& header,
                                         NiPixelData* existing)
{
    // A width of 100 gives 50 bytes for 4-bit indices and 300 for 24-bit pixels.
    const uint32_t rowBytes = m_eConversion == RowConversion::Indices4
                                  ? header.width / 2
                                  : header.width * m_uiFileBytesPerPixel;
    const bool hasMap = m_kHeader.m_ucColorMapType != 0;
    // The map lies between the id field and the pixels, so it is read whenever the header
    // announces one, even for an image that does not use it; otherwise its bytes would be taken
    // for pixels.
    if (hasMap && !ReadColorMap(file))
    {
        return nullptr;
    }
    // Like a bad map, this is found before any pixel data is obtained, so there is nothing to
    // discard yet.
    if (IsColorMapped() && !hasMap)
    {
        Refuse("the colour map is missing");
        return nullptr;
    }
    NiPixelData* data = ReuseOrCreate(existing, header.width, header.height, header.layout);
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
        // The alpha flag comes from the same test on the entry size that ParseHeader used for the
        // layout, which keeps palette and layout in agreement.
        data->SetPalette(new NiPalette(m_kHeader.m_ucMapEntrySize == 32, length, entries.data()));
    }
    // From here on the pixel data exists and may be partly written, so a failure has to go through
    // Discard.
    if (!(IsRle() ? ReadRleRows(file, *data) : ReadRawRows(file, *data, rowBytes)))
    {
        return Discard(data, existing);
    }
    data->MarkAsChanged();
    return data;
}
