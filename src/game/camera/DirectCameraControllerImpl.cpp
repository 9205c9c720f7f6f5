/*
 * Steers, zooms, rotates and places the master camera from input events, keeping most of its state
 * in variables of the camera object. EventHandler receives the registered events; each timer tick
 * runs SteeringStep, which turns held keys and window edges into a movement target, and then
 * Update, which applies that target and settles height limits, distance, pitch and following.
 * GRAVITYMODE splits most of the work in two: set, the camera stays on the ground and zooms along
 * its distance; clear, it flies. Zooming out to the far distance takes off, and sinking to the
 * minimum height lands.
 */
#include "game/camera/DirectCameraControllerImpl.h"

#include "actors/actor/ActorModes.h"
#include "app/Application.h"
#include "app/events/EventCallback.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "game/camera/CameraControlLink.h"
#include "objects/Config.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr char kHandlerName[] = "DirectCameraControllerImpl::EventHandler";
constexpr int32_t kCameraKeyShift = 16;
constexpr int32_t kCameraKeyPageUp = 33;
constexpr int32_t kCameraKeyPageDown = 34;
constexpr int32_t kCameraKeyLeftButton = 256;
constexpr int32_t kCameraKeyMiddleButton = 257;
constexpr int32_t kCameraKeyControl = 17;
constexpr int32_t kCameraKeyLeft = 37;
constexpr int32_t kCameraKeyUp = 38;
constexpr int32_t kCameraKeyRight = 39;
constexpr int32_t kCameraKeyDown = 40;
constexpr int32_t kAnimStand = 110;
constexpr int32_t kAnimTurnLeft = 111;
constexpr int32_t kAnimTurnRight = 112;
constexpr int32_t kAnimWalk = 114;
constexpr int32_t kAnimWalkBack = 116;
constexpr int32_t kAnimSideLeft = 127;
constexpr int32_t kAnimSideRight = 128;
constexpr int32_t kAnimFly = 152;
constexpr int32_t kAnimFlyBack = 158;
constexpr int32_t kAnimSideFlyLeft = 156;
constexpr int32_t kAnimSideFlyRight = 157;
// Sideways steps only while the ground across the heading is flatter than this.
constexpr float kSideTilt = 0.7f;
constexpr int32_t kAnimFlyStand = 148;
constexpr int32_t kAnimFlyUp = 154;
constexpr int32_t kAnimFlyDown = 155;
// A left-button drag starts only while PITCH lies below this; negative pitch looks down.
constexpr float kDragPitch = -0.15f;
// Below this the view ray runs level and meets no ground plane.
constexpr float kLevelRay = 1.0e-6f;
constexpr float kPi = std::numbers::pi_v<float>;

float Radians(float degrees)
{
    return kPi / 180.0f * degrees;
}

// Brings an angle into one turn counted from zero: -pi/2 becomes 3pi/2.
float WrapAngle(float angle)
{
    angle = std::fmod(angle, 2.0f * kPi);
    return angle < 0.0f ? angle + 2.0f * kPi : angle;
}

float NormalizeAngle(float angle)
{
    return WrapAngle(angle);
}

// The speed of a flying camera grows with this factor and its height.
constexpr float kFlyHeightFactor = 4.0f;

struct Registration
{
    int32_t type;
    int32_t key;
    int32_t modifier;
    uint16_t interval;
    uint16_t level;
};

// Each row becomes one AddCallback. Arrows and letters have no row because steering polls them on
// the timer tick. A new event type here also needs an entry in the list in Release.
constexpr Registration kRegistrations[] = {
    {evtTimer, 0, 0, 1, 1},
    {evtMouseWheel, 0, 0, 0, 0},
    {evtDirectMouseMoveX, 0, 0, 0, 0},
    {evtDirectMouseMoveY, 0, 0, 0, 0},
    {evtKeyPress, kCameraKeyLeftButton, 0, 0, 0},
    {evtKeyPress, kCameraKeyMiddleButton, 0, 0, 0},
    {evtKeyPress, kCameraKeyMiddleButton, kCameraKeyShift, 0, 0},
    {evtKeyPress, kCameraKeyPageDown, 0, 0, 0},
    {evtKeyPress, kCameraKeyPageUp, 0, 0, 0},
    {evtKeyRepeat, kCameraKeyMiddleButton, 0, 0, 0},
    {evtKeyRepeat, kCameraKeyMiddleButton, kCameraKeyShift, 0, 0},
    {evtKeyRepeat, kCameraKeyPageDown, 0, 0, 0},
    {evtKeyRepeat, kCameraKeyPageUp, 0, 0, 0},
    {evtKeyRelease, kCameraKeyLeftButton, 0, 0, 0},
    {evtKeyRelease, kCameraKeyMiddleButton, 0, 0, 0},
    {evtKeyRelease, kCameraKeyMiddleButton, kCameraKeyShift, 0, 0},
    {evtKeyRelease, kCameraKeyPageDown, 0, 0, 0},
    {evtKeyRelease, kCameraKeyPageUp, 0, 0, 0},
};

// A variable of an object. When the object lacks it, a zeroed scratch value
// stands in, so that reads see zero and writes are dropped without touching
// the defaults shared by all objects.
template <typename T> T& Var(GameObject& object, HashKey key)
{
    if (T* value = object.FindVariableQuiet<T>(key))
    {
        return *value;
    }
    // There is one scratch value per type, cleared at every miss, so references to two missing
    // variables of the same type name the same storage.
    static T scratch;
    scratch = T();
    return scratch;
}

// A missing variable counts as false. Unlike Locked, this makes no exception for edit mode.
bool Flag(GameObject& camera, HashKey key)
{
    const bool* value = camera.FindVariableQuiet<bool>(key);
    return value && *value;
}

bool Held(int32_t key)
{
    return EVENTSYSTEM().IsKeyDown(key, false);
}

bool HeldLetter(char letter)
{
    return Held(static_cast<int32_t>(letter));
}

// The cursor within the screen margin of each window edge; the second of a
// pair is tested only when the first fails.
struct Margins
{
    bool top = false;
    bool bottom = false;
    bool left = false;
    bool right = false;
};

