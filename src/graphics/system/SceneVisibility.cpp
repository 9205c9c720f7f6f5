// What a frame culls and draws: object visibility by the camera's side
// planes, the hide and show distances, the flags and the water reflection
// options; the objects found in view; the depth bounds of the main view.

#include "graphics/system/SceneVisibility.h"

#include "engine/main/scene/NiCamera.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/CameraSystemLink.h"

#include <algorithm>
#include <limits>

namespace {

constexpr uint32_t kMainMode = GraphicSystemImpl::RenderMain;
constexpr uint32_t kMirrorMode = GraphicSystemImpl::RenderMirror;
constexpr uint32_t kShadowMode = GraphicSystemImpl::RenderShadow;
constexpr uint32_t kDepthMode = GraphicSystemImpl::RenderDepth;

// Low reflection detail: left out of a water reflection below "high".
constexpr uint32_t kLowReflectionDetail = 0x80000;

// The plane equation gives the signed distance of the centre, positive inside. With a radius of 5,
// a centre at -5 is outside, while one at -4.9 still reaches in. The loop relies on the four side
// planes having consecutive indices; near and far are not tested here.
bool OutsideSidePlanes(const NiCamera& camera, const NiPoint3& centre, float radius)
{
    for (uint32_t plane = NiCamera::LEFT_PLANE; plane <= NiCamera::BOTTOM_PLANE; ++plane)
    {
        const NiPlaneEq& side = camera.GetFrustumPlane(plane);
        if (side.m_kNormal * centre - side.m_fConstant <= -radius)
        {
            return true;
        }
    }
    return false;
}

} // namespace

