/*
 * Checks how source textures and cube maps become Direct3D 9 textures, from the choice of format
 * to the bytes that reach the surfaces. The renderer is created on a scripted machine that records
 * device calls, so uploads are judged by counting LockRect calls and by reading the recording
 * surfaces back. The image handler and the skip level are shared by the whole process; the fixture
 * replaces the first, some code here changes the second, and the fixture's destructor puts both
 * back. Tests that need the renderer assert first that it was created.
 */
#include "engine/renderer/NiDX9SourceTextureData.h"
#include "NiDX9RendererMachine.h"
#include "engine/main/image/NiFullImageHandler.h"
#include "engine/main/texture/NiSourceCubeMap.h"
#include "engine/renderer/NiDX9SourceCubeMapData.h"
#include "platform/d3d9/RecordingSurface9.h"
#include "platform/d3d9/RecordingTexture9.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

class NiDX9SourceTextureDataTest : public ::testing::Test
{
protected:
    NiDX9SourceTextureDataTest()
    {
        // Listed for plain and cube textures alike, since the tests create both, and before
        // Create, so that the renderer starts on a machine that already offers them.
        for (const D3DFORMAT format : {D3DFMT_X8R8G8B8, D3DFMT_A8R8G8B8, D3DFMT_A4R4G4B4})
        {
            m_kMachine.m_kExtraTextureFormats.emplace_back(D3DRTYPE_TEXTURE, format);
            m_kMachine.m_kExtraTextureFormats.emplace_back(D3DRTYPE_CUBETEXTURE, format);
        }
        m_spRenderer = m_kMachine.Create();
        // Held by a smart pointer before the global handler is replaced, so that the old handler
        // is still there for the destructor to put back.
        m_spPreviousHandler = NiImageHandler::GetImageHandler();
        NiImageHandler::SetImageHandler(new NiFullImageHandler);
    }
    ~NiDX9SourceTextureDataTest() override
    {
        NiImageHandler::SetImageHandler(m_spPreviousHandler);
        // The skip level is static: a value left behind would shrink the textures of later tests.
        NiDX9SourceTextureData::SetSkipLevels(0);
    }

    // Matches the start of a recorded call, so "LockRect" counts locks whatever their arguments,
    // while a longer prefix pins the arguments too.
    size_t CountCalls(const std::string& prefix) const { return m_kMachine.CountCalls(prefix); }

    // levels mipmap levels of size x size RGBA pixels, every byte of level i
    // being i.
    static NiPixelDataPtr MakePixels(uint32_t width, uint32_t height, uint32_t levels = 1,
                                     const NiPixelLayout& layout = NiPixelLayout::RGBA32)
    {
        NiPixelDataPtr pixels = new NiPixelData(width, height, layout, levels);
        for (uint32_t level = 0; level < levels; ++level)
        {
            // With the level number as fill, a single byte read back from a surface tells which
            // source level it came from.
            std::memset(pixels->GetPixels(level), static_cast<int>(level),
                        pixels->GetSizeInBytes(level));
        }
        return pixels;
    }

    // The pointer returned is the one the texture then gives from GetRendererData. The tests hold
    // the texture in a smart pointer for as long as they use the data.
    NiDX9SourceTextureData* MakeData(NiSourceTexture* texture)
    {
        return NiDX9SourceTextureData::Create(texture, m_spRenderer);
    }

    // Declared before the renderer and therefore destroyed after it.
    NiDX9RendererMachine m_kMachine;
    NiDX9RendererPtr m_spRenderer;
    NiImageHandlerPtr m_spPreviousHandler;
};

