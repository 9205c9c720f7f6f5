/*
 * Checks the first 29 bytes of a PNG by hand, then has libpng decode the whole file from its
 * start. ReadHeader leaves size, depth, colour type and output layout in members, and Decode
 * depends on them, so a header read must come first. libpng reports errors by longjmp, so the
 * buffers that Decode fills are members and survive the jump. The picture is decoded completely
 * into m_kImage before any pixel data is obtained, and StoreRows then copies it over.
 */
#include "engine/main/image/NiPngFileReader.h"
#include "engine/main/image/ImageBytes.h"

#include "engine/system/NiBufferedFile.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
const char* const PngExtensions[] = {".png", nullptr};

// libpng must not print, and must not return from an error: jump back to the
// reader's recovery point.
void OnPngError(png_structp png, png_const_charp message)
{
    // The reason is recorded first because nothing after png_longjmp runs. The temporary string is
    // gone at the end of this statement, so the jump skips no destructor.
    NiImageFileReader::Refuse(std::string("the PNG data is damaged: ") + message);
    png_longjmp(png, 1);
}

// Warnings do not stop a decode. Passing nullptr instead would leave libpng's own handler in
// place, which prints.
void OnPngWarning(png_structp, png_const_charp) {}

// A libpng read callback has no return value, so a short read can only be reported by leaving
// through png_error, which ends in the jump back into Decode. The size is checked before the cast
// because png_size_t can be wider than 32 bits.
void ReadFromEngineFile(png_structp png, png_bytep buffer, png_size_t bytes)
{
    auto* file = static_cast<NiBufferedFile*>(png_get_io_ptr(png));
    if (bytes > UINT32_MAX || !file->IsGood() ||
        file->Read(buffer, static_cast<uint32_t>(bytes)) != bytes)
    {
        NiImageFileReader::Refuse("the data ends too early");
        png_error(png, "truncated");
    }
}
} // namespace

NiPngFileReader::NiPngFileReader() : NiImageFileReader(PngExtensions) {}

bool NiPngFileReader::ReadHeader(NiBufferedFile& file, uint32_t& width, uint32_t& height,
                                 NiPixelLayout& layout, bool& mipmaps)
{
    // Signature (8), chunk length and type (4 + 4) and the 13 bytes of IHDR data, which puts the
    // width at offset 16, the height at 20, the depth at 24 and the colour type at 25.
    uint8_t bytes[8 + 8 + 13];
    if (!ReadExact(file, bytes, sizeof(bytes)))
    {
        return false;
    }
    std::memcpy(m_aucSignature, bytes, 8);
    m_uiFirstChunkLength = BigU32(bytes + 8);
    std::memcpy(m_acFirstChunkType, bytes + 12, 4);
    // The file gives four bare letters; strcmp below needs the terminator.
    m_acFirstChunkType[4] = 0;
    if (png_sig_cmp(m_aucSignature, 0, 8) != 0 || std::strcmp(m_acFirstChunkType, "IHDR") != 0)
    {
        return Refuse("the file is not a PNG image");
    }
    m_uiWidth = BigU32(bytes + 16);
    m_uiHeight = BigU32(bytes + 20);
    m_ucBitDepth = bytes[24];
    m_ucColorType = bytes[25];
    const uint8_t depth = m_ucBitDepth;
    bool valid = false;
    switch (m_ucColorType)
    {
    case PNG_COLOR_TYPE_GRAY:
        valid = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        break;
    case PNG_COLOR_TYPE_PALETTE:
        valid = depth == 1 || depth == 2 || depth == 4 || depth == 8;
        break;
    case PNG_COLOR_TYPE_RGB:
    case PNG_COLOR_TYPE_GRAY_ALPHA:
    case PNG_COLOR_TYPE_RGB_ALPHA:
        valid = depth == 8 || depth == 16;
        break;
    default:
        break;
    }
    // The product is computed in 64 bits because 65536 x 65536 would wrap to 0 in 32 bits and
    // pass. Four bytes per pixel are assumed for palette images too, though they take less.
    if (!valid || m_uiWidth == 0 || m_uiHeight == 0 ||
        uint64_t(m_uiWidth) * m_uiHeight * 4 > NiPixelData::MaxTotalSize)
    {
        return Refuse("the image size or format is not supported");
    }
    m_bPalettised = m_ucColorType == PNG_COLOR_TYPE_PALETTE;
    // 4-bit palettes keep their packed indices; 1- and 2-bit ones are
    // widened to 8-bit indices.
    if (m_bPalettised)
    {
        m_kOutputLayout = depth == 4 ? NiPixelLayout::PALA4 : NiPixelLayout::PALA8;
    }
    else
    {
        m_kOutputLayout = NiPixelLayout::RGBA32;
    }
    width = m_uiWidth;
    height = m_uiHeight;
    layout = m_kOutputLayout;
    mipmaps = false;
    return true;
}