// Besides the returned answer, the test writes its findings into the graphic, when there is one,
// and may rewrite the object's show distance. An object outside the side planes skips every later
// check, so its graphic gets a camera distance of 0.
bool SceneVisibility::Test(GraphicObject* graphic, GameObject& object, NiCamera& culler,
                           NiCamera* depthCamera, uint32_t renderMode, float hideMultiplier)
{
    float limit = object.hideDistance * hideMultiplier;
    float share = 0.2f;
    bool visible = true;
    bool invisible = false;
    float distance = 0.0f;

    if (OutsideSidePlanes(culler, object.boundCenter, object.boundRadius))
    {
        visible = false;
    }
    else
    {
        if (object.GetFlag(FENCE) || object.GetFlag(JAMBLESSRAIL) || object.GetFlag(JAMB) ||
            object.GetFlag(PILLAR))
        {
            // The doubled limit also carries into the mirror limit and the fade below.
            limit *= 2.0f;
        }
        const NiPoint3* found = object.FindVariableQuiet<NiPoint3>(TRANSLATION);
        const NiPoint3 translation = found ? *found : NiPoint3();
        if (depthCamera)
        {
            // With a depth camera the distance is the depth along its view direction, negative
            // behind it; otherwise it is the straight line from the master position.
            distance =
                depthCamera->GetWorldDirection() * (translation - depthCamera->GetWorldLocation());
        }
        else
        {
            const CameraSystemLink* cameras = PARKSERVICES().cameras;
            const NiPoint3 eye = cameras ? cameras->GetMasterPosition() : NiPoint3::ZERO;
            distance = (translation - eye).Length();
        }
        if (object.GetFlag(HIDEONSTOP))
        {
            visible = !object.GetFlag(STARTED);
        }
        if (object.GetFlag(INVISIBLE))
        {
            invisible = true;
            visible = false;
        }
        const NiPoint3* dimensionFound = object.FindVariableQuiet<NiPoint3>(DIMENSION);
        const NiPoint3 dimension = dimensionFound ? *dimensionFound : NiPoint3();
        if (visible && object.showDistanceMode == 2)
        {
            // Mode 2 recomputes the stored show distance on each test that gets here: a near plane
            // of 1 and a dimension of (3, 4, 0) give 1 + 1.1 * 5 = 6.5.
            object.showDistance = culler.GetViewFrustum().m_fNear + 1.1f * dimension.Length();
            visible = distance <= object.showDistance;
        }
        else if (visible && object.showDistanceMode == 1)
        {
            // Mode 1 keeps the stored distance and adds the largest dimension: 50 with (2, 6, 3)
            // shows the object up to 56.
            visible =
                object.showDistance + std::max({dimension.x, dimension.y, dimension.z}) >= distance;
        }
        if (visible)
        {
            // This flag lifts the hide distance and also bypasses the mirror and shadow
            // conditions, but not the show distance tested above.
            const bool ranged = object.GetFlag(NORANGEDCULLING);
            const GraphicSettings& settings = GRAPHICSETTINGS();
            if (distance >= limit)
            {
                visible = ranged;
            }
            else if (!ranged && renderMode == kMirrorMode)
            {
                // A factor of 0.5 on a limit of 200 hides reflections from 100 on. The shortened
                // limit then replaces the full one, so the fade follows the distance at which the
                // reflection really ends.
                const float mirrorLimit = settings.mirrorHideDistanceFactor * limit;
                const bool lowDetail = graphic && (graphic->GetState() & kLowReflectionDetail);
                visible = !object.GetFlag(NOREFLECTION) &&
                          !(settings.waterReflection <= 1 && lowDetail) && distance < mirrorLimit &&
                          settings.mirrorMinObjectSize < 2.0f * dimension.z;
                limit = mirrorLimit;
                share = 0.3f;
            }
            else if (!ranged && renderMode == kShadowMode)
            {
                visible = object.GetFlag(SHADOW);
            }
        }
    }

    if (graphic)
    {
        graphic->SetCameraDistance(distance);
        // Set by the object's flag alone, so being culled by planes or distance does not mark the
        // graphic invisible.
        graphic->SetStateBits(GraphicObject::STATE_INVISIBLE, invisible);
        uint8_t mask = graphic->GetPassMask();
        if (renderMode == kMainMode)
        {
            // The main view's answer also decides the depth bit; the other modes leave that bit
            // alone unless they are the depth mode itself.
            mask = visible ? mask | kDepthMode : mask & ~kDepthMode;
        }
        if (visible)
        {
            mask |= static_cast<uint8_t>(renderMode);
            graphic->SetOpacity(
                GraphicSystemImpl::FadeOver(limit, share, graphic->GetCameraDistance()));
        }
        else
        {
            // Only this mode's bit is cleared, which keeps the answers of other modes in the
            // shared mask. The opacity keeps its previous value.
            mask &= static_cast<uint8_t>(~renderMode);
        }
        graphic->SetPassMask(mask);
    }
    return visible;
}

void SceneVisibility::ForEachDrawn(NiCamera& camera, bool debugView,
                                   const std::function<void(GameObject&, GraphicObject*)>& visit)
{
    // The member list is walked while the visitor runs, so a visitor must not call this method
    // again on the same instance.
    m_kPairs.clear();
    m_kGrid.CollectVisible(camera, m_kPairs);
    for (const auto& [object, graphic] : m_kPairs)
    {
        if (object && (debugView || object->GetFlag(GRAPHIC)))
        {
            visit(*object, graphic);
        }
    }
    m_kPairs.clear();
}

void SceneVisibility::ResetDepthBounds()
{
    // Inverted start values let the first range added replace both bounds.
    m_fNearBound = std::numeric_limits<float>::max();
    m_fFarBound = 0.0f;
}

void SceneVisibility::AddDepthRange(float nearDepth, float farDepth)
{
    m_fNearBound = std::min(m_fNearBound, nearDepth);
    m_fFarBound = std::max(m_fFarBound, farDepth);
}

// If nothing was added, the near bound stays at the largest float and the far bound at 0, so near
// is then greater than far.
void SceneVisibility::ClampDepthBounds(const NiViewFrustum& frustum)
{
    m_fFarBound = std::min(m_fFarBound, frustum.m_fFar);
    m_fNearBound = std::max(m_fNearBound, frustum.m_fNear);
}
