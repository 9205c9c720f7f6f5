#include "engine/main/image/NiFullImageHandler.h"

#include "engine/main/image/NiBmpFileReader.h"
#include "engine/main/image/NiDdsFileReader.h"
#include "engine/main/image/NiSgiFileReader.h"
#include "engine/main/image/NiTgaFileReader.h"
#include "engine/system/NiBufferedFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

constinit const NiPixelLayout NiFullImageHandler::RGBA5551(0x1F, 0x3E0, 0x7C00, 0x8000, 16);
constinit const NiPixelLayout NiFullImageHandler::RGB565(0xF800, 0x7E0, 0x1F, 0, 16);
constinit const NiPixelLayout NiFullImageHandler::ARGB1555(0x7C00, 0x3E0, 0x1F, 0x8000, 16);
constinit const NiPixelLayout NiFullImageHandler::ARGB4444(0xF00, 0xF0, 0xF, 0xF000, 16);
constinit const NiPixelLayout NiFullImageHandler::ARGB3444(0xF00, 0xF0, 0xF, 0x7000, 16);
constinit const NiPixelLayout NiFullImageHandler::ARGB8888(0xFF0000, 0xFF00, 0xFF, 0xFF000000, 32);

namespace {
using Entry = NiPalette::PaletteEntry;

bool IsColor(const NiPixelLayout& layout)
{
    return layout.GetFormat() == NiPixelLayout::PF_RGB ||
           layout.GetFormat() == NiPixelLayout::PF_RGBA;
}

bool IsBump(const NiPixelLayout& layout)
{
    return layout.GetFormat() == NiPixelLayout::PF_BUMP ||
           layout.GetFormat() == NiPixelLayout::PF_BUMP_LUMA;
}

bool HasBits(const NiPixelLayout& layout, bool sixteen, bool twentyFour, bool thirtyTwo)
{
    const uint32_t bits = layout.GetBitsPerPixel();
    return (sixteen && bits == 16) || (twentyFour && bits == 24) || (thirtyTwo && bits == 32);
}

// 24-bit layouts are written byte by byte, so only these two orders exist.
bool IsWritable24(const NiPixelLayout& layout)
{
    return layout.GetBitsPerPixel() != 24 ||
           (layout.GetGreenMask() == 0xFF00 &&
            (layout.GetRedMask() == 0xFF || layout.GetRedMask() == 0xFF0000));
}

bool IsPal4(const NiPixelLayout& l)
{
    return l == NiPixelLayout::PAL4 || l == NiPixelLayout::PALA4;
}

bool IsPal8(const NiPixelLayout& l)
{
    return l == NiPixelLayout::PAL8 || l == NiPixelLayout::PALA8;
}

// The pairs the per-pixel and palette conversions handle (equal layouts aside).
bool IsConvertiblePair(const NiPixelLayout& s, const NiPixelLayout& d)
{
    if (IsPal4(s))
    {
        return (IsColor(d) && HasBits(d, false, true, true)) || IsPal4(d);
    }
    if (IsPal8(s))
    {
        return (IsColor(d) && HasBits(d, true, true, true)) || IsPal8(d);
    }
    if (s == NiPixelLayout::RGB24 || s == NiPixelLayout::RGBA32)
    {
        return IsColor(d) && HasBits(d, true, true, true);
    }
    if (s == NiPixelLayout::BUMP16 || s == NiPixelLayout::BUMPLUMA32)
    {
        return IsBump(d) && HasBits(d, true, false, true);
    }
    if (s == NiPixelLayout::RGBA16)
    {
        return d == NiPixelLayout::BGRA16;
    }
    if (s == NiPixelLayout::BGRA16)
    {
        return d == NiPixelLayout::RGBA16;
    }
    return IsColor(s) && HasBits(s, true, true, true) &&
           (d == NiPixelLayout::RGBA32 || d == NiPixelLayout::RGB24);
}

// Reads and writes pixels of one layout as four 8-bit channels.
class PixelCodec
{
public:
    explicit PixelCodec(const NiPixelLayout& layout)
        : m_uiStride(layout.GetBitsPerPixel() / 8),
          m_bBlueFirst(layout.GetBitsPerPixel() == 24 && layout.GetRedMask() == 0xFF0000)
    {
        for (uint32_t c = 0; c < 4; ++c)
        {
            m_auiMask[c] = layout.GetMask(c);
            m_auiShift[c] = layout.GetMaskShift(c);
            m_aiLoss[c] = 8 - static_cast<int32_t>(layout.GetMaskBits(c));
        }
    }

