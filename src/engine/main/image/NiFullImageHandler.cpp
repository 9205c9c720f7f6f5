/*
 * Lists the readers for image files and turns pixel data into the layouts a caller asks for.
 * ConvertImage runs the longest path: it decodes compressed blocks, adds mipmaps, tries to fill
 * the caller's existing image, derives a bump map if one is wanted, and converts what remains.
 * ConvertLevels is the shared last step, copying equal layouts and passing others to
 * NiPixelFormatConverter. Failures come back as null or false, so results must be tested before
 * use.
 */
#include "engine/main/image/NiFullImageHandler.h"

#include "engine/main/image/NiBmpFileReader.h"
#include "engine/main/image/NiDdsFileReader.h"
#include "engine/main/image/NiPixelFormatConverter.h"
#include "engine/main/image/NiSgiFileReader.h"
#include "engine/main/image/NiTgaFileReader.h"

#include <algorithm>
#include <cstring>

NiFullImageHandler::NiFullImageHandler()
{
    // The base handler has listed its NIF reader already.
    m_kReaders.AddReader(new NiBmpFileReader);
    m_kReaders.AddReader(new NiDdsFileReader);
    m_kReaders.AddReader(new NiSgiFileReader);
    m_kReaders.AddReader(new NiTgaFileReader);
}

// The reader joins the same list that the constructor fills, so CanReadImage takes it into account
// too.
void NiFullImageHandler::AddReader(NiImageFileReader* reader)
{
    m_kReaders.AddReader(reader);
}

bool NiFullImageHandler::CanReadImage(const char* fileName)
{
    return m_kReaders.CanRead(fileName);
}

// Palette layouts count as well, since their alpha sits in the palette entries, where ScaleAlpha
// changes it.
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

// Answers for a direct conversion; the DXT decoding that ConvertImage does beforehand is not
// considered.
bool NiFullImageHandler::CanConvertImage(const NiPixelLayout& source,
                                         const NiPixelLayout& destination)
{
    return NiPixelFormatConverter::CanConvert(source, destination);
}

// A negative level means every level of the destination, any other value just that one. The base
// sizes must match, and the DXT decoder is not called from here, so ConvertImage runs it first.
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
        // The source may have more levels than the destination, and the extra ones are ignored;
        // with fewer there would be nothing to fill the last levels from.
        if (source.GetNumMipmapLevels() < count)
        {
            return false;
        }
    }
    else
    {
        first = static_cast<uint32_t>(level);
        // The index must exist in both images, but their counts may differ: BuildMipmapChain fills
        // level 0 of a long chain from a source of one level.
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
    return NiPixelFormatConverter::ConvertLevels(destination, source, first, count);
}

// The result may be existing, an intermediate image or a new one. The steps depend on their order:
// averaging and bump mapping read plain colour bytes, so decoding comes first, and the bump map is
// made last so that it covers every level of the chain.
NiPixelDataPtr NiFullImageHandler::ConvertImage(NiPixelData* sourceData,
                                                const NiPixelLayout& layout, NiPixelData* existing,
                                                bool mipmaps)
{
    NiPixelDataPtr source = sourceData;
    if (!source)
    {
        return nullptr;
    }
    // A target of the same compressed format skips decoding, which leaves the blocks as they are.
    if (source->GetPixelFormat().IsCompressed() &&
        layout.GetFormat() != source->GetPixelFormat().GetFormat())
    {
        source = m_kDxtDecoder.Decode(*source);
        if (!source)
        {
            return nullptr;
        }
    }
    const bool chainable =
        NiPixelFormatConverter::IsColor(layout) || NiPixelFormatConverter::IsBump(layout);
    // A source that already has two or more levels keeps its own. A chain that cannot be built is
    // no failure: the work goes on with the levels at hand.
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
        // The two are equal when BuildMipmapChain used existing as its storage, or when the caller
        // passed one image as both. If the conversion fails, for example because existing has
        // another size, a new image is made below.
        if (existing == source || ConvertLevels(*existing, *source, -1))
        {
            return existing;
        }
    }
    if (NiPixelFormatConverter::IsBump(layout))
    {
        // MakeBumpMap may return BUMPLUMA32 when another bump layout was asked for; the conversion
        // at the end then brings it to that layout. On null the source goes there unchanged.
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
    // The caller's own image does not pass the test above, so a source already in the right layout
    // is copied into a new image here.
    NiPixelDataPtr result = new NiPixelData(source->GetWidth(), source->GetHeight(), layout,
                                            source->GetNumMipmapLevels());
    if (!ConvertLevels(*result, *source, -1))
    {
        return nullptr;
    }
    return result;
}

