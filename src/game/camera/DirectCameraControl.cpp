/*
 * Carries out the camera controller's requests by reading and writing variables of the camera
 * object and by calling the collision, terrain, graphics and camera services. The only state kept
 * between calls is the current step: SetMoveTarget stores it, GetCurrentMove reports it and
 * MoveActor adds it to TRANSLATION and ROTATION. GetAnimStep supplies the vectors from which
 * callers build such a step. Where a service pointer is tested and found null, the call does
 * nothing or returns false.
 */
#include "game/camera/DirectCameraControl.h"

#include "ai/codes/AnimCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/FrameServices.h"
#include "engine/main/math/NiXform.h"
#include "engine/main/scene/NiCamera.h"
#include "graphics/GraphicsServices.h"
#include "graphics/scene/CameraSystem.h"
#include "graphics/scene/GroundPicker.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"
#include "park/ui/CameraSystemLink.h"
#include "park/ui/ParkCamera.h"
#include "park/world/BuildSystemLink.h"

#include <cmath>
#include <numbers>

namespace {
// A counted handle to the camera for the services that take one; the object
// stays alive with the object manager, which holds it too.
GameObjectPtr Handle(GameObject& camera)
{
    return GameObjectPtr(&camera);
}

// fmod keeps the sign of its argument, so a negative remainder gets one turn added: -0.5 becomes
// about 5.78.
float WrappedAngle(float angle)
{
    constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;
    angle = std::fmod(angle, kFullTurn);
    return angle < 0.0f ? angle + kFullTurn : angle;
}
} // namespace

uint32_t DirectCameraControl::GetMasterCameraId() const
{
    return MasterCameraId();
}

void DirectCameraControl::SetMoveTarget(GameObject& camera, const NiPoint3& movement,
                                        const NiPoint3& rotation, int32_t /*animCode*/)
{
    // An unchanged target leaves MOVETIME running. A changed one sets it to zero, which makes the
    // controller's SteeringStep sit out the next tick, so a step set by the mouse wheel is applied
    // before steering replaces it.
    if (movement == m_movement && rotation == m_rotation)
    {
        return;
    }
    m_movement = movement;
    m_rotation = rotation;
    // A new step starts a new move; the controller steers again once it has run a tick.
    if (float* moveTime = camera.FindVariableQuiet<float>(MOVETIME))
    {
        *moveTime = 0.0f;
    }
}

void DirectCameraControl::GetAnimStep(GameObject& camera, int32_t animCode, NiPoint3& movement,
                                      NiPoint3& rotation)
{
    // Both results are cleared first, so a code without a name or a camera without the variable
    // yields a zero step that adds nothing to a sum.
    movement = NiPoint3();
    rotation = NiPoint3();
    const String name = GetAnimName(static_cast<AnimCode>(animCode));
    if (name.empty())
    {
        return;
    }
    const NiPoint3* step = camera.FindVariableQuiet<NiPoint3>(HashKeyCache::LookupOrAdd(name));
    if (!step)
    {
        return;
    }
    // The turn flag decides which result receives the vector; a code at or past kCount is taken as
    // movement.
    const bool turn = animCode < AnimCodes::kCount && AnimCodes::TurnFlags[size_t(animCode)];
    (turn ? rotation : movement) = *step;
}

void DirectCameraControl::GetCurrentMove(GameObject& /*camera*/, NiPoint3& movement,
                                         NiPoint3& rotation)
{
    movement = m_movement;
    rotation = m_rotation;
}

void DirectCameraControl::MoveActor(GameObject& camera)
{
    NiPoint3* translation = camera.FindVariableQuiet<NiPoint3>(TRANSLATION);
    NiPoint3* angles = camera.FindVariableQuiet<NiPoint3>(ROTATION);
    if (!translation || !angles)
    {
        return;
    }
    // The step is taken in the camera's frame: x along the heading, y to its left.
    const float heading = angles->z;
    // The step is turned by the heading from before this tick's turn: at heading pi/2 a movement
    // of (2, 0, 0) adds 2 to y. Height is not turned, and of the stored rotation only z is used.
    const float cosine = std::cos(heading);
    const float sine = std::sin(heading);
    translation->x += cosine * m_movement.x - sine * m_movement.y;
    translation->y += sine * m_movement.x + cosine * m_movement.y;
    translation->z += m_movement.z;
    angles->z = WrappedAngle(heading + m_rotation.z);
}