    uint32_t GetStride() const { return m_uiStride; }

    void Read(const uint8_t* in, uint8_t* rgba) const
    {
        if (m_uiStride == 3)
        {
            rgba[0] = in[m_bBlueFirst ? 2 : 0];
            rgba[1] = in[1];
            rgba[2] = in[m_bBlueFirst ? 0 : 2];
            rgba[3] = 255;
            return;
        }
        uint32_t word = 0;
        for (uint32_t i = 0; i < m_uiStride && i < 4; ++i)
        {
            word |= uint32_t(in[i]) << (8 * i);
        }
        for (uint32_t c = 0; c < 4; ++c)
        {
            if (!m_auiMask[c])
            {
                // A missing alpha (or luminance) channel is all ones.
                rgba[c] = c == 3 ? 255 : 0;
                continue;
            }
            const uint32_t value = (word & m_auiMask[c]) >> m_auiShift[c];
            rgba[c] = static_cast<uint8_t>(m_aiLoss[c] >= 0 ? value << m_aiLoss[c]
                                                            : value >> -m_aiLoss[c]);
        }
    }

    void Write(const uint8_t* rgba, uint8_t* out) const
    {
        if (m_uiStride == 3)
        {
            out[m_bBlueFirst ? 2 : 0] = rgba[0];
            out[1] = rgba[1];
            out[m_bBlueFirst ? 0 : 2] = rgba[2];
            return;
        }
        uint32_t word = 0;
        for (uint32_t c = 0; c < 4; ++c)
        {
            const uint32_t value = m_aiLoss[c] >= 0 ? uint32_t(rgba[c]) >> m_aiLoss[c]
                                                    : uint32_t(rgba[c]) << -m_aiLoss[c];
            word |= (value << m_auiShift[c]) & m_auiMask[c];
        }
        for (uint32_t i = 0; i < m_uiStride && i < 4; ++i)
        {
            out[i] = static_cast<uint8_t>(word >> (8 * i));
        }
    }

private:
    uint32_t m_uiStride;
    bool m_bBlueFirst;
    uint32_t m_auiMask[4];
    uint32_t m_auiShift[4];
    int32_t m_aiLoss[4];
};

// A palette entry for an index; indices beyond a short palette give opaque
// black instead of a read past its end.
Entry LookUp(const NiPalette& palette, uint32_t index)
{
    return index < palette.GetNumEntries() ? palette.GetEntries()[index] : Entry{0, 0, 0, 255};
}

void ConvertPalettedLevel(const NiPixelData& source, NiPixelData& destination, uint32_t level)
{
    const NiPalette& palette = *source.GetPalette();
    const bool alpha = source.GetPixelFormat().GetFormat() == NiPixelLayout::PF_PALETTE_ALPHA;
    const bool fourBit = source.GetPixelFormat().GetBitsPerPixel() == 4;
    const PixelCodec out(destination.GetPixelFormat());
    const uint8_t* in = source.GetPixels(level);
    const uint32_t inBytes = source.GetSizeInBytes(level);
    uint8_t* pixels = destination.GetPixels(level);
    const uint32_t count = destination.GetWidth(level) * destination.GetHeight(level);
    for (uint32_t i = 0; i < count; ++i)
    {
        uint32_t index = 0;
        const uint32_t byte = fourBit ? i / 2 : i;
        if (byte < inBytes)
        {
            index = fourBit ? ((i & 1) ? in[byte] & 0xF : in[byte] >> 4) : in[byte];
        }
        const Entry entry = LookUp(palette, index);
        const uint8_t rgba[4] = {entry.m_ucRed, entry.m_ucGreen, entry.m_ucBlue,
                                 alpha ? entry.m_ucAlpha : uint8_t(255)};
        out.Write(rgba, pixels + size_t(i) * out.GetStride());
    }
}

void ConvertPixelLevel(const NiPixelData& source, NiPixelData& destination, uint32_t level)
{
    const PixelCodec in(source.GetPixelFormat());
    const PixelCodec out(destination.GetPixelFormat());
    const uint8_t* from = source.GetPixels(level);
    uint8_t* to = destination.GetPixels(level);
    const uint32_t count = destination.GetWidth(level) * destination.GetHeight(level);
    uint8_t rgba[4];
    for (uint32_t i = 0; i < count; ++i)
    {
        in.Read(from + size_t(i) * in.GetStride(), rgba);
        out.Write(rgba, to + size_t(i) * out.GetStride());
    }
}

// A palette of exactly count entries from the source's, missing entries
// opaque black.
NiPalette* MakePalette(const NiPalette& source, bool alpha, uint32_t count, bool opaque)
{
    std::vector<Entry> entries(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        entries[i] = LookUp(source, i);
        if (opaque)
        {
            entries[i].m_ucAlpha = 255;
        }
    }
    return new NiPalette(alpha, count, entries.data());
}

bool HasAlpha(const NiPixelLayout& layout)
{
    return layout.GetFormat() == NiPixelLayout::PF_PALETTE_ALPHA ||
           (!layout.IsPalettised() && layout.GetAlphaMask() != 0) || layout.IsCompressed();
}
} // namespace

