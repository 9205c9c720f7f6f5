/*
 * Assembles icon and bitmap files byte by byte and decodes them with platform::DecodeIconFile and
 * DecodeBitmapFile. IconPut writes the numbers, IconDib makes one picture from them, and
 * IconFileOf wraps pictures in a directory. The decoded pixels are compared as blue, green, red,
 * alpha bytes with the top row first, although the files store the bottom row first. The damage
 * test changes single bytes of a good file, so its offsets depend on what these builders write.
 */
#include "platform/window/IconFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Appends the low size bytes of value, lowest first: 40 with size 4 gives 28 00 00 00. Size may be
// at most 4, the width of value.
void IconPut(std::vector<uint8_t>& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
    {
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// A device-independent bitmap: the info header (height doubled for icons),
// the palette, the pixel rows bottom-up and, for icons, the AND mask.
std::vector<uint8_t> IconDib(int32_t width, int32_t height, uint16_t bits,
                             const std::vector<uint32_t>& palette, const std::vector<uint8_t>& rows,
                             const std::vector<uint8_t>& mask, bool icon)
{
    std::vector<uint8_t> dib;
    IconPut(dib, 40, 4);
    IconPut(dib, static_cast<uint32_t>(width), 4);
    // An icon's height field covers the colour rows and the mask rows, so a 2 by 2 icon says 4
    // here while a plain bitmap says 2.
    IconPut(dib, static_cast<uint32_t>(icon ? height * 2 : height), 4);
    IconPut(dib, 1, 2);
    IconPut(dib, bits, 2);
    IconPut(dib, 0, 4);
    IconPut(dib, static_cast<uint32_t>(rows.size() + mask.size()), 4);
    IconPut(dib, 0, 4);
    IconPut(dib, 0, 4);
    IconPut(dib, static_cast<uint32_t>(palette.size()), 4);
    IconPut(dib, 0, 4);
    for (const uint32_t colour : palette)
    {
        // Lowest byte first means blue first: 0x000000FF is blue and 0x0000FF00 is green.
        IconPut(dib, colour, 4);
    }
    // Rows and mask are copied as given, so the caller must already have padded each row to a
    // multiple of four bytes.
    dib.insert(dib.end(), rows.begin(), rows.end());
    dib.insert(dib.end(), mask.begin(), mask.end());
    return dib;
}

// An icon file of pictures, each with the size its directory entry names.
std::vector<uint8_t> IconFileOf(const std::vector<std::pair<int, std::vector<uint8_t>>>& pictures)
{
    std::vector<uint8_t> bytes;
    IconPut(bytes, 0, 2);
    IconPut(bytes, 1, 2);
    IconPut(bytes, static_cast<uint32_t>(pictures.size()), 2);
    // Picture data begins after the 6-byte header and one 16-byte entry per picture: 22 for one
    // picture, 38 for two.
    uint32_t offset = 6 + 16 * static_cast<uint32_t>(pictures.size());
    for (const auto& [side, dib] : pictures)
    {
        // One number serves as both width and height in the entry, even for a picture that is not
        // square, such as the 2 by 1 one below.
        IconPut(bytes, static_cast<uint32_t>(side), 1);
        IconPut(bytes, static_cast<uint32_t>(side), 1);
        IconPut(bytes, 0, 2);
        IconPut(bytes, 1, 2);
        IconPut(bytes, 32, 2);
        IconPut(bytes, static_cast<uint32_t>(dib.size()), 4);
        IconPut(bytes, offset, 4);
        offset += static_cast<uint32_t>(dib.size());
    }
    // The pictures must follow in the order of the entries, since the offsets above were summed in
    // that order.
    for (const auto& picture : pictures)
    {
        bytes.insert(bytes.end(), picture.second.begin(), picture.second.end());
    }
    return bytes;
}

// 2x2, 32 bits: bottom row red, green; top row blue, half-transparent white.
std::vector<uint8_t> TrueColourIcon()
{
    const std::vector<uint8_t> rows = {0,   0, 255, 255, 0,   255, 0,   255,
                                       255, 0, 0,   255, 255, 255, 255, 128};
    // The mask has one bit per pixel but its rows are padded to four bytes, so two rows take eight
    // bytes. All zero, it hides nothing.
    return IconDib(2, 2, 32, {}, rows, std::vector<uint8_t>(8, 0), true);
}

TEST(IconFileTest, ReadsTheLargestPictureTopRowFirst)
{
    // The smaller picture is listed first and has pixels of its own, so taking the first entry
    // instead of the largest would show up.
    const std::vector<uint8_t> small =
        IconDib(1, 1, 32, {}, {9, 9, 9, 255}, std::vector<uint8_t>(4, 0), true);
    const std::vector<uint8_t> file = IconFileOf({{1, small}, {2, TrueColourIcon()}});
    platform::IconImage image;
    ASSERT_TRUE(platform::DecodeIconFile(file.data(), file.size(), image));
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 2);
    // Blue and half-transparent white, stored last, come out first; red and green follow. The
    // alpha of 128 is kept.
    EXPECT_EQ(image.pixels, (std::vector<uint8_t>{255, 0, 0, 255, 255, 255, 255, 128, 0, 0, 255,
                                                  255, 0, 255, 0, 255}));
}

TEST(IconFileTest, PaletteIconsTakeTheirTransparencyFromTheMask)
{
    // 2x1, 8 bits: colour 1 then colour 0; the mask makes the second pixel clear.
    const std::vector<uint8_t> rows = {1, 0, 0, 0};
    // The highest bit belongs to the leftmost pixel, so 0x40 (binary 01000000) marks the second
    // one.
    const std::vector<uint8_t> mask = {0x40, 0, 0, 0};
    const std::vector<uint8_t> file =
        IconFileOf({{2, IconDib(2, 1, 8, {0x000000FF, 0x0000FF00}, rows, mask, true)}});
    platform::IconImage image;
    ASSERT_TRUE(platform::DecodeIconFile(file.data(), file.size(), image));
    // Index 1 gives green with full alpha. The masked pixel keeps its blue from index 0 and has
    // only its alpha set to 0.
    EXPECT_EQ(image.pixels, (std::vector<uint8_t>{0, 255, 0, 255, 255, 0, 0, 0}));
}

TEST(IconFileTest, ReadsAnUncompressedBitmapFile)
{
    // One 24-bit pixel takes three bytes; the fourth pads the row.
    const std::vector<uint8_t> rows = {1, 2, 3, 0};
    std::vector<uint8_t> file = {'B', 'M'};
    IconPut(file, 0, 4);
    IconPut(file, 0, 4);
    // The pixels start at 54, after the 14-byte file header and the 40-byte info header. The file
    // size field before it stays 0, and the file must still be read.
    IconPut(file, 54, 4);
    const std::vector<uint8_t> dib = IconDib(1, 1, 24, {}, rows, {}, false);
    file.insert(file.end(), dib.begin(), dib.end());
    platform::IconImage image;
    ASSERT_TRUE(platform::DecodeBitmapFile(file.data(), file.size(), image));
    // The file holds no alpha, so the decoder supplies 255.
    EXPECT_EQ(image.pixels, (std::vector<uint8_t>{1, 2, 3, 255}));
}

TEST(IconFileTest, RefusesDamagedFiles)
{
    const std::vector<uint8_t> good = IconFileOf({{2, TrueColourIcon()}});
    // A single byte to replace: where it is and what it becomes.
    struct Damage
    {
        const char* name;
        size_t at;
        uint8_t value;
    };
    // The header takes bytes 0 to 5, the directory entry 6 to 21, and the picture starts at 22.
    // Most damages hit a high byte of a little-endian field: 0x10 at 22 + 5 turns the width from 2
    // into 0x1002, or 4098, and 0x80 at 22 + 7 sets its sign bit.
    const Damage damages[] = {
        {"type", 2, 2},
        {"count", 4, 0},
        {"offset beyond the file", 21, 0x10},
        {"length beyond the file", 17, 0x10},
        {"width above the limit", 22 + 5, 0x10},
        {"negative width", 22 + 7, 0x80},
        {"bits", 22 + 14, 7},
        {"compression", 22 + 16, 1},
        {"header size beyond the picture", 22 + 1, 0x10},
    };
    for (const Damage& damage : damages)
    {
        std::vector<uint8_t> file = good;
        file[damage.at] = damage.value;
        platform::IconImage image;
        EXPECT_FALSE(platform::DecodeIconFile(file.data(), file.size(), image)) << damage.name;
    }
    // The good file is 22 + 40 + 16 + 8 = 86 bytes long. Steps of 7 cut it from nothing up to 84
    // bytes, so even a loss of the last two mask bytes must be refused.
    for (size_t size = 0; size < good.size(); size += 7)
    {
        platform::IconImage image;
        EXPECT_FALSE(platform::DecodeIconFile(good.data(), size, image)) << size;
    }
    // A palette index beyond the palette.
    const std::vector<uint8_t> file =
        IconFileOf({{1, IconDib(1, 1, 8, {0x000000FF}, {5, 0, 0, 0}, {0, 0, 0, 0}, true)}});
    platform::IconImage image;
    EXPECT_FALSE(platform::DecodeIconFile(file.data(), file.size(), image));
}

} // namespace