Margins CursorMargins(float margin)
{
    Margins margins;
    const Application* application = GetApplication();
    if (!application)
    {
        return margins;
    }
    const EventSystem& events = EVENTSYSTEM();
    const auto x = static_cast<float>(events.GetMouseX());
    const auto y = static_cast<float>(events.GetMouseY());
    margins.top = y <= margin;
    // With a margin of 5 and a height of 600, y up to 5 is the top edge and y from 595 on the
    // bottom.
    margins.bottom = !margins.top && y >= static_cast<float>(application->GetHeight()) - margin;
    margins.left = x <= margin;
    margins.right = !margins.left && x >= static_cast<float>(application->GetWidth()) - margin;
    return margins;
}

bool IsFullscreenWindow()
{
    const Application* application = GetApplication();
    return application && application->IsFullscreen();
}

// The movement and rotation of the animation steps that the held keys and
// the cursor at the window edges ask for.
class AnimStepSum
{
public:
    AnimStepSum(CameraControlLink& link, GameObject& camera) : m_link(link), m_camera(camera) {}

    void AddIf(bool asked, int32_t code)
    {
        if (!asked)
        {
            return;
        }
        NiPoint3 stepMovement, stepRotation;
        m_link.GetAnimStep(m_camera, code, stepMovement, stepRotation);
        movement += stepMovement;
        rotation += stepRotation;
    }
    // The step of each edge the cursor is at.
    void AddEdges(const Margins& margins, int32_t top, int32_t bottom, int32_t left, int32_t right)
    {
        AddIf(margins.top, top);
        AddIf(margins.bottom, bottom);
        AddIf(margins.left, left);
        AddIf(margins.right, right);
    }
    // Affects only what has been added so far: ground steering calls it last, flying steering
    // before the edge steps, which therefore stay single.
    void Double()
    {
        movement *= 2.0f;
        rotation *= 2.0f;
    }

    NiPoint3 movement, rotation;

private:
    CameraControlLink& m_link;
    GameObject& m_camera;
};
} // namespace

DirectCameraControllerImpl::~DirectCameraControllerImpl() = default;

// Looks the camera up afresh on each call. A non-null result also proves that s_link is set, which
// is why callers holding a camera use s_link without a test. The pointer is borrowed and carries
// no count of its own.
GameObject* DirectCameraControllerImpl::FindCamera() const
{
    if (!s_link)
    {
        return nullptr;
    }
    GameObjectPtr camera = GAMEOBJECTMANAGER().FindObject(s_link->GetMasterCameraId());
    return camera ? camera.Get() : nullptr;
}

bool DirectCameraControllerImpl::IsRotating() const
{
    GameObject* camera = FindCamera();
    return camera && Flag(*camera, ROTATEMODE);
}

// Edit mode overrides the lock. Places that read LOCKMOVE through Flag instead obey it in edit
// mode too. The cast only makes the lookup callable; nothing is written.
bool DirectCameraControllerImpl::Locked(const GameObject& camera, uint32_t lockKey) const
{
    const bool* value = const_cast<GameObject&>(camera).FindVariableQuiet<bool>(lockKey);
    return value && *value && !m_editMode;
}

// Each name is paired with a pointer to its field, so one loop fills them all. The field's present
// value is passed as the fallback, and a key missing from the record leaves the field as it was.
void DirectCameraControllerImpl::ReadSettings()
{
    // The record's names are interned in lower case, so its keys match without regard to case.
    const struct
    {
        const char* key;
        float DirectCameraControllerImpl::*field;
    } kSettings[] = {
        {"screenmargin", &DirectCameraControllerImpl::m_screenMargin},
        {"turnspeed", &DirectCameraControllerImpl::m_turnSpeed},
        {"flyspeed", &DirectCameraControllerImpl::m_flySpeed},
        {"zoomspeed", &DirectCameraControllerImpl::m_zoomSpeed},
        {"zoomattenuation", &DirectCameraControllerImpl::m_zoomAttenuation},
        {"pitchspeed", &DirectCameraControllerImpl::m_pitchSpeed},
        {"maxcameraheight", &DirectCameraControllerImpl::m_maxCameraHeight},
    };
    Config record(u"directcameracontroller", u".");
    for (const auto& setting : kSettings)
    {
        // Only keys the record has are asked for: asking creates a missing one.
        if (record.HasVariable<float>(setting.key))
        {
            bool found = false;
            this->*setting.field = record.Get<float>(setting.key, found, this->*setting.field);
        }
    }
}

bool DirectCameraControllerImpl::Initialize()
{
    ReadSettings();
    EventSystem& events = EVENTSYSTEM();
    for (const Registration& entry : kRegistrations)
    {
        events.AddCallback(kHandlerName,
                           std::make_unique<MethodEventCallback<DirectCameraControllerImpl>>(
                               this, &DirectCameraControllerImpl::EventHandler),
                           entry.type, entry.key, entry.modifier, entry.interval, entry.level);
    }
    return true;
}

// The callbacks were given a pointer to this object and the destructor does not remove them, so
// this has to run before the object goes.
void DirectCameraControllerImpl::Release()
{
    for (const int32_t type : {evtTimer, evtMouseWheel, evtDirectMouseMoveX, evtDirectMouseMoveY,
                               evtKeyPress, evtKeyRepeat, evtKeyRelease})
    {
        EVENTSYSTEM().RemoveCallback(type, kHandlerName);
    }
}