// Existing serves as storage for the chain whenever its layout, size and levels fit, so its pixels
// can be overwritten even if ConvertImage goes on to return another image.
NiPixelDataPtr NiFullImageHandler::BuildMipmapChain(NiPixelData* source, NiPixelData* existing)
{
    if (!source)
    {
        return nullptr;
    }
    const NiPixelLayout& s = source->GetPixelFormat();
    NiPixelLayout target;
    // Palette images are expanded to colours first, because averaging indices would pick unrelated
    // entries: 2 and 4 would give entry 3.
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
    // Only level 0 is needed from the source, as the loop derives the rest. When chain and source
    // are the same image, that level is already in place.
    if (chain != source && !ConvertLevels(*chain, *source, 0))
    {
        return nullptr;
    }
    const uint32_t stride = chain->GetPixelStride();
    // Each level is averaged from the one before it, so the levels must be built in rising order.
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
                // The clamps keep both reads inside the line. For 5 pixels going to 2, the pairs
                // are 0, 1 and 2, 3, and pixel 4 is left out.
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
            // Each output pixel averages a 2x2 square, clamped at the edges. A 3x3 level going to
            // 1x1 reads rows and columns 0 and 1.
            const uint32_t y0 = std::min(2 * y, ph - 1);
            const uint32_t y1 = std::min(2 * y + 1, ph - 1);
            for (uint32_t x = 0; x < w; ++x)
            {
                const uint32_t x0 = std::min(2 * x, pw - 1);
                const uint32_t x1 = std::min(2 * x + 1, pw - 1);
                for (uint32_t c = 0; c < stride; ++c)
                {
                    // The sum is at most 1020, and the shift rounds down: 10, 20, 30 and 41 give
                    // 101 >> 2 = 25. Alpha is averaged like any other channel and does not weight
                    // the colours.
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

// Treats the first byte of each pixel, red, as a height and stores its slope along x and y.
NiPixelDataPtr NiFullImageHandler::MakeBumpMap(const NiPixelData& source,
                                               const NiPixelLayout& layout)
{
    const NiPixelLayout& s = source.GetPixelFormat();
    NiPixelLayout target;
    // RGBA32 goes to BUMPLUMA32 whichever bump layout was asked for, as that has room for the
    // alpha byte.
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
        // The offsets into both images are computed from the source's width, so a level of another
        // size cannot be filled.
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
                    // The difference is kept as a two's complement byte: heights 100 then 90 give
                    // -10, stored as 246.
                    du = static_cast<uint8_t>(height(x + 1, y) - height(x, y));
                }
                else if (w > 1)
                {
                    // The last column has no right neighbour and uses the step from its left one;
                    // an image one pixel wide keeps 0. Rows work the same way.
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
                // Inside the loop this pointer hides the layout of the same name above.
                uint8_t* target = out + (size_t(y) * w + x) * outStride;
                target[0] = du;
                target[1] = dv;
                if (outStride == 4)
                {
                    // Four-byte pixels also carry the source alpha, or 255 if it has none, and
                    // then the height itself.
                    target[2] = inStride == 4 ? pixel[3] : 255;
                    target[3] = pixel[0];
                }
            }
        }
    }
    return bump;
}

// Works in place, so repeated calls add up: with factor 128, an alpha of 200 becomes 100 and then
// 50. Factors up to 255 keep the product within a byte.
bool NiFullImageHandler::ScaleAlpha(NiPixelData* data, uint32_t factor)
{
    if (!data)
    {
        return false;
    }
    // This comes before the layout check, so a factor of 255 succeeds even for layouts without
    // alpha, for which other factors return false.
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
        // Alpha is the fourth byte of each pixel. Going by the total size covers all levels in one
        // pass, which relies on them lying one after another.
        for (uint32_t i = 3; i < total; i += 4)
        {
            pixels[i] = scaled(pixels[i]);
        }
    }
    else if (layout == NiPixelLayout::PALA8 || layout == NiPixelLayout::PALA4)
    {
        // The palette object itself is changed, so other pixel data using the same palette changes
        // with it.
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

// Leaves data untouched and returns a new image with every channel scaled by factor / 255.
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
                // All reds come first, then the greens, then the blues: in a level of 4 pixels,
                // the blue of pixel 1 lands at 2 * 4 + 1 = 9.
                out[c * count + i] = static_cast<uint8_t>(float(in[3 * i + c]) * scale);
            }
        }
    }
    return planar;
}

// Builds one image from several files, the base of file i becoming level i. The first file's
// header sets size and layout, and fileNames must hold at least as many names as levels.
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
    // The loop indexes the result by levels, so an image that ended up with another count is
    // refused.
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
        // Sizes are compared in bytes, which keeps the copy below within both images. For a 64x64
        // RGB24 base, file 1 must hold 32 * 32 * 3 = 3072 bytes.
        if (!image || image->GetSizeInBytes(0) != result->GetSizeInBytes(i))
        {
            return nullptr;
        }
        std::memcpy(result->GetPixels(i), image->GetPixels(0), result->GetSizeInBytes(i));
        // The palette of the first file serves all levels; those of later files are not used.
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
    return NiTextureLayoutChooser::Choose(kind, prefs, image, fallback);
}

// Unlike ConvertImage, this neither decodes, adds mipmaps nor derives bump maps, and it returns
// the source itself when the chosen layout is the one it has. A caller that edits the result may
// therefore be editing the source.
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
    // Asking first avoids allocating an image for a pair of layouts the converter does not handle.
    if (!CanConvertImage(source->GetPixelFormat(), chosen))
    {
        return nullptr;
    }
    NiPixelDataPtr result = new NiPixelData(source->GetWidth(), source->GetHeight(), chosen,
                                            source->GetNumMipmapLevels());
    return ConvertLevels(*result, *source, -1) ? result : nullptr;
}
