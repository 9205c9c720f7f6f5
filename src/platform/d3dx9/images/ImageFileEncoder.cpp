/*
 * Turns an ARGB image into the bytes of a BMP, TGA, PNG, JPEG or DDS file held in memory. Encode
 * clears the output, refuses empty images and picks the format's encoder, and it empties the
 * output again if that encoder fails. BMP, TGA, PNG and JPEG draw their pixels through Row, which
 * fixes the channel order and drops alpha when it is not wanted. The two library encoders report
 * errors by jumping back to a setjmp point, where they release the library's objects and return
 * false.
 */
#include "platform/d3dx9/images/ImageFileEncoder.h"

#include "platform/d3dx9/images/DdsWriter.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <png.h>

namespace {
// Appends the low size bytes of value, lowest first: 2835 (0x0B13) with size 4 gives 13 0B 00 00.
void PutLittle(std::vector<uint8_t>& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
    {
        bytes.push_back(uint8_t(value >> (8 * i)));
    }
}

// One row as bytes of B, G, R (and A) or R, G, B (and A).
void PutPixel(std::vector<uint8_t>& row, uint32_t argb, bool bgr, bool withAlpha)
{
    const uint8_t r = uint8_t(argb >> 16);
    const uint8_t g = uint8_t(argb >> 8);
    const uint8_t b = uint8_t(argb);
    // For 0x80FF0000, half-transparent red, bgr order gives 00 00 FF and then 80 if alpha is kept;
    // the other order gives FF 00 00 80.
    row.push_back(bgr ? b : r);
    row.push_back(g);
    row.push_back(bgr ? r : b);
    if (withAlpha)
    {
        row.push_back(uint8_t(argb >> 24));
    }
}

std::vector<uint8_t> Row(const ArgbImage& image, UINT y, bool bgr, bool withAlpha)
{
    std::vector<uint8_t> row;
    // Four bytes a pixel is enough with or without alpha, so the row never reallocates while it is
    // filled.
    row.reserve(size_t(image.GetWidth()) * 4);
    for (UINT x = 0; x < image.GetWidth(); ++x)
    {
        PutPixel(row, image.At(x, y), bgr, withAlpha);
    }
    return row;
}

// libpng calls this many times with successive pieces of the file; the pointer it hands back is
// the vector given to png_set_write_fn.
void PngWrite(png_structp png, png_bytep data, size_t length)
{
    auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
}

// A vector has nothing to flush, but libpng needs a function here: given null it would use its
// default, which treats the pointer as a stdio file.
void PngFlush(png_structp) {}

// libjpeg's default error handler ends the process; this one returns to the encoder.
struct JpegError
{
    // Must stay the first member: libjpeg knows only the address of manager, and JpegFail casts
    // that address back to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, so control leaves through the jump point set
// in EncodeJpeg.
void JpegFail(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// JPEG's largest side.
constexpr UINT kJpegMaxSide = 65500;
} // namespace

HRESULT ImageFileEncoder::Encode(const ArgbImage& image, D3DXIMAGE_FILEFORMAT format,
                                 bool withAlpha, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    if (image.GetWidth() == 0 || image.GetHeight() == 0)
    {
        return D3DERR_INVALIDCALL;
    }
    bool encoded = true;
    switch (format)
    {
    case D3DXIFF_BMP:
        EncodeBmp(image, withAlpha, bytes);
        break;
    case D3DXIFF_TGA:
        EncodeTga(image, withAlpha, bytes);
        break;
    case D3DXIFF_PNG:
        encoded = EncodePng(image, withAlpha, bytes);
        break;
    case D3DXIFF_JPG:
        encoded = EncodeJpeg(image, bytes);
        break;
    case D3DXIFF_DDS:
        DdsWriter::EncodeImage(image, withAlpha, bytes);
        break;
    default:
        encoded = false;
    }
    if (!encoded)
    {
        // A library may fail after writing part of the file; the caller gets no fragment.
        bytes.clear();
        return D3DERR_INVALIDCALL;
    }
    return D3D_OK;
}

void ImageFileEncoder::EncodeBmp(const ArgbImage& image, bool withAlpha,
                                 std::vector<uint8_t>& bytes)
{
    const uint32_t bytesPerPixel = withAlpha ? 4 : 3;
    // BMP rows are padded to a multiple of four bytes. Five pixels of three bytes make 15, and (15
    // + 3) & ~3 gives 16, one byte of padding.
    const uint32_t pitch = (image.GetWidth() * bytesPerPixel + 3) & ~3u;
    const uint32_t dataSize = pitch * image.GetHeight();
    // The file header is 14 bytes and the info header 40, so the pixels begin at offset 54.
    constexpr uint32_t kHeaders = 14 + 40;
    bytes.reserve(kHeaders + dataSize);
    bytes.push_back('B');
    bytes.push_back('M');
    PutLittle(bytes, kHeaders + dataSize, 4);
    PutLittle(bytes, 0, 4);
    PutLittle(bytes, kHeaders, 4);
    PutLittle(bytes, 40, 4);
    PutLittle(bytes, image.GetWidth(), 4);
    PutLittle(bytes, image.GetHeight(), 4); // positive: rows bottom-up
    PutLittle(bytes, 1, 2);
    PutLittle(bytes, bytesPerPixel * 8, 2);
    PutLittle(bytes, 0, 4); // uncompressed
    PutLittle(bytes, dataSize, 4);
    PutLittle(bytes, 2835, 4); // 72 dots per inch
    PutLittle(bytes, 2835, 4);
    PutLittle(bytes, 0, 4);
    PutLittle(bytes, 0, 4);
    // The test comes before the decrement takes effect, so the unsigned counter runs from height -
    // 1 down to 0 without wrapping; a height of 3 visits 2, 1, 0.
    for (UINT y = image.GetHeight(); y-- > 0;)
    {
        std::vector<uint8_t> row = Row(image, y, true, withAlpha);
        row.resize(pitch, 0);
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
}

void ImageFileEncoder::EncodeTga(const ArgbImage& image, bool withAlpha,
                                 std::vector<uint8_t>& bytes)
{
    bytes.push_back(0);              // no identification field
    bytes.push_back(0);              // no colour map
    bytes.push_back(2);              // uncompressed true colour
    bytes.insert(bytes.end(), 5, 0); // no colour map: first entry, length and entry size all 0
    PutLittle(bytes, 0, 2);          // origin x, y
    PutLittle(bytes, 0, 2);
    PutLittle(bytes, image.GetWidth(), 2);
    PutLittle(bytes, image.GetHeight(), 2);
    bytes.push_back(withAlpha ? 32 : 24);
    bytes.push_back(uint8_t(0x20 | (withAlpha ? 8 : 0))); // top row first, alpha bits
    // Rows follow in image order, matching the top-first bit in the descriptor, and unlike BMP
    // they have no padding.
    for (UINT y = 0; y < image.GetHeight(); ++y)
    {
        const std::vector<uint8_t> row = Row(image, y, true, withAlpha);
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
}

bool ImageFileEncoder::EncodePng(const ArgbImage& image, bool withAlpha,
                                 std::vector<uint8_t>& bytes)
{
    // rows owns the bytes and pointers is the array of row addresses that libpng takes, so rows
    // must live until png_write_image returns.
    std::vector<std::vector<uint8_t>> rows;
    std::vector<png_bytep> pointers;
    for (UINT y = 0; y < image.GetHeight(); ++y)
    {
        rows.push_back(Row(image, y, false, withAlpha));
    }
    for (auto& row : rows)
    {
        pointers.push_back(row.data());
    }
    // With null error handlers libpng uses its own, which jumps to png_jmpbuf on an error.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Covers both failures, since info is also null when png is; the destroy call accepts a null
    // png.
    if (!info)
    {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Set before the first call that writes, so that an error in any later libpng call lands here.
    // The vectors are built above it and are destroyed normally on return.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &bytes, &PngWrite, &PngFlush);
    png_set_IHDR(png, info, image.GetWidth(), image.GetHeight(), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool ImageFileEncoder::EncodeJpeg(const ArgbImage& image, std::vector<uint8_t>& bytes)
{
    if (image.GetWidth() > kJpegMaxSide || image.GetHeight() > kJpegMaxSide)
    {
        return false;
    }
    // Every row is made before the jump point, so nothing the error path
    // reads changes after it.
    std::vector<uint8_t> pixels;
    std::vector<JSAMPROW> rows;
    for (UINT y = 0; y < image.GetHeight(); ++y)
    {
        const std::vector<uint8_t> row = Row(image, y, false, false);
        pixels.insert(pixels.end(), row.begin(), row.end());
    }
    // Addresses are taken only once pixels is complete, because growing the vector can move its
    // storage. Rows are three bytes a pixel: at width 4, row 2 starts at byte 24.
    for (UINT y = 0; y < image.GetHeight(); ++y)
    {
        rows.push_back(pixels.data() + size_t(y) * image.GetWidth() * 3);
    }
    jpeg_compress_struct info{};
    JpegError error{};
    // The error manager and the jump point are in place before jpeg_create_compress, since that
    // call can itself fail.
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = &JpegFail;
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    if (setjmp(error.jump))
    {
        jpeg_destroy_compress(&info);
        std::free(output);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &output, &outputSize);
    info.image_width = image.GetWidth();
    info.image_height = image.GetHeight();
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so the input description must be set first, and the
    // quality afterwards because defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height)
    {
        // The library may take fewer rows than offered; next_scanline tells how many it has taken,
        // so the loop offers the rest.
        jpeg_write_scanlines(&info, &rows[info.next_scanline],
                             info.image_height - info.next_scanline);
    }
    jpeg_finish_compress(&info);
    // The output buffer and its size are final only after jpeg_finish_compress. The buffer comes
    // from malloc and is not released by the destroy call, hence the copy and the separate free.
    bytes.assign(output, output + outputSize);
    jpeg_destroy_compress(&info);
    std::free(output);
    return true;
}
