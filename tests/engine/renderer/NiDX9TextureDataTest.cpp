/*
 * Checks how texture data for Direct3D 9 is made, uploaded, refreshed and dropped, using a
 * renderer on a recording device. The tests look at two kinds of evidence: the call log, where
 * counts of LockRect show whether pixels were uploaded again, and the bytes kept by the recorded
 * surfaces. Expected pixels are mostly computed with the same image handler that the fixture
 * installs, so the comparison covers choice of image, format and copying rather than the
 * conversion itself. Several settings involved are process-wide, which is why the fixture puts
 * them back after each test.
 */
#include "NiDX9RendererMachine.h"
#include "engine/main/image/NiBltSource.h"
#include "engine/main/image/NiFullImageHandler.h"
#include "engine/main/texture/NiSourceCubeMap.h"
#include "engine/renderer/dx9/textures/NiDX9BltSourceData.h"
#include "engine/renderer/dx9/textures/NiDX9Direct3DTexture.h"
#include "engine/renderer/dx9/textures/NiDX9Direct3DTextureData.h"
#include "engine/renderer/dx9/textures/NiDX9RenderedTextureData.h"
#include "engine/renderer/dx9/textures/NiDX9SourceCubeMapData.h"
#include "engine/renderer/dx9/textures/NiDX9SourceTextureData.h"
#include "engine/renderer/dx9/textures/NiDX9TextureBinder.h"
#include "platform/d3d9/recording/RecordingSurface9.h"
#include "platform/d3d9/recording/RecordingTexture9.h"
#include "support/DdsFileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Holds a fresh machine and renderer for each test. The machine is declared before the renderer,
// so it is destroyed after the fixture's renderer reference has gone.
class NiDX9TextureDataTest : public ::testing::Test
{
protected:
    NiDX9TextureDataTest()
    {
        // The extra formats are registered for plain and cube textures before Create, so they are
        // already on offer when the renderer is made.
        for (const D3DFORMAT format : {D3DFMT_X8R8G8B8, D3DFMT_A8R8G8B8, D3DFMT_A4R4G4B4})
        {
            m_kMachine.m_kExtraTextureFormats.emplace_back(D3DRTYPE_TEXTURE, format);
            m_kMachine.m_kExtraTextureFormats.emplace_back(D3DRTYPE_CUBETEXTURE, format);
        }
        m_spRenderer = m_kMachine.Create();
        // The data classes are tested on their own: textures do not make
        // their data with the current renderer as they are created.
        NiSourceTexture::SetPreload(false);
        m_spPreviousHandler = NiImageHandler::GetImageHandler();
        NiImageHandler::SetImageHandler(new NiFullImageHandler);
    }
    // Skipped levels, preload and the image handler are static settings; left as a test set them,
    // they would change the textures of whichever test runs next.
    ~NiDX9TextureDataTest() override
    {
        NiImageHandler::SetImageHandler(m_spPreviousHandler);
        NiDX9SourceTextureData::SetSkipLevels(0);
        NiSourceTexture::SetPreload(m_bPreviousPreload);
    }

    size_t CountCalls(const std::string& prefix) const { return m_kMachine.CountCalls(prefix); }

    // levels mipmap levels of size x size RGBA pixels, every byte of level i
    // being i.
    static NiPixelDataPtr MakePixels(uint32_t width, uint32_t height, uint32_t levels = 1,
                                     const NiPixelLayout& layout = NiPixelLayout::RGBA32)
    {
        // Giving each level its own byte value lets a test tell from any single byte which source
        // level ended up in a Direct3D level.
        NiPixelDataPtr pixels = new NiPixelData(width, height, layout, levels);
        for (uint32_t level = 0; level < levels; ++level)
        {
            std::memset(pixels->GetPixels(level), static_cast<int>(level),
                        pixels->GetSizeInBytes(level));
        }
        return pixels;
    }

    // Returns a plain pointer. The tests read the same object back through the texture's
    // GetRendererData and do not delete it themselves.
    NiDX9SourceTextureData* MakeData(NiSourceTexture* texture)
    {
        return NiDX9SourceTextureData::Create(texture, m_spRenderer);
    }

    NiDX9RendererMachine m_kMachine;
    NiDX9RendererPtr m_spRenderer;
    NiImageHandlerPtr m_spPreviousHandler;
    // Default member initialisers run before the constructor body, so this catches the preload
    // setting before the constructor turns it off.
    bool m_bPreviousPreload = NiSourceTexture::GetPreload();
};

