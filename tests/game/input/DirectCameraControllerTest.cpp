/*
 * Drives the camera controller with key, wheel and mouse events and checks the camera object it
 * steers. That object's variables hold the view: position, rotation, pitch and an offset whose
 * negative x is the viewing distance. Some events act on them at once, others wait for Update,
 * UpdateDrag or SteeringStep. Rays, ground points and animation steps come from a fake link, which
 * gives preset answers and records the controller's requests. Link, object manager and event
 * system are shared by the whole process, so the fixture sets them up and clears them around each
 * test.
 */
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "game/camera/CameraControlLink.h"
#include "game/camera/DirectCameraControllerImpl.h"
#include "game/input/GamePicking.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "support/FixtureRecords.h"
#include "support/InstalledCameraController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

constexpr uint32_t kCameraId = 4711;
constexpr float kPi = std::numbers::pi_v<float>;

// Answers come from fields that a test sets beforehand, and requests are kept for checking.
// MoveActor does nothing, so a walking step shows only in what SetMoveTarget was given, not in the
// camera's position.
class FakeCameraLink : public CameraControlLink
{
public:
    uint32_t GetMasterCameraId() const override { return kCameraId; }
    void SetMoveTarget(GameObject&, const NiPoint3& movement, const NiPoint3& rotation,
                       int32_t code) override
    {
        moveTargets.push_back(code);
        lastMovement = movement;
        lastRotation = rotation;
    }
    // Each code's step is a distinct movement (x = code), turns a rotation.
    void GetAnimStep(GameObject&, int32_t code, NiPoint3& movement, NiPoint3& rotation) override
    {
        // As the code itself is the size of the step, a sum tells which steps went into it: 230 is
        // 114 + 116.
        const bool turn = code == 111 || code == 112;
        movement = turn ? NiPoint3() : NiPoint3(static_cast<float>(code), 0.0f, 1.0f);
        rotation = turn ? NiPoint3(0.0f, 0.0f, static_cast<float>(code)) : NiPoint3();
    }
    void GetCurrentMove(GameObject&, NiPoint3& movement, NiPoint3& rotation) override
    {
        movement = currentMove;
        rotation = NiPoint3();
    }
    void MoveActor(GameObject&) override {}
    float GetGroundHeight(GameObject&) override { return 0.0f; }
    float GetAcrossTilt(GameObject&) override { return tilt; }
    float GetSurfaceHeight(GameObject&) override { return 0.0f; }
    void UpdateFromObject(GameObject&) override {}
    void ClampToBounds(GameObject&) override {}
    bool PickRayFromScreen(int32_t, int32_t, NiPoint3& origin, NiPoint3& direction) override
    {
        origin = rayOrigin;
        direction = rayDirection;
        return true;
    }
    bool GetGroundPointUnderCursor(NiPoint3& point) override
    {
        point = groundPoint;
        return true;
    }
    void SetCursor(int32_t kind) override { cursors.push_back(kind); }
    bool IsBuildToolActive() override { return buildTool; }
    void SetCameraFlying(bool) override {}
    bool GetNodeTransform(uint32_t, const String&, NiPoint3&, NiPoint3&) override { return false; }
    void PlaceAt(GameObject&, const NiPoint3& position) override { placed = position; }
    void LookAt(GameObject&, const NiPoint3& point) override { lookedAt = point; }
    bool PickViewCenter(GameObject&, NiPoint3& point) override
    {
        point = viewCenter;
        return true;
    }

    std::vector<int32_t> moveTargets;
    std::vector<int32_t> cursors;
    NiPoint3 lastMovement;
    NiPoint3 lastRotation;
    float tilt = 0.0f;
    NiPoint3 placed;
    NiPoint3 lookedAt;
    NiPoint3 viewCenter;
    NiPoint3 currentMove;
    // By default the ray points straight down from height 10, so it meets the ground z = 0 right
    // below its origin.
    NiPoint3 rayOrigin{0.0f, 0.0f, 10.0f};
    NiPoint3 rayDirection{0.0f, 0.0f, -1.0f};
    NiPoint3 groundPoint;
    bool buildTool = false;
};

