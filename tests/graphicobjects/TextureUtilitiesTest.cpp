#include "graphicobjects/data/TextureUtilities.h"

#include "DeviceRendererFixture.h"
#include "engine/main/scene/NiScreenSpaceCamera.h"
#include "support/DdsFileBytes.h"
#include "support/TempFolder.h"

#include <string>

namespace {
using TextureUtilitiesTest = DeviceRendererFixture;

TEST_F(TextureUtilitiesTest, CreatedTexturesTakeTheirFormatAndLevelsAndRefuseOneByOne)
{
    struct Case
    {
        uint32_t width, height;
        bool mips, compressed;
        D3DFORMAT format;
        DWORD levels;
    };
    for (const Case& c :
         {Case{1, 2, false, false, D3DFMT_A8R8G8B8, 1},
          Case{2, 1, false, false, D3DFMT_A8R8G8B8, 1}, Case{64, 16, true, true, D3DFMT_DXT3, 7},
          Case{300, 200, true, false, D3DFMT_A8R8G8B8, 9}})
    {
        IDirect3DTexture9* texture = CreateDeviceTexture(c.width, c.height, c.mips, c.compressed);
        ASSERT_NE(texture, nullptr) << c.width << " x " << c.height;
        D3DSURFACE_DESC desc;
        texture->GetLevelDesc(0, &desc);
        EXPECT_EQ(desc.Format, c.format);
        EXPECT_EQ(desc.Pool, D3DPOOL_MANAGED);
        EXPECT_EQ(texture->GetLevelCount(), c.levels) << c.width << " x " << c.height;
        texture->Release();
    }
    EXPECT_EQ(CreateDeviceTexture(1, 1, false, false), nullptr);
    const NiTexturePtr engine = CreateTexture(256, 128);
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->GetWidth(), 256u);
    EXPECT_EQ(engine->GetHeight(), 128u);
}

TEST_F(TextureUtilitiesTest, DdsFileLoadsAsDxt3WithAFullChainAtItsOwnSize)
{
    TempFolder folder;
    const std::vector<uint8_t> file =
        dds_test::MakeDds({300, 200}, std::vector<uint8_t>(300 * 200 * 4, 0x80));
    folder.Write("a.dds", std::string(file.begin(), file.end()));
    folder.Write("broken.dds", "DDS nothing more");
    const NiTexturePtr texture = LoadTextureFromFile(folder.Wide("a.dds"));
    ASSERT_TRUE(texture);
    IDirect3DTexture9* device = GetDeviceTexture(texture);
    ASSERT_NE(device, nullptr);
    D3DSURFACE_DESC desc;
    device->GetLevelDesc(0, &desc);
    EXPECT_EQ(desc.Format, D3DFMT_DXT3);
    EXPECT_EQ(desc.Width, 300u);
    EXPECT_EQ(desc.Height, 200u);
    EXPECT_EQ(device->GetLevelCount(), 9u);
    EXPECT_FALSE(LoadTextureFromFile(folder.Wide("broken.dds")));
    EXPECT_FALSE(LoadTextureFromFile(folder.Wide("missing.dds")));
}

TEST_F(TextureUtilitiesTest, ConversionKeepsColoursAndKeysOnlyTheKeyColour)
{
    const NiTexturePtr source = CreateTexture(2, 2);
    FillLevel(GetDeviceTexture(source), {0xFF000000, 0xFF102030, 0x80FFFFFF, 0x00000000});
    const NiTexturePtr plain = ConvertTexture(source, false, false, 0);
    ASSERT_TRUE(plain);
    EXPECT_EQ(LevelPixels(GetDeviceTexture(plain)),
              (std::vector<DWORD>{0xFF000000, 0xFF102030, 0x80FFFFFF, 0x00000000}));
    IDirect3DTexture9* keyed =
        ConvertDeviceTexture(false, GetDeviceTexture(source), false, 0xFF000000);
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(LevelPixels(keyed), (std::vector<DWORD>{0, 0xFF102030, 0x80FFFFFF, 0}));
    keyed->Release();
    const NiTexturePtr compressed = CompressTexture(source, true);
    ASSERT_TRUE(compressed);
    D3DSURFACE_DESC desc;
    GetDeviceTexture(compressed)->GetLevelDesc(0, &desc);
    EXPECT_EQ(desc.Format, D3DFMT_DXT3);
    EXPECT_EQ(GetDeviceTexture(compressed)->GetLevelCount(), 2u);
    EXPECT_FALSE(ConvertTexture(nullptr, false, false, 0));
}

TEST_F(TextureUtilitiesTest, StretchCopyScalesAcrossFormsAndRefusesMissingImages)
{
    const NiTexturePtr source = CreateTexture(2, 2);
    FillLevel(GetDeviceTexture(source), {1, 2, 3, 4});
    IDirect3DTexture9* large = CreateDeviceTexture(4, 4, false, false);
    ASSERT_TRUE(StretchCopy(source.Get(), large));
    EXPECT_EQ(LevelPixels(large),
              (std::vector<DWORD>{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));
    IDirect3DSurface9* surface = nullptr;
    large->GetSurfaceLevel(0, &surface);
    const NiTexturePtr back = CreateTexture(2, 2);
    EXPECT_TRUE(StretchCopy(surface, back.Get()));
    EXPECT_EQ(LevelPixels(GetDeviceTexture(back)), (std::vector<DWORD>{1, 2, 3, 4}));
    EXPECT_FALSE(StretchCopy(surface, static_cast<IDirect3DSurface9*>(nullptr)));
    EXPECT_FALSE(StretchCopy(static_cast<NiTexture*>(nullptr), large));
    surface->Release();
    large->Release();
}

TEST_F(TextureUtilitiesTest, ScreenDrawingIsRefusedInsideAnOpenFrame)
{
    NiRefPtr<NiScreenSpaceCamera> camera = new NiScreenSpaceCamera;
    camera->SetRenderer(m_spRenderer);
    EXPECT_FALSE(RenderScreenToTarget(nullptr, nullptr, false));
    ASSERT_TRUE(m_spRenderer->BeginFrame());
    EXPECT_FALSE(RenderScreenToTarget(camera, nullptr, false));
    m_spRenderer->EndFrame();
    EXPECT_TRUE(RenderScreenToTarget(camera, nullptr, true));
    EXPECT_FALSE(m_spRenderer->IsFrameOpen());
}

TEST(TextureUtilitiesWithoutRenderer, EveryOperationAnswersNothing)
{
    NiRenderer::ResetCurrentRenderer();
    EXPECT_EQ(CreateDeviceTexture(4, 4, false, false), nullptr);
    EXPECT_FALSE(CreateTexture(4, 4));
    EXPECT_FALSE(LoadTextureFromFile(u"a.dds"));
    EXPECT_FALSE(StretchCopy(static_cast<NiTexture*>(nullptr), static_cast<NiTexture*>(nullptr)));
}
} // namespace