NiFullImageHandler::NiFullImageHandler()
{
    m_kReaders.AddHead(new NiBmpFileReader);
    m_kReaders.AddHead(new NiDdsFileReader);
    m_kReaders.AddHead(new NiSgiFileReader);
    m_kReaders.AddHead(new NiTgaFileReader);
    m_kReaders.AddHead(new NiNifFileReader);
}

NiFullImageHandler::~NiFullImageHandler()
{
    while (!m_kReaders.IsEmpty())
    {
        delete m_kReaders.RemoveHead();
    }
}

void NiFullImageHandler::AddReader(NiImageFileReader* reader)
{
    if (reader)
    {
        m_kReaders.AddHead(reader);
    }
}

bool NiFullImageHandler::CanReadImage(const char* fileName)
{
    if (!fileName)
    {
        return false;
    }
    const std::string extension = GetExtension(fileName);
    for (auto pos = m_kReaders.GetHeadPos(); pos;)
    {
        if (m_kReaders.GetNext(pos)->CanRead(extension.c_str()))
        {
            auto file =
                NiBufferedFile::GetFile(fileName, NiBufferedFile::READ_ONLY, FileBufferSize);
            return file && file->IsGood();
        }
    }
    return false;
}

template <typename Read> bool NiFullImageHandler::TryReaders(const char* fileName, Read read) const
{
    if (!fileName)
    {
        return false;
    }
    const std::string extension = GetExtension(fileName);
    for (auto pos = m_kReaders.GetHeadPos(); pos;)
    {
        NiImageFileReader* reader = m_kReaders.GetNext(pos);
        if (!reader->CanRead(extension.c_str()))
        {
            continue;
        }
        auto file = NiBufferedFile::GetFile(fileName, NiBufferedFile::READ_ONLY, FileBufferSize);
        if (!file || !file->IsGood())
        {
            return false;
        }
        if (read(*reader, *file))
        {
            return true;
        }
    }
    return false;
}

bool NiFullImageHandler::ReadImageHeader(const char* fileName, NiPixelLayout& layout, bool& mipmaps,
                                         uint32_t& width, uint32_t& height)
{
    return TryReaders(fileName, [&](NiImageFileReader& reader, NiBufferedFile& file) {
        return reader.ReadHeader(file, width, height, layout, mipmaps);
    });
}

NiPixelDataPtr NiFullImageHandler::ReadImage(const char* fileName, NiPixelData* existing)
{
    NiPixelData* data = nullptr;
    TryReaders(fileName, [&](NiImageFileReader& reader, NiBufferedFile& file) {
        data = reader.ReadFile(file, existing);
        return data != nullptr;
    });
    return data;
}

bool NiFullImageHandler::IsAlphaNativeLayout(const NiPixelLayout& layout) const
{
    return layout == NiPixelLayout::PALA4 || layout == NiPixelLayout::PALA8 ||
           layout == NiPixelLayout::RGBA32;
}

