/*
 * An image handler is driven through layout conversion, mipmap and bump map building, alpha
 * scaling, layout choice and file reading, mostly on images of a few pixels whose results can be
 * worked out by hand. The fixture starts the image engine and makes the handler; Image builds a
 * source and Pixels reads a level back as bytes. ConvertLevels fills a destination that the test
 * has created in the wanted layout, while ConvertImage returns its result.
 */
#include "engine/main/image/NiFullImageHandler.h"
#include "engine/main/ImageTestSupport.h"
#include "engine/main/image/NiDdsFileReader.h"
#include "engine/main/image/NiMemoryFile.h"
#include "engine/main/image/NiPngFileReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
class NiFullImageHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureImageEngineStarted();
        // A fresh handler for each test keeps a reader added in one from showing up in another.
        m_spHandler = new NiFullImageHandler;
    }

    static NiPixelDataPtr Image(uint32_t width, uint32_t height, const NiPixelLayout& layout,
                                std::vector<uint8_t> bytes)
    {
        NiPixelDataPtr data = new NiPixelData(width, height, layout, 1);
        EXPECT_EQ(bytes.size(), data->GetSizeInBytes(0));
        // The copy length comes from bytes, so they must fill level 0 exactly: 2 x 1 pixels of
        // RGBA32 need 8.
        std::memcpy(data->GetPixels(), bytes.data(), bytes.size());
        return data;
    }

    static std::vector<uint8_t> Pixels(const NiPixelData& data, uint32_t level = 0)
    {
        const uint8_t* p = data.GetPixels(level);
        return std::vector<uint8_t>(p, p + data.GetSizeInBytes(level));
    }

    static uint16_t Word(const NiPixelData& data)
    {
        return static_cast<uint16_t>(data.GetPixels()[0] | (data.GetPixels()[1] << 8));
    }

    NiFullImageHandlerPtr m_spHandler;
};

NiPalette* PaletteWithEntry5()
{
    std::vector<NiPalette::PaletteEntry> entries(256, NiPalette::PaletteEntry{0, 0, 0, 0});
    // Entry 5 is the only one that is not zero, so a wrong lookup shows, and its alpha of 40 tells
    // whether alpha was used.
    entries[5] = {10, 20, 30, 40};
    return new NiPalette(true, 256, entries.data());
}
} // namespace

