// Masked (uncompressed) DDS levels against a model of the widening rule:
// every channel is widened to 8 bits by repeating its bits, alpha is 255 when
// the file has none, and 24-bit files only exchange red and blue. Channels of
// whole bytes take a faster path than other masks; both must give the same
// bytes, over odd sizes, several levels and more pixels than one read chunk.
#include "engine/main/ImageTestSupport.h"
#include "engine/main/image/NiDdsFileReader.h"
#include "engine/main/image/NiMemoryFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {
struct DdsMasks
{
    const char* name;
    uint32_t bits;
    uint32_t red, green, blue, alpha;
    bool alphaFlag;
};

void PutLittle32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

// A DDS header for a masked layout; levels > 1 asks for a mipmap chain.
std::vector<uint8_t> MaskedDdsHeader(const DdsMasks& masks, uint32_t width, uint32_t height,
                                     uint32_t levels)
{
    std::vector<uint8_t> bytes(128, 0);
    PutLittle32(bytes, 0, 0x20534444);
    PutLittle32(bytes, 4, 124);
    PutLittle32(bytes, 8, 0x1007 | (levels > 1 ? 0x20000 : 0));
    PutLittle32(bytes, 12, height);
    PutLittle32(bytes, 16, width);
    PutLittle32(bytes, 28, levels);
    PutLittle32(bytes, 76, 32);
    PutLittle32(bytes, 80, 0x40 | (masks.alphaFlag ? 0x1 : 0));
    PutLittle32(bytes, 88, masks.bits);
    PutLittle32(bytes, 92, masks.red);
    PutLittle32(bytes, 96, masks.green);
    PutLittle32(bytes, 100, masks.blue);
    PutLittle32(bytes, 104, masks.alpha);
    PutLittle32(bytes, 108, levels > 1 ? 0x401008 : 0x1000);
    return bytes;
}

// Repeats the value's bits until there are 8 of them, or keeps its top 8.
uint8_t ModelWiden(uint32_t value, uint32_t bits)
{
    if (bits == 0)
    {
        return 0;
    }
    uint64_t repeated = 0;
    uint32_t have = 0;
    while (have < 8)
    {
        repeated = (repeated << bits) | value;
        have += bits;
    }
    return static_cast<uint8_t>(repeated >> (have - 8));
}

uint8_t ModelChannel(uint32_t word, uint32_t mask)
{
    if (mask == 0)
    {
        return 0;
    }
    const auto shift = static_cast<uint32_t>(std::countr_zero(mask));
    return ModelWiden((word & mask) >> shift,
                      static_cast<uint32_t>(std::countr_one(mask >> shift)));
}

// The pixels the reader must give for the file's pixel bytes of one level.
std::vector<uint8_t> ModelPixels(const DdsMasks& masks, const uint8_t* in, uint32_t count)
{
    const uint32_t inBytes = masks.bits / 8;
    const bool alpha = masks.alphaFlag && masks.alpha != 0;
    const bool fourBytes = masks.bits == 32 || (masks.bits == 16 && alpha);
    std::vector<uint8_t> out;
    for (uint32_t i = 0; i < count; ++i)
    {
        uint32_t word = 0;
        for (uint32_t b = 0; b < inBytes; ++b)
        {
            word |= uint32_t(in[i * inBytes + b]) << (8 * b);
        }
        for (uint32_t mask : {masks.red, masks.green, masks.blue})
        {
            out.push_back(ModelChannel(word, mask));
        }
        if (fourBytes)
        {
            out.push_back(alpha ? ModelChannel(word, masks.alpha) : 255);
        }
    }
    return out;
}

std::vector<uint8_t> NoiseBytes(size_t count, uint32_t seed)
{
    std::vector<uint8_t> bytes(count);
    for (uint8_t& byte : bytes)
    {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(seed >> 24);
    }
    return bytes;
}

NiPixelDataPtr ReadDdsBytes(const std::vector<uint8_t>& bytes)
{
    NiDdsFileReader reader;
    NiMemoryFile file(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return reader.ReadFile(file, nullptr);
}

const DdsMasks MaskedLayouts[] = {
    {"A8R8G8B8", 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, true},
    {"X8R8G8B8", 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, false},
    {"A8B8G8R8", 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000, true},
    {"R8G8B8A8", 32, 0xFF000000, 0xFF0000, 0xFF00, 0xFF, true},
    {"8-bit colour channels off byte bounds", 32, 0x1FE00000, 0x1FE000, 0x1FE0, 0, false},
    {"A2R10G10B10", 32, 0x3FF00000, 0xFFC00, 0x3FF, 0xC0000000, true},
    {"one grey byte for every channel", 32, 0xFF, 0xFF, 0xFF, 0xFF00, true},
    {"R8G8B8", 24, 0xFF0000, 0xFF00, 0xFF, 0, false},
    {"B8G8R8", 24, 0xFF, 0xFF00, 0xFF0000, 0, false},
    {"R5G6B5", 16, 0xF800, 0x7E0, 0x1F, 0, false},
    {"A1R5G5B5", 16, 0x7C00, 0x3E0, 0x1F, 0x8000, true},
    {"A4R4G4B4", 16, 0xF00, 0xF0, 0xF, 0xF000, true},
    {"A8L8", 16, 0xFF, 0xFF, 0xFF, 0xFF00, true},
};
} // namespace