bool NiFullImageHandler::IsOpaqueNativeLayout(const NiPixelLayout& layout) const
{
    return layout == NiPixelLayout::PAL4 || layout == NiPixelLayout::PAL8 ||
           layout == NiPixelLayout::RGB24;
}

bool NiFullImageHandler::IsNativeLayout(const NiPixelLayout& layout) const
{
    return IsAlphaNativeLayout(layout) || IsOpaqueNativeLayout(layout);
}

bool NiFullImageHandler::CanConvertImage(const NiPixelLayout& s, const NiPixelLayout& d)
{
    if (s == d)
    {
        return true;
    }
    if (d.IsCompressed() || !IsWritable24(d))
    {
        return false;
    }
    if (IsPal4(s))
    {
        return (IsColor(d) && HasBits(d, false, true, true)) || IsPal4(d);
    }
    if (IsPal8(s))
    {
        return (IsColor(d) && HasBits(d, true, true, true)) || IsPal8(d);
    }
    if (s == NiPixelLayout::RGB24 || s == NiPixelLayout::RGBA32 || s.IsCompressed())
    {
        return (IsColor(d) || IsBump(d)) && HasBits(d, true, true, true);
    }
    if (s == NiPixelLayout::BUMP16 || s == NiPixelLayout::BUMPLUMA32)
    {
        return IsBump(d) && HasBits(d, true, true, true);
    }
    if (s == NiPixelLayout::RGBA16 || s == NiPixelLayout::BGRA16)
    {
        const bool redBlue = (d.GetRedMask() == 0x1F && d.GetBlueMask() == 0x7C00) ||
                             (d.GetRedMask() == 0x7C00 && d.GetBlueMask() == 0x1F);
        return d.GetBitsPerPixel() == 16 && d.GetAlphaMask() == 0x8000 &&
               d.GetGreenMask() == 0x3E0 && redBlue;
    }
    return false;
}

bool NiFullImageHandler::ConvertLevels(NiPixelData& destination, const NiPixelData& source,
                                       int32_t level)
{
    if (destination.GetWidth() != source.GetWidth() ||
        destination.GetHeight() != source.GetHeight())
    {
        return false;
    }
    uint32_t first = 0;
    uint32_t count = destination.GetNumMipmapLevels();
    if (level < 0)
    {
        if (source.GetNumMipmapLevels() < count)
        {
            return false;
        }
    }
    else
    {
        first = static_cast<uint32_t>(level);
        if (first >= destination.GetNumMipmapLevels() || first >= source.GetNumMipmapLevels())
        {
            return false;
        }
        count = 1;
    }
    const NiPixelLayout& s = source.GetPixelFormat();
    const NiPixelLayout& d = destination.GetPixelFormat();
    if (s == d)
    {
        CopyLevelsAndPalette(destination, source, first, count);
        return true;
    }
    if (d.IsCompressed() || !IsWritable24(d) || !IsConvertiblePair(s, d))
    {
        return false;
    }
    if (s.IsPalettised() && !source.GetPalette())
    {
        return false;
    }
    for (uint32_t i = first; i < first + count; ++i)
    {
        // Level tables from a file need not follow the halving rule.
        if (destination.GetWidth(i) != source.GetWidth(i) ||
            destination.GetHeight(i) != source.GetHeight(i))
        {
            return false;
        }
    }
    if (s.IsPalettised() && d.IsPalettised())
    {
        for (uint32_t i = first; i < first + count; ++i)
        {
            std::memcpy(destination.GetPixels(i), source.GetPixels(i),
                        std::min(destination.GetSizeInBytes(i), source.GetSizeInBytes(i)));
        }
        const bool toAlpha = d.GetFormat() == NiPixelLayout::PF_PALETTE_ALPHA;
        const NiPalette& palette = *source.GetPalette();
        const uint32_t entries =
            toAlpha ? palette.GetNumEntries() : (d.GetBitsPerPixel() == 4 ? 16u : 256u);
        destination.SetPalette(MakePalette(palette, toAlpha, entries, toAlpha));
    }
    else
    {
        for (uint32_t i = first; i < first + count; ++i)
        {
            if (s.IsPalettised())
            {
                ConvertPalettedLevel(source, destination, i);
            }
            else
            {
                ConvertPixelLevel(source, destination, i);
            }
        }
    }
    destination.MarkAsChanged();
    return true;
}