class DirectCameraControllerTest : public ::testing::Test
{
protected:
    // The hook is global, so the old one is kept for the destructor to put back.
    DirectCameraControllerTest() : m_variableHook(GameObject::GetVariableHook())
    {
        // Objects here carry only the variables a test gives them, whatever
        // schema earlier suites installed.
        GameObject::SetVariableHook(nullptr);
        DirectCameraControllerImpl::SetLink(&link);
        camera = new GameObject(u"camera", u"cameras");
        // Keywords are interned in lower case.
        camera->id = kCameraId;
        camera->AddVariable<bool>("gravitymode", true);
        for (const char* flag : {"rotatemode", "lockmove", "lockzoom", "locktakeoff",
                                 "locktouchdown", "chasemode", "divemode"})
        {
            camera->AddVariable<bool>(flag, false);
        }
        for (const char* value :
             {"pitch", "viewheight", "rotatestart", "zoom", "minheight", "maxheight"})
        {
            camera->AddVariable<float>(value, 0.0f);
        }
        // The limits are positive while the offset's x is negative: -5 is the nearest position and
        // -50 the farthest.
        camera->AddVariable<float>("mindistance", 5.0f);
        camera->AddVariable<float>("maxdistance", 50.0f);
        // This one is in degrees, the pitch itself in radians: -45 arrives there as -kPi / 4.
        camera->AddVariable<float>("defaultpitch", -45.0f);
        camera->AddVariable<int32_t>("rotateposx", 0);
        for (const char* point : {"translation", "rotation", "offset", "heading", "rotatecenter"})
        {
            camera->AddVariable<NiPoint3>(point, NiPoint3());
        }
        camera->AddVariable<float>("movetime", 1.0f);
        camera->AddVariable<uint32_t>("interactorid", 0);
        camera->AddVariable<String>("interactornodename", String());
        camera->AddVariable<int32_t>("interactordiff", 0);
        camera->AddVariable<uint32_t>("lookatid", 0);
        camera->AddVariable<String>("lookatnode", String());
        for (const char* extra : {"directmode", "lockdirection", "lookatmode"})
        {
            camera->AddVariable<bool>(extra, false);
        }
        camera->AddVariable<float>("minpitch", -1.0f);
        camera->AddVariable<float>("maxpitch", 0.5f);
        GAMEOBJECTMANAGER().AddObject(camera);
        // The default zoom speed is 0, which would leave the wheel without effect. With 1.0 a
        // wheel value equals the distance it asks for.
        controller.m_zoomSpeed = 1.0f;
        // Drops the old event system together with any keys an earlier test left held.
        Singleton<EventSystem>::Destroy();
    }
    ~DirectCameraControllerTest() override
    {
        Singleton<EventSystem>::Destroy();
        GAMEOBJECTMANAGER().RemoveObject(kCameraId);
        DirectCameraControllerImpl::SetLink(nullptr);
        GameObject::SetVariableHook(m_variableHook);
    }

    template <typename T> T& Var(HashKey key) { return camera->GetVariable<T>(key); }

    // Goes straight to the handler, so the event system does not count the key as held; steps that
    // look at held keys need HoldKeys.
    void Send(int32_t type, int32_t key, int32_t value = 0)
    {
        EventData event;
        event.type = type;
        event.key = key;
        event.value = value;
        controller.EventHandler(event);
    }

    GameObject::VariableHook m_variableHook;
    FakeCameraLink link;
    GameObjectPtr camera;
    InstalledCameraController controller;
};

TEST_F(DirectCameraControllerTest, ZoomingInStopsAtTheNearDistanceLookingLevel)
{
    Var<NiPoint3>(OFFSET).x = -20.0f;
    // The wheel asks for -20 + 100 = 80, which would carry the camera through the point it looks
    // at; it stops at minus the near distance, -5.
    Send(evtMouseWheel, 0, 100);
    controller.Update();
    EXPECT_FLOAT_EQ(Var<NiPoint3>(OFFSET).x, -5.0f);
    EXPECT_FLOAT_EQ(Var<float>(PITCH), 0.0f);
    EXPECT_FLOAT_EQ(Var<NiPoint3>(HEADING).y, 0.0f);
}

