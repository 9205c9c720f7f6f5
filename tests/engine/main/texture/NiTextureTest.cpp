/*
 * Creates textures from pixels, files and hand-built bytes and checks their sizes, shared
 * pointers, renderer calls and streaming. Round trips go through Save and a fresh NiSceneStream,
 * then compare with IsEqual or single fields. Where a renderer matters, a RecordingRenderer notes
 * the calls and error codes it gets and can be told to refuse. Preloading, the image handler and
 * the error image layout are settings shared by the whole process, so they are put back by the
 * fixture, a scope object or the test's own last line.
 */
#include "engine/main/ImageTestSupport.h"
#include "engine/main/TestObjects.h"
#include "engine/main/image/NiBltSource.h"
#include "engine/main/image/NiFullImageHandler.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/main/texture/NiRenderedTexture.h"
#include "engine/main/texture/NiScreenTexture.h"
#include "engine/main/texture/NiSourceCubeMap.h"
#include "engine/main/texture/NiSourceTexture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {
class NiTextureTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureImageEngineStarted(); }
    // Runs after a failed assertion as well, so a test may switch preloading off and return early.
    void TearDown() override { NiSourceTexture::SetPreload(true); }

    static std::vector<char> Save(NiObject* root)
    {
        NiSceneStream stream;
        stream.AddRoot(root);
        std::unique_ptr<char[]> buffer;
        uint32_t size = 0;
        // A failed save is reported here without ending the test. The bytes are copied out because
        // the buffer is freed when this function returns.
        EXPECT_TRUE(stream.SaveToBuffer(buffer, size));
        return std::vector<char>(buffer.get(), buffer.get() + size);
    }
};

// Swaps in a full image handler for one test.
class FullHandlerScope
{
public:
    // The current handler is captured in the initialiser list, before the body replaces it; the
    // other order would save the new one.
    FullHandlerScope() : m_spPrevious(NiImageHandler::GetImageHandler())
    {
        NiImageHandler::SetImageHandler(new NiFullImageHandler);
    }
    ~FullHandlerScope() { NiImageHandler::SetImageHandler(m_spPrevious); }

private:
    NiImageHandlerPtr m_spPrevious;
};

// Compares a 4 by 4 block starting at x0, y0 with one four-byte colour. It reads 4 bytes at each
// pixel address, so the image needs a 32-bit layout and has to reach at least x0 + 4 by y0 + 4.
bool AllPixels(const NiPixelData& image, uint32_t x0, uint32_t y0, std::vector<uint8_t> expected)
{
    for (uint32_t y = y0; y < y0 + 4; ++y)
    {
        for (uint32_t x = x0; x < x0 + 4; ++x)
        {
            const uint8_t* p = const_cast<NiPixelData&>(image).GetPixelAddress(x, y);
            if (std::vector<uint8_t>(p, p + 4) != expected)
            {
                return false;
            }
        }
    }
    return true;
}
} // namespace