bool DirectCameraControllerImpl::EventHandler(const EventData& event)
{
    GameObject* camera = FindCamera();
    // Input counts while the controller is enabled or in edit mode. The result is false on every
    // path.
    if ((!m_enabled && !m_editMode) || !camera)
    {
        return false;
    }
    const EventSystem& events = EVENTSYSTEM();
    switch (event.type)
    {
    case evtMouseWheel:
        if (!Locked(*camera, LOCKZOOM))
        {
            // The sign picks the direction and the amount passed on is positive: a value of -2
            // becomes ZoomOut(2).
            if (event.value < 0)
            {
                ZoomOut(static_cast<float>(-event.value));
            }
            else if (event.value > 0)
            {
                ZoomIn(static_cast<float>(event.value));
            }
        }
        break;
    case evtKeyPress:
        // Edit mode lifts the move lock for dragging, but the Flag test below still keeps a locked
        // camera from rotating. In chase mode no drag starts; there the position comes from the
        // followed object.
        if (event.key == kCameraKeyLeftButton && !Locked(*camera, LOCKMOVE) &&
            Var<float>(*camera, PITCH) < kDragPitch && !Flag(*camera, CHASEMODE) &&
            !(s_link && s_link->IsBuildToolActive()))
        {
            StartDrag();
        }
        if (Flag(*camera, LOCKMOVE))
        {
            break;
        }
        if (event.key == kCameraKeyMiddleButton || event.key == kCameraKeyPageDown ||
            event.key == kCameraKeyPageUp)
        {
            StartRotate();
        }
        break;
    case evtKeyRepeat: {
        // Shift with the middle button belongs to MouseLook, so no rotation happens while Shift is
        // held.
        if (events.IsKeyDown(kCameraKeyShift, false) || !Flag(*camera, ROTATEMODE))
        {
            break;
        }
        const float heading = Var<NiPoint3>(*camera, ROTATION).z;
        float angle = 0.0f;
        if (event.key == kCameraKeyPageDown)
        {
            // The angle is the difference to a fixed heading: page down goes to pi/2, page up to
            // -pi/2, stored as 3pi/2. From a heading of pi, page down gives -pi/2.
            angle = kPi / 2.0f - heading;
        }
        else if (event.key == kCameraKeyPageUp)
        {
            angle = -heading - kPi / 2.0f;
        }
        else if (event.key == kCameraKeyMiddleButton)
        {
            // The goal is the starting heading plus the whole mouse travel, not an increment per
            // event, so repeats do not add up. With start 1.0, 50 pixels of travel and a turn
            // speed of 0.01 the goal is 1.5; at heading 1.2 the angle is 0.3.
            angle = static_cast<float>(events.GetMouseX() - Var<int32_t>(*camera, ROTATEPOSX)) *
                        m_turnSpeed +
                    (Var<float>(*camera, ROTATESTART) - heading);
        }
        if (angle != 0.0f)
        {
            Rotate(angle);
        }
        break;
    }
    case evtKeyRelease:
        // The other registered keys are those that begin a rotation, so their release ends it.
        if (event.key == kCameraKeyLeftButton)
        {
            m_dragging = false;
        }
        else
        {
            EndRotate();
        }
        break;
    case evtDirectMouseMoveX:
    case evtDirectMouseMoveY:
        MouseLook(*camera, event);
        break;
    case evtTimer:
        // Steering goes first: it sets the target that Update applies in the same tick.
        SteeringStep();
        Update();
        break;
    default:
        break;
    }
    return false;
}

void DirectCameraControllerImpl::MouseLook(GameObject& camera, const EventData& event)
{
    if (Locked(camera, LOCKMOVE))
    {
        return;
    }
    const bool shift = Held(kCameraKeyShift);
    const bool middle = Held(kCameraKeyMiddleButton);
    // In direct mode the mouse looks around without a button; otherwise vertical movement needs
    // the middle button. Looking takes effect only on the ground, in the near view or with the
    // zoom locked.
    const bool looking = Flag(camera, DIRECTMODE) || (event.type == evtDirectMouseMoveY && middle);
    const bool lookable = Flag(camera, GRAVITYMODE) && !IsDetachedView();
    const auto delta = static_cast<float>(event.value);
    if (event.type == evtDirectMouseMoveX)
    {
        if (Flag(camera, DIRECTMODE))
        {
            if (lookable)
            {
                NiPoint3& rotation = Var<NiPoint3>(camera, ROTATION);
                rotation.z = WrapAngle(rotation.z + delta * m_turnSpeed);
            }
        }
        else if (m_editMode && middle && shift)
        {
            s_link->SetMoveTarget(camera, NiPoint3(0.0f, delta, 0.0f), NiPoint3(), kAnimStand);
            StartRotate();
        }
        return;
    }
    if (looking && !shift)
    {
        if (!lookable)
        {
            return;
        }
        float& pitch = Var<float>(camera, PITCH);
        // Only the limit in the direction of movement is applied: with delta -10 and a pitch speed
        // of 0.01 the pitch rises by 0.1 and is cut at MAXPITCH. A pitch beyond the other limit is
        // not snapped back but moves on from where it is.
        pitch -= delta * m_pitchSpeed;
        if (delta < 0.0f)
        {
            pitch = std::min(pitch, Var<float>(camera, MAXPITCH));
        }
        else if (delta > 0.0f)
        {
            pitch = std::max(pitch, Var<float>(camera, MINPITCH));
        }
    }
    else if (m_editMode && middle && shift)
    {
        float& lift = Var<float>(camera, LIFTHEIGHT);
        const float old = lift;
        // The lift stops at zero, and a flying camera moves by the change that took effect: lift 3
        // and delta 5 give lift 0 and a position 3 lower, not 5.
        lift = std::max(0.0f, old - delta);
        if (!Flag(camera, GRAVITYMODE))
        {
            Var<NiPoint3>(camera, TRANSLATION).z += lift - old;
        }
    }
}

// OFFSET.x holds the distance as a negative number, so the near view is reached at -MINDISTANCE. A
// flying camera counts as detached, but a locked zoom is tested first and answers false even in
// flight.
bool DirectCameraControllerImpl::IsDetachedView() const
{
    GameObject* camera = FindCamera();
    if (!camera || Locked(*camera, LOCKZOOM))
    {
        return false;
    }
    const bool nearView = Flag(*camera, GRAVITYMODE) &&
                          Var<NiPoint3>(*camera, OFFSET).x >= -Var<float>(*camera, MINDISTANCE);
    return !nearView;
}

float DirectCameraControllerImpl::GetViewHeight() const
{
    GameObject* camera = FindCamera();
    if (!camera)
    {
        return 0.0f;
    }
    if (Flag(*camera, GRAVITYMODE))
    {
        // The look-at object's own eye height, when it has one.
        GameObjectPtr lookAt = GAMEOBJECTMANAGER().FindObject(Var<uint32_t>(*camera, LOOKATID));
        const float* height = lookAt ? lookAt->FindVariableQuiet<float>(VIEWHEIGHT) : nullptr;
        return height ? *height : Var<float>(*camera, VIEWHEIGHT);
    }
    // Follows the view line from height OFFSET.z across MAXDISTANCE. With tan(pitch) -0.5,
    // MAXDISTANCE 100, OFFSET.z 52 and no lift the result is -50 + 52 = 2. From a quarter turn on
    // the tangent is of no use and zero is returned.
    const float pitch = Var<float>(*camera, PITCH);
    if (pitch <= -kPi / 2.0f || pitch >= kPi / 2.0f)
    {
        return 0.0f;
    }
    return std::tan(pitch) * Var<float>(*camera, MAXDISTANCE) + Var<NiPoint3>(*camera, OFFSET).z +
           Var<float>(*camera, LIFTHEIGHT);
}

