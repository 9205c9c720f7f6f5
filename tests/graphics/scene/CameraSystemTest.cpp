/*
 * Tests the system that builds engine cameras from game objects. An object with camera variables
 * is registered, CreateCamera makes its camera, SetMaster chooses the one in use and UpdateCamera
 * carries later changes of the variables over. The proportions of the view come from the
 * renderer's back buffer. Selecting cameras by name or in turn, and aiming a camera object at a
 * point, are covered as well.
 */
#include "graphics/scene/CameraSystem.h"
#include "engine/main/scene/NiCamera.h"
#include "objects/GameObjectManager.h"
#include "objects/variables/HashKeyCache.h"
#include "support/CapturedLog.h"
#include "support/NullRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Supplies the back buffer size; the fixture's 1024 x 768 gives a height of 0.75 times the width.
class SizedRenderer : public NullRenderer
{
public:
    SizedRenderer(uint32_t width, uint32_t height) : m_uiWidth(width), m_uiHeight(height) {}
    uint32_t GetBackBufferWidth() const override { return m_uiWidth; }
    uint32_t GetBackBufferHeight() const override { return m_uiHeight; }

private:
    uint32_t m_uiWidth;
    uint32_t m_uiHeight;
};

class CameraSystemTest : public testing::Test
{
protected:
    // The manager is global, so its objects must not reach the next test. The body runs while the
    // renderer and the camera system still exist.
    ~CameraSystemTest() override { GAMEOBJECTMANAGER().RemoveAllObjects(); }

    // A registered camera object of folder "camera".
    GameObjectPtr MakeCamera(uint32_t id, std::u16string_view name = u"", float zoom = 1.0f)
    {
        GameObjectPtr object = new GameObject(u"cam", u"camera");
        object->id = id;
        // CreateCamera refuses an object whose flag is false.
        object->AddVariable<bool>("camera", true);
        object->AddVariable<NiPoint3>("translation", NiPoint3(100.0f, 200.0f, 50.0f));
        object->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        object->AddVariable<NiPoint3>("offset", NiPoint3(0.0f, 0.0f, 0.0f));
        object->AddVariable<NiPoint3>("heading", NiPoint3(0.0f, 0.0f, 0.0f));
        object->AddVariable<float>("nearplane", 1.0f);
        object->AddVariable<float>("farplane", 1000.0f);
        object->AddVariable<float>("lodscale", 1.0f);
        object->AddVariable<float>("zoom", zoom);
        object->AddVariable<WString>("objectname", WString(name));
        GAMEOBJECTMANAGER().AddObject(object);
        return object;
    }

    // Makes the new camera the master too, because GetCurrentCamera finds a camera through the
    // master id.
    NiCamera& CreatedCamera(const GameObjectPtr& object)
    {
        EXPECT_TRUE(m_kCameras.CreateCamera(object));
        m_kCameras.SetMaster(object->id);
        NiCamera* camera = m_kCameras.GetCurrentCamera();
        EXPECT_NE(camera, nullptr);
        return *camera;
    }

    // Cameras hold their renderer counted.
    NiRefPtr<SizedRenderer> m_spRenderer = new SizedRenderer(1024, 768);
    CameraSystem m_kCameras;
    CapturedLog m_kLog;
};
} // namespace

