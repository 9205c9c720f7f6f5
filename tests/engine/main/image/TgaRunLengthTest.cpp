// Run-length TGA images against the same pixels stored raw: every depth and
// kind, odd widths, packets that cross rows, data cut short, and packets that
// run past the image's end.
#include "engine/main/ImageTestSupport.h"
#include "engine/main/image/NiMemoryFile.h"
#include "engine/main/image/NiTgaFileReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {
struct TgaRleCase
{
    const char* name;
    // The uncompressed TGA type: 1 colour-mapped, 2 true colour, 3 grey. TgaHeader adds 8 for the
    // run-length form, so 2 becomes 10.
    uint8_t rawType;
    uint32_t depth;
    uint32_t width, height;
    bool topDown;
};

// Colour-mapped cases use a map of 200 grey entries from index 5.
constexpr uint32_t TgaMapFirst = 5;
// With the first index at 5, valid indices are 5 to 204.
constexpr uint32_t TgaMapLength = 200;

// Rounds up to whole bytes: 15 bits give 22 / 8 = 2, 24 bits give 31 / 8 = 3.
uint32_t TgaFileBytes(uint32_t depth)
{
    return (depth + 7) / 8;
}

// Builds the 18-byte header with two-byte fields low byte first, followed by the colour map in
// mapped cases. Pixel data must start right after the result, at byte 18 or, with the map, at 218.
std::vector<uint8_t> TgaHeader(const TgaRleCase& c, bool rle)
{
    const bool mapped = c.rawType == 1;
    std::vector<uint8_t> bytes = {0,
                                  uint8_t(mapped ? 1 : 0),
                                  uint8_t(c.rawType + (rle ? 8 : 0)),
                                  uint8_t(mapped ? TgaMapFirst : 0),
                                  0,
                                  uint8_t(mapped ? TgaMapLength : 0),
                                  0,
                                  uint8_t(mapped ? 8 : 0),
                                  0,
                                  0,
                                  0,
                                  0,
                                  uint8_t(c.width),
                                  uint8_t(c.width >> 8),
                                  uint8_t(c.height),
                                  uint8_t(c.height >> 8),
                                  uint8_t(c.depth),
                                  uint8_t(c.topDown ? 0x20 : 0)};
    // Entry i holds the value i, so index 5 + i in the pixel data looks up i.
    for (uint32_t i = 0; mapped && i < TgaMapLength; ++i)
    {
        bytes.push_back(static_cast<uint8_t>(i));
    }
    return bytes;
}

// One file pixel of noise; colour-mapped pixels stay inside the map.
void AppendTgaPixel(const TgaRleCase& c, uint32_t& seed, std::vector<uint8_t>& out)
{
    // The seed is the caller's, so each pixel carries the sequence on. Nothing random enters, and
    // a failing case repeats exactly.
    seed = seed * 1664525u + 1013904223u;
    if (c.rawType == 1)
    {
        // The remainder is 0 to 199, which lands on 5 to 204.
        out.push_back(static_cast<uint8_t>(TgaMapFirst + (seed >> 16) % TgaMapLength));
        return;
    }
    for (uint32_t b = 0; b < TgaFileBytes(c.depth); ++b)
    {
        // Byte b takes the seed from bit 8b + 1 up. The largest shift is 25, for the fourth byte,
        // which leaves it 7 bits.
        out.push_back(static_cast<uint8_t>(seed >> (8 * b + 1)));
    }
}

struct TgaRlePair
{
    std::vector<uint8_t> raw;
    std::vector<uint8_t> rle;
};

