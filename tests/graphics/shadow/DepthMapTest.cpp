/*
 * Runs DepthMap against a fake Direct3D 9 device and checks its size, its format, its behaviour
 * over a device reset and a render before any size is set. MakeRenderer decides which formats and
 * texture caps the device reports, so it runs before a DepthMap is initialised. Refusals are
 * planted in the call log with FailCall, and the log also shows which device calls a step caused.
 */
#include "graphics/shadow/DepthMap.h"

#include "graphics/PassTargetFixture.h"

#include "engine/main/scene/NiCamera.h"
#include "engine/main/texture/NiTexture.h"

namespace {

using DepthMapTest = PassTargetFixture;

TEST_F(DepthMapTest, TheTextureIsHalfTheBackBufferRoundedUpToPowersOfTwoWhenTheDeviceNeedsThem)
{
    struct Case
    {
        DWORD textureCaps;
        uint32_t width, height;
    };
    // Half of 1280 × 720 is 640 × 360, and the next powers of two are 1024 and 512. The
    // conditional flag beside POW2 does not lift the rounding; only a device without POW2 gets the
    // exact half.
    const Case cases[] = {
        {D3DPTEXTURECAPS_POW2, 1024, 512},
        {D3DPTEXTURECAPS_POW2 | D3DPTEXTURECAPS_NONPOW2CONDITIONAL, 1024, 512},
        {0, 640, 360},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.textureCaps);
        MakeRenderer({D3DFMT_R32F}, c.textureCaps);
        DepthMap depth;
        ASSERT_TRUE(depth.Initialize(1280, 720));
        EXPECT_EQ(depth.GetWidth(), c.width);
        EXPECT_EQ(depth.GetHeight(), c.height);
        ASSERT_TRUE(depth.GetTexture());
        EXPECT_EQ(depth.GetTexture()->GetWidth(), c.width);
        EXPECT_EQ(depth.GetTexture()->GetHeight(), c.height);
    }
}

TEST_F(DepthMapTest, R32FIsPreferredAndR16FStandsInWithoutItAndNeitherFails)
{
    struct Case
    {
        std::initializer_list<D3DFORMAT> formats;
        bool created;
        D3DFORMAT format;
    };
    // The first row lists R16F before R32F, so the preference has to come from DepthMap and not
    // from the order of the list.
    const Case cases[] = {
        {{D3DFMT_R16F, D3DFMT_R32F}, true, D3DFMT_R32F},
        {{D3DFMT_R16F}, true, D3DFMT_R16F},
        {{D3DFMT_G16R16F}, false, D3DFMT_UNKNOWN},
    };
    for (const Case& c : cases)
    {
        MakeRenderer(c.formats);
        DepthMap depth;
        EXPECT_EQ(depth.Initialize(640, 480), c.created);
        EXPECT_EQ(depth.IsCreated(), c.created);
        EXPECT_EQ(depth.GetFormat(), c.format);
    }
}

TEST_F(DepthMapTest, ADeviceResetRemakesTheTextureUnderTheSameEngineTexture)
{
    MakeRenderer({D3DFMT_R32F});
    DepthMap depth;
    ASSERT_TRUE(depth.Initialize(800, 600));
    NiTexture* texture = depth.GetTexture();
    EXPECT_TRUE(depth.OnDeviceLost(true));
    // Forgets the texture made by Initialize, so the count below sees only the one remade at 400 ×
    // 300, half of 800 × 600.
    Log().ClearCalls();
    EXPECT_TRUE(depth.OnDeviceLost(false));
    EXPECT_EQ(depth.GetTexture(), texture);
    EXPECT_EQ(CountCalls("CreateTexture(400, 300, 1, 1, 114"), 1u);
}

TEST_F(DepthMapTest, ARefusedTextureAfterAResetFailsAndAReleasedPassNeedsNone)
{
    MakeRenderer({D3DFMT_R32F});
    DepthMap depth;
    ASSERT_TRUE(depth.Initialize(800, 600));
    depth.OnDeviceLost(true);
    Log().FailCall("CreateTexture", D3DERR_OUTOFVIDEOMEMORY, 1);
    EXPECT_FALSE(depth.OnDeviceLost(false));
    // After Reset there is no texture to remake, so the same notification that failed above now
    // succeeds.
    depth.Reset();
    EXPECT_TRUE(depth.OnDeviceLost(false));
    EXPECT_FALSE(depth.IsCreated());
}

TEST_F(DepthMapTest, RenderingBeforeASizeIsKnownDrawsNothing)
{
    MakeRenderer({D3DFMT_R32F});
    DepthMap depth;
    depth.SetInUse(true);
    NiCamera camera;
    Log().ClearCalls();
    depth.Render(&camera, nullptr);
    EXPECT_FALSE(depth.IsCreated());
    EXPECT_EQ(CountCalls("BeginScene"), 0u);
    EXPECT_EQ(CountCalls("CreateTexture"), 0u);
}

} // namespace