TEST_F(NiTextureTest, ErrorImages)
{
    NiPixelData* cyan = NiTexture::GetErrorImage(nullptr, 0x80000006);
    ASSERT_NE(cyan, nullptr);
    EXPECT_EQ(cyan->GetWidth(), 8u);
    EXPECT_EQ(cyan->GetHeight(), 8u);
    EXPECT_EQ(cyan->GetPixelFormat(), NiPixelLayout::RGBA32);
    for (uint32_t quarter = 0; quarter < 4; ++quarter)
    {
        // The low bit of the number picks the column and the high bit the row: quarter 2 starts at
        // (0, 4) and quarter 3 at (4, 4). This image has one colour throughout.
        EXPECT_TRUE(AllPixels(*cyan, (quarter & 1) * 4, (quarter >> 1) * 4, {0, 255, 255, 255}));
    }
    // A second request gives the same object, so the images are kept between calls rather than
    // built anew.
    EXPECT_EQ(NiTexture::GetErrorImage(nullptr, 0x80000006), cyan);
    // Neither a small number nor the code just past 0x80000006 has an image, and both give null.
    EXPECT_EQ(NiTexture::GetErrorImage(nullptr, 5), nullptr);
    EXPECT_EQ(NiTexture::GetErrorImage(nullptr, 0x80000007), nullptr);

    // Colours of a checkerboard with 4-pixel squares: a fills the top left and bottom right, b the
    // other two. Equal a and b make a plain image.
    struct Case
    {
        uint32_t code;
        std::vector<uint8_t> a, b;
    };
    const Case cases[] = {
        {0x80000001, {0, 0, 255, 255}, {255, 255, 0, 255}},
        {0x80000002, {0, 255, 0, 255}, {255, 0, 0, 255}},
        {0x80000003, {0, 255, 255, 255}, {255, 255, 0, 255}},
        {0x80000004, {255, 0, 0, 255}, {255, 255, 0, 255}},
        {0x80000005, {255, 0, 255, 255}, {255, 0, 255, 255}},
        {0x80000000, {255, 0, 255, 255}, {255, 0, 255, 255}},
    };
    for (const Case& c : cases)
    {
        NiPixelData* image = NiTexture::GetErrorImage(nullptr, c.code);
        ASSERT_NE(image, nullptr) << std::hex << c.code;
        EXPECT_TRUE(AllPixels(*image, 0, 0, c.a)) << std::hex << c.code;
        EXPECT_TRUE(AllPixels(*image, 4, 4, c.a)) << std::hex << c.code;
        EXPECT_TRUE(AllPixels(*image, 4, 0, c.b)) << std::hex << c.code;
        EXPECT_TRUE(AllPixels(*image, 0, 4, c.b)) << std::hex << c.code;
    }

    // Another layout remakes the images in it.
    NiTexture::SetErrorImageLayout(NiFullImageHandler::ARGB8888);
    NiPixelData* bgra = NiTexture::GetErrorImage(nullptr, 0x80000001);
    ASSERT_NE(bgra, nullptr);
    EXPECT_EQ(bgra->GetPixelFormat(), NiFullImageHandler::ARGB8888);
    // Blue is {0, 0, 255, 255} in RGBA order. This layout stores blue first, so the same pixel
    // reads {255, 0, 0, 255}.
    EXPECT_EQ(std::vector<uint8_t>(bgra->GetPixels(), bgra->GetPixels() + 4),
              (std::vector<uint8_t>{255, 0, 0, 255}));
    // The layout stays in force for later callers, and the checks above count on RGBA byte order.
    NiTexture::SetErrorImageLayout(NiPixelLayout::RGBA32);
}

TEST_F(NiTextureTest, RenderedTexturesNeedPowersOfTwo)
{
    RecordingRenderer renderer;
    NiRenderedTexturePtr texture = NiRenderedTexture::Create(256, 128, &renderer);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 256u);
    EXPECT_EQ(renderer.m_kCalls, std::vector<std::string>{"CreateRenderedTextureData"});
    // Zero and 96 (64 + 32, two bits set) are not powers of two, and the third call has no
    // renderer to make the data. The call count below stays at 1, which shows that the bad sizes
    // are turned down before the renderer is asked.
    EXPECT_EQ(NiRenderedTexture::Create(0, 64, &renderer), nullptr);
    EXPECT_EQ(NiRenderedTexture::Create(96, 64, &renderer), nullptr);
    EXPECT_EQ(NiRenderedTexture::Create(64, 64, nullptr), nullptr);
    EXPECT_EQ(renderer.m_kCalls.size(), 1u);
    // Here the size is fine and the renderer itself says no; creation then gives null instead of a
    // texture without renderer data.
    renderer.m_bRefuse = true;
    EXPECT_EQ(NiRenderedTexture::Create(64, 64, &renderer), nullptr);
}

