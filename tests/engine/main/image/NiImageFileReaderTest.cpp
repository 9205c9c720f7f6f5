/*
 * Runs the image file readers on fixtures and compares the decoded results with values written out
 * in the tests. A fixture is loaded whole into memory, wrapped in a NiMemoryFile and passed to a
 * reader through the NiImageFileReader interface: Read asks for the pixels, Header for the size,
 * layout and mipmap flag. Pixels then copies one level out for comparison. A refused file shows up
 * as a null image or a false header result.
 */
#include "engine/main/ImageTestSupport.h"
#include "engine/main/image/NiBmpFileReader.h"
#include "engine/main/image/NiDdsFileReader.h"
#include "engine/main/image/NiMemoryFile.h"
#include "engine/main/image/NiNifFileReader.h"
#include "engine/main/image/NiPngFileReader.h"
#include "engine/main/image/NiSgiFileReader.h"
#include "engine/main/image/NiTgaFileReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class NiImageFileReaderTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureImageEngineStarted(); }

    static NiPixelDataPtr Read(NiImageFileReader& reader, const std::string& name,
                               NiPixelData* existing = nullptr)
    {
        const std::vector<uint8_t> bytes = ReadImageFixture(name);
        // EXPECT and not ASSERT, because ASSERT returns void on failure and cannot stand in a
        // function that returns a value.
        EXPECT_FALSE(bytes.empty()) << name;
        // Locals are destroyed in reverse order, so bytes outlives file and the pointer stays
        // valid for the whole read.
        NiMemoryFile file(bytes.data(), static_cast<uint32_t>(bytes.size()));
        return reader.ReadFile(file, existing);
    }

    // Tests that check mipmaps start it at the opposite of the value they expect, so a reader that
    // leaves it unset fails.
    static bool Header(NiImageFileReader& reader, const std::string& name, uint32_t& width,
                       uint32_t& height, NiPixelLayout& layout, bool& mipmaps)
    {
        const std::vector<uint8_t> bytes = ReadImageFixture(name);
        NiMemoryFile file(bytes.data(), static_cast<uint32_t>(bytes.size()));
        return reader.ReadHeader(file, width, height, layout, mipmaps);
    }

    // Copies exactly the level's byte size, so comparing the vectors checks that size too. The
    // level must exist.
    static std::vector<uint8_t> Pixels(const NiPixelData& data, uint32_t level = 0)
    {
        const uint8_t* p = data.GetPixels(level);
        return std::vector<uint8_t>(p, p + data.GetSizeInBytes(level));
    }
};
} // namespace

TEST_F(NiImageFileReaderTest, ExtensionsAreComparedIgnoringCase)
{
    NiTgaFileReader tga;
    NiSgiFileReader sgi;
    NiDdsFileReader dds;
    NiBmpFileReader bmp;
    NiNifFileReader nif;
    NiPngFileReader png;
    struct Case
    {
        NiImageFileReader* reader;
        const char* extension;
        bool accepted;
    };
    // The dot is part of the extension: ".PNG" is taken in spite of its case, while "png" is
    // turned down.
    const Case cases[] = {
        {&tga, ".tga", true},  {&tga, ".TARGA", true}, {&tga, ".bmp", false}, {&sgi, ".Rgba", true},
        {&sgi, ".inta", true}, {&sgi, ".int", true},   {&sgi, ".rgb", true},  {&dds, ".DDS", true},
        {&bmp, ".bmp", true},  {&nif, ".nif", true},   {&png, ".PNG", true},  {&png, "png", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.reader->CanRead(c.extension), c.accepted) << c.extension;
    }
}

TEST_F(NiImageFileReaderTest, TgaBottomUpRowsAreTurned)
{
    NiTgaFileReader reader;
    NiPixelDataPtr data = Read(reader, "tga_bottomup_24.tga");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetPixelFormat(), NiPixelLayout::RGB24);
    // The values fit a payload counting from 1 to 12. TGA stores blue first, and here the bottom
    // row first, so the output starts with the second stored row: 7, 8, 9 swapped to 9, 8, 7.
    EXPECT_EQ(Pixels(*data), (std::vector<uint8_t>{9, 8, 7, 12, 11, 10, 3, 2, 1, 6, 5, 4}));
}