void DirectCameraControllerImpl::SteeringStep()
{
    UpdateDrag();
    GameObject* camera = FindCamera();
    // MOVETIME below one timer interval means that the present target has not been applied yet, as
    // Update adds the interval and then moves. Steering now would overwrite a step from FlyStep
    // before it had any effect. Dragging, called above, does not wait for this.
    if (!camera || Locked(*camera, LOCKMOVE) ||
        Var<float>(*camera, MOVETIME) < EVENTSYSTEM().GetTimerInterval())
    {
        return;
    }
    if (!Flag(*camera, GRAVITYMODE))
    {
        SteerFlying(*camera);
        return;
    }
    SteerOnGround(*camera, Var<NiPoint3>(*camera, OFFSET).x >= -Var<float>(*camera, MINDISTANCE));
}

void DirectCameraControllerImpl::SteerOnGround(GameObject& camera, bool nearView)
{
    AnimStepSum steps(*s_link, camera);
    const bool shift = Held(kCameraKeyShift);
    const bool fullscreen = IsFullscreenWindow();
    const bool direct = Flag(camera, DIRECTMODE);
    const Margins margins = CursorMargins(m_screenMargin);
    // In chase mode no walking or strafing is collected, only the turns below.
    if (!Flag(camera, CHASEMODE))
    {
        const float tilt = s_link->GetAcrossTilt(camera);
        // At a tilt of 0.7 or more to either side the sideways steps are dropped, while walking
        // stays possible.
        const bool sideways = tilt > -kSideTilt && tilt < kSideTilt;
        // The near view strafes with Shift and the arrows, the far view with the arrows alone.
        const bool strafeArrows = !nearView || shift;
        steps.AddIf(Held(kCameraKeyUp) || HeldLetter('W'), kAnimWalk);
        steps.AddIf(Held(kCameraKeyDown) || HeldLetter('S'), kAnimWalkBack);
        steps.AddIf((HeldLetter('A') || (Held(kCameraKeyLeft) && strafeArrows)) && sideways,
                    kAnimSideLeft);
        steps.AddIf((HeldLetter('D') || (Held(kCameraKeyRight) && strafeArrows)) && sideways,
                    kAnimSideRight);
        if (!direct && fullscreen)
        {
            steps.AddIf(margins.top, kAnimWalk);
            steps.AddIf(margins.bottom, kAnimWalkBack);
        }
        if (!nearView && fullscreen)
        {
            steps.AddEdges(margins, kAnimWalk, kAnimWalkBack, kAnimSideLeft, kAnimSideRight);
        }
    }
    if (nearView)
    {
        // Shift makes the arrows strafe in the near view, so turning by keys is off, Q and E
        // included; turning by the window edges stays.
        if (!shift)
        {
            steps.AddIf(Held(kCameraKeyLeft) || HeldLetter('Q'), kAnimTurnLeft);
            steps.AddIf(Held(kCameraKeyRight) || HeldLetter('E'), kAnimTurnRight);
        }
        if (!direct && fullscreen)
        {
            steps.AddIf(margins.left, kAnimTurnLeft);
            steps.AddIf(margins.right, kAnimTurnRight);
        }
    }
    if (shift)
    {
        steps.Double();
    }
    // The target is set even when no key is held: the zero sums then stop the camera.
    s_link->SetMoveTarget(camera, steps.movement, steps.rotation, kAnimStand);
}

void DirectCameraControllerImpl::SteerFlying(GameObject& camera)
{
    AnimStepSum steps(*s_link, camera);
    const bool shift = Held(kCameraKeyShift);
    const bool control = Held(kCameraKeyControl);
    // Control reserves the arrows for turning; W, A, S and D pause as well.
    if (!control)
    {
        steps.AddIf(Held(kCameraKeyUp) || HeldLetter('W'), kAnimFly);
        steps.AddIf(Held(kCameraKeyDown) || HeldLetter('S'), kAnimFlyBack);
        steps.AddIf(Held(kCameraKeyLeft) || HeldLetter('A'), kAnimSideFlyLeft);
        steps.AddIf(Held(kCameraKeyRight) || HeldLetter('D'), kAnimSideFlyRight);
        if (shift)
        {
            steps.Double();
        }
    }
    if (IsFullscreenWindow())
    {
        steps.AddEdges(CursorMargins(m_screenMargin), kAnimFly, kAnimFlyBack, kAnimSideFlyLeft,
                       kAnimSideFlyRight);
    }
    NiPoint3& movement = steps.movement;
    if (movement.x != 0.0f || movement.y != 0.0f || movement.z != 0.0f)
    {
        const float z = Var<NiPoint3>(camera, TRANSLATION).z;
        // Dive mode measures from the ground, otherwise the water surface counts too. Above that
        // reference the step grows with height: 500 units up gives (500 * 0.001 + 1) * 4 = 6 times
        // the step. At or below it the step is not scaled.
        const float reference = Flag(camera, DIVEMODE) ? s_link->GetGroundHeight(camera)
                                                       : s_link->GetSurfaceHeight(camera);
        if (z > reference)
        {
            movement *= ((z - reference) * 0.001f + 1.0f) * kFlyHeightFactor;
        }
    }
    s_link->SetMoveTarget(camera, movement, steps.rotation, kAnimFlyStand);

    float angle = 0.0f;
    if (Locked(camera, LOCKDIRECTION))
    {
        if (Held(kCameraKeyMiddleButton))
        {
            return;
        }
        // With a locked direction the heading is brought back to DEFAULTDIRECTION plus TWISTANGLE,
        // both in degrees, by the whole difference at once. Holding the middle button suspends
        // this, so that a rotation by mouse can last.
        angle = NormalizeAngle(Radians(Var<float>(camera, DEFAULTDIRECTION)) +
                               Radians(Var<float>(camera, TWISTANGLE))) -
                Var<NiPoint3>(camera, ROTATION).z;
    }
    else
    {
        if ((control && Held(kCameraKeyLeft)) || HeldLetter('Q'))
        {
            angle = m_turnSpeed;
        }
        else if ((control && Held(kCameraKeyRight)) || HeldLetter('E'))
        {
            angle = -m_turnSpeed;
        }
        if (shift)
        {
            angle *= 2.0f;
        }
    }
    if (angle != 0.0f)
    {
        // Rotate works only while ROTATEMODE is set, so a key turn opens and closes its own
        // rotation. If StartRotate finds no centre, Rotate does nothing.
        StartRotate();
        Rotate(angle);
        EndRotate();
    }
}