NiPixelData* NiPngFileReader::ReadFile(NiBufferedFile& file, NiPixelData* existing)
{
    FileHeader header;
    if (!ReadFileHeader(file, header))
    {
        return nullptr;
    }
    // The header check has consumed the first bytes, while Decode tells libpng that no signature
    // byte has been read yet, so the file must stand at its start again.
    file.Seek(0, SEEK_SET);
    if (!file.IsGood())
    {
        return nullptr;
    }
    return Decode(file, existing);
}

NiPixelData* NiPngFileReader::Decode(NiBufferedFile& file, NiPixelData* existing)
{
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &OnPngError, &OnPngWarning);
    if (!png)
    {
        return nullptr;
    }
    png_infop info = png_create_info_struct(png);
    if (!info)
    {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return nullptr;
    }
    // Assigned after setjmp and read after a jump: without volatile its value there would be
    // indeterminate.
    NiPixelData* volatile data = nullptr;
    // setjmp gives 0 on the first pass and non-zero when OnPngError jumps back. It has to come
    // before the reading calls below, since each of them may jump here.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_read_struct(&png, &info, nullptr);
        return Discard(data, existing);
    }
    png_set_read_fn(png, &file, &ReadFromEngineFile);
    png_set_sig_bytes(png, 0);
    png_set_user_limits(png, 1u << 16, 1u << 16);
    // Every ancillary chunk but tRNS is skipped unread: some (sPLT, text)
    // would otherwise be read whole into memory at the length the file gives.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    static const png_byte Transparency[] = {'t', 'R', 'N', 'S', 0};
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, Transparency, 1);
    png_set_chunk_malloc_max(png, 8u << 20);
    png_read_info(png, info);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int colorType = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colorType, nullptr, nullptr, nullptr);
    // The chunk must say what the header said, or the layout chosen from the
    // header would not fit the rows.
    if (width != m_uiWidth || height != m_uiHeight || depth != m_ucBitDepth ||
        colorType != m_ucColorType)
    {
        png_error(png, "header changed");
    }
    if (m_bPalettised)
    {
        if (depth < 4)
        {
            png_set_packing(png);
        }
        png_colorp colors = nullptr;
        int count = 0;
        png_get_PLTE(png, info, &colors, &count);
        png_bytep alphas = nullptr;
        int alphaCount = 0;
        png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
        m_kPalette.assign(static_cast<size_t>(count), NiPalette::PaletteEntry{});
        // tRNS may list fewer alphas than there are colours: with 16 colours and 3 alphas, entries
        // 3 to 15 become opaque. Without tRNS alphaCount stays 0 and all entries are opaque.
        for (int i = 0; i < count; ++i)
        {
            m_kPalette[i] = {colors[i].red, colors[i].green, colors[i].blue,
                             static_cast<uint8_t>(i < alphaCount ? alphas[i] : 255)};
        }
    }
    else
    {
        // Everything else becomes 8-bit red, green, blue, alpha.
        png_set_strip_16(png);
        // This also turns a tRNS colour into a real alpha channel. The filler below then adds 0xFF
        // only to pixels that still have no alpha.
        png_set_expand(png);
        png_set_gray_to_rgb(png);
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png);
    // The row size must be asked for after this call, which applies the chosen transformations to
    // info: a row of 100 RGB pixels, for example, grows from 300 to 400 bytes.
    png_read_update_info(png, info);
    m_uiRowBytes = static_cast<uint32_t>(png_get_rowbytes(png, info));
    m_kImage.resize(size_t(m_uiRowBytes) * height);
    m_kRows.resize(height);
    for (uint32_t y = 0; y < height; ++y)
    {
        // These pointers lead into m_kImage, so it must not be resized again before StoreRows has
        // used them.
        m_kRows[y] = m_kImage.data() + size_t(y) * m_uiRowBytes;
    }
    png_read_image(png, m_kRows.data());
    png_read_end(png, nullptr);

    // The file has been read to its end by now, so damage anywhere in it is found before the
    // existing pixel data is handed over for reuse.
    data = ReuseOrCreate(existing, width, height, m_kOutputLayout);
    if (data)
    {
        if (m_bPalettised)
        {
            data->SetPalette(
                new NiPalette(true, static_cast<uint32_t>(m_kPalette.size()), m_kPalette.data()));
        }
        StoreRows(*data);
        data->MarkAsChanged();
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return data;
}

void NiPngFileReader::StoreRows(NiPixelData& data) const
{
    const uint32_t stride = data.GetRowSize();
    // The two sides may pad their rows differently, so each steps by its own row size and only the
    // shorter length is copied.
    const uint32_t bytes = std::min(stride, m_uiRowBytes);
    for (uint32_t y = 0; y < m_uiHeight; ++y)
    {
        std::memcpy(data.GetPixels() + size_t(y) * stride, m_kRows[y], bytes);
    }
}