TEST_F(NiImageFileReaderTest, TgaRunSpansTwoRows)
{
    NiTgaFileReader reader;
    NiPixelDataPtr data = Read(reader, "tga_rle_rows.tga");
    ASSERT_NE(data, nullptr);
    // With three pixels to a row, the run of four equal pixels fills the first row and goes on
    // into the second. A decoder that ended runs at the row edge would lose its place.
    EXPECT_EQ(Pixels(*data), (std::vector<uint8_t>{30, 20, 10, 30, 20, 10, 30, 20, 10, //
                                                   30, 20, 10, 3, 2, 1, 6, 5, 4}));
}

TEST_F(NiImageFileReaderTest, TgaColourMaps)
{
    NiTgaFileReader reader;
    NiPixelDataPtr pal8 = Read(reader, "tga_pal8.tga");
    ASSERT_NE(pal8, nullptr);
    EXPECT_EQ(pal8->GetPixelFormat(), NiPixelLayout::PAL8);
    EXPECT_EQ(Pixels(*pal8), (std::vector<uint8_t>{0, 1, 2, 1}));
    ASSERT_NE(pal8->GetPalette(), nullptr);
    ASSERT_EQ(pal8->GetPalette()->GetNumEntries(), 3u);
    EXPECT_EQ(pal8->GetPalette()->GetEntries()[0], (NiPalette::PaletteEntry{255, 0, 0, 255}));
    EXPECT_EQ(pal8->GetPalette()->GetEntries()[2], (NiPalette::PaletteEntry{0, 0, 255, 255}));

    NiPixelDataPtr pala4 = Read(reader, "tga_pala4.tga");
    ASSERT_NE(pala4, nullptr);
    EXPECT_EQ(pala4->GetPixelFormat(), NiPixelLayout::PALA4);
    // Two 4-bit indices share a byte: 0x12 holds 1 and 2.
    EXPECT_EQ(Pixels(*pala4), (std::vector<uint8_t>{0x12, 0x3F}));
    ASSERT_TRUE(pala4->GetPalette() && pala4->GetPalette()->GetAlpha());
    EXPECT_EQ(pala4->GetPalette()->GetEntries()[3], (NiPalette::PaletteEntry{9, 6, 3, 48}));
}

TEST_F(NiImageFileReaderTest, TgaIndexOutsideTheMapIsRefused)
{
    NiTgaFileReader reader;
    // Such an index would make a later lookup read outside the palette, so the whole file is
    // refused and not just the pixel.
    EXPECT_EQ(Read(reader, "tga_bad_index.tga"), nullptr);
}

TEST_F(NiImageFileReaderTest, TgaGreyBecomesRgb)
{
    NiTgaFileReader reader;
    NiPixelDataPtr data = Read(reader, "tga_grey.tga");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Pixels(*data), (std::vector<uint8_t>{40, 40, 40, 200, 200, 200}));
}

TEST_F(NiImageFileReaderTest, TgaReusesMatchingPixelData)
{
    NiTgaFileReader reader;
    // Same size, layout and level count as the file's image, so the reader decodes into it and
    // hands the same object back.
    NiPixelDataPtr existing = new NiPixelData(2, 2, NiPixelLayout::RGB24, 1);
    NiPixelDataPtr data = Read(reader, "tga_bottomup_24.tga", existing);
    EXPECT_EQ(data, existing);
    NiPixelDataPtr other = new NiPixelData(4, 2, NiPixelLayout::RGB24, 1);
    NiPixelDataPtr fresh = Read(reader, "tga_bottomup_24.tga", other);
    EXPECT_NE(fresh, other);
    EXPECT_EQ(fresh->GetWidth(), 2u);
}

TEST_F(NiImageFileReaderTest, SgiRunsOf127And127And1FillTheRow)
{
    NiSgiFileReader reader;
    NiPixelDataPtr data = Read(reader, "sgi_grey_rle.sgi");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->GetWidth(), 255u);
    EXPECT_EQ(data->GetPixelFormat(), NiPixelLayout::RGB24);
    const std::vector<uint8_t> pixels = Pixels(*data);
    for (uint32_t x = 0; x < 255; ++x)
    {
        // An SGI run count has 7 bits, so 127 is the longest run and a 255-pixel row takes three.
        // Pixels 0 to 126 are 7, 127 to 253 are 8, and pixel 254 is 9.
        const uint8_t expected = x < 127 ? 7 : (x < 254 ? 8 : 9);
        for (uint32_t c = 0; c < 3; ++c)
        {
            ASSERT_EQ(pixels[3 * x + c], expected) << "pixel " << x;
        }
    }
}