// Walks a table of source layouts and preferences and compares the slot that FindFormat picks. The
// same RGB24 source goes to slot 2 by default and to slot 1 when 16 bits are asked for, so a
// preference can override the choice that the layout alone would give.
TEST_F(NiDX9TextureDataTest, FormatsFollowTheLayoutAndThePreferences)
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
        // FindFormat gives null when no slot suits, as for BUMP16 here. The comparison maps null
        // to TEX_SLOTS, so one table column covers both outcomes and a wrong null shows up as a
        // failed case instead of a crash.
        const NiDX9FormatSlots::Entry* entry =
            NiDX9TextureData::FindFormat(*c.source, prefs, m_spRenderer->GetFormatSlots(),
                                         NiDX9FormatSlots::TEX_DEFAULT, handler);
        EXPECT_EQ(entry ? entry->m_uiSlot : uint32_t{NiDX9FormatSlots::TEX_SLOTS}, c.slot)
            << "format " << c.source->GetFormat() << " layout " << c.layout;
    }
}

TEST_F(NiDX9TextureDataTest, ASizeNotAPowerOfTwoShowsTheReplacementImage)
{
    ASSERT_NE(m_spRenderer, nullptr) << NiDX9Renderer::GetLastError();
    // Width 100 is not a power of two while height 64 is, so one bad side is enough to have the
    // whole image replaced.
    NiSourceTexturePtr texture = NiSourceTexture::Create(MakePixels(100, 64));
    NiDX9SourceTextureData* data = MakeData(texture);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(texture->GetRendererData(), data);
    // Replacement still counts as success: data is returned, attached to the texture and backed by
    // a Direct3D texture, so callers have to ask IsReplaced to notice it.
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
    // The length comes from the uploaded level, so the comparison covers every byte the surface
    // holds.
    EXPECT_TRUE(std::equal(uploaded.begin(), uploaded.end(), expected->GetPixels(0)));

    const size_t locks = CountCalls("LockRect");
    // Marking the source as changed must not cause an upload here. The texture shows the error
    // image, and new source pixels of the same unusable size have no place in it.
    texture->GetSourcePixelData()->MarkAsChanged();
    data->Update();
    EXPECT_EQ(CountCalls("LockRect"), locks);
}

TEST_F(NiDX9TextureDataTest, SkippedLevelsLeaveTheLargestLevelsOut)
{
    ASSERT_NE(m_spRenderer, nullptr) << NiDX9Renderer::GetLastError();
    // The setting has to be in place before the data is made, as the size and level count of the
    // Direct3D texture are fixed on creation.
    NiDX9SourceTextureData::SetSkipLevels(2);
    NiSourceTexturePtr texture = NiSourceTexture::Create(MakePixels(256, 256, 8));
    NiDX9SourceTextureData* data = MakeData(texture);
    ASSERT_TRUE(data && data->HasD3DTexture());
    // Eight levels from 256 down to 2 lose the first two, 256 and 128, which leaves six from 64
    // down to 2. The first three numbers in the call are width, height and level count.
    EXPECT_EQ(CountCalls("CreateTexture(64, 64, 6, 0, 21, 1)"), 1u);
    EXPECT_EQ(data->GetWidth(), 64u);
    // GetLevels still reports the 8 levels of the source although the Direct3D texture has 6; the
    // 2 skipped ones are reported separately.
    EXPECT_EQ(data->GetLevels(), 8u);
    EXPECT_EQ(data->GetSkippedLevels(), 2u);
    auto* d3dTexture = static_cast<RecordingTexture9*>(data->GetD3DTexture());
    for (uint32_t level = 0; level < 6; ++level)
    {
        const std::vector<BYTE>& bytes = d3dTexture->GetLevel(level)->GetBytes();
        // Direct3D level 0 holds source level 2, whose bytes are all 2, and so on up to level 5
        // holding source level 7. Checking the first and last byte shows that the level was filled
        // to its end.
        EXPECT_EQ(bytes.front(), level + 2) << level;
        EXPECT_EQ(bytes.back(), level + 2) << level;
    }

    // With one level and no mipmaps wanted there is nothing smaller to fall back on, so the
    // texture keeps its full 32 by 32 size although two levels are still set to be skipped.
    NiSourceTexturePtr single = NiSourceTexture::Create(MakePixels(32, 32, 1));
    NiTexture::FormatPreferences prefs;
    prefs.m_eMipMapped = NiTexture::FormatPreferences::MIPMAP_NO;
    single->SetFormatPreferences(prefs);
    ASSERT_NE(MakeData(single), nullptr);
    EXPECT_EQ(CountCalls("CreateTexture(32, 32, 1, 0, 21, 1)"), 1u);
}

