/*
 * Draws text and a picture with the GUI renderer on a GL-backed device and checks the pixels read
 * back. SetUp clears the back buffer and opens a scene, which TearDown ends. Pixels are read after
 * EndRender, since waiting batches reach the back buffer at the latest there.
 */
#include "core/Singleton.h"
#include "graphics/GuiRendererFonts.h"
#include "graphics/device/DXDevice.h"
#include "graphics/gui/GuiRendererDX.h"
#include "graphics/gui/GuiTexture.h"
#include "graphics/gui/SpriteTransform.h"
#include "graphics/textures/DXTextureFactory.h"
#include "platform/d3d9/GLDeviceFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The GUI renderer drawing on the GL device's 64 x 64 back buffer, cleared to black.
class GuiRendererGLTest : public GLDeviceFixture
{
protected:
    void SetUp() override
    {
        GLDeviceFixture::SetUp();
        ASSERT_NE(device, nullptr);
        ASSERT_TRUE(RegisterGuiTestFont()) << "fonts-dejavu-core is not installed";
        DXDEVICE().SetDevice(device);
        ASSERT_TRUE(renderer.Initialize(device, kGuiTestFace, 12));
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0), D3D_OK);
        ASSERT_EQ(device->BeginScene(), D3D_OK);
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp stopped at an assertion, in which case there may be no
        // device.
        if (device)
        {
            device->EndScene();
        }
        Singleton<DXTextureFactory>::Destroy();
        Singleton<DXDevice>::Destroy();
        // The renderer's sprites and fonts let go of the device before it goes.
        rendererHolder.reset();
        GLDeviceFixture::TearDown();
    }

    // Held by pointer so that TearDown can destroy it ahead of the device; a plain member would
    // outlive the base class's TearDown. The reference below must not be used after the reset.
    std::unique_ptr<GuiRendererDX> rendererHolder = std::make_unique<GuiRendererDX>();
    GuiRendererDX& renderer = *rendererHolder;
};

TEST_F(GuiRendererGLTest, TextStaysInsideItsRectangle)
{
    const GuiRect clip{8, 8, 40, 30};
    renderer.BeginRender();
    // The lines are wider than the 32 pixels of the rectangle and together taller than its 22, so
    // clipping is needed on the right and at the bottom.
    renderer.DrawText(clip, NiColorA(1, 1, 1, 1), 0, u"WWWWWWWWWWWW\nWWWWWWWWWWWW\nWWWWWWWWWWW");
    renderer.EndRender();
    const std::vector<DWORD> pixels = ReadBackBuffer();
    int inside = 0;
    for (int y = 0; y < int(kSize); ++y)
    {
        for (int x = 0; x < int(kSize); ++x)
        {
            // Alpha is masked out. For white text on black the three colour bytes are about equal,
            // so comparing them as one number works as a brightness threshold that skips faint
            // edges.
            const bool lit = (pixels[size_t(y) * kSize + x] & 0x00FFFFFF) > 0x00202020;
            const bool within =
                x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
            if (lit && !within)
            {
                ADD_FAILURE() << "text at (" << x << ", " << y << ") outside the rectangle";
                // One report is enough; going on would add a failure for each stray pixel.
                return;
            }
            inside += lit ? 1 : 0;
        }
    }
    EXPECT_GT(inside, 50) << "the text was drawn";
}

TEST_F(GuiRendererGLTest, TheAdditiveColourIsAddedToThePicture)
{
    GuiTexture* red = DXTEXTUREFACTORY().CreateSolidColorTexture(4, 4, NiColorA(1, 0, 0, 1));
    ASSERT_NE(red, nullptr);
    SpriteTransform transform;
    // Stretches the 4 x 4 texture over 16 x 16 pixels, so (16, 16) lies inside the picture and
    // (30, 30) outside it.
    red->PlaceSprite(transform, GuiRect{8, 8, 24, 24});
    renderer.BeginRender();
    renderer.DrawImage(&transform, red, NiColorA(1, 1, 1, 1), NiColorA(0, 0, 1, 0), nullptr);
    renderer.EndRender();
    // Red times white plus the additive blue gives magenta.
    EXPECT_TRUE(GLTestColoursNear(Pixel(16, 16), 0xFFFF00FF, 2)) << std::hex << Pixel(16, 16);
    EXPECT_TRUE(GLTestColoursNear(Pixel(30, 30), 0xFF000000, 2)) << std::hex << Pixel(30, 30);
    DXTEXTUREFACTORY().ReleaseTexture(red);
}

} // namespace