TEST(DdsMaskedLayouts, EveryLevelMatchesTheWideningRule)
{
    EnsureImageEngineStarted();
    struct Size
    {
        uint32_t width, height, levels;
    };
    // 67 x 65 holds more pixels than one read chunk; its levels are 33 x 32
    // and 16 x 16.
    const Size sizes[] = {{1, 1, 1}, {7, 3, 1}, {67, 65, 3}};
    uint32_t seed = 1;
    for (const DdsMasks& masks : MaskedLayouts)
    {
        for (const Size& size : sizes)
        {
            const std::string name = std::string(masks.name) + " " + std::to_string(size.width) +
                                     "x" + std::to_string(size.height);
            std::vector<uint8_t> bytes =
                MaskedDdsHeader(masks, size.width, size.height, size.levels);
            std::vector<std::vector<uint8_t>> expected;
            for (uint32_t level = 0; level < size.levels; ++level)
            {
                const uint32_t count =
                    std::max(size.width >> level, 1u) * std::max(size.height >> level, 1u);
                const std::vector<uint8_t> file = NoiseBytes(count * masks.bits / 8, ++seed);
                expected.push_back(ModelPixels(masks, file.data(), count));
                bytes.insert(bytes.end(), file.begin(), file.end());
            }
            NiPixelDataPtr data = ReadDdsBytes(bytes);
            ASSERT_NE(data, nullptr) << name;
            ASSERT_EQ(data->GetNumMipmapLevels(), size.levels) << name;
            for (uint32_t level = 0; level < size.levels; ++level)
            {
                const uint8_t* pixels = data->GetPixels(level);
                EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + data->GetSizeInBytes(level)),
                          expected[level])
                    << name << " level " << level;
            }
        }
    }
}

TEST(DdsMaskedLayouts, ByteChannelsAndWiderChannelsGiveTheSamePixels)
{
    EnsureImageEngineStarted();
    // The same colours as X8R8G8B8 (whole bytes) and as X2R10G10B10 with
    // each byte in the top of its 10 bits, whose widening keeps those bits.
    const DdsMasks bytesLayout = {"X8R8G8B8", 32, 0xFF0000, 0xFF00, 0xFF, 0, false};
    const DdsMasks wideLayout = {"X2R10G10B10", 32, 0x3FF00000, 0xFFC00, 0x3FF, 0, false};
    const uint32_t width = 131;
    const uint32_t height = 33;
    const std::vector<uint8_t> noise = NoiseBytes(width * height * 4, 77);
    std::vector<uint8_t> byteFile = MaskedDdsHeader(bytesLayout, width, height, 1);
    std::vector<uint8_t> wideFile = MaskedDdsHeader(wideLayout, width, height, 1);
    for (uint32_t i = 0; i < width * height; ++i)
    {
        const uint8_t* p = noise.data() + 4 * i;
        const uint32_t low = p[3] & 3; // below each byte in the wide channels
        const uint32_t narrow = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
        const uint32_t wide = (uint32_t(p[2]) << 22 | low << 20) |
                              (uint32_t(p[1]) << 12 | low << 10) | (uint32_t(p[0]) << 2 | low);
        for (int b = 0; b < 4; ++b)
        {
            byteFile.push_back(static_cast<uint8_t>((narrow | 0xAB000000u) >> (8 * b)));
            wideFile.push_back(static_cast<uint8_t>(wide >> (8 * b)));
        }
    }
    NiPixelDataPtr fromBytes = ReadDdsBytes(byteFile);
    NiPixelDataPtr fromWide = ReadDdsBytes(wideFile);
    ASSERT_NE(fromBytes, nullptr);
    ASSERT_NE(fromWide, nullptr);
    const uint32_t size = fromBytes->GetSizeInBytes(0);
    ASSERT_EQ(size, fromWide->GetSizeInBytes(0));
    EXPECT_EQ(std::vector<uint8_t>(fromBytes->GetPixels(), fromBytes->GetPixels() + size),
              std::vector<uint8_t>(fromWide->GetPixels(), fromWide->GetPixels() + size));
    EXPECT_EQ(fromBytes->GetPixels()[3], 255);
}

TEST(DdsMaskedLayouts, LevelsCutShortAreRefused)
{
    EnsureImageEngineStarted();
    for (const DdsMasks& masks : MaskedLayouts)
    {
        std::vector<uint8_t> bytes = MaskedDdsHeader(masks, 67, 65, 1);
        const size_t full = bytes.size() + 67 * 65 * masks.bits / 8;
        bytes.resize(full, 0x5A);
        // Early in the level, deep inside it, and one byte short.
        for (size_t cut : {size_t(128 + 10), size_t(128 + 4096 * masks.bits / 8 + 3), full - 1})
        {
            const std::vector<uint8_t> shorter(bytes.begin(), bytes.begin() + cut);
            EXPECT_EQ(ReadDdsBytes(shorter), nullptr) << masks.name << " cut at " << cut;
        }
        EXPECT_NE(ReadDdsBytes(bytes), nullptr) << masks.name;
    }
}