TEST_F(DirectCameraControllerTest, ZoomingOutHoldsAtTheFarDistanceWhenTakeOffIsLocked)
{
    Var<NiPoint3>(OFFSET).x = -20.0f;
    Var<bool>(LOCKTAKEOFF) = true;
    // The wheel asks for -20 - 100 = -120, which is held at -50, and the pitch goes to the default
    // of -45 degrees.
    Send(evtMouseWheel, 0, -100);
    controller.Update();
    EXPECT_FLOAT_EQ(Var<NiPoint3>(OFFSET).x, -50.0f);
    EXPECT_NEAR(Var<float>(PITCH), -kPi / 4.0f, 1e-6f);
    EXPECT_TRUE(Var<bool>(GRAVITYMODE));

    // Unlocked, the same zoom takes off.
    Var<bool>(LOCKTAKEOFF) = false;
    Send(evtMouseWheel, 0, -100);
    controller.Update();
    EXPECT_FALSE(Var<bool>(GRAVITYMODE));
    // The first target ever recorded is that of the take-off, so the locked zoom before it
    // requested none.
    EXPECT_EQ(link.moveTargets.front(), 148);
}

TEST_F(DirectCameraControllerTest, PageKeysTurnToFixedHeadings)
{
    // A start off the quarter turns shows that the heading is set, not added to: key 34 leads from
    // 1.0 to kPi / 2, and key 33 from there to 3 * kPi / 2.
    Var<NiPoint3>(ROTATION).z = 1.0f;
    Send(evtKeyPress, 34);
    Send(evtKeyRepeat, 34);
    EXPECT_NEAR(Var<NiPoint3>(ROTATION).z, kPi / 2.0f, 1e-5f);
    Send(evtKeyRelease, 34);
    EXPECT_FALSE(Var<bool>(ROTATEMODE));

    Send(evtKeyPress, 33);
    Send(evtKeyRepeat, 33);
    EXPECT_NEAR(Var<NiPoint3>(ROTATION).z, 3.0f * kPi / 2.0f, 1e-5f);
    Send(evtKeyRelease, 33);
    // Each press and release leaves cursor 12 and then 2, so the turning cursor never stays
    // behind.
    EXPECT_EQ(link.cursors, (std::vector<int32_t>{12, 2, 12, 2}));
}

TEST_F(DirectCameraControllerTest, TheInputsPickingSeesTheCameraTurn)
{
    // The input actions ask the picking service whether the camera turns.
    const GamePicking picking;
    // The picking is not given the controller; it has to find the installed one by itself.
    EXPECT_FALSE(picking.IsCameraRotating());
    controller.StartRotate();
    EXPECT_TRUE(picking.IsCameraRotating());
    controller.EndRotate();
    EXPECT_FALSE(picking.IsCameraRotating());
}

TEST_F(DirectCameraControllerTest, ALeftDragStartsOnlyWhenLookingDownSteeply)
{
    struct Case
    {
        float pitch;
        bool chase;
        bool buildTool;
        bool drags;
    };
    // The limit lies between -0.15 and -0.16. The last two cases are steep enough at -0.5 and are
    // stopped only by the chase mode or the build tool.
    const Case cases[] = {
        {-0.15f, false, false, false},
        {-0.16f, false, false, true},
        {-0.5f, true, false, false},
        {-0.5f, false, true, false},
    };
    for (const Case& c : cases)
    {
        // A drag begun in the case before would otherwise still be on and spoil the result.
        controller.m_dragging = false;
        Var<float>(PITCH) = c.pitch;
        Var<bool>(CHASEMODE) = c.chase;
        link.buildTool = c.buildTool;
        Send(evtKeyPress, 256);
        EXPECT_EQ(controller.m_dragging, c.drags) << c.pitch;
    }
}