// The same pixels raw and run-length coded, in packets of varied lengths
// (up to 128) that take turns being runs and raw. With overrun, the last
// packet announces more pixels than the image has left and the file ends
// with the pixels the image takes.
TgaRlePair MakeTgaRlePair(const TgaRleCase& c, bool overrun = false)
{
    TgaRlePair pair{TgaHeader(c, false), TgaHeader(c, true)};
    // Even k gives a raw packet and odd k a run. As the table has ten entries, a length keeps its
    // kind on each pass: 128 is always raw, 5 always a run. One pass covers 231 pixels.
    const uint32_t lengths[] = {1, 5, 128, 3, 17, 2, 64, 1, 1, 9};
    const uint32_t fileBytes = TgaFileBytes(c.depth);
    uint32_t seed = c.width * 31 + c.depth;
    uint32_t left = c.width * c.height;
    for (uint32_t k = 0; left > 0; ++k)
    {
        const uint32_t announced = lengths[k % std::size(lengths)];
        // An image of 5 x 3 has 15 pixels: packets of 1 and 5 leave 9, so the third announces 128
        // but takes 9.
        const uint32_t taken = std::min(announced, left);
        const bool run = k % 2 == 1;
        // The high bit marks a run and the low seven bits hold the count less one, so 1 to 128
        // fits. In the 5 x 3 image the headers are 0x00, 0x84 and 0x08, or 0x7F for the last with
        // overrun.
        pair.rle.push_back(
            static_cast<uint8_t>((run ? 0x80 : 0) | ((overrun ? announced : taken) - 1)));
        // An offset and not an iterator, since later appends may reallocate the vector.
        const size_t start = pair.rle.size();
        AppendTgaPixel(c, seed, pair.rle);
        // The packet's first pixel is already written, so the loop starts at 1. A run adds its
        // copies to the raw image here, while a raw packet adds fresh pixels to the coded one.
        for (uint32_t i = 1; i < taken; ++i)
        {
            if (run)
            {
                pair.raw.insert(pair.raw.end(),
                                pair.rle.begin() + static_cast<std::ptrdiff_t>(start),
                                pair.rle.begin() + static_cast<std::ptrdiff_t>(start + fileBytes));
            }
            else
            {
                AppendTgaPixel(c, seed, pair.rle);
            }
        }
        // A run still lacks one copy of its pixel in the raw image; a raw packet is copied over
        // whole, taken pixels at once.
        pair.raw.insert(pair.raw.end(), pair.rle.begin() + static_cast<std::ptrdiff_t>(start),
                        pair.rle.begin() + static_cast<std::ptrdiff_t>(
                                               start + (run ? fileBytes : taken * fileBytes)));
        left -= taken;
    }
    return pair;
}

// The reader belongs to the caller, so state kept from one image would show up in the next.
NiPixelDataPtr ReadTga(NiTgaFileReader& reader, const std::vector<uint8_t>& bytes)
{
    NiMemoryFile file(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return reader.ReadFile(file, nullptr);
}

// A failed read gives an empty vector, so a comparison with real pixels fails instead of going
// through a null pointer.
std::vector<uint8_t> TgaPixels(const NiPixelDataPtr& data)
{
    return data ? std::vector<uint8_t>(data->GetPixels(),
                                       data->GetPixels() + data->GetSizeInBytes(0))
                : std::vector<uint8_t>();
}

const TgaRleCase TgaRleCases[] = {
    {"24-bit bottom-up", 2, 24, 5, 3, false},
    {"24-bit top-down, runs across rows", 2, 24, 131, 7, true},
    {"32-bit", 2, 32, 9, 4, false},
    {"16-bit", 2, 16, 7, 5, true},
    {"15-bit", 2, 15, 3, 3, false},
    {"grey", 3, 8, 13, 3, false},
    {"colour-mapped", 1, 8, 11, 3, true},
};
} // namespace

TEST(TgaRunLength, GivesThePixelsOfTheRawImage)
{
    EnsureImageEngineStarted();
    NiTgaFileReader reader;
    for (const TgaRleCase& c : TgaRleCases)
    {
        const TgaRlePair pair = MakeTgaRlePair(c);
        NiPixelDataPtr raw = ReadTga(reader, pair.raw);
        ASSERT_NE(raw, nullptr) << c.name;
        NiPixelDataPtr rle = ReadTga(reader, pair.rle);
        ASSERT_NE(rle, nullptr) << c.name;
        EXPECT_EQ(rle->GetPixelFormat(), raw->GetPixelFormat()) << c.name;
        EXPECT_EQ(TgaPixels(rle), TgaPixels(raw)) << c.name;
    }
}