void DirectCameraControllerImpl::ZoomIn(float amount)
{
    GameObject* camera = FindCamera();
    if (!camera || Locked(*camera, LOCKZOOM))
    {
        return;
    }
    if (Flag(*camera, GRAVITYMODE))
    {
        // On the ground wheel steps collect as velocity, which UpdateGroundZoom spends over the
        // following ticks.
        m_zoomVelocity += m_zoomSpeed * amount;
        return;
    }
    FlyStep(*camera, kAnimFlyDown, amount);
}

void DirectCameraControllerImpl::ZoomOut(float amount)
{
    GameObject* camera = FindCamera();
    if (!camera || Locked(*camera, LOCKZOOM))
    {
        return;
    }
    if (Flag(*camera, GRAVITYMODE))
    {
        m_zoomVelocity -= m_zoomSpeed * amount;
        return;
    }
    // This lock bars climbing only; on the ground, zooming out still gathers velocity under it.
    if (Locked(*camera, LOCKTAKEOFF))
    {
        return;
    }
    FlyStep(*camera, kAnimFlyUp, amount);
}

void DirectCameraControllerImpl::FlyStep(GameObject& camera, int32_t animCode, float amount)
{
    NiPoint3 movement, rotation, stepMovement, stepRotation;
    s_link->GetCurrentMove(camera, movement, rotation);
    s_link->GetAnimStep(camera, animCode, stepMovement, stepRotation);
    const float factor = m_flySpeed * amount;
    // The step is added to the present one, so horizontal flight goes on and several wheel events
    // before a tick add up. With m_flySpeed 2 and amount 3 the animation step counts six times.
    s_link->SetMoveTarget(camera, movement + stepMovement * factor,
                          rotation + stepRotation * factor, kAnimFlyStand);
}

void DirectCameraControllerImpl::SetFlying(bool fly)
{
    if (GameObject* camera = FindCamera())
    {
        Var<bool>(*camera, GRAVITYMODE) = !fly;
    }
}

bool DirectCameraControllerImpl::IsFlying() const
{
    GameObject* camera = FindCamera();
    return !camera || !Flag(*camera, GRAVITYMODE);
}

void DirectCameraControllerImpl::StartDrag()
{
    NiPoint3 point;
    if (!s_link || !s_link->GetGroundPointUnderCursor(point))
    {
        return;
    }
    // The anchor is a world point that UpdateDrag brings back under the cursor on each tick.
    m_dragAnchor = point;
    m_dragging = true;
}

void DirectCameraControllerImpl::UpdateDrag()
{
    GameObject* camera = FindCamera();
    if (!camera || Locked(*camera, LOCKMOVE) || !m_dragging)
    {
        return;
    }
    const EventSystem& events = EVENTSYSTEM();
    NiPoint3 origin, direction;
    if (!s_link->PickRayFromScreen(events.GetMouseX(), events.GetMouseY(), origin, direction))
    {
        return;
    }
    // A level ray never reaches the anchor's height: no step this tick.
    if (std::fabs(direction.z) < kLevelRay)
    {
        return;
    }
    // Cuts the cursor ray with the level plane through the anchor and shifts the camera by the
    // miss. Anchor (10, 5, 0), origin (0, 0, 20) and direction (0.6, 0, -0.8) give k = 25 and a
    // hit at (15, 0), so the camera moves by (-5, 5).
    const float k = (m_dragAnchor.z - origin.z) / direction.z;
    const float hitX = origin.x + direction.x * k;
    const float hitY = origin.y + direction.y * k;
    NiPoint3& translation = Var<NiPoint3>(*camera, TRANSLATION);
    translation += NiPoint3(m_dragAnchor.x - hitX, m_dragAnchor.y - hitY, 0.0f);
    // The ray comes from the engine camera, so that has to take over the new translation before
    // the next tick measures the miss again.
    s_link->UpdateFromObject(*camera);
    if (!m_editMode)
    {
        s_link->ClampToBounds(*camera);
    }
}

void DirectCameraControllerImpl::StartRotate()
{
    GameObject* camera = FindCamera();
    // A rotation under way keeps its centre and start values, so a second key does not restart it.
    if (!camera || Flag(*camera, ROTATEMODE))
    {
        return;
    }
    NiPoint3& centre = Var<NiPoint3>(*camera, ROTATECENTER);
    NiPoint3 rotation;
    GameObjectPtr lookAt = GAMEOBJECTMANAGER().FindObject(Var<uint32_t>(*camera, LOOKATID));
    // The centre is chosen in order: the camera's own position on the ground, the look-at object
    // raised by the view height, the followed object in chase mode, the ground in view.
    // GetFollowPoint writes the centre from inside the condition, so its success leaves nothing
    // more to do.
    if (Flag(*camera, GRAVITYMODE))
    {
        centre = Var<NiPoint3>(*camera, TRANSLATION);
    }
    else if (lookAt)
    {
        centre = Var<NiPoint3>(*lookAt, TRANSLATION);
        centre.z += GetViewHeight();
    }
    else if (!Flag(*camera, CHASEMODE) ||
             !GetFollowPoint(Var<uint32_t>(*camera, INTERACTORID),
                             Var<String>(*camera, INTERACTORNODENAME), centre, rotation))
    {
        // The ground point the camera looks at; without one the orbit does
        // not start (the centre is still written).
        const bool hit = s_link->PickViewCenter(*camera, centre);
        centre.z += GetViewHeight();
        if (!hit)
        {
            return;
        }
    }
    // EventHandler measures a middle-button rotation from this mouse position and heading.
    Var<int32_t>(*camera, ROTATEPOSX) = EVENTSYSTEM().GetMouseX();
    Var<float>(*camera, ROTATESTART) = Var<NiPoint3>(*camera, ROTATION).z;
    Var<bool>(*camera, ROTATEMODE) = true;
    s_link->SetCursor(12);
}

