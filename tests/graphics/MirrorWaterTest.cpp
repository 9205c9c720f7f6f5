/*
 * Checks the water mirror: which frames it redraws, where its camera stands, and how low ground
 * narrows the scissor rectangle. The camera and scissor tests call Initialize, set the water level
 * and, where needed, the ground, then call BuildMirrorCameras and read flags, camera and
 * rectangle; a later build on the same mirror replaces these results. The last test runs
 * MirrorScreenBounds alone, with one entry for each thread and a fold that joins them.
 */
#include "graphics/MirrorWater.h"

#include "PassTargetFixture.h"

#include "core/ThreadManager.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/scene/NiNode.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/Keywords.h"

#include <cmath>
#include <thread>

namespace {

constexpr float kLookDown = -1.5707964f;

class MirrorWaterTest : public PassTargetFixture
{
protected:
    MirrorWaterTest()
    {
        // The scissor capability has to be offered here, before Initialize: the scissor test
        // asserts kScissorWanted.
        MakeRenderer({}, 0, D3DPRASTERCAPS_SCISSORTEST);
        m_kCamera.SetTranslate(NiPoint3(0.0f, 0.0f, 100.0f));
        m_kCamera.Update(0.0f);
        // Looking straight down at the water; the mirror camera then looks up.
        m_spObject->AddVariable<NiPoint3>("heading", NiPoint3(0.0f, kLookDown, 0.0f));
        m_spObject->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        m_spObject->AddVariable<float>("zoom", 1.0f);
        m_spObject->AddVariable<float>("nearplane", 1.0f);
        m_spObject->AddVariable<float>("farplane", 5000.0f);
    }

    // A flat square of ground at the height, half a side wide.
    static NiRefPtr<NiNode> Ground(float x, float y, float half, float height)
    {
        std::unique_ptr<NiPoint3[]> vertices(new NiPoint3[4]{{x - half, y - half, height},
                                                             {x + half, y - half, height},
                                                             {x + half, y + half, height},
                                                             {x - half, y + half, height}});
        // The two triangles share the edge from corner 0 to corner 2 and run counter-clockwise
        // seen from above.
        std::unique_ptr<uint16_t[]> list(new uint16_t[6]{0, 1, 2, 0, 2, 3});
        NiRefPtr<NiTriShapeData> data = new NiTriShapeData(4, std::move(vertices), nullptr, nullptr,
                                                           nullptr, 0, 0, 2, std::move(list));
        NiRefPtr<NiNode> root = new NiNode;
        root->AttachChild(new NiTriShape(data));
        root->Update(0.0f);
        return root;
    }