NiPixelDataPtr NiFullImageHandler::ConvertImage(NiPixelData* sourceData,
                                                const NiPixelLayout& layout, NiPixelData* existing,
                                                bool mipmaps)
{
    NiPixelDataPtr source = sourceData;
    if (!source)
    {
        return nullptr;
    }
    if (source->GetPixelFormat().IsCompressed() &&
        layout.GetFormat() != source->GetPixelFormat().GetFormat())
    {
        source = m_kDxtDecoder.Decode(*source);
        if (!source)
        {
            return nullptr;
        }
    }
    const bool chainable = IsColor(layout) || IsBump(layout);
    if (mipmaps && source->GetNumMipmapLevels() < 2 && chainable)
    {
        if (NiPixelDataPtr chain = BuildMipmapChain(source, existing))
        {
            source = chain;
        }
    }
    if (existing && existing->GetPixelFormat() == layout &&
        (!mipmaps || existing->GetNumMipmapLevels() > 1))
    {
        if (existing == source || ConvertLevels(*existing, *source, -1))
        {
            return existing;
        }
    }
    if (IsBump(layout))
    {
        if (NiPixelDataPtr bump = MakeBumpMap(*source, layout))
        {
            source = bump;
        }
    }
    // An intermediate image (decoded, chained or bumped) already in the
    // layout asked for is the result itself: copying it would change nothing.
    if (source != sourceData && source->GetPixelFormat() == layout)
    {
        return source;
    }
    NiPixelDataPtr result = new NiPixelData(source->GetWidth(), source->GetHeight(), layout,
                                            source->GetNumMipmapLevels());
    if (!ConvertLevels(*result, *source, -1))
    {
        return nullptr;
    }
    return result;
}

NiPixelDataPtr NiFullImageHandler::BuildMipmapChain(NiPixelData* source, NiPixelData* existing)
{
    if (!source)
    {
        return nullptr;
    }
    const NiPixelLayout& s = source->GetPixelFormat();
    NiPixelLayout target;
    if (s == NiPixelLayout::PAL4 || s == NiPixelLayout::PAL8 || s == NiPixelLayout::RGB24)
    {
        target = NiPixelLayout::RGB24;
    }
    else if (s == NiPixelLayout::PALA4 || s == NiPixelLayout::PALA8 || s == NiPixelLayout::RGBA32)
    {
        target = NiPixelLayout::RGBA32;
    }
    else
    {
        return nullptr;
    }
    NiPixelDataPtr chain = existing;
    if (!existing || existing->GetPixelFormat() != target || existing->GetNumMipmapLevels() < 2 ||
        existing->GetWidth() != source->GetWidth() || existing->GetHeight() != source->GetHeight())
    {
        chain = new NiPixelData(source->GetWidth(), source->GetHeight(), target, 0);
    }
    if (chain != source && !ConvertLevels(*chain, *source, 0))
    {
        return nullptr;
    }
    const uint32_t stride = chain->GetPixelStride();
    for (uint32_t level = 1; level < chain->GetNumMipmapLevels(); ++level)
    {
        const uint32_t pw = chain->GetWidth(level - 1);
        const uint32_t ph = chain->GetHeight(level - 1);
        const uint32_t w = chain->GetWidth(level);
        const uint32_t h = chain->GetHeight(level);
        const uint8_t* in = chain->GetPixels(level - 1);
        uint8_t* out = chain->GetPixels(level);
        if (pw == 1 || ph == 1)
        {
            // A line: each pixel is the average of two neighbours.
            const uint32_t inCount = pw * ph;
            for (uint32_t i = 0; i < w * h; ++i)
            {
                const uint32_t a = std::min(2 * i, inCount - 1);
                const uint32_t b = std::min(2 * i + 1, inCount - 1);
                for (uint32_t c = 0; c < stride; ++c)
                {
                    out[i * stride + c] =
                        static_cast<uint8_t>((in[a * stride + c] + in[b * stride + c]) >> 1);
                }
            }
            continue;
        }
        for (uint32_t y = 0; y < h; ++y)
        {
            const uint32_t y0 = std::min(2 * y, ph - 1);
            const uint32_t y1 = std::min(2 * y + 1, ph - 1);
            for (uint32_t x = 0; x < w; ++x)
            {
                const uint32_t x0 = std::min(2 * x, pw - 1);
                const uint32_t x1 = std::min(2 * x + 1, pw - 1);
                for (uint32_t c = 0; c < stride; ++c)
                {
                    const uint32_t sum =
                        in[(y0 * pw + x0) * stride + c] + in[(y0 * pw + x1) * stride + c] +
                        in[(y1 * pw + x0) * stride + c] + in[(y1 * pw + x1) * stride + c];
                    out[(y * w + x) * stride + c] = static_cast<uint8_t>(sum >> 2);
                }
            }
        }
    }
    chain->MarkAsChanged();
    return chain;
}

