/*
 * Each function takes a whole image and returns the complete file as bytes in memory, leaving the
 * writing to the caller. They share no state and differ in channel order, row order and padding.
 * The image must hold exactly width times height pixels, since none of them checks this.
 */
#pragma once
// The file layouts of the generated pictures, from one ARGB image (top row
// first): PNG through libpng (no time stamp, so a file is the same on every
// build), uncompressed 32-bit DDS, 24-bit BMP. TGA and icon files come from
// the cursor writer.

#include "CursorWriter.h"

#include <png.h>

#include <cstdint>

namespace gameassets {
using cursorwriter::Bytes;
using cursorwriter::Image;
using cursorwriter::PutU16;
using cursorwriter::PutU32;
using cursorwriter::PutU8;

namespace detail {
// libpng calls this with each finished chunk of output; the io pointer is the Bytes object given
// to png_set_write_fn.
inline void AppendPngBytes(png_structp png, png_bytep data, png_size_t size)
{
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}
// Given explicitly because libpng would otherwise use its default flush, which treats the io
// pointer as a FILE.
inline void FlushNothing(png_structp) {}
} // namespace detail

// An 8-bit RGBA PNG; empty when libpng fails.
inline Bytes PngBytes(const Image& image)
{
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Covers both failures, since info stays null when png could not be created; the destroy call
    // accepts a null png.
    if (!info)
    {
        png_destroy_write_struct(&png, nullptr);
        return out;
    }
    std::vector<uint8_t> rows(size_t{image.width} * image.height * 4);
    for (size_t i = 0; i < image.pixels.size(); ++i)
    {
        const uint32_t argb = image.pixels[i];
        // Reorders ARGB to the RGBA byte order of PNG: 0xFF102030 becomes 10 20 30 FF.
        rows[i * 4 + 0] = static_cast<uint8_t>(argb >> 16);
        rows[i * 4 + 1] = static_cast<uint8_t>(argb >> 8);
        rows[i * 4 + 2] = static_cast<uint8_t>(argb);
        rows[i * 4 + 3] = static_cast<uint8_t>(argb >> 24);
    }
    std::vector<png_bytep> rowPointers(image.height);
    for (uint32_t y = 0; y < image.height; ++y)
    {
        rowPointers[y] = rows.data() + size_t{y} * image.width * 4;
    }
    // libpng reports errors by jumping back here. The vectors are built above this point so that
    // the jump does not skip their destructors, and an empty result is returned because out may
    // already hold part of a file.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        return Bytes();
    }
    png_set_write_fn(png, &out, detail::AppendPngBytes, detail::FlushNothing);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rowPointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// An uncompressed A8R8G8B8 DDS without mip levels.
inline Bytes DdsBytes(const Image& image)
{
    constexpr uint32_t kCaps = 0x1, kHeight = 0x2, kWidth = 0x4, kPitch = 0x8,
                       kPixelFormat = 0x1000;
    constexpr uint32_t kAlphaPixels = 0x1, kRgb = 0x40, kTexture = 0x1000;
    Bytes out = {'D', 'D', 'S', ' '};
    PutU32(out, 124);
    PutU32(out, kCaps | kHeight | kWidth | kPitch | kPixelFormat);
    PutU32(out, image.height);
    PutU32(out, image.width);
    // Bytes per row, four for each pixel, with no padding.
    PutU32(out, image.width * 4);
    PutU32(out, 0); // depth
    PutU32(out, 0); // mip levels
    for (int i = 0; i < 11; ++i)
    {
        PutU32(out, 0);
    }
    PutU32(out, 32);
    PutU32(out, kRgb | kAlphaPixels);
    PutU32(out, 0); // no four-character code
    PutU32(out, 32);
    // The masks for red, green, blue and alpha match the image's own layout, so the pixels below
    // go out unchanged.
    PutU32(out, 0x00FF0000);
    PutU32(out, 0x0000FF00);
    PutU32(out, 0x000000FF);
    PutU32(out, 0xFF000000);
    PutU32(out, kTexture);
    for (int i = 0; i < 4; ++i)
    {
        PutU32(out, 0);
    }
    for (const uint32_t argb : image.pixels)
    {
        PutU32(out, argb);
    }
    return out;
}

// A 24-bit bottom-up BMP; alpha is dropped.
inline Bytes BmpBytes(const Image& image)
{
    // BMP rows are padded to a multiple of four bytes: a width of 3 gives 9 bytes, rounded up to
    // 12.
    const uint32_t stride = (image.width * 3 + 3) / 4 * 4;
    const uint32_t dataSize = stride * image.height;
    Bytes out = {'B', 'M'};
    // The pixels start after 54 bytes, the 14 of the file header and the 40 of the info header.
    PutU32(out, 54 + dataSize);
    PutU32(out, 0);
    PutU32(out, 54);
    PutU32(out, 40);
    PutU32(out, image.width);
    PutU32(out, image.height);
    PutU16(out, 1);
    PutU16(out, 24);
    PutU32(out, 0);
    PutU32(out, dataSize);
    PutU32(out, 2835);
    PutU32(out, 2835);
    PutU32(out, 0);
    PutU32(out, 0);
    for (uint32_t row = 0; row < image.height; ++row)
    {
        // A positive height means bottom-up rows, so the image's last row is written first.
        const uint32_t y = image.height - 1 - row;
        for (uint32_t x = 0; x < image.width; ++x)
        {
            const uint32_t argb = image.pixels[size_t{y} * image.width + x];
            // The bytes go out as blue, green, red.
            PutU8(out, argb);
            PutU8(out, argb >> 8);
            PutU8(out, argb >> 16);
        }
        for (uint32_t pad = image.width * 3; pad < stride; ++pad)
        {
            PutU8(out, 0);
        }
    }
    return out;
}

} // namespace gameassets