TEST(TgaRunLength, TrueColourBytesAreTurnedToRedGreenBlue)
{
    EnsureImageEngineStarted();
    NiTgaFileReader reader;
    const TgaRleCase c = {"32-bit", 2, 32, 2, 1, true};
    std::vector<uint8_t> bytes = TgaHeader(c, true);
    // 0x81 is a run of two pixels. The file stores blue, green, red, alpha, so 1, 2, 3, 4 comes
    // out as 3, 2, 1, 4.
    bytes.insert(bytes.end(), {0x81, 1, 2, 3, 4});
    EXPECT_EQ(TgaPixels(ReadTga(reader, bytes)), (std::vector<uint8_t>{3, 2, 1, 4, 3, 2, 1, 4}));
    // Cuts back to the bare header, so that the same image is now coded as one raw packet of two
    // pixels (0x01).
    bytes.resize(18);
    bytes.insert(bytes.end(), {0x01, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(TgaPixels(ReadTga(reader, bytes)), (std::vector<uint8_t>{3, 2, 1, 4, 7, 6, 5, 8}));
}

TEST(TgaRunLength, EveryCutOfTheDataIsRefused)
{
    EnsureImageEngineStarted();
    NiTgaFileReader reader;
    for (const TgaRleCase& c : TgaRleCases)
    {
        const std::vector<uint8_t> bytes = MakeTgaRlePair(c).rle;
        const size_t header = TgaHeader(c, true).size();
        // The first cut leaves no pixel data and the last drops a single byte. Without overrun the
        // packets end exactly with the image, so each byte is needed.
        for (size_t cut = header; cut < bytes.size(); ++cut)
        {
            const std::vector<uint8_t> shorter(bytes.begin(),
                                               bytes.begin() + static_cast<std::ptrdiff_t>(cut));
            ASSERT_EQ(ReadTga(reader, shorter), nullptr) << c.name << " cut at " << cut;
        }
    }
}

TEST(TgaRunLength, PacketsPastTheImageEndAreIgnored)
{
    EnsureImageEngineStarted();
    NiTgaFileReader reader;
    for (const TgaRleCase& c : TgaRleCases)
    {
        // The 131 x 7 case ends inside a run: 917 pixels are three passes of 231 plus 224, and the
        // last run announces 9 with 2 left.
        const TgaRlePair pair = MakeTgaRlePair(c, true);
        const std::vector<uint8_t> expected = TgaPixels(ReadTga(reader, pair.raw));
        // The last packet's pixels past the end are neither read nor needed.
        EXPECT_EQ(TgaPixels(ReadTga(reader, pair.rle)), expected) << c.name;
        // Nor is anything after them.
        std::vector<uint8_t> trailing = pair.rle;
        // Read as a packet header, 0xFF would be a run of 128 pixels, so a reader that went on
        // would find something to decode.
        trailing.insert(trailing.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
        EXPECT_EQ(TgaPixels(ReadTga(reader, trailing)), expected) << c.name;
        // The next image read starts with no packet left over.
        const TgaRlePair next = MakeTgaRlePair(TgaRleCases[0]);
        EXPECT_EQ(TgaPixels(ReadTga(reader, next.rle)), TgaPixels(ReadTga(reader, next.raw)))
            << c.name;
    }
}

TEST(TgaRunLength, IndexOutsideTheMapIsRefusedInRunsAndRawPackets)
{
    EnsureImageEngineStarted();
    NiTgaFileReader reader;
    const TgaRleCase c = {"colour-mapped", 1, 8, 4, 1, true};
    // The first two are runs of four with index 4, just below the map, and 205, just past it. The
    // third is a raw packet whose first three indices are valid, so the check has to reach its
    // last pixel.
    for (const std::vector<uint8_t>& packets :
         {std::vector<uint8_t>{0x83, TgaMapFirst - 1},
          std::vector<uint8_t>{0x83, TgaMapFirst + TgaMapLength},
          std::vector<uint8_t>{0x03, 10, 11, 12, TgaMapFirst + TgaMapLength}})
    {
        std::vector<uint8_t> bytes = TgaHeader(c, true);
        bytes.insert(bytes.end(), packets.begin(), packets.end());
        EXPECT_EQ(ReadTga(reader, bytes), nullptr) << int(packets[0]) << " " << int(packets.back());
    }
}

TEST(TgaRunLength, DataLongerThanOneReadIsDecodedAcrossRefills)
{
    EnsureImageEngineStarted();
    NiTgaFileReader reader;
    // Each holds well over 64 KB of packets, so the reader refills its
    // window while rows and packets continue.
    const TgaRleCase cases[] = {{"24-bit 300x100", 2, 24, 300, 100, false},
                                {"32-bit 257x90", 2, 32, 257, 90, true}};
    for (const TgaRleCase& c : cases)
    {
        const TgaRlePair pair = MakeTgaRlePair(c);
        // Guards the test itself: shorter data would fit one window and never cause a refill.
        ASSERT_GT(pair.rle.size(), 80u * 1024) << c.name;
        const std::vector<uint8_t> expected = TgaPixels(ReadTga(reader, pair.raw));
        // Two failed reads would both give empty vectors and compare equal; this rules that out.
        ASSERT_FALSE(expected.empty()) << c.name;
        EXPECT_EQ(TgaPixels(ReadTga(reader, pair.rle)), expected) << c.name;
        // One cut falls in the first 64 KB, one 5 bytes past it and one just before the final
        // byte. They count from the start of the file, header included.
        for (size_t cut : {size_t(1000), size_t(64 * 1024 + 5), pair.rle.size() - 1})
        {
            const std::vector<uint8_t> shorter(pair.rle.begin(),
                                               pair.rle.begin() + static_cast<std::ptrdiff_t>(cut));
            EXPECT_EQ(ReadTga(reader, shorter), nullptr) << c.name << " cut at " << cut;
        }
    }
}
