/*
 * Assembles the header field by field at fixed byte offsets in a zeroed block and appends the
 * pixels as given. A test fills a DdsDescription, whose defaults describe a 4 by 4 single-level
 * 32-bit image, and passes it to MakeDds; the number of pixel bytes is not compared with the
 * description.
 */
#pragma once
// The bytes of a DDS file for tests: the header fields that matter and the
// pixel bytes after it.

#include "platform/d3d9/D3D9Types.h"

#include <cstdint>
#include <vector>

namespace dds_test {
constexpr DWORD kDdsMipCount = 0x20000;
constexpr DWORD kDdsDepth = 0x800000;
constexpr DWORD kPfAlphaPixels = 0x1;
constexpr DWORD kPfAlpha = 0x2;
constexpr DWORD kPfFourCC = 0x4;
constexpr DWORD kPfRgb = 0x40;
constexpr DWORD kPfLuminance = 0x20000;
constexpr DWORD kPfBumpLuminance = 0x40000;
constexpr DWORD kPfBumpDuDv = 0x80000;
constexpr DWORD kCaps2Cube = 0x200 | 0xFC00;
constexpr DWORD kCaps2Volume = 0x200000;

struct DdsPixelFormat
{
    DWORD flags = 0;
    DWORD fourCC = 0;
    DWORD bits = 0;
    DWORD masks[4] = {};
};

inline const DdsPixelFormat kDxt1{kPfFourCC, MakeFourCC('D', 'X', 'T', '1')};
inline const DdsPixelFormat kArgb{
    kPfRgb | kPfAlphaPixels, 0, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}};

struct DdsDescription
{
    UINT width = 4;
    UINT height = 4;
    UINT depth = 1;
    UINT levels = 1;
    DWORD caps2 = 0;
    DdsPixelFormat format = kArgb;
};

// Writes low byte first over existing bytes; the vector must already hold offset + 4 bytes, since
// it is not grown.
inline void PutU32(std::vector<uint8_t>& bytes, size_t offset, DWORD value)
{
    for (int i = 0; i < 4; ++i)
    {
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

// A DDS header followed by the pixel bytes.
inline std::vector<uint8_t> MakeDds(const DdsDescription& d, const std::vector<uint8_t>& pixels)
{
    // Four bytes of magic text plus the 124-byte header.
    std::vector<uint8_t> bytes(128, 0);
    PutU32(bytes, 0, MakeFourCC('D', 'D', 'S', ' '));
    PutU32(bytes, 4, 124);
    // The mip and depth flags are set just for more than one level or slice, while both counts are
    // written in either case.
    PutU32(bytes, 8, 0x1007 | (d.levels > 1 ? kDdsMipCount : 0) | (d.depth > 1 ? kDdsDepth : 0));
    PutU32(bytes, 12, d.height);
    PutU32(bytes, 16, d.width);
    PutU32(bytes, 24, d.depth);
    PutU32(bytes, 28, d.levels);
    PutU32(bytes, 76, 32);
    PutU32(bytes, 80, d.format.flags);
    PutU32(bytes, 84, d.format.fourCC);
    PutU32(bytes, 88, d.format.bits);
    for (int i = 0; i < 4; ++i)
    {
        PutU32(bytes, 92 + 4 * i, d.format.masks[i]);
    }
    PutU32(bytes, 112, d.caps2);
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return bytes;
}
} // namespace dds_test
