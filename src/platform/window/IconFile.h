#pragma once
// Reading the picture of an icon file (".ico") or a bitmap file (".bmp")
// into 32-bit BGRA pixels, top row first. Icons keep their largest picture
// stored as a device-independent bitmap of 1, 4, 8, 24 or 32 bits a pixel,
// with its transparency mask; pictures stored as PNG are not read. Every
// size and offset is checked against the file, and pictures larger than
// kMaxIconSide on a side are refused.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct IconImage
{
    int32_t width = 0;
    int32_t height = 0;
    // B, G, R, A per pixel, top row first.
    std::vector<uint8_t> pixels;
};

constexpr int32_t kMaxIconSide = 1024;

// False when the bytes are not a readable icon file.
bool DecodeIconFile(const uint8_t* data, size_t size, IconImage& image);
// False when the bytes are not a readable bitmap file.
bool DecodeBitmapFile(const uint8_t* data, size_t size, IconImage& image);

} // namespace platform