TEST_F(DirectCameraControllerTest, DraggingKeepsTheGrabbedPointUnderTheCursor)
{
    link.groundPoint = NiPoint3(5.0f, 5.0f, 0.0f);
    Var<float>(PITCH) = -1.0f;
    Send(evtKeyPress, 256);
    ASSERT_TRUE(controller.m_dragging);
    // The cursor's ray now meets the ground at (7, 4).
    link.rayOrigin = NiPoint3(7.0f, 4.0f, 10.0f);
    // The camera moves by the grabbed point minus the point now under the cursor: 5 - 7 = -2 in x
    // and 5 - 4 = 1 in y.
    controller.UpdateDrag();
    EXPECT_FLOAT_EQ(Var<NiPoint3>(TRANSLATION).x, -2.0f);
    EXPECT_FLOAT_EQ(Var<NiPoint3>(TRANSLATION).y, 1.0f);
}

TEST_F(DirectCameraControllerTest, ALevelRayMovesNothing)
{
    Var<float>(PITCH) = -1.0f;
    Send(evtKeyPress, 256);
    // A ray with z = 0 never meets the ground, and dividing by that z would give an infinite or
    // undefined position; hence the check for finite values before the one for 0.
    link.rayDirection = NiPoint3(1.0f, 0.0f, 0.0f);
    controller.UpdateDrag();
    const NiPoint3& translation = Var<NiPoint3>(TRANSLATION);
    EXPECT_TRUE(std::isfinite(translation.x) && std::isfinite(translation.y));
    EXPECT_EQ(translation.x, 0.0f);
    EXPECT_EQ(translation.y, 0.0f);
}

// Holds keys as the event system sees them.
void HoldKeys(std::initializer_list<int32_t> keys)
{
    // Posted presses take effect only in the Update below. No release follows, so the keys stay
    // held until the event system is destroyed.
    EventSystem& events = EVENTSYSTEM();
    for (const int32_t key : keys)
    {
        EventData press;
        press.type = evtKeyPress;
        press.key = key;
        events.PostEvent(press);
    }
    events.Update(0.001f);
}

