/*
 * Keeps a scene node with a camera child for each registered camera object, looked up by object
 * id, and refreshes it from the object's variables. CreateCamera stores the node and fills it
 * through UpdateCamera; Update repeats that for the listed objects that still exist. The master id
 * selects the camera that GetCurrentCamera returns, and UpdateCamera caches that camera's world
 * position and rotation. The static geometry functions work on object variables, not on the engine
 * camera, so their changes reach it with the next UpdateCamera.
 */
#include "graphics/scene/CameraSystem.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/ErrorImpl.h"
#include "engine/main/math/MathHelpers.h"
#include "engine/main/math/NiMath.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiCamera.h"
#include "graphics/scene/LiveMapIds.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Ratio of height to width when there is no renderer.
constexpr float kDefaultViewRatio = 1.3333334f;
// Views at or above this slope are not intersected with a ground plane, which also keeps the
// divisions by direction.z away from zero.
constexpr float kLookingDown = -0.01f;
constexpr float kDefaultMargin = 20.0f;

NiRotMatrix RotationOf(const NiPoint3& angles)
{
    NiRotMatrix rotation;
    rotation.SetFromAnglesZYX(angles.z, angles.y, angles.x);
    return rotation;
}

// The node's position plus its offset turned by the node's yaw only.
NiPoint3 YawedEye(GameObject& object)
{
    NiRotMatrix yaw;
    yaw.SetRotationZ(object.GetVariable<NiPoint3>(ROTATION).z);
    return object.GetVariable<NiPoint3>(TRANSLATION) + yaw * object.GetVariable<NiPoint3>(OFFSET);
}

bool ClampInto(float& value, float low, float high)
{
    const float clamped = std::min(std::max(value, low), high);
    const bool changed = clamped != value;
    value = clamped;
    return changed;
}

// Moves the camera object to (x, y) at its height: its own point, which a
// camera's movement step writes directly, and its cell in the collision system.
void PlaceCameraAtXY(const GameObjectPtr& object, float x, float y)
{
    NiPoint3& translation = object->GetVariable<NiPoint3>(TRANSLATION);
    translation.x = x;
    translation.y = y;
    COLLISIONSYSTEM().PlaceObjectAtXY(object, x, y);
}

bool IsCameraObject(const GameObject* object)
{
    return object && object->GetFlag(CAMERA);
}
} // namespace

CameraSystem::CameraSystem()
{
    NiCamera::SetFrustumLimits(kMinNearPlane, kMaxFarNearRatio);
}

CameraSystem::~CameraSystem()
{
    Initialize();
}

void CameraSystem::Initialize()
{
    m_kCameras.RemoveAll();
    m_uiMasterCameraId = 0;
}

bool CameraSystem::CreateCamera(GameObjectPtr object)
{
    if (!IsCameraObject(object.Get()))
    {
        return false;
    }
    NiCameraPtr camera = new NiCamera;
    NiNodePtr node = new NiNode(0);
    node->AttachChild(camera);
    camera->SetRenderer(NiRenderer::GetCurrentRenderer());
    // The entry must exist before UpdateCamera, which finds the node through the map.
    m_kCameras.SetAt(object->id, node);
    UpdateCamera(object);
    return true;
}

void CameraSystem::CreateCamera(GameObject& object)
{
    CreateCamera(GameObjectPtr(&object));
}

NiNode* CameraSystem::GetCameraNode(uint32_t objectId) const
{
    NiNodePtr node;
    m_kCameras.GetAt(objectId, node);
    // The local reference ends here, so the raw pointer is valid only while the map or another
    // owner holds the node.
    return node;
}