TEST_F(CameraSystemTest, AZoomOfZeroOrLessGivesHalfExtentTen)
{
    for (const float zoom : {0.0f, -3.0f, 0.5f})
    {
        GameObjectPtr object = MakeCamera(7, u"", zoom);
        const NiViewFrustum& frustum = CreatedCamera(object).GetViewFrustum();
        // The half extent is 1 / zoom, so 0.5 gives 2 and a top of 2 * 0.75 = 1.5. Zero and
        // negative zooms use 10, which also avoids a division by zero.
        const float half = zoom > 0.0f ? 1.0f / zoom : 10.0f;
        EXPECT_FLOAT_EQ(frustum.m_fRight, half) << zoom;
        EXPECT_FLOAT_EQ(frustum.m_fLeft, -half) << zoom;
        EXPECT_FLOAT_EQ(frustum.m_fTop, half * 0.75f) << zoom;
        // The next round uses id 7 again, so the old object has to leave the manager first.
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
}

TEST_F(CameraSystemTest, ATallLimitLetterboxesTheView)
{
    // The renderer created last is the one used, so it has to exist before the camera is made.
    NiRefPtr<SizedRenderer> wide = new SizedRenderer(1920, 1080);
    GameObjectPtr object = MakeCamera(3);
    object->AddVariable<float>("aspect", 0.5f);
    NiCamera& camera = CreatedCamera(object);
    // The screen's height is 1080 / 1920 = 0.5625 of its width. A limit of 0.5 leaves 0.5 / 0.5625
    // = 0.8889 of the height, so bands of 0.0556 remain at top and bottom. The frustum's top
    // shrinks to 0.5 to match.
    EXPECT_NEAR(camera.GetViewPort().m_fTop, 0.94444f, 1e-4f);
    EXPECT_NEAR(camera.GetViewPort().m_fBottom, 0.05555f, 1e-4f);
    EXPECT_FLOAT_EQ(camera.GetViewPort().m_fLeft, 0.0f);
    EXPECT_FLOAT_EQ(camera.GetViewPort().m_fRight, 1.0f);
    EXPECT_FLOAT_EQ(camera.GetViewFrustum().m_fTop, 0.5f);

    object->RemoveVariable<float>("aspect");
    // The full viewport is put back by hand, so the check is that UpdateCamera leaves it alone
    // once the limit is gone.
    camera.SetViewPort(NiFloatRect(0.0f, 1.0f, 1.0f, 0.0f));
    m_kCameras.UpdateCamera(object);
    EXPECT_FLOAT_EQ(camera.GetViewPort().m_fTop, 1.0f);
    EXPECT_FLOAT_EQ(camera.GetViewPort().m_fBottom, 0.0f);
}

TEST_F(CameraSystemTest, TheNearPlaneKeepsTheCameraLimits)
{
    struct Case
    {
        float nearPlane;
        float farPlane;
        float expected;
    };
    // A near plane of 0.5 is raised to the minimum of 1. With a far plane of 1000000 a near plane
    // of 2 is raised to 10, a ratio of 100000 between the two. The last case is within both limits
    // and stays 5.
    for (const Case& c :
         {Case{0.5f, 1000.0f, 1.0f}, Case{2.0f, 1000000.0f, 10.0f}, Case{5.0f, 1000.0f, 5.0f}})
    {
        GameObjectPtr object = MakeCamera(4);
        // GetVariable returns a reference, so the assignment changes the object itself, before
        // CreatedCamera reads it.
        object->GetVariable<float>(HashKeyCache::LookupOrAdd("nearplane")) = c.nearPlane;
        object->GetVariable<float>(HashKeyCache::LookupOrAdd("farplane")) = c.farPlane;
        EXPECT_FLOAT_EQ(CreatedCamera(object).GetViewFrustum().m_fNear, c.expected)
            << c.nearPlane << " " << c.farPlane;
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
}

TEST_F(CameraSystemTest, TheMasterCameraIsPlacedAndCopied)
{
    GameObjectPtr object = MakeCamera(5);
    object->GetVariable<NiPoint3>(HashKeyCache::LookupOrAdd("offset")) = NiPoint3(10, 0, 0);
    NiCamera& camera = CreatedCamera(object);
    m_kCameras.UpdateCamera(object);
    // The offset is added to the translation: 100 + 10 = 110 along x. Rotation and heading are
    // zero, so no turn enters into it.
    EXPECT_EQ(m_kCameras.GetMasterPosition(), NiPoint3(110.0f, 200.0f, 50.0f));
    EXPECT_EQ(camera.GetWorldTranslate(), NiPoint3(110.0f, 200.0f, 50.0f));

    CameraSystemLink::CameraFrame frame;
    ASSERT_TRUE(m_kCameras.GetCurrentCameraFrame(frame));
    EXPECT_EQ(frame.translation, NiPoint3(110.0f, 200.0f, 50.0f));
    // An id without a camera is accepted as master; the lookups then return null and false.
    m_kCameras.SetMaster(99);
    EXPECT_EQ(m_kCameras.GetCurrentCamera(), nullptr);
    EXPECT_FALSE(m_kCameras.GetCurrentCameraFrame(frame));
}

TEST_F(CameraSystemTest, ObjectsWithoutTheCameraFlagGetNoCamera)
{
    GameObjectPtr object = MakeCamera(6);
    object->GetVariable<bool>(HashKeyCache::LookupOrAdd("camera")) = false;
    EXPECT_FALSE(m_kCameras.CreateCamera(object));
    EXPECT_FALSE(m_kCameras.CreateCamera(GameObjectPtr()));
    // A refused object leaves no node behind under its id.
    EXPECT_EQ(m_kCameras.GetCameraNode(6), nullptr);
}

TEST_F(CameraSystemTest, SetCameraPrefersAnExactNameOverAnEarlierPartialOne)
{
    MakeCamera(1, u"overview");
    MakeCamera(2, u"view");
    MakeCamera(3, u"another view");
    // The three names all contain "view" and id 1 comes first, yet the exact match wins. The
    // objects were just registered; SetCamera does not need an earlier CreateCamera call.
    EXPECT_TRUE(m_kCameras.SetCamera(u"view"));
    EXPECT_EQ(m_kCameras.GetMaster(), 2u);
    // No name equals "vie", so the first one containing it, "overview", is taken.
    EXPECT_TRUE(m_kCameras.SetCamera(u"vie"));
    EXPECT_EQ(m_kCameras.GetMaster(), 1u);

    GameObjectPtr marked = MakeCamera(4, u"gate");
    marked->AddVariable<WString>("objectmarker", WString(u"entrance"));
    // The marker text is searched too, since the name "gate" does not match "entrance".
    EXPECT_TRUE(m_kCameras.SetCamera(u"entrance"));
    EXPECT_EQ(m_kCameras.GetMaster(), 4u);

    GameObjectPtr broken = MakeCamera(5, u"zoo");
    // The name still matches, but the cleared flag rules the object out. The search then ends
    // without a result and the master stays 4.
    broken->GetVariable<bool>(HashKeyCache::LookupOrAdd("camera")) = false;
    m_kLog.Clear();
    EXPECT_FALSE(m_kCameras.SetCamera(u"zoo"));
    EXPECT_EQ(m_kCameras.GetMaster(), 4u);
    EXPECT_TRUE(m_kLog.HasConsole("Camera with name [zoo] not found, won't set a new camera"));
    EXPECT_EQ(m_kLog.debugs, (std::vector<std::string>{"Found invalid camera in list!"}));
}

TEST_F(CameraSystemTest, SelectNextCameraWalksTheBucketsAndWraps)
{
    // Buckets by id mod 13: 14 and 1 share bucket 1, the later insertion first.
    for (const uint32_t id : {1u, 14u, 5u})
    {
        ASSERT_TRUE(m_kCameras.CreateCamera(MakeCamera(id)));
    }
    // No camera has id 0, so the walk starts at the first occupied bucket.
    m_kCameras.SetMaster(0);
    std::vector<uint32_t> order;
    for (int i = 0; i < 4; ++i)
    {
        m_kCameras.SelectNextCamera();
        order.push_back(m_kCameras.GetMaster());
    }
    // Bucket 1 gives 14 and then 1, bucket 5 gives 5, and the fourth step wraps round to 14.
    EXPECT_EQ(order, (std::vector<uint32_t>{14, 1, 5, 14}));

    // 14 is the master at this point, so removing it also has to choose another camera.
    m_kCameras.RemoveCamera(14);
    EXPECT_EQ(m_kCameras.GetMaster(), 1u);
    // Initialize empties the system, so there is nothing to select and the master is 0.
    m_kCameras.Initialize();
    m_kCameras.SelectNextCamera();
    EXPECT_EQ(m_kCameras.GetMaster(), 0u);
}

TEST_F(CameraSystemTest, LookAtTurnsTheHeadingAndCenterOnNeedsADownwardView)
{
    GameObjectPtr object = MakeCamera(8);
    const HashKey heading = HashKeyCache::LookupOrAdd("heading");
    // From (100, 200, 50) to a point 50 below and 50 along x.
    ASSERT_TRUE(CameraSystem::LookAt(object, NiPoint3(150.0f, 200.0f, 0.0f)));
    // The way to the point is (50, 0, -50). atan2(50, 50) is a quarter of pi, and subtracting half
    // of pi leaves about -0.785.
    EXPECT_NEAR(object->GetVariable<NiPoint3>(heading).y, std::atan2(50.0f, 50.0f) - 1.5707963f,
                1e-4f);
    // This point lies straight below the camera, so there is no horizontal direction to turn to.
    EXPECT_FALSE(CameraSystem::LookAt(object, NiPoint3(100.0f, 200.0f, 0.0f)));

    // Undoes the turn made by LookAt. With zero heading and rotation the view does not point down,
    // so CenterOn must refuse and leave the translation alone.
    object->GetVariable<NiPoint3>(heading) = NiPoint3(0.0f, 0.0f, 0.0f);
    const NiPoint3 before = object->GetVariable<NiPoint3>(HashKeyCache::LookupOrAdd("translation"));
    EXPECT_FALSE(CameraSystem::CenterOn(object, NiPoint3(0.0f, 0.0f, 0.0f)));
    EXPECT_EQ(object->GetVariable<NiPoint3>(HashKeyCache::LookupOrAdd("translation")), before);
}