void DirectCameraControllerImpl::Rotate(float angle)
{
    GameObject* camera = FindCamera();
    // LOCKMOVE is read through Flag, so it stops rotation in edit mode too.
    if (!camera || Flag(*camera, LOCKMOVE) || !Flag(*camera, ROTATEMODE))
    {
        return;
    }
    NiPoint3& rotation = Var<NiPoint3>(*camera, ROTATION);
    // On the ground only the heading changes. In flight the position also moves round
    // ROTATECENTER, with height and distance kept.
    if (!Flag(*camera, GRAVITYMODE))
    {
        const NiPoint3 centre = Var<NiPoint3>(*camera, ROTATECENTER);
        NiPoint3& translation = Var<NiPoint3>(*camera, TRANSLATION);
        const NiPoint3 offset = translation - centre;
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        translation =
            centre + NiPoint3(offset.x * c + offset.y * s, -offset.x * s + offset.y * c, offset.z);
    }
    rotation.z = WrapAngle(rotation.z + angle);
}

void DirectCameraControllerImpl::EndRotate()
{
    if (GameObject* camera = FindCamera())
    {
        Var<bool>(*camera, ROTATEMODE) = false;
        s_link->SetCursor(2);
    }
}

void DirectCameraControllerImpl::SetZoomBlend(GameObject& camera, float fraction)
{
    const float* ego = camera.FindVariableQuiet<float>(ZOOMEGOVIEW);
    const float* god = camera.FindVariableQuiet<float>(ZOOMGODVIEW);
    if (!ego || !god)
    {
        return;
    }
    // Fraction 0 gives ZOOMEGOVIEW and 1 gives ZOOMGODVIEW; 0.25 between 1.0 and 0.5 gives 0.875.
    // If either variable is missing, ZOOM stays as it was.
    const float f = std::clamp(fraction, 0.0f, 1.0f);
    Var<float>(camera, ZOOM) = (1.0f - f) * *ego + f * *god;
}

void DirectCameraControllerImpl::UpdateGroundZoom(GameObject& camera)
{
    NiPoint3& offset = Var<NiPoint3>(camera, OFFSET);
    float& pitch = Var<float>(camera, PITCH);
    const float minDistance = Var<float>(camera, MINDISTANCE);
    const float maxDistance = Var<float>(camera, MAXDISTANCE);
    const float defaultPitch = Radians(Var<float>(camera, DEFAULTPITCH));
    // Pitch runs evenly from level at MINDISTANCE to the default at MAXDISTANCE: with 10 and 110,
    // OFFSET.x -60 gives half of it. Equal distances would divide by zero, so they yield the
    // default.
    const auto distancePitch = [&] {
        return maxDistance > minDistance
                   ? defaultPitch * (-offset.x - minDistance) / (maxDistance - minDistance)
                   : defaultPitch;
    };
    // Each tick adds the velocity to the offset and then takes off the attenuation: 5 with an
    // attenuation of 2 moves 5, 3 and 1, then stops. At zero the pitch is left alone, so a pitch
    // set by MouseLook lasts.
    const float z = m_zoomVelocity;
    if (z > 0.0f)
    {
        offset.x += z;
        if (offset.x >= -minDistance)
        {
            offset.x = -minDistance;
            pitch = 0.0f;
            m_zoomVelocity = std::max(0.0f, -m_zoomAttenuation);
        }
        else
        {
            pitch = distancePitch();
            m_zoomVelocity = std::max(0.0f, z - m_zoomAttenuation);
        }
    }
    else if (z < 0.0f)
    {
        offset.x += z;
        if (offset.x <= -maxDistance)
        {
            offset.x = -maxDistance;
            pitch = defaultPitch;
            if (!Locked(camera, LOCKTAKEOFF))
            {
                // Order matters at take-off: the old ground step is cleared, flight is switched
                // on, and only then does ZoomOut turn the velocity into a climb. Called while
                // still on the ground, it would merely change m_zoomVelocity, which is reset just
                // below.
                s_link->SetMoveTarget(camera, NiPoint3(), NiPoint3(), kAnimFlyStand);
                SetFlying(true);
                ZoomOut(-z);
            }
            m_zoomVelocity = std::min(0.0f, m_zoomAttenuation);
        }
        else
        {
            pitch = distancePitch();
            m_zoomVelocity = std::min(0.0f, z + m_zoomAttenuation);
        }
    }
    if (pitch > -kPi / 2.0f && pitch < kPi / 2.0f)
    {
        // Height follows from pitch and distance: tan(pitch) -0.5, MINDISTANCE 10, OFFSET.x -60
        // and VIEWHEIGHT 7 give 25 + 7 = 32. At the near distance only VIEWHEIGHT remains.
        offset.z = std::tan(pitch) * (minDistance + offset.x) + Var<float>(camera, VIEWHEIGHT);
    }
    Var<NiPoint3>(camera, HEADING) = NiPoint3(0.0f, pitch, 0.0f);
}

// Zero at the near distance and one at the far one; with 10 and 110, OFFSET.x -60 gives 0.5. Equal
// distances give zero instead of a division by zero.
float DirectCameraControllerImpl::ZoomFraction(GameObject& camera) const
{
    const float x = Var<NiPoint3>(camera, OFFSET).x;
    const float minDistance = Var<float>(camera, MINDISTANCE);
    const float maxDistance = Var<float>(camera, MAXDISTANCE);
    return x < -minDistance && maxDistance != minDistance
               ? (-x - minDistance) / (maxDistance - minDistance)
               : 0.0f;
}

