/*
 * Builds the whole picture in memory, low byte first, and writes it in one call; the headers take
 * 54 bytes and the padded pixel rows follow.
 */
#pragma once
// Writes an uncompressed 24-bit bitmap file of one colour, for tests that
// need a picture on disk.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

inline void WriteSolidBitmap(const std::filesystem::path& path, uint32_t width, uint32_t height,
                             uint32_t rgb)
{
    // Rows are padded to a multiple of four bytes: width 5 gives 15 colour bytes, 15 + 3 = 18, and
    // clearing the two low bits leaves 16, so one zero byte ends the row.
    const uint32_t row = (width * 3 + 3) & ~3u;
    const uint32_t pixelBytes = row * height;
    std::vector<uint8_t> bytes;
    const auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
        {
            bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        }
    };
    put('B' | ('M' << 8), 2);
    put(54 + pixelBytes, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(width, 4);
    put(height, 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(pixelBytes, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (uint32_t y = 0; y < height; ++y)
    {
        for (uint32_t x = 0; x < width; ++x)
        {
            put(rgb, 3); // blue, green, red in file order
        }
        bytes.insert(bytes.end(), row - width * 3, 0);
    }
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}
