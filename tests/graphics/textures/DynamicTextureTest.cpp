/*
 * Checks that DrawSquare draws only an outline, given a centre and the distance to each side, and
 * drops what falls outside the texture. The tests read the result from the alpha bytes in memory.
 */
#include "graphics/textures/DynamicTexture.h"
#include "engine/renderer/FakeDX9Renderer.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

class DynamicTextureTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        renderer = nullptr;
        NiRenderer::ResetCurrentRenderer();
    }
    static int LitCount(const DynamicTexture& texture)
    {
        int lit = 0;
        // Starts at the first alpha byte and steps one 4-byte pixel at a time.
        for (size_t i = 3; i < texture.GetPixels().size(); i += 4)
        {
            lit += texture.GetPixels()[i] == 255 ? 1 : 0;
        }
        return lit;
    }
    static bool IsLit(const DynamicTexture& texture, int x, int y)
    {
        return texture.GetPixels()[(size_t(y) * texture.GetWidth() + size_t(x)) * 4 + 3] == 255;
    }

    NiRefPtr<FakeDX9Renderer> renderer = new FakeDX9Renderer;
};

} // namespace

TEST_F(DynamicTextureTest, SquaresAreOutlinesCutToTheTexture)
{
    DynamicTexture texture;
    ASSERT_TRUE(texture.Create(16, 16));
    // The sides run from 3 to 7: 25 pixels less the inner 9 leave 16.
    texture.DrawSquare(5, 5, 2, 255, 0, 0);
    EXPECT_EQ(LitCount(texture), 16) << "the ring of a 5 x 5 square";
    EXPECT_TRUE(IsLit(texture, 3, 3));
    EXPECT_TRUE(IsLit(texture, 7, 5));
    EXPECT_FALSE(IsLit(texture, 5, 5));

    texture.Clear(0);
    texture.DrawSquare(0, 0, 1, 255, 0, 0);
    // Of the ring of 8 around (0, 0) only (1, 0), (0, 1) and (1, 1) are inside; the centre stays
    // unlit.
    EXPECT_EQ(LitCount(texture), 3) << "the parts inside";
    texture.Clear(0);
    texture.DrawSquare(3, 3, 0, 255, 0, 0);
    EXPECT_EQ(LitCount(texture), 1);
    texture.Clear(0);
    // Adding 5 to INT32_MAX or taking it from INT32_MIN does not fit in 32 bits, so this centre
    // tests the arithmetic of the cut. A negative distance draws nothing.
    texture.DrawSquare(INT32_MAX, INT32_MIN, 5, 255, 0, 0);
    texture.DrawSquare(8, 8, -1, 255, 0, 0);
    EXPECT_EQ(LitCount(texture), 0);
}