TEST_F(NiFullImageHandlerTest, CanConvertImageTable)
{
    const NiPixelLayout bgr24(0xFF0000, 0xFF00, 0xFF, 0, 24);
    const NiPixelLayout oddGreen(0xFF, 0xFF0000, 0xFF00, 0, 24);
    struct Case
    {
        const char* name;
        NiPixelLayout source, destination;
        bool expected;
    };
    // Support differs between related layouts: PAL8 reaches RGB565 and PAL4 does not, though PAL4
    // reaches 24 bits. Equal layouts count as convertible.
    const Case cases[] = {
        {"PAL8 to RGB565", NiPixelLayout::PAL8, NiFullImageHandler::RGB565, true},
        {"PAL4 to RGB565", NiPixelLayout::PAL4, NiFullImageHandler::RGB565, false},
        {"PAL4 to BGR24", NiPixelLayout::PAL4, bgr24, true},
        {"RGB24 to DXT1", NiPixelLayout::RGB24, NiPixelLayout::DXT1, false},
        {"RGB24 to odd 24-bit", NiPixelLayout::RGB24, oddGreen, false},
        {"DXT1 to RGBA32", NiPixelLayout::DXT1, NiPixelLayout::RGBA32, true},
        {"RGBA32 to BUMP16", NiPixelLayout::RGBA32, NiPixelLayout::BUMP16, true},
        {"BUMP16 to BUMPLUMA32", NiPixelLayout::BUMP16, NiPixelLayout::BUMPLUMA32, true},
        {"BUMP16 to RGB24", NiPixelLayout::BUMP16, NiPixelLayout::RGB24, false},
        {"RGBA16 to BGRA16", NiPixelLayout::RGBA16, NiPixelLayout::BGRA16, true},
        {"RGBA16 to RGB565", NiPixelLayout::RGBA16, NiFullImageHandler::RGB565, false},
        {"equal", NiFullImageHandler::ARGB3444, NiFullImageHandler::ARGB3444, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(m_spHandler->CanConvertImage(c.source, c.destination), c.expected) << c.name;
    }
}

TEST_F(NiFullImageHandlerTest, PaletteConversions)
{
    NiPixelDataPtr pala8 = Image(1, 1, NiPixelLayout::PALA8, {5});
    pala8->SetPalette(PaletteWithEntry5());
    NiPixelDataPtr rgba = new NiPixelData(1, 1, NiPixelLayout::RGBA32, 1);
    // The destination goes first. Palette index 5 is replaced by its colour, and PALA8 takes the
    // entry's alpha of 40 along.
    ASSERT_TRUE(m_spHandler->ConvertLevels(*rgba, *pala8, -1));
    EXPECT_EQ(Pixels(*rgba), (std::vector<uint8_t>{10, 20, 30, 40}));

    NiPixelDataPtr pal8 = Image(1, 1, NiPixelLayout::PAL8, {5});
    pal8->SetPalette(PaletteWithEntry5());
    // PAL8 ignores the same entry's alpha and gives 255; the old content of rgba is overwritten.
    ASSERT_TRUE(m_spHandler->ConvertLevels(*rgba, *pal8, -1));
    EXPECT_EQ(Pixels(*rgba), (std::vector<uint8_t>{10, 20, 30, 255}));

    NiPixelDataPtr bgr = new NiPixelData(1, 1, NiPixelLayout(0xFF0000, 0xFF00, 0xFF, 0, 24), 1);
    ASSERT_TRUE(m_spHandler->ConvertLevels(*bgr, *pal8, -1));
    EXPECT_EQ(Pixels(*bgr), (std::vector<uint8_t>{30, 20, 10}));

    NiPixelDataPtr opaque = new NiPixelData(1, 1, NiPixelLayout::PAL8, 1);
    // Going from PALA8 to PAL8 also sets a palette on the destination: one without alpha and with
    // the full 256 entries.
    ASSERT_TRUE(m_spHandler->ConvertLevels(*opaque, *pala8, -1));
    ASSERT_NE(opaque->GetPalette(), nullptr);
    EXPECT_FALSE(opaque->GetPalette()->GetAlpha());
    EXPECT_EQ(opaque->GetPalette()->GetNumEntries(), 256u);

    NiPixelDataPtr noPalette = Image(1, 1, NiPixelLayout::PAL8, {5});
    EXPECT_FALSE(m_spHandler->ConvertLevels(*rgba, *noPalette, -1));
}

TEST_F(NiFullImageHandlerTest, IndicesBeyondAShortPaletteReadNoFurther)
{
    NiPalette::PaletteEntry two[2] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    NiPixelDataPtr pal8 = Image(2, 1, NiPixelLayout::PALA8, {1, 200});
    pal8->SetPalette(new NiPalette(true, 2, two));
    NiPixelDataPtr rgba = new NiPixelData(2, 1, NiPixelLayout::RGBA32, 1);
    // Index 200 lies past the two entries and reads as opaque black, while index 1 gives the
    // second entry with its alpha.
    ASSERT_TRUE(m_spHandler->ConvertLevels(*rgba, *pal8, -1));
    EXPECT_EQ(Pixels(*rgba), (std::vector<uint8_t>{5, 6, 7, 8, 0, 0, 0, 255}));

    // Dropping alpha makes a full 256-entry palette from the two entries.
    NiPixelDataPtr pal = new NiPixelData(2, 1, NiPixelLayout::PAL8, 1);
    ASSERT_TRUE(m_spHandler->ConvertLevels(*pal, *pal8, -1));
    EXPECT_EQ(pal->GetPalette()->GetEntries()[255], (NiPalette::PaletteEntry{0, 0, 0, 255}));
}

TEST_F(NiFullImageHandlerTest, Rgb24To16BitLayouts)
{
    NiPixelDataPtr rgb = Image(1, 1, NiPixelLayout::RGB24, {200, 100, 50});
    NiPixelDataPtr r565 =
        m_spHandler->ConvertImage(rgb, NiFullImageHandler::RGB565, nullptr, false);
    ASSERT_NE(r565, nullptr);
    const uint16_t w565 = Word(*r565);
    // Low bits are cut off: 200 >> 3 = 25, 100 >> 2 = 25 and 50 >> 3 = 6.
    EXPECT_EQ(w565 >> 11, 25);
    EXPECT_EQ((w565 >> 5) & 0x3F, 25);
    EXPECT_EQ(w565 & 0x1F, 6);

    NiPixelDataPtr r4444 =
        m_spHandler->ConvertImage(rgb, NiFullImageHandler::ARGB4444, nullptr, false);
    ASSERT_NE(r4444, nullptr);
    const uint16_t w4444 = Word(*r4444);
    // A source without alpha counts as opaque, so alpha gets its highest value, 15. The colours
    // keep their top four bits, as in 200 >> 4 = 12.
    EXPECT_EQ(w4444 >> 12, 15);
    EXPECT_EQ((w4444 >> 8) & 0xF, 12);
    EXPECT_EQ((w4444 >> 4) & 0xF, 6);
    EXPECT_EQ(w4444 & 0xF, 3);

    // Back to RGBA32: only the kept bits, shifted up.
    NiPixelDataPtr back = m_spHandler->ConvertImage(r565, NiPixelLayout::RGBA32, nullptr, false);
    ASSERT_NE(back, nullptr);
    // 25 << 3 = 200, 25 << 2 = 100 and 6 << 3 = 48; the 2 lost from blue does not return, and
    // repeating bits would have made red 206.
    EXPECT_EQ(Pixels(*back), (std::vector<uint8_t>{200, 100, 48, 255}));
}

TEST_F(NiFullImageHandlerTest, Dxt1WithEqualColoursHasTransparentColour3)
{
    NiPixelDataPtr dxt = new NiPixelData(4, 4, NiPixelLayout::DXT1, 1);
    // Equal end colours select the DXT1 mode in which code 3 is transparent. The first four pixels
    // use codes 0 to 3, and the fourth keeps its red of 248 with alpha 0.
    const uint8_t block[8] = {0x00, 0xF8, 0x00, 0xF8, 0xE4, 0, 0, 0};
    std::memcpy(dxt->GetPixels(), block, 8);
    NiPixelDataPtr rgba = m_spHandler->ConvertImage(dxt, NiPixelLayout::RGBA32, nullptr, false);
    ASSERT_NE(rgba, nullptr);
    const std::vector<uint8_t> p = Pixels(*rgba);
    EXPECT_EQ(std::vector<uint8_t>(p.begin(), p.begin() + 16),
              (std::vector<uint8_t>{248, 0, 0, 255, 248, 0, 0, 255, 248, 0, 0, 255, 248, 0, 0, 0}));
}

TEST_F(NiFullImageHandlerTest, DxtDecodeOfFileLevelsAndAlphaBlocks)
{
    NiDdsFileReader reader;
    auto decode = [&](const char* name) {
        const std::vector<uint8_t> bytes = ReadImageFixture(name);
        NiMemoryFile file(bytes.data(), static_cast<uint32_t>(bytes.size()));
        NiPixelDataPtr dxt = reader.ReadFile(file, nullptr);
        EXPECT_NE(dxt, nullptr) << name;
        // A failed read is recorded above and passed on as null, which the asserts after each call
        // then stop at.
        return dxt ? m_spHandler->ConvertImage(dxt, NiPixelLayout::RGBA32, nullptr, false)
                   : nullptr;
    };
    NiPixelDataPtr chain = decode("dds_dxt1_mips.dds");
    ASSERT_NE(chain, nullptr);
    ASSERT_EQ(chain->GetNumMipmapLevels(), 4u);
    // DXT1 stores blocks of 4 x 4 pixels, but small levels come out at their own size: level 3 is
    // one pixel, and level 2 has 16 bytes for four pixels.
    EXPECT_EQ(Pixels(*chain, 3), (std::vector<uint8_t>{248, 0, 0, 255}));
    EXPECT_EQ(Pixels(*chain, 2).size(), 16u);

    NiPixelDataPtr dxt3 = decode("dds_dxt3.dds");
    ASSERT_NE(dxt3, nullptr);
    EXPECT_EQ(dxt3->GetPixels()[1], 252); // green 63 widened without repeating bits
    EXPECT_EQ(dxt3->GetPixels()[3], 0);
    EXPECT_EQ(dxt3->GetPixels()[7], 255);

    NiPixelDataPtr dxt5 = decode("dds_dxt5.dds");
    ASSERT_NE(dxt5, nullptr);
    EXPECT_EQ(dxt5->GetPixels()[2], 248);
    EXPECT_EQ(dxt5->GetPixels()[3], 200);
    EXPECT_EQ(dxt5->GetPixels()[7], 100);
}

TEST_F(NiFullImageHandlerTest, MipmapChainOfA4x1Line)
{
    NiPixelDataPtr line =
        Image(4, 1, NiPixelLayout::RGB24, {0, 10, 20, 2, 12, 22, 4, 14, 24, 6, 16, 26});
    NiPixelDataPtr chain = m_spHandler->BuildMipmapChain(line, nullptr);
    ASSERT_NE(chain, nullptr);
    ASSERT_EQ(chain->GetNumMipmapLevels(), 3u);
    EXPECT_EQ(Pixels(*chain, 0), Pixels(*line));
    // Neighbouring pixels are averaged: red (0 + 2) / 2 = 1 and (4 + 6) / 2 = 5, then (1 + 5) / 2
    // = 3. The height stays at 1 while the width goes 4, 2, 1.
    EXPECT_EQ(Pixels(*chain, 1), (std::vector<uint8_t>{1, 11, 21, 5, 15, 25}));
    EXPECT_EQ(Pixels(*chain, 2), (std::vector<uint8_t>{3, 13, 23}));

    NiPixelDataPtr viaConvert =
        m_spHandler->ConvertImage(line, NiPixelLayout::RGBA32, nullptr, true);
    ASSERT_NE(viaConvert, nullptr);
    EXPECT_EQ(viaConvert->GetNumMipmapLevels(), 3u);
    EXPECT_EQ(Pixels(*viaConvert, 2), (std::vector<uint8_t>{3, 13, 23, 255}));
}

TEST_F(NiFullImageHandlerTest, BumpMapFromHeights)
{
    NiPixelDataPtr heights =
        Image(2, 2, NiPixelLayout::RGB24, {10, 0, 0, 30, 0, 0, 20, 0, 0, 60, 0, 0});
    NiPixelDataPtr bump = m_spHandler->MakeBumpMap(*heights, NiPixelLayout::BUMP16);
    ASSERT_NE(bump, nullptr);
    EXPECT_EQ(bump->GetPixelFormat(), NiPixelLayout::BUMP16);
    // The heights are the first bytes of the source pixels: 10 and 30 above 20 and 60. A pixel
    // gets the absolute difference to the other pixel of its row, then to that of its column: |30
    // - 10| = 20 and |20 - 10| = 10 for the first, |20 - 60| = 40 and |30 - 60| = 30 for the last.
    EXPECT_EQ(Pixels(*bump), (std::vector<uint8_t>{20, 10, 20, 30, 40, 10, 40, 30}));

    NiPixelDataPtr luma = m_spHandler->MakeBumpMap(*heights, NiPixelLayout::BUMPLUMA32);
    ASSERT_NE(luma, nullptr);
    EXPECT_EQ(Pixels(*luma)[2], 255);
    EXPECT_EQ(Pixels(*luma)[7], 30);
}

TEST_F(NiFullImageHandlerTest, ScaleAlphaBy128)
{
    NiPixelDataPtr rgba = Image(2, 1, NiPixelLayout::RGBA32, {1, 2, 3, 255, 4, 5, 6, 1});
    ASSERT_TRUE(m_spHandler->ScaleAlpha(rgba, 128));
    // Alpha is scaled by 128 / 255 and cut to a whole number: 255 gives 128, while 1 gives 0. The
    // colours stay as they are.
    EXPECT_EQ(Pixels(*rgba), (std::vector<uint8_t>{1, 2, 3, 128, 4, 5, 6, 0}));
    EXPECT_TRUE(m_spHandler->ScaleAlpha(rgba, 255));
    NiPixelDataPtr rgb = Image(1, 1, NiPixelLayout::RGB24, {1, 2, 3});
    // An image without alpha and a null image are both refused with false.
    EXPECT_FALSE(m_spHandler->ScaleAlpha(rgb, 128));
    EXPECT_FALSE(m_spHandler->ScaleAlpha(nullptr, 128));
}

TEST_F(NiFullImageHandlerTest, PlanarRgb)
{
    NiPixelDataPtr rgb = Image(2, 1, NiPixelLayout::RGB24, {10, 20, 30, 40, 50, 60});
    NiPixelDataPtr planar = m_spHandler->MakePlanarRGB(rgb, 255);
    ASSERT_NE(planar, nullptr);
    EXPECT_EQ(planar->GetPixelFormat().GetFormat(), NiPixelLayout::PF_RGB24_PLANAR);
    // Values are grouped by channel instead of by pixel: the two reds, then the greens, then the
    // blues.
    EXPECT_EQ(Pixels(*planar), (std::vector<uint8_t>{10, 40, 20, 50, 30, 60}));
}

TEST_F(NiFullImageHandlerTest, LayoutChoice)
{
    using Prefs = NiTexture::FormatPreferences;
    auto prefs = [](int32_t layout, int32_t alpha) {
        Prefs p;
        p.m_ePixelLayout = layout;
        p.m_eAlphaFmt = alpha;
        return p;
    };
    const NiPixelLayout& rgba = NiPixelLayout::RGBA32;
    const NiPixelLayout& rgb = NiPixelLayout::RGB24;
    struct Case
    {
        const char* name;
        uint32_t kind;
        Prefs prefs;
        // Three members of one type stand in a row, so a case with them swapped would still
        // compile.
        NiPixelLayout image, fallback, expected;
    };
    // With the same preferences (3, 2), an image with alpha gets DXT5 and one without gets DXT1.
    // Where the names say default, the fallback can decide: kind 1 turns RGB565 into RGBA5551 but
    // keeps RGB24.
    const Case cases[] = {
        {"kind 0 raw from PAL8", 0, prefs(4, 3), rgb, NiPixelLayout::PAL8, rgba},
        {"kind 0 keeps B", 0, prefs(2, 3), rgb, NiPixelLayout::PAL8, NiPixelLayout::PAL8},
        {"kind 1 palette", 1, prefs(0, 3), rgb, rgb, NiPixelLayout::PALA8},
        {"kind 1 default 16", 1, prefs(6, 3), rgb, NiFullImageHandler::RGB565,
         NiFullImageHandler::RGBA5551},
        {"kind 1 default opaque", 1, prefs(6, 3), rgb, rgb, rgb},
        {"kind 2 compressed alpha", 2, prefs(3, 2), rgba, rgb, NiPixelLayout::DXT5},
        {"kind 2 compressed opaque", 2, prefs(3, 2), rgb, rgb, NiPixelLayout::DXT1},
        {"kind 2 16 one bit", 2, prefs(1, 1), rgba, rgb, NiFullImageHandler::ARGB1555},
        {"kind 2 default compressed B", 2, prefs(6, 3), rgb, NiPixelLayout::DXT3,
         NiPixelLayout::DXT3},
        {"kind 3 16 alpha", 3, prefs(1, 3), NiPixelLayout::PALA8, rgb,
         NiFullImageHandler::ARGB3444},
        {"kind 3 default", 3, prefs(6, 3), rgb, rgb, rgba},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(m_spHandler->ChooseLayout(c.kind, c.prefs, c.image, c.fallback), c.expected)
            << c.name;
    }
    NiPixelDataPtr pal = Image(1, 1, NiPixelLayout::PAL8, {5});
    pal->SetPalette(PaletteWithEntry5());
    NiPixelDataPtr converted =
        m_spHandler->ConvertForPreferences(0, prefs(4, 3), pal, NiPixelLayout::PAL8);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(Pixels(*converted), (std::vector<uint8_t>{10, 20, 30, 255}));
}

TEST_F(NiFullImageHandlerTest, ReadsFilesByExtension)
{
    NiPixelLayout layout;
    bool mipmaps = false;
    uint32_t width = 0;
    uint32_t height = 0;
    ASSERT_TRUE(m_spHandler->ReadImageHeader(ImageFixturePath("bmp_24.bmp").c_str(), layout,
                                             mipmaps, width, height));
    EXPECT_EQ(width, 3u);
    EXPECT_EQ(height, 2u);
    NiPixelDataPtr tga = m_spHandler->ReadImage(ImageFixturePath("tga_grey.tga").c_str(), nullptr);
    ASSERT_NE(tga, nullptr);
    EXPECT_EQ(tga->GetWidth(), 2u);
    EXPECT_TRUE(m_spHandler->CanReadImage(ImageFixturePath("sgi_rgb16.rgb").c_str()));

    // Only once the PNG reader is added.
    const std::string png = ImageFixturePath("png_rgb.png");
    EXPECT_FALSE(m_spHandler->CanReadImage(png.c_str()));
    EXPECT_EQ(m_spHandler->ReadImage(png.c_str(), nullptr), nullptr);
    // Until a reader for it is added, both calls above refuse the file.
    m_spHandler->AddReader(new NiPngFileReader);
    NiPixelDataPtr decoded = m_spHandler->ReadImage(png.c_str(), nullptr);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->GetPixelFormat(), NiPixelLayout::RGBA32);

    EXPECT_EQ(m_spHandler->ReadImage(ImageFixturePath("missing.tga").c_str(), nullptr), nullptr);

    // The base handler reads only NIF files.
    NiImageHandlerPtr base = new NiImageHandler;
    EXPECT_EQ(base->ReadImage(ImageFixturePath("tga_grey.tga").c_str(), nullptr), nullptr);
    EXPECT_NE(base->ReadImage(ImageFixturePath("nif_pixeldata.nif").c_str(), nullptr), nullptr);
}