TEST_F(NiDX9TextureDataTest, CompressedRowsAreBlockRowsAtThePitch)
{
    NiPixelDataPtr pixels = MakePixels(8, 8, 1, NiPixelLayout::DXT1);
    for (uint32_t i = 0; i < pixels->GetSizeInBytes(0); ++i)
    {
        // Values start at 1 so that no source byte is zero and untouched memory can be told from
        // copied data.
        pixels->GetPixels(0)[i] = static_cast<uint8_t>(i + 1);
    }
    std::vector<uint8_t> memory(48, 0);
    // DXT1 stores 4 by 4 pixels in 8 bytes, so an 8 by 8 image has two block rows of 16 bytes.
    // With a pitch of 24 they land at bytes 0 to 15 and 24 to 39, which puts source byte 16, value
    // 17, at offset 24.
    NiDX9SourceTextureData::CopyLevel(*pixels, 0, memory.data(), 24);
    // Two rows of two 8-byte blocks, 24 bytes apart.
    for (uint32_t i = 0; i < 16; ++i)
    {
        EXPECT_EQ(memory[i], i + 1) << i;
        EXPECT_EQ(memory[24 + i], i + 17) << i;
    }
    // Byte 16 is the start of the gap after the first row and byte 47 the end of the gap after the
    // second. Both stay zero because the copy writes the 16 bytes of a row and not the whole
    // pitch.
    EXPECT_EQ(memory[16], 0);
    EXPECT_EQ(memory[47], 0);
}