NiPixelDataPtr NiFullImageHandler::MakeBumpMap(const NiPixelData& source,
                                               const NiPixelLayout& layout)
{
    const NiPixelLayout& s = source.GetPixelFormat();
    NiPixelLayout target;
    if (s == NiPixelLayout::RGBA32 ||
        (s == NiPixelLayout::RGB24 && layout == NiPixelLayout::BUMPLUMA32))
    {
        target = NiPixelLayout::BUMPLUMA32;
    }
    else if (s == NiPixelLayout::RGB24)
    {
        target = NiPixelLayout::BUMP16;
    }
    else
    {
        return nullptr;
    }
    NiPixelDataPtr bump =
        new NiPixelData(source.GetWidth(), source.GetHeight(), target, source.GetNumMipmapLevels());
    const uint32_t inStride = source.GetPixelStride();
    const uint32_t outStride = bump->GetPixelStride();
    for (uint32_t level = 0; level < bump->GetNumMipmapLevels(); ++level)
    {
        const uint32_t w = source.GetWidth(level);
        const uint32_t h = source.GetHeight(level);
        if (w != bump->GetWidth(level) || h != bump->GetHeight(level))
        {
            return nullptr;
        }
        const uint8_t* in = source.GetPixels(level);
        uint8_t* out = bump->GetPixels(level);
        auto height = [&](uint32_t x, uint32_t y) { return in[(size_t(y) * w + x) * inStride]; };
        for (uint32_t y = 0; y < h; ++y)
        {
            for (uint32_t x = 0; x < w; ++x)
            {
                uint8_t du = 0;
                uint8_t dv = 0;
                if (x + 1 < w)
                {
                    du = static_cast<uint8_t>(height(x + 1, y) - height(x, y));
                }
                else if (w > 1)
                {
                    du = static_cast<uint8_t>(height(x, y) - height(x - 1, y));
                }
                if (y + 1 < h)
                {
                    dv = static_cast<uint8_t>(height(x, y + 1) - height(x, y));
                }
                else if (h > 1)
                {
                    dv = static_cast<uint8_t>(height(x, y) - height(x, y - 1));
                }
                const uint8_t* pixel = in + (size_t(y) * w + x) * inStride;
                uint8_t* target = out + (size_t(y) * w + x) * outStride;
                target[0] = du;
                target[1] = dv;
                if (outStride == 4)
                {
                    target[2] = inStride == 4 ? pixel[3] : 255;
                    target[3] = pixel[0];
                }
            }
        }
    }
    return bump;
}

bool NiFullImageHandler::ScaleAlpha(NiPixelData* data, uint32_t factor)
{
    if (!data)
    {
        return false;
    }
    if (factor == 255)
    {
        return true;
    }
    const float scale = static_cast<float>(factor) * (1.0f / 255.0f);
    auto scaled = [scale](uint8_t alpha) { return static_cast<uint8_t>(float(alpha) * scale); };
    const NiPixelLayout& layout = data->GetPixelFormat();
    if (layout == NiPixelLayout::RGBA32)
    {
        uint8_t* pixels = data->GetPixels();
        const uint32_t total = data->GetTotalSizeInBytes();
        for (uint32_t i = 3; i < total; i += 4)
        {
            pixels[i] = scaled(pixels[i]);
        }
    }
    else if (layout == NiPixelLayout::PALA8 || layout == NiPixelLayout::PALA4)
    {
        NiPalette* palette = data->GetPalette();
        if (!palette)
        {
            return false;
        }
        for (uint32_t i = 0; i < palette->GetNumEntries(); ++i)
        {
            palette->GetEntries()[i].m_ucAlpha = scaled(palette->GetEntries()[i].m_ucAlpha);
        }
        palette->MarkAsChanged();
    }
    else
    {
        return false;
    }
    data->MarkAsChanged();
    return true;
}

