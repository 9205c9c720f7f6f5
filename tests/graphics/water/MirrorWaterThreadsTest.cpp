// The water mirror's search for low ground runs on the thread manager's
// workers, each widening its own screen bounds entry without a lock.
#include "graphics/water/MirrorWater.h"

#include "graphics/MirrorTestScene.h"

#include "core/threads/ThreadManager.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/renderer/NiDX9RendererMachine.h"
#include "graphics/device/DeviceCaps.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(MirrorWaterThreads, OneTwoAndEightWorkersFindTheSameRectangle)
{
    NiMainLibrary::Startup();
    // The mirror's target and its scissor switch come from the device.
    NiDX9RendererMachine machine;
    machine.m_kCaps.RasterCaps = D3DPRASTERCAPS_SCISSORTEST;
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(DEVICECAPS().ReadDeviceCaps());
    NiCamera camera;
    PlaceMirrorTestCamera(camera);
    GameObjectPtr object = MakeMirrorTestCameraObject();
    // Sixteen by sixteen low tiles around a point off the middle.
    NiRefPtr<NiNode> ground = new NiNode;
    for (int i = 0; i < 256; ++i)
    {
        // Tile centres run from -4 to 26 in x and from 3 to 33 in y, 2 apart with a half size of
        // 1, so the tiles meet edge to edge. Heights cycle from -10 to -16, all below the water
        // level 0.
        ground->AttachChild(MakeMirrorTestGround(
            float(i % 16) * 2.0f - 4.0f, float(i / 16) * 2.0f + 3.0f, 1.0f, -10.0f - float(i % 7)));
    }
    // Brings the world transforms and bounds of the attached tiles up to date before the search
    // reads them.
    ground->Update(0.0f);
    std::vector<RECT> found;
    {
        // The mirror lives in its own block so that it is gone before the device caps are reset.
        MirrorWater mirror;
        ASSERT_TRUE(mirror.Initialize(256));
        mirror.SetWaterLevel(0.0f);
        mirror.SetGround(ground, 100);
        for (const uint32_t workers : {1u, 2u, 8u})
        {
            ASSERT_TRUE(THREADMANAGER().Start(workers + 1));
            mirror.BuildMirrorCameras(camera, *object, true);
            THREADMANAGER().Stop();
            ASSERT_TRUE(mirror.GetFlags() & MirrorWater::kWaterSeen) << workers << " workers";
            found.push_back(mirror.GetScissorRect());
        }
    }
    DEVICECAPS().Reset();
    // A minimum or maximum does not depend on which worker finds it or in what order, so the
    // corners must agree exactly.
    for (const RECT& r : found)
    {
        EXPECT_EQ(r.left, found[0].left);
        EXPECT_EQ(r.top, found[0].top);
        EXPECT_EQ(r.right, found[0].right);
        EXPECT_EQ(r.bottom, found[0].bottom);
    }
    // Equal rectangles could also mean that each run gave the full 256 pixels; a narrower one
    // rules that out.
    EXPECT_LT(found[0].right - found[0].left, 256);
}

TEST(MirrorScreenBoundsThreads, ThreadsWidenTheirOwnEntriesAndTheFoldJoinsThem)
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
            // t is copied, since the loop goes on changing it while the thread runs.
            workers.emplace_back([&bounds, t, threads] {
                for (int i = 0; i < 1000; ++i)
                {
                    // Thread t covers its own share of 0 to 1. With two threads, thread 1 ends at
                    // 0.5 + 0.4995 = 0.9995, so the joined maximum is 1 - 0.001 / 2, and y mirrors
                    // x.
                    const float f = float(t) / float(threads) + float(i) / 1000.0f / float(threads);
                    bounds.Add(t, f, 1.0f - f);
                }
            });
        }
        for (std::thread& worker : workers)
        {
            // Joining first means that no thread still writes an entry while Fold reads them.
            worker.join();
        }
        ASSERT_TRUE(bounds.Fold(rect));
        EXPECT_FLOAT_EQ(rect.minX, 0.0f);
        EXPECT_NEAR(rect.maxX, 1.0f - 0.001f / float(threads), 1e-6f);
        EXPECT_NEAR(rect.minY, 0.001f / float(threads), 1e-6f);
        EXPECT_FLOAT_EQ(rect.maxY, 1.0f);
        // A thread beyond the entries changes nothing.
        bounds.Add(threads, -5.0f, -5.0f);
        ASSERT_TRUE(bounds.Fold(rect));
        EXPECT_FLOAT_EQ(rect.minX, 0.0f);
    }
}

} // namespace