void CameraSystem::UpdateCamera(GameObjectPtr object)
{
    if (!IsCameraObject(object.Get()) || object->id == 0)
    {
        return;
    }
    NiNode* node = GetCameraNode(object->id);
    auto* camera =
        node && node->GetChildCount() > 0 ? NiDynamicCast<NiCamera>(node->GetAt(0)) : nullptr;
    if (!camera)
    {
        return;
    }
    const NiPoint3 rotation = object->GetVariable<NiPoint3>(ROTATION);
    const NiPoint3 translation = object->GetVariable<NiPoint3>(TRANSLATION);
    const NiPoint3 offset = object->GetVariable<NiPoint3>(OFFSET);
    const NiPoint3 heading = object->GetVariable<NiPoint3>(HEADING);
    const float nearPlane = object->GetVariable<float>(NEARPLANE);
    const float farPlane = object->GetVariable<float>(FARPLANE);
    const float lodScale = object->GetVariable<float>(LODSCALE);
    float zoom = object->GetVariable<float>(ZOOM);
    // The zoom is a divisor below: 2 gives a half extent of 0.5, and zero or a negative value is
    // replaced by 0.1, which gives 10.
    if (zoom <= 0.0f)
    {
        zoom = 0.1f;
    }
    const float half = 1.0f / zoom;

    camera->SetRotate(RotationOf(NiPoint3(heading.x - NI_HALF_PI, heading.y, heading.z)));
    camera->SetTranslate(offset);

    NiRenderer* renderer = NiRenderer::GetCurrentRenderer();
    float ratio = kDefaultViewRatio;
    if (renderer)
    {
        ratio = static_cast<float>(renderer->GetBackBufferHeight()) /
                static_cast<float>(renderer->GetBackBufferWidth());
    }
    // The optional ASPECT can only lower the height-to-width ratio: a 1000 x 800 buffer gives 0.8,
    // and an ASPECT of 0.6 brings it down to 0.6.
    if (const float* aspect = object->FindVariableQuiet<float>(ASPECT); aspect && ratio > *aspect)
    {
        ratio = *aspect;
    }
    // With the flag the zoom fixes the vertical extent and the width follows; without it the zoom
    // fixes the horizontal extent. For half = 1 and ratio = 0.5 the half width and half height are
    // 2 and 1 with the flag, 1 and 0.5 without.
    if (object->GetFlag(FOVBYWIDTH))
    {
        camera->SetViewFrustum(
            NiViewFrustum(-half / ratio, half / ratio, half, -half, nearPlane, farPlane, false));
    }
    else
    {
        camera->SetViewFrustum(
            NiViewFrustum(-half, half, half * ratio, -half * ratio, nearPlane, farPlane, false));
    }
    camera->SetLODAdjust(lodScale);

    // The node carries the object's placement and the child its offset and heading, so the offset
    // turns with the full rotation, as in GetEyePosition.
    node->SetRotate(RotationOf(rotation));
    node->SetTranslate(translation);

    if (renderer)
    {
        // Letterbox a view taller than the ratio allows.
        const float k = static_cast<float>(renderer->GetBackBufferWidth()) * ratio /
                        static_cast<float>(renderer->GetBackBufferHeight());
        // For a 1000 x 800 buffer and ratio 0.6, k is 0.75 and d is 0.125, so the view spans 0.125
        // to 0.875 of the height with equal bands above and below.
        if (k < 1.0f)
        {
            const float d = (1.0f - k) * 0.5f;
            NiFloatRect port = camera->GetViewPort();
            port.m_fTop = 1.0f - d;
            port.m_fBottom = d;
            camera->SetViewPort(port);
        }
    }
    // World transforms are derived from the local ones here, so this must come before the master's
    // values are read.
    node->Update(0.0f, false);

    // After a change of master the cached values stay those of the former one until the new master
    // passes through here.
    if (object->id == m_uiMasterCameraId)
    {
        m_kMasterRotation = camera->GetWorldRotate();
        m_kMasterPosition = camera->GetWorldTranslate();
    }
}

void CameraSystem::Update()
{
    // Vanished objects keep their entries until they are removed.
    for (const uint32_t id : LiveMapIds(m_kCameras))
    {
        if (GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id))
        {
            UpdateCamera(object);
        }
    }
}

