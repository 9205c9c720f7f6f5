#include "platform/d3d9/gl/GLDirect3D9.h"

#include <gtest/gtest.h>

TEST(GLDirect3D9Caps, TexturesFilterPointAndLinearAtEveryStage)
{
    D3DCAPS9 caps;
    ASSERT_EQ(GLDirect3D9::FillCaps(D3DDEVTYPE_HAL, &caps), D3D_OK);
    for (const DWORD bit :
         {D3DPTFILTERCAPS_MINFPOINT, D3DPTFILTERCAPS_MINFLINEAR, D3DPTFILTERCAPS_MAGFPOINT,
          D3DPTFILTERCAPS_MAGFLINEAR, D3DPTFILTERCAPS_MIPFPOINT, D3DPTFILTERCAPS_MIPFLINEAR})
    {
        EXPECT_NE(caps.TextureFilterCaps & bit, 0u) << bit;
    }
    EXPECT_EQ(caps.TextureFilterCaps &
                  (D3DPTFILTERCAPS_MINFANISOTROPIC | D3DPTFILTERCAPS_MAGFANISOTROPIC),
              0u);
}

TEST(GLDirect3D9Caps, TheInstancingFormatIsUnknown)
{
    IDirect3D9* direct3D = GLDirect3D9::Make();
    ASSERT_NE(direct3D, nullptr);
    EXPECT_EQ(direct3D->CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, 0, D3DRTYPE_SURFACE,
                                          D3DFORMAT(MakeFourCC('I', 'N', 'S', 'T'))),
              D3DERR_NOTAVAILABLE);
    direct3D->Release();
}