TEST_F(NiDX9TextureDataTest, OnlyBmpTgaAndDdsFilesLoadDirectly)
{
    struct Case
    {
        const char* name;
        bool direct;
    };
    // Case does not matter and the last extension decides, so "f.dds.png" counts as a png. A bare
    // "dds" without a dot has no extension, and a null name is answered with false.
    const Case cases[] = {{"a.dds", true}, {"B.DDS", true},  {"c.Tga", true},
                          {"d.bmp", true}, {"e.png", false}, {"f.dds.png", false},
                          {"dds", false},  {nullptr, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(NiDX9SourceTextureData::CanLoadDirectly(c.name), c.direct)
            << (c.name ? c.name : "null");
    }
}

TEST_F(NiDX9TextureDataTest, DdsFilesLoadDirectlyUnlessABumpMapIsAsked)
{
    ASSERT_NE(m_spRenderer, nullptr) << NiDX9Renderer::GetLastError();
    TempFolder folder;
    const std::string path = (folder.Path() / "bark.dds").string();
    {
        // 4x4 and 2x2 levels of A8R8G8B8.
        const std::vector<uint8_t> file = dds_test::MakeDds(
            {4, 4, 1, 2, 0, dds_test::kArgb}, std::vector<uint8_t>((16 + 4) * 4, 0x5A));
        // The stream is a temporary, so it is closed at the end of this statement and the file is
        // complete on disk before a texture opens it. Binary mode keeps header bytes from being
        // translated as line ends.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    }
    using Prefs = NiTexture::FormatPreferences;
    struct Case
    {
        int32_t layout;
        bool direct;
    };
    // Both cases read the same file; the preferred layout alone decides between direct loading and
    // conversion.
    for (const Case c : {Case{Prefs::LAYOUT_DEFAULT, true}, Case{Prefs::LAYOUT_RAW_RGBA32, false}})
    {
        Prefs prefs;
        prefs.m_ePixelLayout = c.layout;
        NiRefPtr<NiSourceTexture> texture = NiSourceTexture::Create(path.c_str(), prefs, true);
        ASSERT_NE(texture, nullptr);
        NiDX9SourceTextureData* data = MakeData(texture);
        ASSERT_NE(data, nullptr);
        if (c.direct)
        {
            // The file's own format and levels, made by D3DX from memory.
            EXPECT_EQ(data->GetD3DFormat(), D3DFMT_A8R8G8B8);
            EXPECT_EQ(data->GetLevels(), 2u);
            // The total covers both levels: 16 and 4 pixels at 4 bytes each make 80 bytes.
            EXPECT_EQ(data->GetTotalSize(), (16u + 4u) * 4u);
        }
        else
        {
            // A bump map wants a bump format: the converter path takes over.
            EXPECT_NE(data->GetD3DFormat(), D3DFMT_A8R8G8B8) << c.layout;
        }
    }
}

TEST_F(NiDX9TextureDataTest, ANewPaletteObjectUploadsAgain)
{
    ASSERT_NE(m_spRenderer, nullptr) << NiDX9Renderer::GetLastError();
    NiPalette::PaletteEntry entries[256] = {};
    entries[0].m_ucRed = 200;
    NiPixelDataPtr pixels = new NiPixelData(4, 4, NiPixelLayout::PAL8, 1);
    // The palette has the full 256 entries, so each possible 8-bit index finds a colour.
    pixels->SetPalette(new NiPalette(false, 256, entries));
    NiSourceTexturePtr texture = NiSourceTexture::Create(pixels);
    NiDX9SourceTextureData* data = MakeData(texture);
    ASSERT_TRUE(data && data->HasD3DTexture());
    ASSERT_FALSE(data->IsReplaced());
    // The data remembers which palette object it was made with; the later updates depend on
    // comparing that pointer.
    EXPECT_EQ(data->GetPalette(), pixels->GetPalette());

    const size_t locks = CountCalls("LockRect");
    data->Update(); // nothing changed
    EXPECT_EQ(CountCalls("LockRect"), locks);
    // The new palette has the same entries as the old one, so the upload that follows is due to
    // the object being another one and not to different colours.
    pixels->SetPalette(new NiPalette(false, 256, entries));
    data->Update();
    // The count is taken from the data and not from the pixels, which have one level, since the
    // texture made from them may have more.
    const size_t levels = data->GetLevels(); // one lock a level
    EXPECT_EQ(CountCalls("LockRect"), locks + levels);
    EXPECT_EQ(data->GetPalette(), pixels->GetPalette());
    // This time the palette object stays the same and only its change mark moves, which must also
    // bring one upload of each level.
    pixels->GetPalette()->MarkAsChanged();
    data->Update();
    EXPECT_EQ(CountCalls("LockRect"), locks + 2 * levels);
}

TEST_F(NiDX9TextureDataTest, AFaceOfAnotherSizeSpoilsTheWholeCube)
{
    ASSERT_NE(m_spRenderer, nullptr) << NiDX9Renderer::GetLastError();
    NiSourceCubeMapPtr cube = new NiSourceCubeMap;
    for (uint32_t face = 0; face < 6; ++face)
    {
        // Each face alone has a usable size, so the mismatch of face 3 with the other five is the
        // only cause for replacement.
        cube->SetFacePixelData(face, face == 3 ? MakePixels(64, 64) : MakePixels(128, 128));
    }
    NiDX9SourceTextureData* data = NiDX9SourceTextureData::Create(cube, m_spRenderer);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(cube->GetRendererData(), data);
    EXPECT_TRUE(data->IsReplaced());
    // The error image is converted to the format and mipmap choice that the data reports, so its
    // bytes can be compared with the uploaded ones directly.
    NiPixelDataPtr expected = NiImageHandler::GetImageHandler()->ConvertImage(
        NiTexture::GetErrorImage(cube, NiDX9TextureData::ERROR_CUBE_FACES), data->GetPixelFormat(),
        nullptr, data->IsMipmapped());
    EXPECT_EQ(data->GetWidth(), expected->GetWidth());
    auto* d3dCube = static_cast<IDirect3DCubeTexture9*>(data->GetD3DTexture());
    for (uint32_t face = 0; face < 6; ++face)
    {
        IDirect3DSurface9* surface = nullptr;
        // GetCubeMapSurface adds a reference, which the Release at the end of the round gives
        // back.
        ASSERT_EQ(d3dCube->GetCubeMapSurface(static_cast<D3DCUBEMAP_FACES>(face), 0, &surface),
                  D3D_OK);
        const std::vector<BYTE>& bytes = static_cast<RecordingSurface9*>(surface)->GetBytes();
        // The error image goes to all six faces, including the five whose own pixels were fine.
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), expected->GetPixels(0))) << face;
        surface->Release();
    }

    // Six good faces make a cube of their own.
    NiSourceCubeMapPtr good = new NiSourceCubeMap;
    for (uint32_t face = 0; face < 6; ++face)
    {
        // Square faces of one shared power-of-two size meet both rules, so the cube keeps its own
        // 16 pixel width.
        good->SetFacePixelData(face, MakePixels(16, 16));
    }
    NiDX9SourceTextureData* goodData = NiDX9SourceTextureData::Create(good, m_spRenderer);
    ASSERT_NE(goodData, nullptr);
    EXPECT_FALSE(goodData->IsReplaced());
    EXPECT_EQ(goodData->GetWidth(), 16u);
}