TEST_F(NiTextureTest, SourceTextureSizes)
{
    NiPixelDataPtr pixels = new NiPixelData(16, 8, NiPixelLayout::RGB24, 1);
    // The test has made no renderer yet, so the size comes from the pixel data and falls to 0 once
    // that is dropped.
    NiSourceTexturePtr withoutRenderer = NiSourceTexture::Create(pixels);
    ASSERT_NE(withoutRenderer, nullptr);
    EXPECT_EQ(withoutRenderer->GetWidth(), 16u);
    EXPECT_EQ(withoutRenderer->GetHeight(), 8u);
    withoutRenderer->DropPixelData();
    EXPECT_EQ(withoutRenderer->GetWidth(), 0u);

    // Create is not handed this renderer, yet the next texture gets renderer data from it, so
    // constructing one is enough to put it in use.
    RecordingRenderer renderer;
    NiSourceTexturePtr prepared = NiSourceTexture::Create(pixels);
    ASSERT_NE(prepared, nullptr);
    ASSERT_NE(prepared->GetRendererData(), nullptr);
    prepared->DropPixelData();
    // The pixels are gone but the width still reads 16, because the renderer data now supplies it.
    EXPECT_EQ(prepared->GetWidth(), 16u);
    NiTextureRenderer::PurgeAllTextureData();
    EXPECT_EQ(prepared->GetRendererData(), nullptr);

    renderer.m_bRefuse = true;
    EXPECT_EQ(NiSourceTexture::Create(pixels), nullptr);
}

TEST_F(NiTextureTest, SourceTextureFromFileGoesThroughTheImageHandler)
{
    FullHandlerScope handler;
    RecordingRenderer renderer;
    NiSourceTexturePtr texture = NiSourceTexture::Create(ImageFixturePath("bmp_24.bmp").c_str());
    ASSERT_NE(texture, nullptr);
    // 3 x 2 is not a power of two: the renderer shows the cyan error image.
    EXPECT_EQ(renderer.m_uiLastErrorCode, 0x80000006u);
    // This is the width of the error image, not the 3 of the file.
    EXPECT_EQ(texture->GetWidth(), 8u);

    // A missing file still gives a texture object; the failure shows in the error code that
    // reaches the renderer.
    NiSourceTexturePtr missing = NiSourceTexture::Create(ImageFixturePath("nowhere.tga").c_str());
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(renderer.m_uiLastErrorCode, 0x80000005u);

    // Without preloading, creation leaves the pixels unread until LoadImageFromFile is called. The
    // checks before and after that call show the two states.
    NiSourceTexture::SetPreload(false);
    NiSourceTexturePtr lazy = NiSourceTexture::Create(ImageFixturePath("tga_pal8.tga").c_str());
    ASSERT_NE(lazy, nullptr);
    EXPECT_EQ(lazy->GetSourcePixelData(), nullptr);
    lazy->LoadImageFromFile();
    ASSERT_NE(lazy->GetSourcePixelData(), nullptr);
    EXPECT_EQ(lazy->GetWidth(), 2u);
}

TEST_F(NiTextureTest, TwoTexturesOfOneFileAreSharedInOneLoad)
{
    NiSourceTexture::SetPreload(false);
    // Texture names are relative: they are found below the scene's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "tolvenar_shared_textures";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(ImageFixturePath("tga_grey.tga"), folder / "grey.tga",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string file = "grey.tga";
    NiRefPtr<TestNode> root = new TestNode;
    for (int i = 0; i < 2; ++i)
    {
        NiTexturingPropertyPtr property = new NiTexturingProperty;
        property->SetFirstArrayRef(NiSourceTexture::Create(file.c_str()));
        root->AttachProperty(property);
    }
    // The textures start as two objects, so the sharing checked after the load has to come from
    // the load itself.
    EXPECT_NE(static_cast<NiTexturingProperty*>(root->GetProperty(0))->GetMap(0)->m_spTexture,
              static_cast<NiTexturingProperty*>(root->GetProperty(1))->GetMap(0)->m_spTexture);
    const std::string scene = (folder / "scene.nif").string();
    {
        NiSceneStream saver;
        saver.AddRoot(root);
        ASSERT_TRUE(saver.SaveFile(scene.c_str()));
    }

    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFile(scene.c_str())) << stream.GetLastErrorMessage();
    // The folder can go now: preloading is off, and the checks below look at names and pointers,
    // not at the image.
    std::filesystem::remove_all(folder);
    auto* loaded = NiDynamicCast<TestNode>(stream.GetRootAt(0));
    ASSERT_NE(loaded, nullptr);
    auto* first = NiDynamicCast<NiTexturingProperty>(loaded->GetProperty(0));
    auto* second = NiDynamicCast<NiTexturingProperty>(loaded->GetProperty(1));
    ASSERT_TRUE(first && second);
    NiTexture* a = first->GetMap(0)->m_spTexture;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, second->GetMap(0)->m_spTexture.Get());
    EXPECT_STREQ(static_cast<NiSourceTexture*>(a)->GetFileName(), file.c_str());
}

