#include "engine/main/scene/NiCamera.h"
#include "engine/main/SceneTestSupport.h"
#include "engine/main/extradata/NiIntegerExtraData.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiScreenSpaceCamera.h"
#include "engine/main/stream/NiSceneStream.h"

#include <gtest/gtest.h>

namespace {
class NiCameraTest : public testing::Test
{
protected:
    void SetUp() override { EnsureSceneClassesRegistered(); }
};

void ExpectNear(const NiPoint3& actual, const NiPoint3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}
} // namespace

TEST_F(NiCameraTest, NewCameraDefaults)
{
    NiCameraPtr camera = new NiCamera;
    const NiViewFrustum& f = camera->GetViewFrustum();
    EXPECT_EQ(f.m_fLeft, -0.5f);
    EXPECT_EQ(f.m_fRight, 0.5f);
    EXPECT_EQ(f.m_fTop, 0.5f);
    EXPECT_EQ(f.m_fBottom, -0.5f);
    EXPECT_EQ(f.m_fNear, 1.0f);
    EXPECT_EQ(f.m_fFar, 2.0f);
    EXPECT_FALSE(f.m_bOrtho);
    EXPECT_EQ(camera->GetViewPort(), NiFloatRect(0.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(camera->GetActivePlaneMask(), 63u);
    EXPECT_EQ(camera->GetLODAdjust(), 1.0f);
    EXPECT_EQ(camera->DisplayFrame(), 0);
}

TEST_F(NiCameraTest, WorldPointToScreen)
{
    NiCameraPtr camera = new NiCamera;
    camera->SetTranslate(NiPoint3(0, 0, 5));
    camera->Update(0.0f);
    float x = -1.0f;
    float y = -1.0f;
    // The camera looks along +x.
    ASSERT_TRUE(camera->WorldPtToScreenPt(NiPoint3(10, 0, 5), x, y));
    EXPECT_NEAR(x, 0.5f, 1e-6f);
    EXPECT_NEAR(y, 0.5f, 1e-6f);
    // Up is +y and right is +z: a point up and to the right of the centre.
    ASSERT_TRUE(camera->WorldPtToScreenPt(NiPoint3(10, 2.5f, 7.5f), x, y));
    EXPECT_NEAR(x, 0.75f, 1e-5f);
    EXPECT_NEAR(y, 0.75f, 1e-5f);
    EXPECT_FALSE(camera->WorldPtToScreenPt(NiPoint3(-10, 0, 5), x, y));
    EXPECT_FALSE(camera->WorldPtToScreenPt(NiPoint3(10, 0, 50), x, y));
}

TEST_F(NiCameraTest, PortToFrustumEdges)
{
    NiCameraPtr camera = new NiCamera;
    float u = 0.0f;
    float v = 0.0f;
    EXPECT_TRUE(camera->PortToFrustum(0.0f, 0.5f, u, v));
    EXPECT_EQ(u, -0.5f);
    EXPECT_EQ(v, 0.0f);
    EXPECT_TRUE(camera->PortToFrustum(1.0f, 1.0f, u, v));
    EXPECT_EQ(u, 0.5f);
    EXPECT_EQ(v, 0.5f);
    EXPECT_FALSE(camera->PortToFrustum(-0.0001f, 0.5f, u, v));
    EXPECT_FALSE(camera->PortToFrustum(0.5f, 1.0001f, u, v));
}

TEST_F(NiCameraTest, PickRayThroughTheCentreIsTheViewDirection)
{
    NiRefPtr<SceneRecordingRenderer> renderer = new SceneRecordingRenderer(800, 600);
    NiCameraPtr camera = new NiCamera;
    NiPoint3 origin;
    NiPoint3 direction;
    EXPECT_FALSE(camera->WindowPtToRay(400, 300, origin, direction));
    camera->SetRenderer(renderer);
    NiRotMatrix turn;
    turn.SetRotationZ(0.7f);
    camera->SetRotate(turn);
    camera->SetTranslate(NiPoint3(1, 2, 3));
    camera->Update(0.0f);
    ASSERT_TRUE(camera->WindowPtToRay(400, 300, origin, direction));
    ExpectNear(origin, NiPoint3(1, 2, 3), "origin");
    ExpectNear(direction, camera->GetWorldDirection(), "direction");

    // A pick ray through a pixel comes back to that pixel.
    ASSERT_TRUE(camera->WindowPtToRay(100, 50, origin, direction));
    float x = 0.0f;
    float y = 0.0f;
    ASSERT_TRUE(camera->WorldPtToScreenPt(origin + direction * 1.5f, x, y));
    EXPECT_NEAR(x, 100.0f / 800.0f, 1e-5f);
    EXPECT_NEAR(y, 1.0f - 50.0f / 600.0f, 1e-5f);

    renderer->m_uiWidth = 0;
    EXPECT_FALSE(camera->WindowPtToRay(400, 300, origin, direction));
}

TEST_F(NiCameraTest, LookAt)
{
    NiCameraPtr camera = new NiCamera;
    camera->SetTranslate(NiPoint3(0, 0, 10));
    camera->Update(0.0f);
    ASSERT_TRUE(camera->LookAt(NiPoint3(0, 10, 10), NiPoint3(0, 0, 1)));
    ExpectNear(camera->GetWorldDirection(), NiPoint3(0, 1, 0), "direction");
    ExpectNear(camera->GetWorldUpVector(), NiPoint3(0, 0, 1), "up");

    const NiRotMatrix before = camera->GetRotate();
    EXPECT_FALSE(camera->LookAt(NiPoint3(0, 0, 20), NiPoint3(0, 0, 1)));
    EXPECT_FALSE(camera->LookAt(NiPoint3(0, 0, 10), NiPoint3(0, 0, 1)));
    EXPECT_EQ(camera->GetRotate(), before);
}

TEST_F(NiCameraTest, LookAtUnderATurnedParent)
{
    NiNodePtr parent = new NiNode;
    NiRotMatrix turn;
    turn.SetRotationZ(1.1f);
    parent->SetRotate(turn);
    NiCameraPtr camera = new NiCamera;
    parent->AttachChild(camera);
    parent->Update(0.0f);
    ASSERT_TRUE(camera->LookAt(NiPoint3(-5, 0, 0), NiPoint3(0, 0, 1)));
    ExpectNear(camera->GetWorldDirection(), NiPoint3(-1, 0, 0), "direction");
}

TEST_F(NiCameraTest, DrawSceneCullsThroughTheAccumulator)
{
    NiRefPtr<SceneRecordingRenderer> renderer = new SceneRecordingRenderer;
    NiRefPtr<CountingAccumulator> accumulator = new CountingAccumulator;
    renderer->SetSorter(accumulator);
    NiCameraPtr camera = new NiCamera;
    camera->DrawScene(); // no renderer: nothing happens
    camera->SetRenderer(renderer);
    NiNodePtr scene = new NiNode;
    NiRefPtr<TestLeaf> leaf = new TestLeaf(0.1f);
    leaf->SetName("leaf");
    leaf->SetTranslate(NiPoint3(1.5f, 0, 0));
    scene->AttachChild(leaf);
    scene->Update(0.0f);
    camera->SetScene(scene);
    camera->AddScreenPolygon(new NiIntegerExtraData(1));
    camera->AddScreenTexture(new NiIntegerExtraData(2));

    camera->DrawScene();
    EXPECT_EQ(renderer->m_calls,
              (std::vector<std::string>{"SetCameraData", "BeginFrame", "Visible leaf",
                                        "DrawScreenPolygon", "RenderScreenTexture", "EndFrame"}));
    EXPECT_EQ(accumulator->m_iFinished, 1);
    EXPECT_EQ(accumulator->GetCamera(), nullptr);
    EXPECT_EQ(renderer->GetSorter(), accumulator.Get());

    // A scene of radius 0 is not culled; the screen items still draw.
    renderer->m_calls.clear();
    leaf->m_kModelBound.m_fRadius = 0.0f;
    scene->Update(0.0f);
    camera->DrawScene();
    EXPECT_EQ(renderer->m_calls,
              (std::vector<std::string>{"SetCameraData", "BeginFrame", "DrawScreenPolygon",
                                        "RenderScreenTexture", "EndFrame"}));
}

TEST_F(NiCameraTest, ScreenPolygonRemoval)
{
    NiCameraPtr camera = new NiCamera;
    NiRefPtr<TestLeaf> a = new TestLeaf;
    NiRefPtr<TestLeaf> b = new TestLeaf;
    NiRefPtr<TestLeaf> stranger = new TestLeaf;
    camera->AddScreenPolygon(a);
    camera->AddScreenPolygon(b);
    camera->RemoveScreenPolygon(stranger);
    EXPECT_EQ(camera->GetScreenPolygons().GetSize(), 2u);
    EXPECT_EQ(camera->GetScreenPolygons().GetEffectiveSize(), 2u);
    camera->RemoveScreenPolygon(a);
    EXPECT_EQ(camera->GetScreenPolygons().GetSize(), 2u);
    EXPECT_EQ(camera->GetScreenPolygons().GetAt(0), nullptr);
}

TEST_F(NiCameraTest, ClearViewportUsesTheViewport)
{
    NiRefPtr<SceneRecordingRenderer> renderer = new SceneRecordingRenderer;
    NiCameraPtr camera = new NiCamera;
    camera->ClearViewport();
    camera->SetRenderer(renderer);
    camera->ClearViewport(NiRenderer::CLEAR_ZBUFFER);
    EXPECT_EQ(camera->DisplayFrame(), 1);
    EXPECT_EQ(renderer->m_calls, (std::vector<std::string>{"ClearBuffer 4", "DisplayFrame"}));
}

TEST_F(NiCameraTest, MatchRendererSize)
{
    NiRefPtr<SceneRecordingRenderer> renderer = new SceneRecordingRenderer(800, 600);
    NiRefPtr<NiScreenSpaceCamera> camera = new NiScreenSpaceCamera;
    EXPECT_FALSE(camera->MatchRendererSize());
    camera->SetRenderer(renderer);
    ASSERT_TRUE(camera->MatchRendererSize());
    const NiViewFrustum& f = camera->GetViewFrustum();
    EXPECT_EQ(f.m_fLeft, 0.5f);
    EXPECT_EQ(f.m_fRight, 800.5f);
    EXPECT_EQ(f.m_fTop, 599.5f);
    EXPECT_EQ(f.m_fBottom, -0.5f);
    EXPECT_EQ(f.m_fNear, 1.0f);
    EXPECT_EQ(f.m_fFar, 10000.0f);
    EXPECT_TRUE(f.m_bOrtho);
    EXPECT_EQ(camera->GetScene()->GetTranslate(), NiPoint3(0, -600, 1));
    EXPECT_NE(camera->GetScene()->GetProperty(NiProperty::ZBUFFER), nullptr);
}

TEST_F(NiCameraTest, ScreenSpacePixelsAndPickRaysAgree)
{
    // A pixel's pick ray hits the scene plane at the pixel's centre, and that
    // point projects back to the pixel, for the asymmetric pixel frustum too.
    NiRefPtr<SceneRecordingRenderer> renderer = new SceneRecordingRenderer(800, 600);
    NiRefPtr<NiScreenSpaceCamera> camera = new NiScreenSpaceCamera;
    camera->SetRenderer(renderer);
    camera->MatchRendererSize();
    camera->Update(0.0f);
    camera->GetScene()->Update(0.0f);
    const struct
    {
        int32_t x;
        int32_t y;
    } pixels[] = {{0, 0}, {100, 50}, {799, 599}, {400, 300}};
    for (const auto& pixel : pixels)
    {
        NiPoint3 origin;
        NiPoint3 direction;
        ASSERT_TRUE(camera->WindowPtToRay(pixel.x, pixel.y, origin, direction));
        ExpectNear(direction, NiPoint3(0, 0, 1), "direction");
        // The scene's plane: local (x, y) of the scene root sits at world
        // (x, y - 600, 1).
        const NiPoint3 onScene = origin + direction * (1.0f - origin.z);
        const NiPoint3 local = onScene - camera->GetScene()->GetWorldTranslate();
        EXPECT_NEAR(local.x, pixel.x + 0.5f, 1e-3f) << pixel.x;
        EXPECT_NEAR(local.y, pixel.y + 0.5f, 1e-3f) << pixel.y;
        float fx = 0.0f;
        float fy = 0.0f;
        ASSERT_TRUE(camera->WorldPtToScreenPt(onScene, fx, fy));
        EXPECT_NEAR(fx, pixel.x / 800.0f, 1e-5f) << pixel.x;
        EXPECT_NEAR(fy, 1.0f - pixel.y / 600.0f, 1e-5f) << pixel.y;
    }
}

TEST_F(NiCameraTest, ScreenSpaceOverlayDrawsItsScene)
{
    NiRefPtr<SceneRecordingRenderer> renderer = new SceneRecordingRenderer(800, 600);
    NiRefPtr<CountingAccumulator> overlayAccumulator = new CountingAccumulator;
    NiRefPtr<NiScreenSpaceCamera> camera = new NiScreenSpaceCamera;
    camera->SetRenderer(renderer);
    camera->SetAccumulator(overlayAccumulator);
    camera->MatchRendererSize();
    camera->Update(0.0f);
    NiRefPtr<TestLeaf> icon = new TestLeaf(10.0f);
    icon->SetName("icon");
    icon->SetTranslate(NiPoint3(100, 100, 0));
    static_cast<NiNode*>(camera->GetScene())->AttachChild(icon);
    camera->GetScene()->Update(0.0f);

    camera->DrawScene();
    EXPECT_EQ(renderer->m_calls,
              (std::vector<std::string>{"SetCameraData", "BeginFrame", "SetCameraData",
                                        "Visible icon", "EndFrame"}));
    EXPECT_EQ(overlayAccumulator->m_iFinished, 1);
    EXPECT_EQ(renderer->GetSorter(), nullptr);

    camera->RemoveFromScene(icon);
    EXPECT_EQ(icon->GetParent(), nullptr);
}

TEST_F(NiCameraTest, StreamRoundTrip)
{
    NiCameraPtr camera = new NiCamera;
    camera->SetViewFrustum(NiViewFrustum(-1, 2, 3, -4, 0.5f, 500, true));
    camera->SetViewPort(NiFloatRect(0.1f, 0.9f, 0.8f, 0.2f));
    camera->SetLODAdjust(2.0f);
    NiNodePtr scene = new NiNode;
    camera->SetScene(scene);
    camera->AddScreenPolygon(new NiIntegerExtraData(1));
    camera->AddScreenTexture(new NiIntegerExtraData(2));

    NiObjectPtr loaded = RoundTrip(camera);
    auto* copy = NiDynamicCast<NiCamera>(loaded);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsEqual(camera));
    EXPECT_TRUE(copy->GetViewFrustum().m_bOrtho);
    EXPECT_NE(NiDynamicCast<NiNode>(copy->GetScene()), nullptr);
    EXPECT_EQ(copy->GetScreenTextures().GetSize(), 1u);

    NiRefPtr<NiScreenSpaceCamera> overlay = new NiScreenSpaceCamera;
    NiObjectPtr loadedOverlay = RoundTrip(overlay);
    auto* overlayCopy = NiDynamicCast<NiScreenSpaceCamera>(loadedOverlay);
    ASSERT_NE(overlayCopy, nullptr);
    EXPECT_TRUE(overlayCopy->IsEqual(overlay));
    EXPECT_NE(overlayCopy->GetScreenScene(), overlay->GetScreenScene());
}

TEST_F(NiCameraTest, CloneCopiesViewButNotSceneOrRenderer)
{
    NiRefPtr<SceneRecordingRenderer> renderer = new SceneRecordingRenderer;
    NiCameraPtr camera = new NiCamera;
    camera->SetRenderer(renderer);
    camera->SetScene(new NiNode);
    camera->SetViewFrustum(NiViewFrustum(-2, 2, 1, -1, 1, 100, false));
    camera->AddScreenPolygon(new NiIntegerExtraData(1));
    NiObjectPtr clone = camera->Clone();
    auto* copy = NiDynamicCast<NiCamera>(clone);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetRenderer(), nullptr);
    EXPECT_EQ(copy->GetScene(), nullptr);
    EXPECT_EQ(copy->GetViewFrustum().m_fLeft, -2.0f);
    ASSERT_EQ(copy->GetScreenPolygons().GetSize(), 1u);
    EXPECT_NE(copy->GetScreenPolygons().GetAt(0), camera->GetScreenPolygons().GetAt(0));
}