TEST_F(NiDX9TextureDataTest, TheBinderMakesSourceDataOnceAndUpdatesWhatIsNotStatic)
{
    ASSERT_NE(m_spRenderer, nullptr) << NiDX9Renderer::GetLastError();
    NiDX9TextureBinder* binder = m_spRenderer->GetTextureBinder();
    ASSERT_NE(binder, nullptr);
    // Five levels are the full chain of a 16 pixel texture: 16, 8, 4, 2 and 1.
    NiSourceTexturePtr texture = NiSourceTexture::Create(MakePixels(16, 16, 5));
    bool changed = false;
    bool mipmapped = false;
    IDirect3DBaseTexture9* d3dTexture =
        binder->PrepareTextureForRendering(texture, changed, mipmapped);
    ASSERT_NE(d3dTexture, nullptr);
    // The first request makes the data and reports a change; the second gets the same Direct3D
    // texture and must set the flag back to false itself, as it still holds true from before.
    EXPECT_TRUE(changed);
    EXPECT_TRUE(mipmapped);
    EXPECT_EQ(binder->PrepareTextureForRendering(texture, changed, mipmapped), d3dTexture);
    EXPECT_FALSE(changed);

    // A static texture ignores new pixels; another one uploads them.
    const size_t locks = CountCalls("LockRect");
    texture->GetSourcePixelData()->MarkAsChanged();
    binder->PrepareTextureForRendering(texture, changed, mipmapped);
    EXPECT_EQ(CountCalls("LockRect"), locks);
    // The mark set while the texture was static is not lost: once static is switched off, the next
    // request uploads all five levels with one lock each.
    texture->SetStatic(false);
    binder->PrepareTextureForRendering(texture, changed, mipmapped);
    EXPECT_EQ(CountCalls("LockRect"), locks + 5);
    EXPECT_EQ(binder->GetTextureFormatCategory(texture), uint32_t{NiPixelLayout::PF_RGBA});

    // Only source textures get data made on the way.
    NiDX9Direct3DTexturePtr wrapper = NiDX9Direct3DTexture::Create(m_spRenderer);
    // The wrapper has no Direct3D texture attached yet, and the binder does not make one for it,
    // so drawing gets null, precaching fails and no format category is known.
    EXPECT_EQ(binder->PrepareTextureForRendering(wrapper, changed, mipmapped), nullptr);
    EXPECT_FALSE(binder->PrecacheTexture(wrapper));
    EXPECT_EQ(binder->GetTextureFormatCategory(wrapper), NiDX9TextureBinder::NO_FORMAT_CATEGORY);
    EXPECT_TRUE(binder->PrecacheTexture(NiSourceTexture::Create(MakePixels(4, 4))));
}

TEST_F(NiDX9TextureDataTest, AWrappedTextureTakesItsSizeFromTheDirect3DTexture)
{
    ASSERT_NE(m_spRenderer, nullptr) << NiDX9Renderer::GetLastError();
    // Without a renderer no wrapper is made at all.
    EXPECT_EQ(NiDX9Direct3DTexture::Create(nullptr), nullptr);
    NiDX9Direct3DTexturePtr texture = NiDX9Direct3DTexture::Create(m_spRenderer);
    IDirect3DTexture9* d3dTexture = nullptr;
    ASSERT_EQ(m_spRenderer->GetD3DDevice()->CreateTexture(32, 16, 2, 0, D3DFMT_A8R8G8B8,
                                                          D3DPOOL_MANAGED, &d3dTexture, nullptr),
              D3D_OK);
    NiDX9Direct3DTextureData* data =
        NiDX9Direct3DTextureData::Create(texture, m_spRenderer, d3dTexture);
    ASSERT_NE(data, nullptr);
    // The wrapper starts without a size of its own; making the data copies 32 by 16 from the
    // Direct3D texture to it, along with the level count and pixel format.
    EXPECT_EQ(texture->GetWidth(), 32u);
    EXPECT_EQ(texture->GetHeight(), 16u);
    EXPECT_EQ(data->GetLevels(), 2u);
    EXPECT_EQ(data->GetPixelFormat().GetFormat(), uint32_t{NiPixelLayout::PF_RGBA});
    EXPECT_EQ(data->GetD3DTexture(), d3dTexture);
    EXPECT_EQ(NiDX9Direct3DTextureData::Create(texture, m_spRenderer, nullptr), nullptr);
    // Dropping the data first gives back the reference it held. The test's own reference is then
    // the last one, so Release returns 0; a leaked reference would show as a higher count.
    texture->SetRendererData(nullptr);
    EXPECT_EQ(d3dTexture->Release(), 0u);
}