TEST_F(NiDX9SourceTextureDataTest, FormatsFollowTheLayoutAndThePreferences)
{
    ASSERT_NE(m_spRenderer, nullptr) << NiDX9Renderer::GetLastError();
    using Prefs = NiTexture::FormatPreferences;
    struct Case
    {
        const NiPixelLayout* source;
        int32_t layout;
        int32_t alpha;
        uint32_t slot; // TEX_SLOTS for none
    };
    // The same source changes slot with the preferences: RGB24 goes to slot 2 by default and to
    // slot 1 when 16 bits are asked for. DXT1 goes to slot 8 by default, but a 16-bit request
    // takes it to slot 4, where RGBA32 with full alpha goes too. BUMP16 finds no entry at all.
    const Case cases[] = {
        {&NiPixelLayout::RGB24, Prefs::LAYOUT_DEFAULT, Prefs::ALPHA_DEFAULT, 2},
        {&NiPixelLayout::RGB24, Prefs::LAYOUT_16BIT, Prefs::ALPHA_DEFAULT, 1},
        // The converter does not compress: the compressed slots are passed by.
        {&NiPixelLayout::RGB24, Prefs::LAYOUT_COMPRESSED, Prefs::ALPHA_DEFAULT, 2},
        {&NiPixelLayout::RGBA32, Prefs::LAYOUT_DEFAULT, Prefs::ALPHA_DEFAULT, 5},
        {&NiPixelLayout::RGBA32, Prefs::LAYOUT_16BIT, Prefs::ALPHA_FULL, 4},
        {&NiPixelLayout::RGBA32, Prefs::LAYOUT_COMPRESSED, Prefs::ALPHA_ONE_BIT, 5},
        {&NiPixelLayout::DXT1, Prefs::LAYOUT_DEFAULT, Prefs::ALPHA_DEFAULT, 8},
        {&NiPixelLayout::DXT1, Prefs::LAYOUT_16BIT, Prefs::ALPHA_DEFAULT, 4},
        {&NiPixelLayout::BUMP16, Prefs::LAYOUT_DEFAULT, Prefs::ALPHA_DEFAULT,
         NiDX9FormatSlots::TEX_SLOTS},
    };
    NiFullImageHandler handler;
    for (const Case& c : cases)
    {
        Prefs prefs;
        prefs.m_ePixelLayout = c.layout;
        prefs.m_eAlphaFmt = c.alpha;
        const NiDX9FormatSlots::Entry* entry =
            NiDX9TextureData::FindFormat(*c.source, prefs, m_spRenderer->GetFormatSlots(),
                                         NiDX9FormatSlots::TEX_DEFAULT, handler);
        // A null entry is turned into TEX_SLOTS, so that finding no format compares like any slot
        // number.
        EXPECT_EQ(entry ? entry->m_uiSlot : uint32_t{NiDX9FormatSlots::TEX_SLOTS}, c.slot)
            << "format " << c.source->GetFormat() << " layout " << c.layout;
    }
}

TEST_F(NiDX9SourceTextureDataTest, ASizeNotAPowerOfTwoShowsTheReplacementImage)
{
    ASSERT_NE(m_spRenderer, nullptr) << NiDX9Renderer::GetLastError();
    // Only the width breaks the rule: 64 is a power of two, 100 is not. One bad dimension is
    // enough.
    NiSourceTexturePtr texture = NiSourceTexture::Create(MakePixels(100, 64));
    NiDX9SourceTextureData* data = MakeData(texture);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(texture->GetRendererData(), data);
    // A refused size still yields complete renderer data: attached to the texture, backed by a
    // Direct3D texture and marked as replaced.
    EXPECT_TRUE(data->IsReplaced());
    EXPECT_TRUE(data->HasD3DTexture());
    const NiDX9FormatSlots::Entry* fallback =
        m_spRenderer->GetFormatSlots().GetDefault(NiDX9FormatSlots::TEX_DEFAULT);
    EXPECT_EQ(data->GetD3DFormat(), fallback->m_eD3DFormat);

    // The uploaded pixels are the size error's image in the default format.
    NiPixelDataPtr expected = NiImageHandler::GetImageHandler()->ConvertImage(
        NiTexture::GetErrorImage(texture, NiDX9TextureData::ERROR_SIZE), fallback->m_kPixelFormat,
        nullptr, data->IsMipmapped());
    auto* d3dTexture = static_cast<RecordingTexture9*>(data->GetD3DTexture());
    const std::vector<BYTE>& uploaded = d3dTexture->GetLevel(0)->GetBytes();
    EXPECT_EQ(data->GetWidth(), expected->GetWidth());
    // Compares as many bytes as the surface holds, in one run and without regard to a row pitch,
    // so the expected image must be at least that large.
    EXPECT_TRUE(std::equal(uploaded.begin(), uploaded.end(), expected->GetPixels(0)));

    // Once the replacement is shown, a change to the source pixels must not cause another upload,
    // so the lock count stays where it was.
    const size_t locks = CountCalls("LockRect");
    texture->GetSourcePixelData()->MarkAsChanged();
    data->Update();
    EXPECT_EQ(CountCalls("LockRect"), locks);
}