TEST_F(NiTextureTest, MissingExternalFileKeepsItsNameAndNoPixels)
{
    NiSourceTexture::SetPreload(false);
    NiSourceTexturePtr texture = NiSourceTexture::Create("textures\\not_there.dds");
    texture->SetStatic(false);
    const std::vector<char> bytes = Save(texture);
    NiSceneStream stream;
    // A buffer brings no scene folder to resolve against, so the platform name is expected to
    // equal the stored one, backslash included.
    ASSERT_TRUE(stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())));
    auto* loaded = NiDynamicCast<NiSourceTexture>(stream.GetRootAt(0));
    ASSERT_NE(loaded, nullptr);
    EXPECT_STREQ(loaded->GetPlatformFileName(), "textures\\not_there.dds");
    EXPECT_EQ(loaded->GetSourcePixelData(), nullptr);
    EXPECT_EQ(loaded->GetWidth(), 0u);
    EXPECT_FALSE(loaded->GetStatic());
    EXPECT_TRUE(loaded->IsEqual(texture));
}

TEST_F(NiTextureTest, InternalTextureKeepsItsPixelData)
{
    NiSourceTexture::SetPreload(false);
    NiPixelDataPtr pixels = new NiPixelData(4, 4, NiPixelLayout::RGBA32, 0);
    // A non-zero fill gives the loaded pixels something to match; a buffer that came back cleared
    // would differ from this one.
    std::fill(pixels->GetPixels(), pixels->GetPixels() + pixels->GetTotalSizeInBytes(), 7);
    NiTexture::FormatPreferences prefs;
    prefs.m_ePixelLayout = NiTexture::FormatPreferences::LAYOUT_COMPRESSED;
    NiSourceTexturePtr texture = NiSourceTexture::Create(pixels, prefs);
    const std::vector<char> bytes = Save(texture);
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())));
    auto* loaded = NiDynamicCast<NiSourceTexture>(stream.GetRootAt(0));
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->GetSourcePixelData(), nullptr);
    EXPECT_TRUE(loaded->GetSourcePixelData()->IsEqual(pixels));
    // Spelling the number out also pins the value of LAYOUT_COMPRESSED, since the layout is stored
    // in files as a number.
    EXPECT_EQ(loaded->GetFormatPreferences().m_ePixelLayout, 3);
    EXPECT_TRUE(loaded->IsEqual(texture));
}

TEST_F(NiTextureTest, CubeMapFacesRoundTrip)
{
    RecordingRenderer renderer;
    NiSourceCubeMapPtr cube = new NiSourceCubeMap;
    for (uint32_t face = 0; face < NiSourceCubeMap::FaceCount; ++face)
    {
        NiPixelDataPtr pixels = new NiPixelData(2, 2, NiPixelLayout::RGB24, 1);
        // 2 x 2 pixels at 3 bytes make 12. Each face is filled with its own index, so faces that
        // changed places in the file would be noticed, as with the 5 read back below.
        std::fill(pixels->GetPixels(), pixels->GetPixels() + 12, static_cast<uint8_t>(face));
        cube->SetFacePixelData(face, pixels);
    }
    EXPECT_TRUE(cube->MakeRendererData());
    const std::vector<char> bytes = Save(cube);
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())))
        << stream.GetLastErrorMessage();
    auto* loaded = NiDynamicCast<NiSourceCubeMap>(stream.GetRootAt(0));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsEqual(cube));
    EXPECT_EQ(loaded->GetFacePixelData(5)->GetPixels()[0], 5);
    // One call comes from MakeRendererData on the cube built here, the other from loading its copy
    // while the renderer is alive.
    EXPECT_EQ(
        std::count(renderer.m_kCalls.begin(), renderer.m_kCalls.end(), "CreateSourceCubeMapData"),
        2);
    // Dropping the pixels acts on the current face, so face 3 is emptied while face 2 keeps its
    // data.
    loaded->SetCurrentFace(3);
    loaded->DropPixelData();
    EXPECT_EQ(loaded->GetFacePixelData(3), nullptr);
    EXPECT_NE(loaded->GetFacePixelData(2), nullptr);
}