NiPixelDataPtr NiFullImageHandler::MakePlanarRGB(NiPixelData* data, uint32_t factor)
{
    if (!data)
    {
        return nullptr;
    }
    NiPixelDataPtr rgb = data;
    // A file's layout can claim RGB24 with another pixel size: convert then too.
    if (data->GetPixelFormat() != NiPixelLayout::RGB24 || data->GetPixelStride() != 3)
    {
        rgb = new NiPixelData(data->GetWidth(), data->GetHeight(), NiPixelLayout::RGB24,
                              data->GetNumMipmapLevels());
        if (!ConvertLevels(*rgb, *data, -1))
        {
            return nullptr;
        }
    }
    const float scale = static_cast<float>(factor) * (1.0f / 255.0f);
    NiPixelDataPtr planar = new NiPixelData(data->GetWidth(), data->GetHeight(),
                                            NiPixelLayout(NiPixelLayout::PF_RGB24_PLANAR, 24),
                                            data->GetNumMipmapLevels());
    for (uint32_t level = 0; level < planar->GetNumMipmapLevels(); ++level)
    {
        const uint32_t count = planar->GetWidth(level) * planar->GetHeight(level);
        const uint8_t* in = rgb->GetPixels(level);
        uint8_t* out = planar->GetPixels(level);
        for (uint32_t i = 0; i < count; ++i)
        {
            for (uint32_t c = 0; c < 3; ++c)
            {
                out[c * count + i] = static_cast<uint8_t>(float(in[3 * i + c]) * scale);
            }
        }
    }
    return planar;
}

NiPixelDataPtr NiFullImageHandler::ReadImageSequence(const char* const* fileNames, uint32_t levels,
                                                     NiPixelData* existing)
{
    if (!fileNames || !fileNames[0])
    {
        return nullptr;
    }
    NiPixelLayout layout;
    bool mipmaps = false;
    uint32_t width = 0;
    uint32_t height = 0;
    if (!ReadImageHeader(fileNames[0], layout, mipmaps, width, height))
    {
        return nullptr;
    }
    NiPixelDataPtr result = new NiPixelData(width, height, layout, levels);
    if (result->GetNumMipmapLevels() != levels)
    {
        return nullptr;
    }
    for (uint32_t i = 0; i < levels; ++i)
    {
        if (!fileNames[i])
        {
            return nullptr;
        }
        NiPixelDataPtr image = ReadImage(fileNames[i], i == 0 ? existing : nullptr);
        if (!image || image->GetSizeInBytes(0) != result->GetSizeInBytes(i))
        {
            return nullptr;
        }
        std::memcpy(result->GetPixels(i), image->GetPixels(0), result->GetSizeInBytes(i));
        if (i == 0 && image->GetPalette())
        {
            result->SetPalette(image->GetPalette());
        }
    }
    return result;
}

NiPixelLayout NiFullImageHandler::ChooseLayout(uint32_t kind,
                                               const NiTexture::FormatPreferences& prefs,
                                               const NiPixelLayout& image,
                                               const NiPixelLayout& fallback)
{
    switch (kind)
    {
    case PLATFORM_ANY:
        if (prefs.m_ePixelLayout == NiTexture::FormatPreferences::LAYOUT_RAW_RGBA32 &&
            (fallback.IsPalettised() || fallback.GetBitsPerPixel() == 16))
        {
            return NiPixelLayout::RGBA32;
        }
        return fallback;
    case PLATFORM_KIND_1:
        return ChooseLayoutKind1(prefs, image, fallback);
    case PLATFORM_KIND_2:
        return ChooseLayoutKind2(prefs, image, fallback);
    case PLATFORM_KIND_3:
        return ChooseLayoutKind3(prefs, image, fallback);
    default:
        return fallback;
    }
}