TEST_F(NiImageFileReaderTest, SgiTwoChannelsAreGreyAndAlpha)
{
    NiSgiFileReader reader;
    NiPixelDataPtr data = Read(reader, "sgi_grey_alpha.sgi");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetPixelFormat(), NiPixelLayout::RGBA32);
    // SGI keeps each channel as a separate plane, bottom row first. Grey 10, 20, 30, 40 and alpha
    // 1, 2, 3, 4 are interleaved and the rows turned, so 30, 30, 30, 3 comes first.
    EXPECT_EQ(Pixels(*data), (std::vector<uint8_t>{30, 30, 30, 3, 40, 40, 40, 4, //
                                                   10, 10, 10, 1, 20, 20, 20, 2}));
}

TEST_F(NiImageFileReaderTest, SgiTwoByteChannelsKeepTheHighByte)
{
    NiSgiFileReader reader;
    NiPixelDataPtr data = Read(reader, "sgi_rgb16.rgb");
    ASSERT_NE(data, nullptr);
    // Samples are big-endian, so the byte kept is the first of each pair.
    EXPECT_EQ(Pixels(*data), (std::vector<uint8_t>{0x12, 0x56, 0x9A}));
}

TEST_F(NiImageFileReaderTest, SgiRowOffsetOutsideTheDataIsRefused)
{
    NiSgiFileReader reader;
    EXPECT_EQ(Read(reader, "sgi_bad_offset.sgi"), nullptr);
}

TEST_F(NiImageFileReaderTest, DdsCompressedLevels)
{
    NiDdsFileReader reader;
    uint32_t width = 0;
    uint32_t height = 0;
    NiPixelLayout layout;
    bool mipmaps = false;
    ASSERT_TRUE(Header(reader, "dds_dxt1_mips.dds", width, height, layout, mipmaps));
    EXPECT_TRUE(mipmaps);
    EXPECT_EQ(layout, NiPixelLayout::DXT1);
    NiPixelDataPtr data = Read(reader, "dds_dxt1_mips.dds");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->GetNumMipmapLevels(), 4u);
    // Four 4 x 4 blocks of 8 bytes make 32. Level 3 still takes one whole block.
    EXPECT_EQ(data->GetSizeInBytes(0), 32u);
    EXPECT_EQ(data->GetSizeInBytes(3), 8u);
    EXPECT_EQ(data->GetPixels(3)[1], 0xF8);

    NiPixelDataPtr dxt3 = Read(reader, "dds_dxt3.dds");
    ASSERT_NE(dxt3, nullptr);
    EXPECT_EQ(dxt3->GetPixelFormat(), NiPixelLayout::DXT3);
    NiPixelDataPtr dxt5 = Read(reader, "dds_dxt5.dds");
    ASSERT_NE(dxt5, nullptr);
    EXPECT_EQ(dxt5->GetPixelFormat(), NiPixelLayout::DXT5);
}

TEST_F(NiImageFileReaderTest, DdsRefusals)
{
    NiDdsFileReader reader;
    for (const char* name : {"dds_dxt2.dds", "dds_cube.dds"})
    {
        uint32_t width = 0;
        uint32_t height = 0;
        NiPixelLayout layout;
        bool mipmaps = false;
        // Header and pixels must agree: a caller that asks ReadHeader first must not be promised a
        // file that ReadFile refuses.
        EXPECT_FALSE(Header(reader, name, width, height, layout, mipmaps)) << name;
        EXPECT_EQ(Read(reader, name), nullptr) << name;
    }
}

TEST_F(NiImageFileReaderTest, Dds565WidensWithoutMipmaps)
{
    NiDdsFileReader reader;
    uint32_t width = 0;
    uint32_t height = 0;
    NiPixelLayout layout;
    bool mipmaps = true;
    ASSERT_TRUE(Header(reader, "dds_565.dds", width, height, layout, mipmaps));
    EXPECT_FALSE(mipmaps);
    NiPixelDataPtr data = Read(reader, "dds_565.dds");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetPixelFormat(), NiPixelLayout::RGB24);
    EXPECT_EQ(data->GetNumMipmapLevels(), 1u);
    // Full channels widen to 255, both from 31 in 5 bits and 63 in 6 bits; a plain shift would
    // give 248 and 252.
    EXPECT_EQ(Pixels(*data), (std::vector<uint8_t>{255, 0, 0, 0, 255, 0}));
}

