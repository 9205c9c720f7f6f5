/*
 * Checks when the mirror redraws, where its reflected camera stands and how far low ground narrows
 * the scissor rectangle. The fixture makes a renderer first, and a test calls Initialize before it
 * sets a water level or ground. BuildMirrorCameras turns these inputs into a camera, flags and a
 * rectangle, which the tests read back.
 */
#include "graphics/water/MirrorWater.h"

#include "graphics/MirrorTestScene.h"
#include "graphics/PassTargetFixture.h"

#include "objects/Keywords.h"

#include <cmath>

namespace {

class MirrorWaterTest : public PassTargetFixture
{
protected:
    MirrorWaterTest()
    {
        // The scissor capability has to be in place before Initialize, since kScissorWanted
        // depends on what the device offers.
        MakeRenderer({}, 0, D3DPRASTERCAPS_SCISSORTEST);
        PlaceMirrorTestCamera(m_kCamera);
    }

    static NiRefPtr<NiNode> Ground(float x, float y, float half, float height)
    {
        return MakeMirrorTestGround(x, y, half, height);
    }

    MirrorWater m_kMirror;
    NiCamera m_kCamera;
    GameObjectPtr m_spObject = MakeMirrorTestCameraObject();
};

TEST_F(MirrorWaterTest, TheIntervalCountsFromTheFirstFrameAndAResetDrawsAtOnce)
{
    UseGraphicSettings("mirrorupdateinterval = 3\n");
    ASSERT_TRUE(m_kMirror.Initialize(512));
    EXPECT_EQ(m_kMirror.GetUpdateInterval(), 3u);
    std::vector<int> due;
    // With an interval of 3 the first call is due, then 4 and 7. Call 9 would not be due by count,
    // so the true answer below comes from the argument changing to 1; asked again with 1, it is
    // false.
    for (int frame = 1; frame <= 8; ++frame)
    {
        if (m_kMirror.IsFrameDue(0))
        {
            due.push_back(frame);
        }
    }
    EXPECT_EQ(due, (std::vector<int>{1, 4, 7}));
    EXPECT_TRUE(m_kMirror.IsFrameDue(1));
    EXPECT_FALSE(m_kMirror.IsFrameDue(1));

    // The interval is held to the range 1 to 5: 0 becomes 1 and 9 becomes 5. The setting is
    // written before Initialize, so each round takes a new mirror.
    for (const auto& [value, interval] : {std::pair{0u, 1u}, {9u, 5u}})
    {
        UseGraphicSettings("mirrorupdateinterval = " + std::to_string(value) + "\n");
        MirrorWater mirror;
        ASSERT_TRUE(mirror.Initialize(256));
        EXPECT_EQ(mirror.GetUpdateInterval(), interval);
    }
}

TEST_F(MirrorWaterTest, TheMirrorCameraStandsReflectedAndAZoomOfZeroStaysFinite)
{
    ASSERT_TRUE(m_kMirror.Initialize(256));
    m_kMirror.SetWaterLevel(20.0f);
    m_spObject->GetVariable<float>(ZOOM) = 0.0f;
    m_kMirror.BuildMirrorCameras(m_kCamera, *m_spObject, false);
    EXPECT_TRUE(m_kMirror.IsAboveWater());
    // Reflection in the level 20 gives 2 * 20 - 100 = -60 for a camera at height 100, and its
    // downward view turns into an upward one.
    EXPECT_NEAR(m_kMirror.GetCamera()->GetWorldLocation().z, -60.0f, 1e-4f);
    EXPECT_GT(m_kMirror.GetCamera()->GetWorldDirection().z, 0.99f);
    const NiViewFrustum& f = m_kMirror.GetCamera()->GetViewFrustum();
    EXPECT_FLOAT_EQ(f.m_fRight, 10.0f);
    EXPECT_FLOAT_EQ(f.m_fLeft, -10.0f);

    // A level of 150 lies above the camera height of 100, so the same camera now counts as below
    // the water.
    m_kMirror.SetWaterLevel(150.0f);
    m_kMirror.BuildMirrorCameras(m_kCamera, *m_spObject, false);
    EXPECT_FALSE(m_kMirror.IsAboveWater());
}

TEST_F(MirrorWaterTest, LowGroundInViewNarrowsTheScissorAndNoLowGroundDrawsNothing)
{
    ASSERT_TRUE(m_kMirror.Initialize(256));
    // The recording device offers the scissor test.
    ASSERT_TRUE(m_kMirror.GetFlags() & MirrorWater::kScissorWanted);
    m_kMirror.SetWaterLevel(0.0f);

    // Ground far above the water: nothing can show.
    NiRefPtr<NiNode> high = Ground(0.0f, 0.0f, 10.0f, 50.0f);
    m_kMirror.SetGround(high, 100);
    m_kMirror.BuildMirrorCameras(m_kCamera, *m_spObject, true);
    EXPECT_TRUE(m_kMirror.GetFlags() & MirrorWater::kNothingToDraw);

    // A small low patch in the middle: the rectangle closes in around it.
    NiRefPtr<NiNode> low = Ground(0.0f, 0.0f, 10.0f, -10.0f);
    m_kMirror.SetGround(low, 100);
    m_kMirror.BuildMirrorCameras(m_kCamera, *m_spObject, true);
    const uint16_t flags = m_kMirror.GetFlags();
    EXPECT_FALSE(flags & MirrorWater::kNothingToDraw);
    EXPECT_TRUE(flags & MirrorWater::kWaterSeen);
    EXPECT_TRUE(flags & MirrorWater::kScissorSmaller);
    const RECT& r = m_kMirror.GetScissorRect();
    EXPECT_GT(r.left, 0);
    EXPECT_LT(r.right, 256);
    EXPECT_LT(r.left, r.right);
    EXPECT_LT(r.top, r.bottom);

    // Ground covering the whole view: no scissor narrower than the texture.
    NiRefPtr<NiNode> wide = Ground(0.0f, 0.0f, 10000.0f, -10.0f);
    m_kMirror.SetGround(wide, 100);
    m_kMirror.BuildMirrorCameras(m_kCamera, *m_spObject, true);
    EXPECT_TRUE(m_kMirror.GetFlags() & MirrorWater::kWaterSeen);
    EXPECT_FALSE(m_kMirror.GetFlags() & MirrorWater::kScissorSmaller);
}

TEST_F(MirrorWaterTest, AResolutionWhoseSquareExceeds32BitsStillCollectsTheGround)
{
    ASSERT_TRUE(m_kMirror.Initialize(256));
    m_kMirror.SetWaterLevel(0.0f);
    NiRefPtr<NiNode> low = Ground(0.0f, 0.0f, 10.0f, -10.0f);
    // In 32 bits the square of 65536 would wrap to 0 and that of 0xFFFFFFFF to 1. A limit that
    // small would leave out the ground, so it stops at the largest 32-bit value instead.
    for (const uint32_t resolution : {65536u, 70000u, 0xFFFFFFFFu})
    {
        m_kMirror.SetGround(low, resolution);
        EXPECT_EQ(m_kMirror.GetVertexLimit(), 0xFFFFFFFFu) << resolution;
        m_kMirror.BuildMirrorCameras(m_kCamera, *m_spObject, true);
        EXPECT_TRUE(m_kMirror.GetFlags() & MirrorWater::kWaterSeen) << resolution;
    }
}

} // namespace