TEST_F(NiDX9SourceTextureDataTest, SkippedLevelsLeaveTheLargestLevelsOut)
{
    ASSERT_NE(m_spRenderer, nullptr) << NiDX9Renderer::GetLastError();
    // Has to be set before the data is created, because the size of the Direct3D texture is
    // settled then.
    NiDX9SourceTextureData::SetSkipLevels(2);
    NiSourceTexturePtr texture = NiSourceTexture::Create(MakePixels(256, 256, 8));
    NiDX9SourceTextureData* data = MakeData(texture);
    ASSERT_TRUE(data && data->HasD3DTexture());
    // Leaving out two levels takes 256 to 128 and then 64, and 8 levels to 6.
    EXPECT_EQ(CountCalls("CreateTexture(64, 64, 6, 0, 21, 1)"), 1u);
    EXPECT_EQ(data->GetWidth(), 64u);
    // GetWidth gives the size of the Direct3D texture, but GetLevels still counts the source's 8
    // levels. The surfaces number GetLevels less GetSkippedLevels, here 8 - 2 = 6.
    EXPECT_EQ(data->GetLevels(), 8u);
    EXPECT_EQ(data->GetSkippedLevels(), 2u);
    auto* d3dTexture = static_cast<RecordingTexture9*>(data->GetD3DTexture());
    for (uint32_t level = 0; level < 6; ++level)
    {
        const std::vector<BYTE>& bytes = d3dTexture->GetLevel(level)->GetBytes();
        // Surface 0 holds source level 2, surface 5 holds source level 7. Looking at both ends
        // shows that the copy fills the whole surface.
        EXPECT_EQ(bytes.front(), level + 2) << level;
        EXPECT_EQ(bytes.back(), level + 2) << level;
    }

    // The skip level is still 2, yet a texture with a single level has none to leave out and keeps
    // its full 32 x 32 size.
    NiSourceTexturePtr single = NiSourceTexture::Create(MakePixels(32, 32, 1));
    NiTexture::FormatPreferences prefs;
    prefs.m_eMipMapped = NiTexture::FormatPreferences::MIPMAP_NO;
    single->SetFormatPreferences(prefs);
    ASSERT_NE(MakeData(single), nullptr);
    EXPECT_EQ(CountCalls("CreateTexture(32, 32, 1, 0, 21, 1)"), 1u);
}

TEST_F(NiDX9SourceTextureDataTest, CompressedRowsAreBlockRowsAtThePitch)
{
    NiPixelDataPtr pixels = MakePixels(8, 8, 1, NiPixelLayout::DXT1);
    // The 8 x 8 image is 2 x 2 blocks of 8 bytes, 32 bytes in all. Numbering them from 1 leaves 0
    // free to mark memory that was not written.
    for (uint32_t i = 0; i < pixels->GetSizeInBytes(0); ++i)
    {
        pixels->GetPixels(0)[i] = static_cast<uint8_t>(i + 1);
    }
    std::vector<uint8_t> memory(48, 0);
    // The pitch of 24 is wider than the 16 bytes of a block row, which leaves 8 bytes of padding
    // after each row.
    NiDX9SourceTextureData::CopyLevel(*pixels, 0, memory.data(), 24);
    // Two rows of two 8-byte blocks, 24 bytes apart.
    for (uint32_t i = 0; i < 16; ++i)
    {
        EXPECT_EQ(memory[i], i + 1) << i;
        EXPECT_EQ(memory[24 + i], i + 17) << i;
    }
    // Offsets 16 and 47 are the first and the last padding byte. Both stay 0, as a row copies its
    // 16 bytes and not the pitch.
    EXPECT_EQ(memory[16], 0);
    EXPECT_EQ(memory[47], 0);
}

