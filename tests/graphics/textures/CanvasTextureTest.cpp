/*
 * Checks lines, circles, single pixels and clearing on a canvas held in memory, and the copying of
 * its pixels to the engine's pixel data. Drawing goes to the buffer seen through GetPixels; the
 * tests call Upload before they look at GetPixelData. Create needs a current renderer, which the
 * fixture provides, and drawing has an effect only between Create and Release.
 */
#include "graphics/textures/CanvasTexture.h"
#include "engine/renderer/FakeDX9Renderer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Canvases made while a Direct3D 9 renderer over a recording device is current.
class CanvasTextureTest : public ::testing::Test
{
protected:
    // Constructing the renderer member is what makes it current; the tests rely on that when they
    // call Create.
    void SetUp() override { ASSERT_EQ(NiRenderer::GetCurrentRenderer(), renderer.Get()); }
    void TearDown() override
    {
        // The fixture's own reference goes first, then the global one, so the next test begins
        // with no renderer left over.
        renderer = nullptr;
        NiRenderer::ResetCurrentRenderer();
    }

    // The lit pixels of a 4-byte canvas.
    static std::vector<std::pair<int, int>> Lit(const CanvasTexture& canvas)
    {
        std::vector<std::pair<int, int>> lit;
        for (uint32_t y = 0; y < canvas.GetHeight(); ++y)
        {
            for (uint32_t x = 0; x < canvas.GetWidth(); ++x)
            {
                // The fourth byte of a pixel is its alpha, which drawing sets to 255. Scanning row
                // by row fixes the order of the expected lists: by y, then by x.
                if (canvas.GetPixels()[(y * canvas.GetWidth() + x) * 4 + 3] == 255)
                {
                    lit.emplace_back(int(x), int(y));
                }
            }
        }
        return lit;
    }

    NiRefPtr<FakeDX9Renderer> renderer = new FakeDX9Renderer;
};

TEST_F(CanvasTextureTest, CreationNeedsASizeAndALiveRenderer)
{
    CanvasTexture canvas;
    EXPECT_FALSE(canvas.Create(64, 0));
    EXPECT_TRUE(canvas.Create(64, 32));
    EXPECT_EQ(canvas.GetBytesPerPixel(), 4u) << "a 32-bit back buffer";
    EXPECT_EQ(canvas.GetPixels().size(), 64u * 32u * 4u);
    ASSERT_NE(canvas.GetTexture(), nullptr);
    canvas.Release();
    EXPECT_FALSE(canvas.IsValid());
    // The size is valid this time, so only the absent renderer can make Create fail.
    NiRenderer::ResetCurrentRenderer();
    EXPECT_FALSE(canvas.Create(64, 32));
}

TEST_F(CanvasTextureTest, LinesAreCutToTheCanvasOrRejected)
{
    CanvasTexture canvas;
    ASSERT_TRUE(canvas.Create(64, 64));
    canvas.DrawLine(-10, 5, -1, 20, 255, 255, 255);
    EXPECT_TRUE(Lit(canvas).empty()) << "wholly left of the canvas";

    canvas.DrawLine(-10, 3, 3, 3, 255, 0, 0);
    EXPECT_EQ(Lit(canvas), (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));

    canvas.Clear(0);
    canvas.DrawLine(60, 60, 70, 70, 0, 255, 0);
    EXPECT_EQ(Lit(canvas),
              (std::vector<std::pair<int, int>>{{60, 60}, {61, 61}, {62, 62}, {63, 63}}))
        << "the diagonal stops at the last pixel";
}

TEST_F(CanvasTextureTest, CirclesSetOnlyPointsInside)
{
    CanvasTexture canvas;
    ASSERT_TRUE(canvas.Create(16, 16));
    // Radius 0 still draws one pixel, the centre.
    canvas.DrawCircle(5, 5, 0, 1, 2, 3);
    EXPECT_EQ(Lit(canvas), (std::vector<std::pair<int, int>>{{5, 5}}));
    canvas.Clear(0);
    // Centred on the corner, most of the circle lies outside; the quarter inside must still
    // appear.
    canvas.DrawCircle(0, 0, 3, 1, 2, 3);
    for (const auto& [x, y] : Lit(canvas))
    {
        EXPECT_GE(x, 0);
        EXPECT_GE(y, 0);
    }
    EXPECT_FALSE(Lit(canvas).empty());
}

TEST_F(CanvasTextureTest, ClearingKeepsTheAlphaAndUploadCopiesThePixels)
{
    CanvasTexture canvas;
    ASSERT_TRUE(canvas.Create(4, 4));
    const uint32_t revision = canvas.GetPixelData()->GetRevisionID();
    canvas.Clear(128);
    canvas.Upload();
    // A higher revision is how the pixel data shows that its contents changed.
    EXPECT_GT(canvas.GetPixelData()->GetRevisionID(), revision);
    const uint8_t* pixels = canvas.GetPixelData()->GetPixels();
    for (int i = 0; i < 16; ++i)
    {
        // The argument of Clear goes to the alpha byte, while the colour bytes become 0.
        EXPECT_EQ(pixels[i * 4 + 3], 128) << i;
        EXPECT_EQ(pixels[i * 4], 0) << i;
    }
}

TEST_F(CanvasTextureTest, TwoBytePixelsArePacked565)
{
    CanvasTexture canvas;
    ASSERT_TRUE(canvas.Create(8, 4, CanvasTexture::kRgb565));
    ASSERT_EQ(canvas.GetPixels().size(), 8u * 4u * 2u);
    // The last pixel: three bytes written there would run past the buffer.
    canvas.SetPixel(7, 3, 255, 128, 8);
    uint16_t packed = 0;
    std::memcpy(&packed, &canvas.GetPixels()[(3 * 8 + 7) * 2], 2);
    // Each channel keeps its top bits: 255 >> 3 is 31, 128 >> 2 is 32 and 8 >> 3 is 1, which pack
    // to 0xFC01. The pixel starts at byte (3 * 8 + 7) * 2 = 62 of 64.
    EXPECT_EQ(packed, (31 << 11) | (32 << 5) | 1);
    canvas.DrawLine(0, 0, 7, 3, 255, 255, 255);
    canvas.Upload();
    std::memcpy(&packed, canvas.GetPixelData()->GetPixels(), 2);
    EXPECT_EQ(packed, 0xFFFF);
}

TEST_F(CanvasTextureTest, NothingIsDrawnOutsideCreateAndRelease)
{
    CanvasTexture canvas;
    canvas.SetPixel(0, 0, 1, 2, 3);
    canvas.DrawLine(0, 0, 5, 5, 1, 2, 3);
    canvas.DrawCircle(2, 2, 2, 1, 2, 3);
    canvas.Clear(255);
    canvas.Upload();
    EXPECT_TRUE(canvas.GetPixels().empty());
    ASSERT_TRUE(canvas.Create(4, 4));
    canvas.Release();
    // Release has emptied the buffer, so drawing must check for that and not rely on the size used
    // earlier.
    canvas.SetPixel(0, 0, 1, 2, 3);
    canvas.DrawLine(0, 0, 3, 3, 1, 2, 3);
    EXPECT_TRUE(canvas.GetPixels().empty());
}

} // namespace