TEST_F(NiCameraTest, OverlayAccumulatorIsFinishedEvenWithAnEmptyScene)
{
    NiRefPtr<SceneRecordingRenderer> renderer = new SceneRecordingRenderer(800, 600);
    NiRefPtr<CountingAccumulator> accumulator = new CountingAccumulator;
    NiRefPtr<NiScreenSpaceCamera> camera = new NiScreenSpaceCamera;
    camera->SetRenderer(renderer);
    camera->SetAccumulator(accumulator);
    camera->DrawOverlay();
    camera->DrawOverlay();
    // Left accumulating, the second overlay could not have started it.
    EXPECT_EQ(accumulator->m_iFinished, 2);
    EXPECT_EQ(accumulator->GetCamera(), nullptr);
}

TEST_F(NiCameraTest, CurrentRendererAndReleaseHelpers)
{
    NiRenderer::ReleaseEffectData(nullptr); // no renderer: nothing happens
    {
        NiRefPtr<SceneRecordingRenderer> renderer = new SceneRecordingRenderer(0, 600);
        EXPECT_EQ(NiRenderer::GetCurrentRenderer(), renderer.Get());
        float fx = 0.0f;
        float fy = 0.0f;
        EXPECT_FALSE(renderer->WindowToPortCoords(10, 10, fx, fy));
        renderer->m_uiWidth = 800;
        ASSERT_TRUE(renderer->WindowToPortCoords(200, 150, fx, fy));
        EXPECT_EQ(fx, 0.25f);
        EXPECT_EQ(fy, 0.75f);
        NiRenderer::ReleaseGeometryData(nullptr);
        NiRenderer::ReleaseScreenPolygonData(nullptr);
        EXPECT_EQ(renderer->m_calls,
                  (std::vector<std::string>{"PurgeGeometryData", "PurgeScreenPolygonData"}));
    }
    EXPECT_EQ(NiRenderer::GetCurrentRenderer(), nullptr);
}