TEST_F(NiTextureTest, ScreenTextureRoundTripAndCopy)
{
    NiSourceTexture::SetPreload(false);
    NiPixelDataPtr pixels = new NiPixelData(2, 2, NiPixelLayout::RGB24, 1);
    std::fill(pixels->GetPixels(), pixels->GetPixels() + 12, 3);
    NiScreenTexturePtr screen = new NiScreenTexture(NiSourceTexture::Create(pixels).Get());
    NiScreenTexture::ScreenRect rect;
    // A negative value checks that the sign survives the round trip.
    rect.m_sPixTop = -4;
    rect.m_usPixWidth = 64;
    rect.m_usTexLeft = 2;
    rect.m_kColor = NiColorA(0.5f, 0.25f, 1.0f, 0.75f);
    screen->AddScreenRect(rect);
    // The flags tell the two kinds of copy apart: loading gives 0 and cloning keeps 3. IsEqual has
    // to hold for both, so it must not take the flags into account.
    screen->SetFlags(3);
    const std::vector<char> bytes = Save(screen);
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())));
    auto* loaded = NiDynamicCast<NiScreenTexture>(stream.GetRootAt(0));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsEqual(screen));
    EXPECT_EQ(loaded->GetScreenRect(0).m_sPixTop, -4);
    EXPECT_EQ(loaded->GetFlags(), 0u); // the flags are not streamed
    NiRefPtr<NiObject> copy = screen->Clone();
    auto* copied = static_cast<NiScreenTexture*>(copy.Get());
    EXPECT_EQ(copied->GetFlags(), 3u);
    // The clone points to the same wrapped texture instead of getting its own.
    EXPECT_EQ(copied->GetTexture(), screen->GetTexture());
    EXPECT_TRUE(copied->IsEqual(screen));
}

TEST_F(NiTextureTest, ScreenTextureWithTooManyRectanglesIsRefused)
{
    NifBytes bytes;
    // A whole file by hand: the header for one object, the class table, the object and a root list
    // with one entry. The object stops at its rectangle count, which is one above the limit, and
    // no rectangles follow.
    bytes.Header(NiSceneStream::CurrentVersion, 1)
        .U16(1)
        .String("NiScreenTexture")
        .U16(0)
        .U32(0)
        .U32(NiScreenTexture::MaxScreenRects + 1)
        .U32(1)
        .U32(0);
    NiSceneStream stream;
    EXPECT_FALSE(stream.LoadFromBuffer(bytes.Data(), bytes.Size()));
    // A file this short could fail for lack of data as well, so the message is checked to show
    // that the limit was the cause.
    EXPECT_NE(stream.GetLastErrorMessage().find("too many rectangles"), std::string::npos)
        << stream.GetLastErrorMessage();
}

TEST_F(NiTextureTest, BlitSourceWithPixelDataIsPreparedAfterLinking)
{
    RecordingRenderer renderer;
    NiPixelDataPtr pixels = new NiPixelData(4, 2, NiPixelLayout::RGBA32, 1);
    NiBltSourcePtr source = new NiBltSource(pixels);
    EXPECT_EQ(source->GetWidth(), 4u);
    const std::vector<char> bytes = Save(source);
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())));
    auto* loaded = NiDynamicCast<NiBltSource>(stream.GetRootAt(0));
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->GetSourcePixelData(), nullptr);
    EXPECT_EQ(loaded->GetHeight(), 2u);
    // Two blit sources exist by now, one built here and one loaded, and a single request is
    // expected. Preparing the loaded one twice would fail this check.
    EXPECT_EQ(std::count(renderer.m_kCalls.begin(), renderer.m_kCalls.end(), "CreateBltSourceData"),
              1);
}