TEST_F(NiFullImageHandlerTest, ImageSequenceNeedsMatchingLevelSizes)
{
    const std::string first = ImageFixturePath("tga_bottomup_24.tga");
    const std::string second = ImageFixturePath("tga_grey.tga");
    const char* names[] = {first.c_str(), second.c_str(), nullptr};
    // The level sizes of the two images differ, so no sequence is made; with a count of 1 the
    // second name is not used and the first image stands alone.
    EXPECT_EQ(m_spHandler->ReadImageSequence(names, 2, nullptr), nullptr);
    NiPixelDataPtr one = m_spHandler->ReadImageSequence(names, 1, nullptr);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->GetPixels()[0], 9);
}

TEST_F(NiFullImageHandlerTest, PlatformFileNames)
{
    NiImageHandler::SetPlatformSubfolder("DX9");
    auto name = NiImageHandler::MakePlatformFileName("textures\\wood.dds");
    // The folder goes in between the directory and the file name.
    EXPECT_STREQ(name.get(), "textures\\DX9\\wood.dds");
    // Null removes the folder again. The setting is static, so leaving DX9 in place would change
    // the names made after this test.
    NiImageHandler::SetPlatformSubfolder(nullptr);
    name = NiImageHandler::MakePlatformFileName("textures\\wood.dds");
    EXPECT_STREQ(name.get(), "textures\\wood.dds");
}