float DirectCameraControl::GetGroundHeight(GameObject& camera)
{
    float pitch = 0.0f;
    float roll = 0.0f;
    return COLLISIONSYSTEM().GetGroundPose(Handle(camera), pitch, roll);
}

float DirectCameraControl::GetAcrossTilt(GameObject& camera)
{
    float pitch = 0.0f;
    float roll = 0.0f;
    COLLISIONSYSTEM().GetGroundPose(Handle(camera), pitch, roll);
    return roll;
}

float DirectCameraControl::GetSurfaceHeight(GameObject& camera)
{
    const float ground = GetGroundHeight(camera);
    // With ground at 12 and water at 20, a camera in water gets 20 and one outside it 12.
    return COLLISIONSYSTEM().IsInWater(Handle(camera)) ? std::max(ground, TERRAIN().GetWaterLevel())
                                                       : ground;
}

void DirectCameraControl::UpdateFromObject(GameObject& camera)
{
    if (CameraSystemLink* cameras = PARKSERVICES().cameras)
    {
        cameras->UpdateCamera(Handle(camera));
    }
}

void DirectCameraControl::ClampToBounds(GameObject& camera)
{
    CameraSystem::ClampToTerrain(Handle(camera));
}

bool DirectCameraControl::PickRayFromScreen(int32_t x, int32_t y, NiPoint3& origin,
                                            NiPoint3& direction)
{
    const NiCamera* camera = CurrentCamera();
    return camera && camera->WindowPtToRay(x, y, origin, direction);
}

bool DirectCameraControl::GetGroundPointUnderCursor(NiPoint3& point)
{
    GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    return graphics && graphics->PickGround(point, 0.0f);
}

void DirectCameraControl::SetCursor(int32_t kind)
{
    if (CursorLink* cursor = FRAMESERVICES().cursor)
    {
        cursor->SetCursor(kind, false);
    }
}

bool DirectCameraControl::IsBuildToolActive()
{
    const BuildSystemLink* build = PARKSERVICES().build;
    // A build system whose tool name is empty counts as having no active tool.
    return build && !build->GetToolName().empty();
}

void DirectCameraControl::SetCameraFlying(bool /*flying*/)
{
    // The graphics core keeps no flying switch: what draws differently for a
    // flying camera asks the camera controller itself.
}

bool DirectCameraControl::GetNodeTransform(uint32_t objectId, const String& node,
                                           NiPoint3& position, NiPoint3& rotation)
{
    GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(objectId);
    NiXform transform;
    bool world = false;
    GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    if (!object || !graphics || !graphics->GetNodeTransform(node, object, true, transform, world))
    {
        return false;
    }
    // The outputs are written only on success. GetAnglesZYX delivers z first while the vector is
    // ordered x, y, z; only z is folded into one turn.
    position = transform.m_Translate;
    float z = 0.0f;
    float y = 0.0f;
    float x = 0.0f;
    transform.m_Rotate.GetAnglesZYX(z, y, x);
    rotation = NiPoint3(x, y, WrappedAngle(z));
    return true;
}

void DirectCameraControl::PlaceAt(GameObject& camera, const NiPoint3& position)
{
    CameraSystem::CenterOn(Handle(camera), position);
}

void DirectCameraControl::LookAt(GameObject& camera, const NiPoint3& point)
{
    CameraSystem::LookAt(Handle(camera), point);
}

bool DirectCameraControl::PickViewCenter(GameObject& camera, NiPoint3& point)
{
    const GameObjectPtr handle = Handle(camera);
    bool found = false;
    // The point is overwritten even when nothing is found, so the result alone tells whether it
    // lies on the ground.
    point = GROUNDPICKER().PickGround(CameraSystem::GetEyePosition(handle),
                                      CameraSystem::GetViewDirection(handle), found);
    return found;
}