TEST_F(NiImageFileReaderTest, Bmp24SkipsRowPadding)
{
    NiBmpFileReader reader;
    NiPixelDataPtr data = Read(reader, "bmp_24.bmp");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetPixelFormat(), NiPixelLayout::RGB24);
    // Three 24-bit pixels take 9 bytes, and BMP pads rows to a multiple of four, here 12. Unless
    // the 3 padding bytes are skipped, the next row starts too early.
    EXPECT_EQ(Pixels(*data), (std::vector<uint8_t>{12, 11, 10, 15, 14, 13, 18, 17, 16, //
                                                   3, 2, 1, 6, 5, 4, 9, 8, 7}));
}

TEST_F(NiImageFileReaderTest, Bmp4BitGivesOneIndexPerPixel)
{
    NiBmpFileReader reader;
    NiPixelDataPtr data = Read(reader, "bmp_4bit.bmp");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetPixelFormat(), NiPixelLayout::PAL8);
    EXPECT_EQ(Pixels(*data), (std::vector<uint8_t>{1, 15, 2}));
    ASSERT_NE(data->GetPalette(), nullptr);
    // The palette has 256 entries although 4-bit indices reach only 16. BMP stores colours blue
    // first, so entry 15 is swapped to 45, 30, 15.
    EXPECT_EQ(data->GetPalette()->GetNumEntries(), 256u);
    EXPECT_EQ(data->GetPalette()->GetEntries()[15], (NiPalette::PaletteEntry{45, 30, 15, 255}));
}

TEST_F(NiImageFileReaderTest, BmpWithMoreColoursThanThePaletteIsRefused)
{
    NiBmpFileReader reader;
    EXPECT_EQ(Read(reader, "bmp_too_many_colors.bmp"), nullptr);
}

TEST_F(NiImageFileReaderTest, NifPixelDataIsTheFilesRoot)
{
    NiNifFileReader reader;
    NiPixelDataPtr data = Read(reader, "nif_pixeldata.nif");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetPixelFormat(), NiPixelLayout::RGBA32);
    EXPECT_EQ(data->GetNumMipmapLevels(), 2u);
    EXPECT_EQ(data->GetPixels()[3], 21);
    uint32_t width = 0;
    uint32_t height = 0;
    NiPixelLayout layout;
    bool mipmaps = false;
    ASSERT_TRUE(Header(reader, "nif_pixeldata.nif", width, height, layout, mipmaps));
    EXPECT_EQ(width, 2u);
    EXPECT_TRUE(mipmaps);
    // The reader gets bytes and no file name, so it has to recognise a NIF file by its content.
    EXPECT_EQ(Read(reader, "tga_grey.tga"), nullptr);
}

TEST_F(NiImageFileReaderTest, TruncatedFilesAreRefused)
{
    NiTgaFileReader tga;
    NiSgiFileReader sgi;
    NiDdsFileReader dds;
    NiBmpFileReader bmp;
    NiPngFileReader png;
    NiNifFileReader nif;
    const std::pair<NiImageFileReader*, const char*> cases[] = {
        {&tga, "tga_rle_rows.tga"}, {&sgi, "sgi_grey_rle.sgi"}, {&dds, "dds_dxt1_mips.dds"},
        {&bmp, "bmp_24.bmp"},       {&png, "png_rgb.png"},      {&nif, "nif_pixeldata.nif"},
    };
    for (const auto& [reader, name] : cases)
    {
        std::vector<uint8_t> bytes = ReadImageFixture(name);
        // The cut is at the very end, so a reader must check its reads down to the last one and
        // not return a partly filled image.
        bytes.resize(bytes.size() - 3);
        NiMemoryFile file(bytes.data(), static_cast<uint32_t>(bytes.size()));
        EXPECT_EQ(NiPixelDataPtr(reader->ReadFile(file, nullptr)), nullptr) << name;
    }
}