NiPixelLayout NiFullImageHandler::ChooseLayoutKind1(const NiTexture::FormatPreferences& prefs,
                                                    const NiPixelLayout& image,
                                                    const NiPixelLayout& fallback)
{
    const bool alpha = HasAlpha(image);
    const NiPixelLayout& trueColor = alpha ? NiPixelLayout::RGBA32 : NiPixelLayout::RGB24;
    switch (prefs.m_ePixelLayout)
    {
    case 0:
        return NiPixelLayout::PALA8;
    case 1:
        return RGBA5551;
    case 5:
        return NiPixelLayout::PALA4;
    case 6:
        switch (fallback.GetBitsPerPixel())
        {
        case 4:
            return NiPixelLayout::PALA4;
        case 8:
            return NiPixelLayout::PALA8;
        case 16:
            return RGBA5551;
        default:
            return trueColor;
        }
    default:
        return trueColor;
    }
}

NiPixelLayout NiFullImageHandler::ChooseLayoutKind2(const NiTexture::FormatPreferences& prefs,
                                                    const NiPixelLayout& image,
                                                    const NiPixelLayout& fallback)
{
    const bool alpha = HasAlpha(image);
    const NiPixelLayout& palette = alpha ? NiPixelLayout::PALA8 : NiPixelLayout::PAL8;
    switch (prefs.m_ePixelLayout)
    {
    case 0:
    case 5:
        return palette;
    case 1:
        if (!alpha)
        {
            return RGB565;
        }
        return prefs.m_eAlphaFmt == NiTexture::FormatPreferences::ALPHA_ONE_BIT ? ARGB1555
                                                                                : ARGB4444;
    case 3:
        return alpha && prefs.m_eAlphaFmt == NiTexture::FormatPreferences::ALPHA_FULL
                   ? NiPixelLayout::DXT5
                   : NiPixelLayout::DXT1;
    case 4:
        return NiPixelLayout::RGBA32;
    case 6:
        if (fallback.IsPalettised())
        {
            return palette;
        }
        if (fallback.IsCompressed())
        {
            return fallback;
        }
        if (fallback.GetBitsPerPixel() == 16)
        {
            if (!alpha)
            {
                return RGB565;
            }
            return image.GetAlphaMask() == 0x8000 ? ARGB1555 : ARGB4444;
        }
        return ARGB8888;
    default:
        return ARGB8888;
    }
}

NiPixelLayout NiFullImageHandler::ChooseLayoutKind3(const NiTexture::FormatPreferences& prefs,
                                                    const NiPixelLayout& image,
                                                    const NiPixelLayout& fallback)
{
    const bool alpha = HasAlpha(image);
    const NiPixelLayout& palette = alpha ? NiPixelLayout::PALA8 : NiPixelLayout::PAL8;
    const NiPixelLayout& sixteen = alpha ? ARGB3444 : RGB565;
    switch (prefs.m_ePixelLayout)
    {
    case 0:
    case 5:
        return palette;
    case 1:
        return sixteen;
    case 3:
        return NiPixelLayout::DXT1;
    case 6:
        if (fallback.IsPalettised())
        {
            return palette;
        }
        if (fallback.GetBitsPerPixel() == 16)
        {
            return sixteen;
        }
        if (fallback.IsCompressed())
        {
            return NiPixelLayout::DXT1;
        }
        return NiPixelLayout::RGBA32;
    default:
        return NiPixelLayout::RGBA32;
    }
}

NiPixelDataPtr NiFullImageHandler::ConvertForPreferences(uint32_t kind,
                                                         const NiTexture::FormatPreferences& prefs,
                                                         NiPixelData* source,
                                                         const NiPixelLayout& fallback)
{
    if (!source)
    {
        return nullptr;
    }
    const NiPixelLayout chosen = ChooseLayout(kind, prefs, source->GetPixelFormat(), fallback);
    if (chosen == source->GetPixelFormat())
    {
        return source;
    }
    if (!CanConvertImage(source->GetPixelFormat(), chosen))
    {
        return nullptr;
    }
    NiPixelDataPtr result = new NiPixelData(source->GetWidth(), source->GetHeight(), chosen,
                                            source->GetNumMipmapLevels());
    return ConvertLevels(*result, *source, -1) ? result : nullptr;
}