void CameraSystem::RemoveCamera(uint32_t objectId)
{
    m_kCameras.RemoveAt(objectId);
    // The entry is already gone, so SelectNextCamera does not meet the master and takes the first
    // camera left, or 0 if there is none.
    if (objectId == m_uiMasterCameraId)
    {
        SelectNextCamera();
    }
}

// Follows the map's iteration order, not the order of ids: if it visits 5, 8, 9, master 8 is
// followed by 9 and master 9 by 5.
void CameraSystem::SelectNextCamera()
{
    uint32_t first = 0;
    bool isFirst = true;
    bool masterMet = false;
    for (auto pos = m_kCameras.GetFirstPos(); pos;)
    {
        uint32_t id = 0;
        NiNodePtr node;
        m_kCameras.GetNext(pos, id, node);
        if (masterMet)
        {
            m_uiMasterCameraId = id;
            return;
        }
        if (isFirst)
        {
            first = id;
            isFirst = false;
        }
        masterMet = id == m_uiMasterCameraId;
    }
    // The last entry wraps to the first, as does a master that is not listed.
    m_uiMasterCameraId = first;
}

bool CameraSystem::SetCamera(std::u16string_view name)
{
    std::vector<std::pair<uint32_t, GameObjectPtr>> cameras;
    for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
    {
        // Null objects are let in so that the loop below reports them.
        if (!object || object->folderName == u"camera")
        {
            cameras.emplace_back(id, object);
        }
    }
    // Ascending ids make the choice repeatable when several cameras match equally well: the lowest
    // id wins.
    std::sort(cameras.begin(), cameras.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    uint32_t exact = 0;
    uint32_t candidate = 0;
    for (const auto& [id, object] : cameras)
    {
        if (!IsCameraObject(object.Get()))
        {
            ERRORLOG().At(u"Source\\CameraSystem", 0).Debug(u"Found invalid camera in list!");
            continue;
        }
        const WString* objectName = object->FindVariableQuiet<WString>(OBJECTNAME);
        const WString* marker = object->FindVariableQuiet<WString>(OBJECTMARKER);
        if ((objectName && *objectName == name) || (marker && *marker == name))
        {
            exact = object->id;
            break;
        }
        // A partial match is kept but the search goes on: for "gate", camera 7 named "gate" beats
        // camera 3 named "gate north".
        if (candidate == 0 && objectName && objectName->find(name) != WString::npos)
        {
            candidate = object->id;
        }
    }
    const uint32_t chosen = exact != 0 ? exact : candidate;
    if (chosen == 0)
    {
        ERRORLOG()
            .At(u"Source\\CameraSystem", 0)
            .Console(u"Camera with name [#] not found, won't set a new camera", WString(name));
        return false;
    }
    SetMaster(chosen);
    return true;
}

NiCamera* CameraSystem::GetCurrentCamera() const
{
    NiNode* node = GetCameraNode(m_uiMasterCameraId);
    if (!node || node->GetChildCount() == 0)
    {
        return nullptr;
    }
    return NiDynamicCast<NiCamera>(node->GetAt(0));
}

bool CameraSystem::GetCurrentCameraFrame(CameraFrame& frame) const
{
    const NiCamera* camera = GetCurrentCamera();
    if (!camera)
    {
        return false;
    }
    frame.direction = camera->GetWorldDirection();
    frame.up = camera->GetWorldUpVector();
    frame.translation = camera->GetWorldLocation();
    return true;
}

NiPoint3 CameraSystem::GetEyePosition(GameObjectPtr object)
{
    return object->GetVariable<NiPoint3>(TRANSLATION) +
           RotationOf(object->GetVariable<NiPoint3>(ROTATION)) *
               object->GetVariable<NiPoint3>(OFFSET);
}

// Adds the angles component by component, which is why LookAt subtracts the object's own yaw from
// the heading it stores.
NiPoint3 CameraSystem::GetViewDirection(GameObjectPtr object)
{
    const NiPoint3 angles =
        object->GetVariable<NiPoint3>(HEADING) + object->GetVariable<NiPoint3>(ROTATION);
    return RotationOf(angles) * NiPoint3(1.0f, 0.0f, 0.0f);
}

bool CameraSystem::LookAt(GameObjectPtr object, const NiPoint3& target)
{
    const NiPoint3 eye = YawedEye(*object);
    NiPoint3& heading = object->GetVariable<NiPoint3>(HEADING);
    heading.z = AngleBetweenPoints2D(target, eye) - object->GetVariable<NiPoint3>(ROTATION).z;
    const float dx = target.x - eye.x;
    const float dy = target.y - eye.y;
    const float distanceSquared = dx * dx + dy * dy;
    if (distanceSquared <= 0.0f)
    {
        return false;
    }
    const float dz = eye.z - target.z;
    // A level target gives 0; one 10 away and 10 below the eye gives atan2(10, 10) - 90 degrees =
    // -45 degrees, and one 10 above gives +45.
    heading.y =
        std::fabs(dz) < 0.0001f ? 0.0f : std::atan2(std::sqrt(distanceSquared), dz) - NI_HALF_PI;
    return true;
}

bool CameraSystem::CenterOn(GameObjectPtr object, const NiPoint3& target)
{
    const NiPoint3 eye = YawedEye(*object);
    const NiPoint3 direction = GetViewDirection(object);
    if (direction.z >= kLookingDown)
    {
        return false;
    }
    // Finds where the view ray meets the target's height and shifts the object by the miss: an eye
    // at (0, 0, 100) looking along (0.6, 0, -0.8) with target (200, 50, 0) has t = 125, hits (75,
    // 0) and so moves by (125, 50).
    const float t = (target.z - eye.z) / direction.z;
    const float hitX = eye.x + direction.x * t;
    const float hitY = eye.y + direction.y * t;
    const NiPoint3 translation = object->GetVariable<NiPoint3>(TRANSLATION);
    PlaceCameraAtXY(object, translation.x + target.x - hitX, translation.y + target.y - hitY);
    return true;
}

// Limits the height first, then the horizontal position. The result tells whether x or y was
// corrected; a corrected height alone still returns false.
bool CameraSystem::ClampToTerrain(GameObjectPtr object)
{
    NiPoint3& translation = object->GetVariable<NiPoint3>(TRANSLATION);
    translation.z = std::max(translation.z, object->GetVariable<float>(MINHEIGHT));
    translation.z = std::min(translation.z, object->GetVariable<float>(MAXHEIGHT));

    const float* marginVariable = object->FindVariableQuiet<float>(MARGIN);
    const float margin = marginVariable ? *marginVariable : kDefaultMargin;
    const float limit = TERRAIN().GetWorldSize() - margin;

    if (object->GetFlag(GRAVITYMODE))
    {
        float x = translation.x;
        float y = translation.y;
        const bool changedX = ClampInto(x, margin, limit);
        const bool changedY = ClampInto(y, margin, limit);
        if (!changedX && !changedY)
        {
            return false;
        }
        PlaceCameraAtXY(object, x, y);
        return true;
    }
    // Outside gravity mode the point looked at on the default height is kept inside, not the
    // camera itself: with a world size of 1000 and a margin of 20, a view hitting x = 1010 moves
    // the camera by -30.
    const NiPoint3 eye = YawedEye(*object);
    const NiPoint3 direction = GetViewDirection(object);
    if (direction.z >= kLookingDown)
    {
        return false;
    }
    const float level = TERRAIN().GetDefaultHeight();
    const float t = (level - eye.z) / direction.z;
    float hitX = eye.x + direction.x * t;
    float hitY = eye.y + direction.y * t;
    const bool changedX = ClampInto(hitX, margin, limit);
    const bool changedY = ClampInto(hitY, margin, limit);
    if (!changedX && !changedY)
    {
        return false;
    }
    return CenterOn(object, NiPoint3(hitX, hitY, level));
}
