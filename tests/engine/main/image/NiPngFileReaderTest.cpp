/*
 * Decodes small PNG fixtures from memory and compares format, pixel bytes and palette with literal
 * values. ReadPng turns a fixture name into bytes, wraps them in a memory file and runs the whole
 * decode. Pixels copies the result into a vector so that images compare by value. The last test
 * calls ReadHeader directly on a good file, a TGA and a patched PNG.
 */
#include "engine/main/image/NiPngFileReader.h"
#include "engine/main/ImageTestSupport.h"
#include "engine/main/image/NiMemoryFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
NiPixelDataPtr ReadPng(const char* name)
{
    NiPngFileReader reader;
    // Declared before the file that points into it, so the bytes outlive the whole decode.
    const std::vector<uint8_t> bytes = ReadImageFixture(name);
    NiMemoryFile file(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return reader.ReadFile(file, nullptr);
}

std::vector<uint8_t> Pixels(const NiPixelData& data)
{
    return std::vector<uint8_t>(data.GetPixels(), data.GetPixels() + data.GetSizeInBytes(0));
}
} // namespace

TEST(NiPngFileReader, RgbGetsOpaqueAlpha)
{
    NiPixelDataPtr data = ReadPng("png_rgb.png");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetPixelFormat(), NiPixelLayout::RGBA32);
    EXPECT_EQ(Pixels(*data), (std::vector<uint8_t>{10, 20, 30, 255, 40, 50, 60, 255, //
                                                   70, 80, 90, 255, 100, 110, 120, 255}));
}

TEST(NiPngFileReader, RgbaKeepsAlpha)
{
    NiPixelDataPtr data = ReadPng("png_rgba.png");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Pixels(*data), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(NiPngFileReader, PaletteTakesAlphaFromTrns)
{
    NiPixelDataPtr data = ReadPng("png_pal8_trns.png");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetPixelFormat(), NiPixelLayout::PALA8);
    EXPECT_EQ(Pixels(*data), (std::vector<uint8_t>{0, 1, 2, 3}));
    const NiPalette* palette = data->GetPalette();
    ASSERT_NE(palette, nullptr);
    // An ASSERT, because the checks below index entries up to 3.
    ASSERT_EQ(palette->GetNumEntries(), 4u);
    EXPECT_TRUE(palette->GetAlpha());
    EXPECT_EQ(palette->GetEntries()[0], (NiPalette::PaletteEntry{255, 0, 0, 10}));
    EXPECT_EQ(palette->GetEntries()[2], (NiPalette::PaletteEntry{0, 0, 255, 30}));
    // A tRNS chunk may hold fewer alphas than the palette has entries, and PNG counts the rest as
    // opaque, hence 255 here.
    EXPECT_EQ(palette->GetEntries()[3], (NiPalette::PaletteEntry{9, 9, 9, 255}));
}

TEST(NiPngFileReader, FourBitPaletteKeepsPackedRows)
{
    NiPixelDataPtr data = ReadPng("png_pal4.png");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetPixelFormat(), NiPixelLayout::PALA4);
    // PNG packs two 4-bit indices to a byte, high half first: 0x01, 0x23 is 0, 1, 2, 3 and 0x32,
    // 0x10 is 3, 2, 1, 0.
    EXPECT_EQ(Pixels(*data), (std::vector<uint8_t>{0x01, 0x23, 0x32, 0x10}));
}

TEST(NiPngFileReader, GreyIsExpandedToRgba)
{
    NiPixelDataPtr data = ReadPng("png_grey.png");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetPixelFormat(), NiPixelLayout::RGBA32);
    EXPECT_EQ(Pixels(*data), (std::vector<uint8_t>{0, 0, 0, 255, 128, 128, 128, 255, //
                                                   255, 255, 255, 255}));
}

TEST(NiPngFileReader, BadIdatCrcGivesNull)
{
    EXPECT_EQ(ReadPng("png_bad_crc.png"), nullptr);
}

TEST(NiPngFileReader, HeaderReportsSizeAndRefusesOtherFiles)
{
    NiPngFileReader reader;
    const std::vector<uint8_t> png = ReadImageFixture("png_pal8_trns.png");
    NiMemoryFile file(png.data(), static_cast<uint32_t>(png.size()));
    uint32_t width = 0;
    uint32_t height = 0;
    NiPixelLayout layout;
    // Starts true, so the false expected below must have been written by the reader.
    bool mipmaps = true;
    ASSERT_TRUE(reader.ReadHeader(file, width, height, layout, mipmaps));
    EXPECT_EQ(width, 4u);
    EXPECT_EQ(height, 1u);
    EXPECT_EQ(layout, NiPixelLayout::PALA8);
    EXPECT_FALSE(mipmaps);

    const std::vector<uint8_t> tga = ReadImageFixture("tga_grey.tga");
    NiMemoryFile other(tga.data(), static_cast<uint32_t>(tga.size()));
    EXPECT_FALSE(reader.ReadHeader(other, width, height, layout, mipmaps));

    // An IHDR claiming 70000 x 70000 pixels is refused before any decoding.
    std::vector<uint8_t> huge = png;
    // The width starts at byte 16, after the 8-byte signature and the chunk's 4-byte length and
    // type, with the height right behind it. Both are big-endian: 0x00011170 is 65536 + 4464 =
    // 70000.
    huge[16] = 0;
    huge[17] = 1;
    huge[18] = 0x11;
    huge[19] = 0x70;
    huge[20] = 0;
    huge[21] = 1;
    huge[22] = 0x11;
    huge[23] = 0x70;
    NiMemoryFile big(huge.data(), static_cast<uint32_t>(huge.size()));
    EXPECT_FALSE(reader.ReadHeader(big, width, height, layout, mipmaps));
}
