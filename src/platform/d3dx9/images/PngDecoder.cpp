/*
 * Checks the PNG signature, then uses libpng's simplified read interface in two steps: the header
 * gives size and format, and only an accepted size leads to allocating and decoding pixels.
 */
#include "platform/d3dx9/images/PngDecoder.h"

#include <png.h>

#include <cstring>

bool PngDecoder::HasSignature(const void* data, size_t size)
{
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return data && size >= sizeof(kSignature) && std::memcmp(data, kSignature, 8) == 0;
}

bool PngDecoder::Decode(const void* data, size_t size, D3DXDecodedImage& image)
{
    if (!HasSignature(data, size))
    {
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size))
    {
        return false;
    }
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide)
    {
        png_image_free(&png);
        return false;
    }
    // Read before format is overwritten below: the header's format tells whether the file has
    // alpha, while the requested output always has an alpha byte.
    image.hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // BGRA bytes are A8R8G8B8 values on a little-endian machine.
    png.format = PNG_FORMAT_BGRA;
    image.width = png.width;
    image.height = png.height;
    image.pixels.assign(size_t(png.width) * png.height, 0);
    // A row stride of 0 means packed rows, which matches the buffer's width times height.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
    {
        png_image_free(&png);
        image.pixels.clear();
        return false;
    }
    return true;
}