TEST_F(DirectCameraControllerTest, WalkingKeysMoveByTheirStepsAndShiftDoubles)
{
    struct Case
    {
        const char* name;
        std::initializer_list<int32_t> keys;
        float movementX;
        float rotationZ;
    };
    // The steps of all held keys are added: W and S give 114 + 116 = 230. Left alone turns by 111
    // in the near view; with Shift (16) it strafes by 127, doubled to 254.
    const Case cases[] = {
        {"W walks", {'W'}, 114.0f, 0.0f},
        {"Left turns in the near view", {37}, 0.0f, 111.0f},
        {"Shift and Left strafe, doubled", {16, 37}, 254.0f, 0.0f},
        {"W and S", {'W', 'S'}, 230.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        // Without a new event system the keys of the case before would still be held and add their
        // steps.
        Singleton<EventSystem>::Destroy();
        Var<NiPoint3>(OFFSET).x = -5.0f;
        HoldKeys(c.keys);
        controller.SteeringStep();
        // Whatever keys are held, the summed step is handed on under the one code 110.
        EXPECT_EQ(link.moveTargets.back(), 110) << c.name;
        EXPECT_FLOAT_EQ(link.lastMovement.x, c.movementX) << c.name;
        EXPECT_FLOAT_EQ(link.lastRotation.z, c.rotationZ) << c.name;
    }
}

TEST_F(DirectCameraControllerTest, FarViewStrafesAndSteepGroundStopsIt)
{
    Var<NiPoint3>(OFFSET).x = -20.0f;
    HoldKeys({37});
    controller.SteeringStep();
    EXPECT_FLOAT_EQ(link.lastMovement.x, 127.0f);
    // The fake keeps the last movement, 127, until it is told another, so the 0 below shows that
    // the step was still sent, without its strafe.
    link.tilt = 0.8f;
    controller.SteeringStep();
    EXPECT_FLOAT_EQ(link.lastMovement.x, 0.0f);
}

TEST_F(DirectCameraControllerTest, WithDefaultSpeedsWheelAndMouseLookChangeNothing)
{
    // Undoes the fixture's 1.0 and so restores the default speed.
    controller.m_zoomSpeed = 0.0f;
    Var<NiPoint3>(OFFSET).x = -20.0f;
    Var<bool>(DIRECTMODE) = true;
    Var<float>(PITCH) = -0.3f;
    Send(evtMouseWheel, 0, 120);
    controller.Update();
    EXPECT_FLOAT_EQ(Var<NiPoint3>(OFFSET).x, -20.0f);
    // Near view, so mouse-look applies, but with a pitch speed of 0.
    Var<NiPoint3>(OFFSET).x = -5.0f;
    Send(evtDirectMouseMoveY, 0, 40);
    EXPECT_FLOAT_EQ(Var<float>(PITCH), -0.3f);
}

TEST_F(DirectCameraControllerTest, MouseLookStaysWithinThePitchLimits)
{
    controller.m_pitchSpeed = 0.1f;
    Var<bool>(DIRECTMODE) = true;
    Var<NiPoint3>(OFFSET).x = -5.0f;
    // The value times the speed, 100 * 0.1 = 10, is far more than the range allows, so each
    // direction ends at its limit: positive values at -1.0, negative ones at 0.5.
    Send(evtDirectMouseMoveY, 0, 100);
    EXPECT_FLOAT_EQ(Var<float>(PITCH), -1.0f);
    Send(evtDirectMouseMoveY, 0, -100);
    EXPECT_FLOAT_EQ(Var<float>(PITCH), 0.5f);
    // In the far view the mouse does not look around.
    Var<NiPoint3>(OFFSET).x = -20.0f;
    // In the near view this would lower the pitch by 3 * 0.1 to 0.2, well inside the limits, so an
    // unchanged 0.5 comes from the distance alone.
    Send(evtDirectMouseMoveY, 0, 3);
    EXPECT_FLOAT_EQ(Var<float>(PITCH), 0.5f);
}

TEST_F(DirectCameraControllerTest, AChasedObjectIsFollowedAndForgottenWhenGone)
{
    GameObjectPtr horse = new GameObject(u"horse", u"animals");
    horse->id = 4712;
    horse->AddVariable<NiPoint3>("translation", NiPoint3(10.0f, 20.0f, 0.0f));
    horse->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 1.0f));
    GAMEOBJECTMANAGER().AddObject(horse);
    Var<float>(VIEWHEIGHT) = 2.0f;
    Var<bool>(CHASEMODE) = true;
    controller.SetCameraInteractor(4712, "");
    controller.Update();
    // The eye sits at the object, raised by the view height, turned with it.
    EXPECT_FLOAT_EQ(Var<NiPoint3>(TRANSLATION).x, 10.0f);
    EXPECT_FLOAT_EQ(Var<NiPoint3>(TRANSLATION).z, 2.0f);
    EXPECT_FLOAT_EQ(Var<NiPoint3>(ROTATION).z, 1.0f);
    EXPECT_FLOAT_EQ(Var<float>(MINHEIGHT), 2.0f);

    // The controller keeps only the id, so it notices the loss at its next update, when it sets
    // the id back to 0.
    GAMEOBJECTMANAGER().RemoveObject(4712);
    controller.Update();
    EXPECT_EQ(controller.GetInteractorId(), 0u);
}