TEST_F(NiCameraTest, LoadRefusesCyclesThroughTheCamera)
{
    // A camera drawing the scene that holds it.
    NiNodePtr root = new NiNode;
    NiCameraPtr camera = new NiCamera;
    root->AttachChild(camera);
    camera->SetScene(root);
    const std::vector<char> cycle = SaveBytes(root);
    camera->SetScene(nullptr); // break the cycle of this test's own objects
    NiSceneStream stream;
    EXPECT_FALSE(stream.LoadFromBuffer(cycle.data(), static_cast<uint32_t>(cycle.size())));

    // A scene object given as a screen polygon.
    camera->AddScreenPolygon(new TestLeaf);
    const std::vector<char> leafItem = SaveBytes(root);
    EXPECT_FALSE(stream.LoadFromBuffer(leafItem.data(), static_cast<uint32_t>(leafItem.size())));
    EXPECT_EQ(stream.GetLastError(), NiSceneStream::DAMAGED_FILE);
}

TEST_F(NiCameraTest, SetViewFrustumKeepsTheNearPlaneLimits)
{
    struct Case
    {
        float minNear;
        float maxRatio;
        float nearPlane;
        float farPlane;
        float expected;
    };
    const Case cases[] = {{0.1f, 10000.0f, 0.01f, 100.0f, 0.1f},
                          {0.1f, 10000.0f, 0.5f, 100000.0f, 10.0f},
                          {1.0f, 100000.0f, 0.5f, 1000.0f, 1.0f},
                          {1.0f, 100000.0f, 2.0f, 1000000.0f, 10.0f},
                          {1.0f, 100000.0f, 5.0f, 1000.0f, 5.0f}};
    NiCameraPtr camera = new NiCamera;
    camera->Update(0.0f);
    for (const Case& c : cases)
    {
        NiCamera::SetFrustumLimits(c.minNear, c.maxRatio);
        camera->SetViewFrustum(NiViewFrustum(-1, 1, 1, -1, c.nearPlane, c.farPlane, false));
        EXPECT_FLOAT_EQ(camera->GetViewFrustum().m_fNear, c.expected) << c.nearPlane;
        EXPECT_FLOAT_EQ(camera->GetViewFrustum().m_fFar, c.farPlane);
        // The planes follow at once.
        EXPECT_NEAR(camera->GetFrustumPlane(NiCamera::NEAR_PLANE).m_fConstant, c.expected,
                    1e-3f * c.expected);
    }
    NiCamera::SetFrustumLimits(0.1f, 10000.0f);
}
