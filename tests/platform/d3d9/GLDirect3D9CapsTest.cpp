/*
 * Checks what the GL layer reports about itself through caps, format queries and display modes,
 * without creating a device.
 */
#include "platform/d3d9/gl/GLDirect3D9.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

TEST(GLDirect3D9Caps, TexturesFilterPointAndLinearAtEveryStage)
{
    D3DCAPS9 caps;
    ASSERT_EQ(GLDirect3D9::FillCaps(D3DDEVTYPE_HAL, &caps), D3D_OK);
    // One check per bit, so a failure names the missing filter.
    for (const DWORD bit :
         {D3DPTFILTERCAPS_MINFPOINT, D3DPTFILTERCAPS_MINFLINEAR, D3DPTFILTERCAPS_MAGFPOINT,
          D3DPTFILTERCAPS_MAGFLINEAR, D3DPTFILTERCAPS_MIPFPOINT, D3DPTFILTERCAPS_MIPFLINEAR})
    {
        EXPECT_NE(caps.TextureFilterCaps & bit, 0u) << bit;
    }
    // The mask joins both anisotropic bits, so reporting either one fails the test.
    EXPECT_EQ(caps.TextureFilterCaps &
                  (D3DPTFILTERCAPS_MINFANISOTROPIC | D3DPTFILTERCAPS_MAGFANISOTROPIC),
              0u);
}

// Some Direct3D 9 drivers announce instancing by accepting this FourCC as a surface format; here
// the query must be refused.
TEST(GLDirect3D9Caps, TheInstancingFormatIsUnknown)
{
    IDirect3D9* direct3D = GLDirect3D9::Make();
    ASSERT_NE(direct3D, nullptr);
    EXPECT_EQ(direct3D->CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, 0, D3DRTYPE_SURFACE,
                                          D3DFORMAT(MakeFourCC('I', 'N', 'S', 'T'))),
              D3DERR_NOTAVAILABLE);
    direct3D->Release();
}

TEST(GLDirect3D9Caps, TheHeadlessDisplayOffersTheClassicWindowSizes)
{
    IDirect3D9* direct3D = GLDirect3D9::Make();
    ASSERT_NE(direct3D, nullptr);
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL returns null when no video driver is initialised, so that is tested before the string
    // comparison. GTEST_SKIP returns from the test, hence the Release ahead of it.
    if (!driver || std::string_view(driver) != "offscreen")
    {
        direct3D->Release();
        GTEST_SKIP() << "not on SDL's offscreen display";
    }
    D3DDISPLAYMODE display;
    ASSERT_EQ(direct3D->GetAdapterDisplayMode(0, &display), D3D_OK);
    std::vector<std::pair<UINT, UINT>> sizes;
    D3DDISPLAYMODE mode;
    for (UINT i = 0; i < direct3D->GetAdapterModeCount(0, D3DFMT_X8R8G8B8); ++i)
    {
        ASSERT_EQ(direct3D->EnumAdapterModes(0, D3DFMT_X8R8G8B8, i, &mode), D3D_OK);
        EXPECT_LE(mode.Width, display.Width);
        EXPECT_LE(mode.Height, display.Height);
        sizes.emplace_back(mode.Width, mode.Height);
    }
    direct3D->Release();
    // A count of exactly 1 demands that the size is listed and also that it is not repeated.
    for (const std::pair<UINT, UINT>& size : {std::pair<UINT, UINT>{640, 480}, {800, 600}})
    {
        EXPECT_EQ(std::count(sizes.begin(), sizes.end(), size), 1) << size.first;
    }
}