TEST_F(NiDX9SourceTextureDataTest, OnlyBmpTgaAndDdsFilesLoadDirectly)
{
    struct Case
    {
        const char* name;
        bool direct;
    };
    // Case does not matter, and the last extension decides, so "f.dds.png" is refused. A name
    // without a dot has no extension, and null is answered with false.
    const Case cases[] = {{"a.dds", true}, {"B.DDS", true},  {"c.Tga", true},
                          {"d.bmp", true}, {"e.png", false}, {"f.dds.png", false},
                          {"dds", false},  {nullptr, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(NiDX9SourceTextureData::CanLoadDirectly(c.name), c.direct)
            << (c.name ? c.name : "null");
    }
}

TEST_F(NiDX9SourceTextureDataTest, ANewPaletteObjectUploadsAgain)
{
    ASSERT_NE(m_spRenderer, nullptr) << NiDX9Renderer::GetLastError();
    NiPalette::PaletteEntry entries[256] = {};
    entries[0].m_ucRed = 200;
    NiPixelDataPtr pixels = new NiPixelData(4, 4, NiPixelLayout::PAL8, 1);
    pixels->SetPalette(new NiPalette(false, 256, entries));
    NiSourceTexturePtr texture = NiSourceTexture::Create(pixels);
    NiDX9SourceTextureData* data = MakeData(texture);
    ASSERT_TRUE(data && data->HasD3DTexture());
    ASSERT_FALSE(data->IsReplaced());
    EXPECT_EQ(data->GetPalette(), pixels->GetPalette());

    const size_t locks = CountCalls("LockRect");
    data->Update(); // nothing changed
    EXPECT_EQ(CountCalls("LockRect"), locks);
    // The entries are equal, but the palette is a different object, and that alone is enough for
    // another upload.
    pixels->SetPalette(new NiPalette(false, 256, entries));
    data->Update();
    const size_t levels = data->GetLevels(); // one lock a level
    // GetLevels also counts skipped levels, so it matches the number of locks only because none
    // are skipped here.
    EXPECT_EQ(CountCalls("LockRect"), locks + levels);
    EXPECT_EQ(data->GetPalette(), pixels->GetPalette());
    // This time the object stays the same and its revision moves, which uploads all levels once
    // more. The count runs on from the first upload, hence twice the levels.
    pixels->GetPalette()->MarkAsChanged();
    data->Update();
    EXPECT_EQ(CountCalls("LockRect"), locks + 2 * levels);
}

TEST_F(NiDX9SourceTextureDataTest, AFaceOfAnotherSizeSpoilsTheWholeCube)
{
    ASSERT_NE(m_spRenderer, nullptr) << NiDX9Renderer::GetLastError();
    NiSourceCubeMapPtr cube = new NiSourceCubeMap;
    for (uint32_t face = 0; face < 6; ++face)
    {
        // Both 64 and 128 are powers of two, so it is the mismatch of face 3 that fails and not
        // the size rule.
        cube->SetFacePixelData(face, face == 3 ? MakePixels(64, 64) : MakePixels(128, 128));
    }
    NiDX9SourceTextureData* data = NiDX9SourceTextureData::Create(cube, m_spRenderer);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(cube->GetRendererData(), data);
    EXPECT_TRUE(data->IsReplaced());
    NiPixelDataPtr expected = NiImageHandler::GetImageHandler()->ConvertImage(
        NiTexture::GetErrorImage(cube, NiDX9TextureData::ERROR_CUBE_FACES), data->GetPixelFormat(),
        nullptr, data->IsMipmapped());
    EXPECT_EQ(data->GetWidth(), expected->GetWidth());
    auto* d3dCube = static_cast<IDirect3DCubeTexture9*>(data->GetD3DTexture());
    for (uint32_t face = 0; face < 6; ++face)
    {
        IDirect3DSurface9* surface = nullptr;
        ASSERT_EQ(d3dCube->GetCubeMapSurface(static_cast<D3DCUBEMAP_FACES>(face), 0, &surface),
                  D3D_OK);
        const std::vector<BYTE>& bytes = static_cast<RecordingSurface9*>(surface)->GetBytes();
        // All six faces must show the error image, including the five whose own pixels were good.
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), expected->GetPixels(0))) << face;
        // GetCubeMapSurface hands out a reference, which is given back on each pass.
        surface->Release();
    }

    // Six good faces make a cube of their own.
    NiSourceCubeMapPtr good = new NiSourceCubeMap;
    for (uint32_t face = 0; face < 6; ++face)
    {
        good->SetFacePixelData(face, MakePixels(16, 16));
    }
    NiDX9SourceTextureData* goodData = NiDX9SourceTextureData::Create(good, m_spRenderer);
    ASSERT_NE(goodData, nullptr);
    EXPECT_FALSE(goodData->IsReplaced());
    EXPECT_EQ(goodData->GetWidth(), 16u);
}

} // namespace
