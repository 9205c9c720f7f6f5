/*
 * Checks that a splash picture fills a window's area and that a Direct3D device can be created on
 * the same window afterwards, then that unusable pictures, areas and windows yield null. The
 * fixture supplies a temporary folder for the bitmaps and a small pop-up window.
 */
#include "platform/window/HostSplash.h"
#include "platform/d3d9/gl/GLDirect3D9.h"
#include "platform/win32/Utf.h"
#include "support/BitmapFile.h"
#include "support/QuietWindow.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
class HostSplashTest : public ::testing::Test
{
protected:
    // Joins the name to the temporary folder and converts the path to the UTF-16 form that Show
    // takes.
    std::u16string File(const std::string& name) const
    {
        return platform::Utf8ToUtf16(folder.Host(name).string());
    }

    // Declaration order matters: window is initialised from quiet, so quiet has to stand before
    // it.
    TempFolder folder;
    QuietWindow quiet{64, 48, WS_POPUP};
    HWND window = quiet.Get();
};

TEST_F(HostSplashTest, BitmapFillsTheAreaAndLeavesTheWindowToTheDevice)
{
    WriteSolidBitmap(folder.Host("red.bmp"), 2, 2, 0xFF0000);
    {
        // The inner block ends the splash's scope before a device is created on the same window.
        auto splash = platform::HostSplash::Show(window, File("red.bmp"), 64, 48);
        ASSERT_NE(splash, nullptr);
        EXPECT_EQ(splash->PixelAt(0, 0), 0xFF0000);
        EXPECT_EQ(splash->PixelAt(63, 47), 0xFF0000) << "scaled to the whole area";
    }
    IDirect3D9* d3d = GLDirect3D9::Make();
    D3DPRESENT_PARAMETERS parameters;
    parameters.BackBufferWidth = 64;
    parameters.BackBufferHeight = 48;
    parameters.BackBufferFormat = D3DFMT_A8R8G8B8;
    parameters.BackBufferCount = 1;
    parameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    parameters.hDeviceWindow = window;
    parameters.Windowed = TRUE;
    IDirect3DDevice9* device = nullptr;
    EXPECT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING,
                                &parameters, &device),
              D3D_OK);
    // CreateDevice is checked with EXPECT, so a failure still reaches this point with a null
    // device, and d3d is released in both cases.
    if (device)
    {
        device->Release();
    }
    d3d->Release();
}

TEST_F(HostSplashTest, RefusesWhatItCannotShow)
{
    // The temporary stream closes at the end of the statement, so the text is on disk before Show
    // opens the file.
    std::ofstream(folder.Host("text.bmp")) << "not a bitmap";
    WriteSolidBitmap(folder.Host("ok.bmp"), 2, 2, 0x00FF00);
    // A header that claims 60000 by 60000 pixels (about 10 GB) over a 2 by 2 picture.
    WriteSolidBitmap(folder.Host("huge.bmp"), 2, 2, 0x00FF00);
    {
        std::fstream huge(folder.Host("huge.bmp"), std::ios::in | std::ios::out | std::ios::binary);
        // The width follows the 14-byte file header and the 4-byte header size, at 18, with the
        // height right after it. 60000 is 0xEA60, stored as 60 EA 00 00, and is written twice.
        huge.seekp(18);
        const char side[4] = {0x60, char(0xEA), 0x00, 0x00};
        huge.write(side, 4);
        huge.write(side, 4);
    }
    EXPECT_EQ(platform::HostSplash::Show(window, File("huge.bmp"), 64, 48), nullptr);
    EXPECT_EQ(platform::HostSplash::Show(window, File("text.bmp"), 64, 48), nullptr);
    EXPECT_EQ(platform::HostSplash::Show(window, File("missing.bmp"), 64, 48), nullptr);
    // The last two calls use a good bitmap, so the empty area and the null window are what they
    // are refused for.
    EXPECT_EQ(platform::HostSplash::Show(window, File("ok.bmp"), 0, 48), nullptr);
    EXPECT_EQ(platform::HostSplash::Show(nullptr, File("ok.bmp"), 64, 48), nullptr);
}
} // namespace