    MirrorWater m_kMirror;
    NiCamera m_kCamera;
    GameObjectPtr m_spObject = new GameObject(u"cam", u"camera");
};

TEST_F(MirrorWaterTest, TheIntervalCountsFromTheFirstFrameAndAResetDrawsAtOnce)
{
    UseGraphicSettings("mirrorupdateinterval = 3\n");
    ASSERT_TRUE(m_kMirror.Initialize(512));
    EXPECT_EQ(m_kMirror.GetUpdateInterval(), 3u);
    std::vector<int> due;
    for (int frame = 1; frame <= 8; ++frame)
    {
        if (m_kMirror.IsFrameDue(0))
        {
            due.push_back(frame);
        }
    }
    EXPECT_EQ(due, (std::vector<int>{1, 4, 7}));
    // Frame 7 was the last one due, so with 0 the next would be frame 10; the changed argument
    // makes frame 9 due at once. Passing 1 again is no change.
    EXPECT_TRUE(m_kMirror.IsFrameDue(1));
    EXPECT_FALSE(m_kMirror.IsFrameDue(1));

    // Settings out of range are pulled to the nearest limit: 0 gives 1 and 9 gives 5.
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
    // The camera at 100 reflected in water at 20 stands at 2 * 20 - 100 = -60.
    EXPECT_NEAR(m_kMirror.GetCamera()->GetWorldLocation().z, -60.0f, 1e-4f);
    EXPECT_GT(m_kMirror.GetCamera()->GetWorldDirection().z, 0.99f);
    const NiViewFrustum& f = m_kMirror.GetCamera()->GetViewFrustum();
    EXPECT_FLOAT_EQ(f.m_fRight, 10.0f);
    EXPECT_FLOAT_EQ(f.m_fLeft, -10.0f);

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
    // The same mirror is built again, so kNothingToDraw from the build above has to be cleared
    // here.
    m_kMirror.BuildMirrorCameras(m_kCamera, *m_spObject, true);
    const uint16_t flags = m_kMirror.GetFlags();
    EXPECT_FALSE(flags & MirrorWater::kNothingToDraw);
    EXPECT_TRUE(flags & MirrorWater::kWaterSeen);
    EXPECT_TRUE(flags & MirrorWater::kScissorSmaller);
    const RECT& r = m_kMirror.GetScissorRect();
    // The texture is 256 wide, so both sides must have moved inwards; top and bottom are only
    // checked for their order.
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

TEST_F(MirrorWaterTest, OneTwoAndEightThreadsFindTheSameRectangle)
{
    ASSERT_TRUE(m_kMirror.Initialize(256));
    m_kMirror.SetWaterLevel(0.0f);
    // Sixteen by sixteen low tiles around a point off the middle.
    NiRefPtr<NiNode> ground = new NiNode;
    for (int i = 0; i < 256; ++i)
    {
        // Centres lie two apart and half a side is 1, so the tiles meet edge to edge, from -5 to
        // 27 in x and 2 to 34 in y. Heights run from -10 down to -16.
        ground->AttachChild(Ground(float(i % 16) * 2.0f - 4.0f, float(i / 16) * 2.0f + 3.0f, 1.0f,
                                   -10.0f - float(i % 7)));
    }
    // Each tile was updated alone before; this brings the world data up to date under the common
    // parent.
    ground->Update(0.0f);
    m_kMirror.SetGround(ground, 100);
    std::vector<RECT> found;
    for (const uint32_t processors : {1u, 2u, 8u})
    {
        ASSERT_TRUE(THREADMANAGER().Start(processors));
        m_kMirror.BuildMirrorCameras(m_kCamera, *m_spObject, true);
        // Stopped before the assert, which leaves the test on failure and would otherwise skip the
        // stop.
        THREADMANAGER().Stop();
        ASSERT_TRUE(m_kMirror.GetFlags() & MirrorWater::kWaterSeen) << processors;
        found.push_back(m_kMirror.GetScissorRect());
    }
    for (const RECT& r : found)
    {
        EXPECT_EQ(r.left, found[0].left);
        EXPECT_EQ(r.top, found[0].top);
        EXPECT_EQ(r.right, found[0].right);
        EXPECT_EQ(r.bottom, found[0].bottom);
    }
    // Equal rectangles would prove little if all of them spanned the full texture; this rules that
    // out.
    EXPECT_LT(found[0].right - found[0].left, 256);
}

TEST(MirrorScreenBoundsTest, ThreadsWidenTheirOwnEntriesAndTheFoldJoinsThem)
{
    for (const uint32_t threads : {1u, 2u, 8u})
    {
        SCOPED_TRACE(threads);
        MirrorScreenBounds bounds;
        bounds.Reset(threads);
        MirrorScreenBounds::Rect rect{};
        EXPECT_FALSE(bounds.Fold(rect));
        std::vector<std::thread> workers;
        for (uint32_t t = 0; t < threads; ++t)
        {
            // Each worker passes only its own index t. It is captured by value because the loop
            // changes t while threads run; bounds outlives them, as they are joined before it goes
            // out of scope.
            workers.emplace_back([&bounds, t, threads] {
                for (int i = 0; i < 1000; ++i)
                {
                    // Thread t covers its own slice of 0 to 1: with two threads, thread 1 goes
                    // from 0.5 to 0.9995. The smallest x comes from thread 0 and the largest from
                    // the last thread, so the fold has to join their entries.
                    const float f = float(t) / float(threads) + float(i) / 1000.0f / float(threads);
                    bounds.Add(t, f, 1.0f - f);
                }
            });
        }
        for (std::thread& worker : workers)
        {
            worker.join();
        }
        ASSERT_TRUE(bounds.Fold(rect));
        EXPECT_FLOAT_EQ(rect.minX, 0.0f);
        // The largest x is 1 - 0.001 / threads, 0.999875 for eight; y is 1 - x, so its smallest is
        // 0.000125.
        EXPECT_NEAR(rect.maxX, 1.0f - 0.001f / float(threads), 1e-6f);
        EXPECT_NEAR(rect.minY, 0.001f / float(threads), 1e-6f);
        EXPECT_FLOAT_EQ(rect.maxY, 1.0f);
        // A thread beyond the entries changes nothing.
        bounds.Add(threads, -5.0f, -5.0f);
        ASSERT_TRUE(bounds.Fold(rect));
        // Index threads is one past the last entry; had that point counted, minX would be -5.
        EXPECT_FLOAT_EQ(rect.minX, 0.0f);
    }
}

} // namespace