void DirectCameraControllerImpl::Update()
{
    GameObject* camera = FindCamera();
    if ((!m_enabled && !m_editMode) || !camera)
    {
        return;
    }
    SetSlideMode(camera, true);
    SetDiveMode(camera, true);
    uint32_t& interactor = Var<uint32_t>(*camera, INTERACTORID);
    String& interactorNode = Var<String>(*camera, INTERACTORNODENAME);
    // An interactor that can no longer be found is forgotten, which also ends the chase for this
    // tick.
    if (!GAMEOBJECTMANAGER().FindObject(interactor))
    {
        interactor = 0;
        interactorNode.clear();
    }
    const bool chasing = Flag(*camera, CHASEMODE) && interactor != 0;
    float& minHeight = Var<float>(*camera, MINHEIGHT);
    if (chasing)
    {
        // If no follow point is found, MINHEIGHT keeps its previous value.
        NiPoint3 position, rotation;
        if (GetFollowPoint(interactor, interactorNode, position, rotation))
        {
            minHeight = position.z;
        }
    }
    else
    {
        minHeight = Flag(*camera, DIVEMODE) ? s_link->GetGroundHeight(*camera)
                                            : s_link->GetSurfaceHeight(*camera);
        if (const float* lift = camera->FindVariableQuiet<float>(LIFTHEIGHT))
        {
            minHeight += *lift;
        }
    }
    const bool ground = Flag(*camera, GRAVITYMODE);
    float& maxHeight = Var<float>(*camera, MAXHEIGHT);
    // Both limits are written before the camera is moved and clamped. On the ground they coincide.
    // In a chase the ceiling counts from the followed point: m_maxCameraHeight 3000 over a height
    // of 500 gives 3500.
    if (ground)
    {
        maxHeight = minHeight;
    }
    else if (m_editMode)
    {
        maxHeight = 100000.0f;
    }
    else
    {
        maxHeight = chasing ? m_maxCameraHeight + minHeight : m_maxCameraHeight;
    }
    Var<float>(*camera, MOVETIME) += EVENTSYSTEM().GetTimerInterval();
    s_link->MoveActor(*camera);
    if (!m_editMode)
    {
        s_link->ClampToBounds(*camera);
    }
    if (ground)
    {
        // Zoom comes before following, as FollowObject may weigh its turn by the new OFFSET.x. A
        // take-off in here still finishes the tick in this branch, since ground was read earlier.
        UpdateGroundZoom(*camera);
        if (chasing)
        {
            FollowObject(interactor, interactorNode, true);
        }
        if (Flag(*camera, LOOKATMODE))
        {
            LookAtObject(Var<uint32_t>(*camera, LOOKATID));
        }
        SetZoomBlend(*camera, ZoomFraction(*camera));
    }
    else
    {
        float& pitch = Var<float>(*camera, PITCH);
        NiPoint3& offset = Var<NiPoint3>(*camera, OFFSET);
        // In flight distance and pitch do not vary: the far distance and the default pitch are set
        // again on each tick.
        pitch = Radians(Var<float>(*camera, DEFAULTPITCH));
        offset.x = -Var<float>(*camera, MAXDISTANCE);
        if (pitch > -kPi / 2.0f && pitch < kPi / 2.0f)
        {
            offset.z = std::tan(pitch) * (Var<float>(*camera, MINDISTANCE) + offset.x) +
                       Var<float>(*camera, VIEWHEIGHT);
        }
        Var<NiPoint3>(*camera, HEADING) = NiPoint3(0.0f, pitch, 0.0f);
        if (Flag(*camera, CHASEMODE))
        {
            FollowObject(interactor, interactorNode, false);
        }
        if (Flag(*camera, LOOKATMODE))
        {
            LookAtObject(Var<uint32_t>(*camera, LOOKATID));
        }
        NiPoint3 movement, rotation;
        s_link->GetCurrentMove(*camera, movement, rotation);
        // Landing needs a height at or below MINHEIGHT, a downward step and no touchdown lock.
        // Ground mode is set before ZoomIn so that the descent becomes zoom velocity; a step of -3
        // adds 3 * m_zoomSpeed.
        if (minHeight >= Var<NiPoint3>(*camera, TRANSLATION).z && movement.z < 0.0f &&
            !Locked(*camera, LOCKTOUCHDOWN))
        {
            SetFlying(false);
            s_link->SetMoveTarget(*camera, NiPoint3(), NiPoint3(), kAnimStand);
            ZoomIn(-movement.z);
        }
        SetZoomBlend(*camera, 1.0f);
    }
    // Asked afresh, because a take-off or landing may have changed the mode in this tick.
    s_link->SetCameraFlying(IsFlying());
}

void DirectCameraControllerImpl::ZoomOutAndUpdate()
{
    // So large an amount can carry a ground camera to the far distance within this one Update and,
    // unless LOCKTAKEOFF holds, into flight.
    ZoomOut(10000.0f);
    Update();
}

// Only names the object; following begins once CHASEMODE is on. An id that finds no object is
// reset by Update.
void DirectCameraControllerImpl::SetCameraInteractor(uint32_t objectId, std::string_view node)
{
    if (GameObject* camera = FindCamera())
    {
        Var<uint32_t>(*camera, INTERACTORID) = objectId;
        Var<String>(*camera, INTERACTORNODENAME) = String(node);
        Var<int32_t>(*camera, INTERACTORDIFF) = -1;
    }
}

uint32_t DirectCameraControllerImpl::GetInteractorId() const
{
    GameObject* camera = FindCamera();
    return camera ? Var<uint32_t>(*camera, INTERACTORID) : 0;
}

// Does not switch LOOKATMODE on. Even without that mode the id matters: GetViewHeight takes the
// eye height on the ground from this object, and StartRotate the centre in flight.
void DirectCameraControllerImpl::SetLookAt(uint32_t objectId, std::string_view node)
{
    if (GameObject* camera = FindCamera())
    {
        Var<uint32_t>(*camera, LOOKATID) = objectId;
        Var<String>(*camera, LOOKATNODE) = String(node);
    }
}

void DirectCameraControllerImpl::ResetView()
{
    GameObject* camera = FindCamera();
    if (!camera)
    {
        return;
    }
    // Clears what is still in motion. ROTATEMODE is cleared directly instead of by EndRotate, so
    // the cursor stays as it is. Without a camera nothing is reset.
    m_zoomVelocity = 0.0f;
    m_dragging = false;
    if (bool* orbiting = camera->FindVariableQuiet<bool>(ROTATEMODE))
    {
        *orbiting = false;
    }
}

uint32_t DirectCameraControllerImpl::GetLookAtId() const
{
    GameObject* camera = FindCamera();
    return camera ? Var<uint32_t>(*camera, LOOKATID) : 0;
}

void DirectCameraControllerImpl::SetLockZoom(bool on)
{
    if (GameObject* camera = FindCamera())
    {
        Var<bool>(*camera, LOCKZOOM) = on;
    }
}