namespace {
// One external source texture "a.dds" with the given stored layout.
NifBytes SourceTextureFile(uint32_t version, uint32_t layout, bool loadDirectly)
{
    const uint32_t null = NiSceneStream::NullLinkId;
    NifBytes bytes;
    const bool tabled = version >= V(5, 0, 0, 1);
    bytes.Header(version, 1);
    if (tabled)
    {
        bytes.U16(1).String("NiSourceTexture").U16(0).U32(0);
        if (version <= V(10, 1, 0, 113))
        {
            bytes.U32(0); // group index
        }
        bytes.String("tex").U32(0).U32(null); // name, no extra data, no controller
    }
    else
    {
        bytes.String("NiSourceTexture").String("tex").U32(null).U32(null);
    }
    // The 1 marks the image as external, and its file name follows.
    bytes.U8(1).String("a.dds");
    if (version >= V(10, 0, 1, 4))
    {
        bytes.U32(null);
    }
    bytes.U32(layout).U32(2).U32(3).U8(1);
    if (version >= V(10, 1, 0, 103))
    {
        bytes.U8(loadDirectly ? 1 : 0);
    }
    return bytes.U32(1).U32(0);
}
} // namespace

TEST_F(NiTextureTest, OldFilesStoredTheDefaultLayoutUnderOtherNumbers)
{
    NiSourceTexture::SetPreload(false);
    struct Case
    {
        uint32_t version;
        uint32_t stored;
        int32_t loaded;
        bool loadDirectly;
    };
    const Case cases[] = {
        {V(4, 2, 2, 0), 5, 6, false},   {V(3, 3, 0, 11), 4, 6, false},
        {V(10, 2, 0, 0), 5, 5, true},   {V(10, 1, 0, 102), 2, 2, false},
        {V(10, 1, 0, 103), 2, 2, true},
    };
    for (const Case& c : cases)
    {
        const NifBytes bytes = SourceTextureFile(c.version, c.stored, c.loadDirectly);
        NiSceneStream stream;
        ASSERT_TRUE(stream.LoadFromBuffer(bytes.Data(), bytes.Size()))
            << std::hex << c.version << " " << stream.GetLastErrorMessage();
        auto* texture = NiDynamicCast<NiSourceTexture>(stream.GetRootAt(0));
        ASSERT_NE(texture, nullptr) << std::hex << c.version;
        EXPECT_EQ(texture->GetFormatPreferences().m_ePixelLayout, c.loaded)
            << std::hex << c.version;
        EXPECT_EQ(texture->GetLoadDirectly(), c.loadDirectly) << std::hex << c.version;
        EXPECT_STREQ(texture->GetFileName(), "a.dds");
    }
}

TEST_F(NiTextureTest, LiveTexturesAreFoundByPlatformFileName)
{
    NiSourceTexture::SetPreload(false);
    // Both textures are held for the whole test because the search covers live ones; letting go of
    // the first would make the first lookup fail.
    NiSourceTexturePtr first = NiSourceTexture::Create("Textures\\Stone.dds");
    NiSourceTexturePtr second = NiSourceTexture::Create("textures\\other.dds");
    // The match ignores case in the folder, the name and the extension alike.
    EXPECT_EQ(NiSourceTexture::FindByFileName("textures\\stone.DDS", nullptr), first.Get());
    // Passing the first texture as the second argument keeps it from being returned, and with no
    // other match the answer is null.
    EXPECT_EQ(NiSourceTexture::FindByFileName("textures\\stone.dds", first), nullptr);
    EXPECT_EQ(NiSourceTexture::FindByFileName("textures\\none.dds", nullptr), nullptr);
}

TEST_F(NiTextureTest, TexturingPropertyWrapsPixelDataAsItsBaseMap)
{
    NiPixelDataPtr pixels = new NiPixelData(4, 4, NiPixelLayout::RGB24, 1);
    NiRefPtr<NiTexturingProperty> property = new NiTexturingProperty(pixels);
    ASSERT_NE(property->GetMap(NiTexturingProperty::BASE_INDEX), nullptr);
    auto* texture = NiDynamicCast<NiSourceTexture>(
        property->GetMap(NiTexturingProperty::BASE_INDEX)->m_spTexture.Get());
    ASSERT_NE(texture, nullptr);
    // The new texture refers to the very pixel object that was passed in, not to a copy.
    EXPECT_EQ(texture->GetSourcePixelData(), pixels.Get());
    EXPECT_EQ(texture->GetFormatPreferences(), NiTexture::ms_kDefaultPrefs);
    // A base map alone does not count as multitexturing.
    EXPECT_FALSE(property->IsMultiTexture());
}