TEST_F(NiDX9TextureDataTest, RenderedTexturesTakeTheFirstRenderTargetSlotTheirAlphaAllows)
{
    ASSERT_NE(m_spRenderer, nullptr) << NiDX9Renderer::GetLastError();
    using Prefs = NiTexture::FormatPreferences;
    const NiDX9FormatSlots& slots = m_spRenderer->GetFormatSlots();
    Prefs prefs;
    // Full alpha passes over slot 2, which the default preference takes, and ends at slot 5.
    prefs.m_eAlphaFmt = Prefs::ALPHA_FULL;
    EXPECT_EQ(NiDX9RenderedTextureData::FindFormat(prefs, slots, NiDX9FormatSlots::TEX_RENDERTARGET)
                  ->m_uiSlot,
              5u);
    prefs.m_eAlphaFmt = Prefs::ALPHA_DEFAULT;
    EXPECT_EQ(NiDX9RenderedTextureData::FindFormat(prefs, slots, NiDX9FormatSlots::TEX_RENDERTARGET)
                  ->m_uiSlot,
              2u);
    EXPECT_EQ(
        NiDX9RenderedTextureData::FindFormat(prefs, slots, NiDX9FormatSlots::TEX_RENDERTARGET_CUBE),
        nullptr); // no render-target cube formats on this machine
}

TEST_F(NiDX9TextureDataTest, ABlitSourceIsCopiedRowByRowIntoTheBackBufferFormat)
{
    ASSERT_NE(m_spRenderer, nullptr) << NiDX9Renderer::GetLastError();
    NiPixelDataPtr pixels = MakePixels(3, 2, 1, NiPixelLayout::RGBA32);
    for (uint32_t i = 0; i < pixels->GetSizeInBytes(0); ++i)
    {
        // The 24 source bytes run from 0 to 23, so a swapped row or a shifted pixel changes the
        // result.
        pixels->GetPixels(0)[i] = static_cast<uint8_t>(i);
    }
    NiRefPtr<NiBltSource> source = new NiBltSource(pixels);
    NiDX9BltSourceData* data = NiDX9BltSourceData::Create(source, m_spRenderer);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(source->GetRendererData(), data);
    EXPECT_EQ(data->GetWidth(), 3u);
    EXPECT_EQ(CountCalls("CreateOffscreenPlainSurface(3, 2, 22, 2)"), 1u);
    // The expected image uses the pixel format of render target slot 2, without mipmaps, as a blit
    // source has a single surface.
    NiPixelDataPtr expected = NiImageHandler::GetImageHandler()->ConvertImage(
        pixels,
        m_spRenderer->GetFormatSlots()
            .GetEntry(NiDX9FormatSlots::TEX_RENDERTARGET, 2)
            ->m_kPixelFormat,
        nullptr, false);
    const std::vector<BYTE>& bytes =
        static_cast<RecordingSurface9*>(data->GetSurface())->GetBytes();
    // Sizes are compared first because the byte comparison below runs over the length of the
    // surface and would read past a shorter expected image.
    ASSERT_EQ(bytes.size(), expected->GetSizeInBytes(0));
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), expected->GetPixels(0)));
}

TEST_F(NiDX9TextureDataTest, RendererTeardownTakesTheDataOfEveryTexture)
{
    ASSERT_NE(m_spRenderer, nullptr) << NiDX9Renderer::GetLastError();
    NiSourceTexturePtr texture = NiSourceTexture::Create(MakePixels(8, 8));
    NiRefPtr<NiBltSource> source = new NiBltSource(MakePixels(2, 2));
    ASSERT_NE(MakeData(texture), nullptr);
    ASSERT_NE(NiDX9BltSourceData::Create(source, m_spRenderer), nullptr);
    // Giving up the renderer while both textures are still alive must clear their data pointers,
    // otherwise they would point at data of a renderer that no longer exists.
    m_spRenderer = nullptr;
    EXPECT_EQ(texture->GetRendererData(), nullptr);
    EXPECT_EQ(source->GetRendererData(), nullptr);
}

} // namespace