// Under this lock FollowObject no longer moves the camera, yet it can still turn it.
void DirectCameraControllerImpl::SetLockMove(bool on)
{
    if (GameObject* camera = FindCamera())
    {
        Var<bool>(*camera, LOCKMOVE) = on;
    }
}

void DirectCameraControllerImpl::SetChaseMode(bool on)
{
    if (GameObject* camera = FindCamera())
    {
        Var<bool>(*camera, CHASEMODE) = on;
    }
}

bool DirectCameraControllerImpl::GetChaseMode() const
{
    GameObject* camera = FindCamera();
    return camera && Flag(*camera, CHASEMODE);
}

bool DirectCameraControllerImpl::GetFollowPoint(uint32_t objectId, const String& node,
                                                NiPoint3& position, NiPoint3& rotation) const
{
    GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(objectId);
    if (!object)
    {
        return false;
    }
    position = Var<NiPoint3>(*object, TRANSLATION);
    rotation = Var<NiPoint3>(*object, ROTATION);
    NiPoint3 nodePosition, nodeRotation;
    // A named node replaces the object's own position and rotation; if the node is not found, the
    // object's values stand.
    if (!node.empty() && s_link &&
        s_link->GetNodeTransform(objectId, node, nodePosition, nodeRotation))
    {
        position = nodePosition;
        rotation = nodeRotation;
        rotation.z = WrapAngle(rotation.z);
    }
    float height = GetViewHeight();
    if (GameObject* camera = FindCamera())
    {
        if (const float* lift = camera->FindVariableQuiet<float>(LIFTHEIGHT))
        {
            height += *lift;
        }
    }
    // Rz * Ry * Rx applied to (0, 0, height).
    const float sx = std::sin(rotation.x), cx = std::cos(rotation.x);
    const float sy = std::sin(rotation.y), cy = std::cos(rotation.y);
    const float sz = std::sin(rotation.z), cz = std::cos(rotation.z);
    // Raises the point along the object's own up axis: an upright object adds (0, 0, height),
    // while one turned only by pi/2 about x adds (0, -2, 0) for a height of 2.
    const NiPoint3 afterX(0.0f, -sx * height, cx * height);
    const NiPoint3 afterY(cy * afterX.x + sy * afterX.z, afterX.y, -sy * afterX.x + cy * afterX.z);
    position += NiPoint3(cz * afterY.x - sz * afterY.y, sz * afterY.x + cz * afterY.y, afterY.z);
    return true;
}

bool DirectCameraControllerImpl::GetLookAtPoint(NiPoint3& point) const
{
    GameObject* camera = FindCamera();
    return camera && s_link->PickViewCenter(*camera, point);
}

void DirectCameraControllerImpl::FollowObject(uint32_t objectId, const String& node, bool turn)
{
    GameObject* camera = FindCamera();
    NiPoint3 position, rotation;
    if (!camera || !GetFollowPoint(objectId, node, position, rotation))
    {
        return;
    }
    // The position is taken over in both modes; Update passes turn as false in flight, so there
    // the heading is kept.
    SetCameraPosition(position);
    if (!turn)
    {
        return;
    }
    NiPoint3& cameraRotation = Var<NiPoint3>(*camera, ROTATION);
    const float twist = Radians(Var<float>(*camera, TWISTANGLE));
    if (Locked(*camera, LOCKDIRECTION))
    {
        // A full turn with the object at the near distance, none at the far one.
        const float minDistance = Var<float>(*camera, MINDISTANCE);
        const float maxDistance = Var<float>(*camera, MAXDISTANCE);
        // With distances 10 and 110, OFFSET.x -60 gives k = -0.5 + 1 = 0.5.
        const float k =
            maxDistance > minDistance
                ? (Var<NiPoint3>(*camera, OFFSET).x + minDistance) / (maxDistance - minDistance) +
                      1.0f
                : 1.0f;
        const float base = NormalizeAngle(Radians(Var<float>(*camera, DEFAULTDIRECTION)) + twist);
        // The difference is taken the short way round: an object at 350 degrees and a base of 10
        // give 340, hence -20; with k = 0.5 the heading becomes 0 degrees.
        float difference = NormalizeAngle(rotation.z - base);
        if (difference >= kPi)
        {
            difference -= 2.0f * kPi;
        }
        cameraRotation.z = WrapAngle(difference * k + base);
        return;
    }
    // The heading stays with the user while the middle button is held or DIRECTMODE is on; the
    // object's tilt is taken over regardless.
    if (!Held(kCameraKeyMiddleButton) && !Flag(*camera, DIRECTMODE))
    {
        cameraRotation.z = WrapAngle(rotation.z + twist);
    }
    cameraRotation.x = rotation.x;
    cameraRotation.y = rotation.y;
}

void DirectCameraControllerImpl::SetCameraPosition(const NiPoint3& position)
{
    GameObject* camera = FindCamera();
    if (!camera || m_editMode || Flag(*camera, LOCKMOVE))
    {
        return;
    }
    // On the ground the position becomes TRANSLATION itself; in flight the camera system places
    // the camera for it.
    if (Flag(*camera, GRAVITYMODE))
    {
        Var<NiPoint3>(*camera, TRANSLATION) = position;
    }
    else
    {
        s_link->PlaceAt(*camera, position);
    }
    s_link->ClampToBounds(*camera);
}

void DirectCameraControllerImpl::LookAtPoint(const NiPoint3& point)
{
    if (GameObject* camera = FindCamera())
    {
        s_link->LookAt(*camera, point);
    }
}

void DirectCameraControllerImpl::LookAtObject(uint32_t objectId)
{
    GameObject* camera = FindCamera();
    GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(objectId);
    if (!camera || !object)
    {
        return;
    }
    // Without a node name the aim is the object raised by the view height, with a node that is
    // found the node itself, and with one that is not found the object's plain position.
    NiPoint3 point = Var<NiPoint3>(*object, TRANSLATION);
    const String& node = Var<String>(*camera, LOOKATNODE);
    NiPoint3 nodePosition, nodeRotation;
    if (node.empty())
    {
        point.z += GetViewHeight();
    }
    else if (s_link->GetNodeTransform(objectId, node, nodePosition, nodeRotation))
    {
        point = nodePosition;
    }
    LookAtPoint(point);
}