TEST_F(DirectCameraControllerTest, AFlyingOrbitCirclesTheGroundPointInView)
{
    Var<bool>(GRAVITYMODE) = false;
    Var<NiPoint3>(TRANSLATION) = NiPoint3(10.0f, 0.0f, 50.0f);
    Var<NiPoint3>(OFFSET).z = 0.0f;
    // With the centre at the origin, the quarter turn takes the camera from (10, 0) to (0, -10),
    // still 10 away, and its heading turns along from 0 to kPi / 2.
    link.viewCenter = NiPoint3(0.0f, 0.0f, 0.0f);
    Send(evtKeyPress, 34);
    Send(evtKeyRepeat, 34);
    // A quarter turn about the centre; the height stays.
    const NiPoint3& position = Var<NiPoint3>(TRANSLATION);
    EXPECT_NEAR(position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(position.y, -10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(position.z, 50.0f);
    EXPECT_NEAR(Var<NiPoint3>(ROTATION).z, kPi / 2.0f, 1e-5f);
}

TEST_F(DirectCameraControllerTest, ZoomBlendUsesTheNearestEndOutsideTheRange)
{
    camera->AddVariable<float>("zoomegoview", 1.0f);
    // Halfway between the ends is 1 + 0.5 * (3 - 1) = 2; fractions below 0 or above 1 give the end
    // itself, 1 or 3.
    camera->AddVariable<float>("zoomgodview", 3.0f);
    for (const auto& [fraction, zoom] :
         {std::pair{-1.0f, 1.0f}, std::pair{0.5f, 2.0f}, std::pair{4.0f, 3.0f}})
    {
        controller.SetZoomBlend(*camera, fraction);
        EXPECT_FLOAT_EQ(Var<float>(ZOOM), zoom) << fraction;
    }
}

TEST_F(DirectCameraControllerTest, TheLookAtPointIsTheViewCentreOfTheMasterCamera)
{
    link.viewCenter = NiPoint3(3.0f, 4.0f, 0.0f);
    const CameraControllerLink& quests = controller;
    NiPoint3 point;
    ASSERT_TRUE(quests.GetLookAtPoint(point));
    EXPECT_EQ(point, link.viewCenter);
    GAMEOBJECTMANAGER().RemoveObject(kCameraId);
    EXPECT_FALSE(quests.GetLookAtPoint(point));
}

TEST_F(DirectCameraControllerTest, ResetViewStopsTheZoomTheDragAndTheOrbit)
{
    // Steep enough for the press below to start a drag.
    Var<float>(PITCH) = -1.0f;
    Send(evtKeyPress, 256);
    Send(evtMouseWheel, 0, 100);
    Var<bool>(ROTATEMODE) = true;
    ASSERT_TRUE(controller.m_dragging);
    ASSERT_NE(controller.m_zoomVelocity, 0.0f);
    // A copy, not a reference as elsewhere: a reference would follow the camera and make the
    // comparison below always true.
    const NiPoint3 position = Var<NiPoint3>(TRANSLATION);
    controller.ResetView();
    EXPECT_FALSE(controller.m_dragging);
    EXPECT_EQ(controller.m_zoomVelocity, 0.0f);
    EXPECT_FALSE(Var<bool>(ROTATEMODE));
    EXPECT_EQ(Var<NiPoint3>(TRANSLATION), position) << "the camera itself stays";
}

TEST_F(DirectCameraControllerTest, WithoutACameraNothingHappens)
{
    GAMEOBJECTMANAGER().RemoveObject(kCameraId);
    Send(evtMouseWheel, 0, 100);
    controller.Update();
    // Set by hand to show that ResetView returns without touching anything when the camera is
    // gone; with a camera it would end the drag.
    controller.m_dragging = true;
    controller.ResetView();
    EXPECT_TRUE(controller.m_dragging);
    // Without a camera the controller reports flying.
    EXPECT_TRUE(controller.IsFlying());
    EXPECT_EQ(controller.m_zoomVelocity, 0.0f);
}

} // namespace

TEST_F(DirectCameraControllerTest, InitializeReadsTheSpeedsTheRecordHasAndKeepsTheOtherDefaults)
{
    // The fixture's record sets the turn speed (written "TurnSpeed") and the zoom speed.
    UseFixtureRecords();
    // A controller of its own, since the fixture's has its zoom speed set by hand, which would
    // hide what the record gives.
    DirectCameraControllerImpl fresh;
    EXPECT_TRUE(fresh.Initialize());
    EXPECT_FLOAT_EQ(fresh.m_turnSpeed, 0.25f);
    EXPECT_FLOAT_EQ(fresh.m_zoomSpeed, 0.5f);
    EXPECT_FLOAT_EQ(fresh.m_screenMargin, 2.0f);
    EXPECT_FLOAT_EQ(fresh.m_pitchSpeed, 0.0f);
    EXPECT_FLOAT_EQ(fresh.m_maxCameraHeight, 1000000.0f);
    // The wheel now zooms by the record's speed.
    Var<NiPoint3>(OFFSET) = NiPoint3(-20.0f, 0.0f, 0.0f);
    EventData wheel;
    wheel.type = evtMouseWheel;
    // 4 * 0.5 = 2, so the offset goes from -20 to -18, clear of both distance limits.
    wheel.value = 4;
    fresh.EventHandler(wheel);
    fresh.Update();
    EXPECT_FLOAT_EQ(Var<NiPoint3>(OFFSET).x, -18.0f);
    fresh.Release();
}
