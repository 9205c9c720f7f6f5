// Whether an object is drawn in the current render mode: the camera's side
// planes, the object's hide and show distances, its flags and the water
// reflection options.

#include "graphics/system/GraphicSystemImpl.h"

#include "engine/main/scene/NiCamera.h"
#include "graphics/scene/CameraSystem.h"
#include "graphics/system/GraphicSettings.h"
#include "objects/Keywords.h"

#include <algorithm>

namespace {

// Low reflection detail: left out of a water reflection below "high".
constexpr uint32_t kLowReflectionDetail = 0x80000;

// Tests a bounding sphere against the planes from LEFT_PLANE to BOTTOM_PLANE, whose enum values
// must stay consecutive. A sphere that just touches a plane from the outer side counts as outside:
// radius 5 with the centre 5 units behind gives -5 <= -5.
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

// The result is returned and also stored in the graphic, which may be null. After the hide flags,
// each rule runs only on a still visible object, so it can hide the object but not bring it back.
// An object outside the side planes skips these rules and keeps distance 0.
bool GraphicSystemImpl::TestObjectVisibility(GraphicObject* graphic, GameObject& object,
                                             NiCamera& culler, NiCamera* depthCamera)
{
    float limit = object.hideDistance * m_fHideMultiplier;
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
            limit *= 2.0f;
        }
        const NiPoint3* found = object.FindVariableQuiet<NiPoint3>(TRANSLATION);
        const NiPoint3 translation = found ? *found : NiPoint3();
        // A depth camera measures along its view direction, negative behind it; otherwise the
        // straight line counts. From the same viewpoint, 30 ahead and 40 sideways is 30 or 50.
        if (depthCamera)
        {
            distance =
                depthCamera->GetWorldDirection() * (translation - depthCamera->GetWorldLocation());
        }
        else
        {
            distance = (translation - CAMERASYSTEM().GetMasterPosition()).Length();
        }
        if (object.GetFlag(HIDEONSTOP))
        {
            visible = !object.GetFlag(STARTED);
        }
        // Kept apart from visible so that STATE_INVISIBLE reflects this flag and not culling.
        if (object.GetFlag(INVISIBLE))
        {
            invisible = true;
            visible = false;
        }
        const NiPoint3* dimensionFound = object.FindVariableQuiet<NiPoint3>(DIMENSION);
        const NiPoint3 dimension = dimensionFound ? *dimensionFound : NiPoint3();
        if (visible && object.showDistanceMode == 2)
        {
            // Overwrites the object's own value: near 1 and size (3, 4, 0) give 1 + 1.1 * 5 = 6.5.
            object.showDistance = culler.GetViewFrustum().m_fNear + 1.1f * dimension.Length();
            visible = distance <= object.showDistance;
        }
        else if (visible && object.showDistanceMode == 1)
        {
            visible =
                object.showDistance + std::max({dimension.x, dimension.y, dimension.z}) >= distance;
        }
        if (visible)
        {
            // This flag lifts the mirror and shadow rules as well as the hide distance.
            const bool ranged = object.GetFlag(NORANGEDCULLING);
            const GraphicSettings& settings = GRAPHICSETTINGS();
            if (distance >= limit)
            {
                visible = ranged;
            }
            else if (!ranged && m_uiRenderMode == RenderMirror)
            {
                // The full limit was checked first: with limit 1000 and factor 0.5, distance 700
                // passes there and fails here. Limit and share are replaced too because FadeOver
                // uses them below.
                const float mirrorLimit = settings.mirrorHideDistanceFactor * limit;
                const bool lowDetail = graphic && (graphic->GetState() & kLowReflectionDetail);
                visible = !object.GetFlag(NOREFLECTION) &&
                          !(settings.waterReflection <= 1 && lowDetail) && distance < mirrorLimit &&
                          settings.mirrorMinObjectSize < 2.0f * dimension.z;
                limit = mirrorLimit;
                share = 0.3f;
            }
            else if (!ranged && m_uiRenderMode == RenderShadow)
            {
                visible = object.GetFlag(SHADOW);
            }
        }
    }

    if (graphic)
    {
        graphic->SetCameraDistance(distance);
        graphic->SetStateBits(GraphicObject::STATE_INVISIBLE, invisible);
        uint8_t mask = graphic->GetPassMask();
        // The render mode doubles as a mask bit. Other modes change just their own bit, so the
        // main pass result outlasts them.
        if (m_uiRenderMode == RenderMain)
        {
            mask = visible ? mask | RenderDepth : mask & ~RenderDepth;
        }
        if (visible)
        {
            mask |= static_cast<uint8_t>(m_uiRenderMode);
            graphic->SetOpacity(FadeOver(limit, share, graphic->GetCameraDistance()));
        }
        else
        {
            mask &= static_cast<uint8_t>(~m_uiRenderMode);
        }
        graphic->SetPassMask(mask);
    }
    return visible;
}
