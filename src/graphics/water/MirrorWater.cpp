/*
 * Draws the scene as seen from below the water plane into a texture. Render leads each frame: once
 * a frame is due, it reflects the main camera, lets the ground search feed triangles back through
 * RejectTriangle and AddTriangle, and folds their screen points into one rectangle. The result
 * travels in m_usFlags, which makes Render skip the draw, scissor it or fill the whole texture.
 * Two cameras share the mirrored position: the projector draws, while the cull camera may be
 * narrowed to the rectangle. Initialize has to run before the first Render.
 */
#include "graphics/water/MirrorWater.h"

#include "core/Singleton.h"
#include "core/threads/ThreadManager.h"
#include "engine/main/scene/NiNode.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "graphics/GraphicsServices.h"
#include "graphics/device/DeviceCaps.h"
#include "graphics/scene/ExteriorAreaLink.h"
#include "graphics/scene/GroundViewerLink.h"
#include "graphics/shadow/PassRenderTexture.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/GraphicSettingsRecord.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ui/ParkCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr uint32_t kMirrorPass = 2;
constexpr uint32_t kClearDepth = 4;
// Render scissors only when all three bits are set; any one missing means the whole texture is
// drawn.
constexpr uint16_t kScissorActive =
    MirrorWater::kScissorSupported | MirrorWater::kWaterSeen | MirrorWater::kScissorSmaller;
// A zoom of 0 or less draws as the camera system does: 0.1.
constexpr float kSmallestZoom = 0.1f;
constexpr int32_t kMediumReflection = 1;

float WrapAngle(float angle)
{
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    angle = std::fmod(angle, kTurn);
    // fmod keeps the sign of its input, so a negative rest is moved up by one turn: -1 becomes
    // about 5.28.
    return angle < 0.0f ? angle + kTurn : angle;
}

bool DeviceScissors()
{
    return (DEVICECAPS().GetCaps().RasterCaps & D3DPRASTERCAPS_SCISSORTEST) != 0;
}

} // namespace

MirrorWater& MIRRORWATER()
{
    return Singleton<MirrorWater>::Instance();
}

MirrorWater::MirrorWater() : m_spCullCamera(new NiCamera) {}

MirrorWater::~MirrorWater()
{
    Release();
}

bool MirrorWater::Initialize(uint16_t size)
{
    NiDX9Renderer* renderer = GetCurrentDX9Renderer();
    if (!renderer)
    {
        return false;
    }
    GetProjector()->SetRenderer(renderer);
    m_spCullCamera->SetRenderer(renderer);
    // Each thread writes only its own bounds entry.
    SetCullBackFacing(false);
    SetMultithreaded(false);
    m_usSize = size;
    m_spTexture = NiRenderedTexture::Create(size, size, renderer);
    if (!m_spTexture)
    {
        // The size must follow the texture actually requested, because the scissor rectangle is
        // scaled by it. If this attempt fails too, start-up still succeeds; Render does nothing
        // until RecreateTarget gets a texture.
        m_usSize = kFallbackSize;
        m_spTexture = NiRenderedTexture::Create(kFallbackSize, kFallbackSize, renderer);
    }
    SetWaterPlane(NiPoint3(0.0f, 0.0f, 1.0f), NiPoint3(0.0f, 0.0f, -100.0f));
    m_bAboveWater = true;
    m_bActive = false;
    m_bOptionOn = true;
    m_kFrames.Restart();
    // When the capabilities have not been read yet, the question is left open and
    // BuildMirrorCameras settles it on a later frame.
    m_usFlags =
        DEVICECAPS().AreCapsRead() ? (DeviceScissors() ? kScissorSupported : 0) : kCapsUnknown;
    GraphicSettingsRecord record;
    bool scissor = true;
    if (record.Exists())
    {
        // Without a settings record the scissor is wanted; with one it starts as unwanted and the
        // stored entry decides.
        scissor = false;
        record.Read("mirrorscissortest", scissor);
        record.ReadInterval("mirrorupdateinterval", m_kFrames.Interval());
    }
    if (scissor)
    {
        m_usFlags |= kScissorWanted;
    }
    return true;
}

void MirrorWater::SetWaterPlane(const NiPoint3& normal, const NiPoint3& point)
{
    m_kWaterPoint = point;
    // This plane passes through the point with z negated, so its constant is not the water height:
    // height -100 with an upward normal gives 100. Code that needs the real surface builds it from
    // m_kWaterPoint.
    m_kPlane = NiPlaneEq(normal, NiPoint3(point.x, point.y, -point.z));
}

NiPlaneEq MirrorWater::GetClipPlane() const
{
    const NiPoint3& normal = m_kPlane.m_kNormal;
    const NiPlaneEq surface(normal, m_kWaterPoint);
    if (m_bAboveWater)
    {
        return surface;
    }
    // Negating both normal and constant keeps the same surface but swaps its sides. At height 50
    // the plane (0, 0, 1), 50 becomes (0, 0, -1), -50, and a point at z 20 changes from 30 behind
    // it to 30 in front.
    return NiPlaneEq(-normal, -surface.m_fConstant);
}

void MirrorWater::SetWaterLevel(float height)
{
    // Going through SetWaterPlane keeps the point and the plane in step.
    SetWaterPlane(m_kPlane.m_kNormal, NiPoint3(m_kWaterPoint.x, m_kWaterPoint.y, height));
}

void MirrorWater::SetGround(NiNode* ground, uint32_t tileResolution)
{
    // The node is kept as a plain pointer without a reference; Render fetches it anew before each
    // search while the ground service is present.
    m_pkGround = ground;
    m_uiTileResolution = tileResolution;
}

void MirrorWater::Release()
{
    // The cameras stay, unbound, so that a later start-up finds them.
    GetProjector()->SetRenderer(nullptr);
    m_spCullCamera->SetRenderer(nullptr);
    m_spTexture = nullptr;
    m_bAboveWater = false;
    m_bActive = false;
}

void MirrorWater::RecreateTarget()
{
    // A rendered texture's device data come back with the renderer's reset;
    // only a texture that could not be made at all is tried again.
    NiDX9Renderer* renderer = GetCurrentDX9Renderer();
    if (!m_spTexture && renderer)
    {
        m_spTexture = NiRenderedTexture::Create(m_usSize, m_usSize, renderer);
    }
}

const float* MirrorWater::GetCameraMatrix() const
{
    const NiCamera& camera = *GetProjector();
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            // Stored row by row, so row 2, column 3 is element 11. The array belongs to this
            // object and the next call overwrites it.
            m_afCameraMatrix[row * 4 + column] = camera.GetWorldToScreen(row, column);
        }
    }
    return m_afCameraMatrix;
}

uint32_t MirrorWater::GetVertexLimit() const
{
    // A tile holds resolution² vertices; computed wide so a large resolution cannot wrap to 0,
    // which would make the collector drop every triangle.
    const uint64_t vertices = uint64_t{m_uiTileResolution} * m_uiTileResolution;
    // A resolution of 65536 gives 2^32, one more than fits, and is returned as 4294967295.
    return static_cast<uint32_t>(
        std::min<uint64_t>(vertices, std::numeric_limits<uint32_t>::max()));
}

bool MirrorWater::RejectTriangle(const Triangle& triangle) const
{
    const float water = m_kWaterPoint.z;
    // One corner at or below the water is enough to keep a triangle, since it may cross the
    // shoreline.
    return (triangle.p[0].z > water && triangle.p[1].z > water && triangle.p[2].z > water) ||
           IsOutsideSidePlanes(triangle);
}

// May run on several threads at once, so it only reads the camera and writes nothing but the
// bounds entry of its worker.
void MirrorWater::AddTriangle(const Triangle& triangle, uint32_t workerIndex)
{
    const NiCamera& camera = *GetProjector();
    for (const NiPoint3& p : triangle.p)
    {
        float x = 0.0f;
        float y = 0.0f;
        if (!camera.WorldPtToScreenPt(p, x, y))
        {
            // Outside the view or behind the eye: the nearest border counts.
            const float w = camera.GetWorldToScreen(3, 0) * p.x +
                            camera.GetWorldToScreen(3, 1) * p.y +
                            camera.GetWorldToScreen(3, 2) * p.z + camera.GetWorldToScreen(3, 3);
            const auto project = [&](int row) {
                const float v =
                    camera.GetWorldToScreen(row, 0) * p.x + camera.GetWorldToScreen(row, 1) * p.y +
                    camera.GetWorldToScreen(row, 2) * p.z + camera.GetWorldToScreen(row, 3);
                // In front of the eye, v / w runs from -1 to 1 and is mapped to 0 to 1: v 1 with w
                // 2 gives 0.75. Behind the eye the division would flip the point to the opposite
                // side, so the sign of v alone picks the border.
                return w > 0.00001f ? (v / w + 1.0f) * 0.5f : (v >= 0.0f ? 1.0f : 0.0f);
            };
            x = project(0);
            y = project(1);
        }
        m_kBounds.Add(workerIndex, std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f));
    }
}

bool MirrorWater::IsFrameDue(uint32_t resetCounter)
{
    if (resetCounter != m_uiLastResetCount)
    {
        // A device reset loses what was drawn in the target, so the frame is due at once and the
        // interval counter is left alone.
        m_uiLastResetCount = resetCounter;
        return true;
    }
    return m_kFrames.CountFrame(1);
}

void MirrorWater::SearchRectangle(float half, float nearPlane, float farPlane)
{
    // The entries must exist before collecting starts, because Add ignores a thread index beyond
    // them.
    m_kBounds.Reset(THREADMANAGER().GetWorkerCount() + 1);
    CollectTriangles(m_pkGround);
    MirrorScreenBounds::Rect r{};
    if (!m_kBounds.Fold(r))
    {
        // Render sees this flag and leaves before touching the target, so the texture keeps its
        // last picture.
        m_usFlags |= kNothingToDraw;
        return;
    }
    m_usFlags |= kWaterSeen;
    // Triangles far beside the view project past the screen, a huge one even to infinity:
    // the rectangle is what of them lies on the screen.
    const auto onScreen = [](float v) { return std::fmax(0.0f, std::fmin(1.0f, v)); };
    r = {onScreen(r.minX), onScreen(r.minY), onScreen(r.maxX), onScreen(r.maxY)};
    const float size = float(m_usSize);
    // Screen y grows upwards but texture rows grow downwards, so the top edge comes from maxY.
    // With size 256, minY 0.5 and maxY 0.75 give top 64 and bottom 128.
    m_kScissor = RECT{LONG(size * r.minX), LONG(size - size * r.maxY), LONG(size * r.maxX),
                      LONG(size - size * r.minY)};
    if (m_kScissor.left > 0 || m_kScissor.right < LONG(m_usSize) || m_kScissor.top > 0 ||
        m_kScissor.bottom < LONG(m_usSize))
    {
        m_usFlags |= kScissorSmaller;
        // Maps 0 to 1 back onto -half to half: minX 0.25 with half 1 gives a left edge of -0.5.
        // Only the cull camera is narrowed; doing so to the projector would stretch the picture
        // over the texture.
        m_spCullCamera->SetViewFrustum(
            NiViewFrustum((2.0f * r.minX - 1.0f) * half, (2.0f * r.maxX - 1.0f) * half,
                          (2.0f * r.maxY - 1.0f) * half, (2.0f * r.minY - 1.0f) * half, nearPlane,
                          farPlane, false));
    }
}

void MirrorWater::BuildMirrorCameras(const NiCamera& camera, GameObject& object,
                                     bool searchRectangle)
{
    const NiPoint3& normal = m_kPlane.m_kNormal;
    const NiPoint3 eye = camera.GetWorldLocation();
    // Signed distance of the eye from the surface, for a normal of length 1. With the water at 10
    // and the eye at 30, d is 20 and the reflected eye lies at 30 - 40 = -10. An eye exactly on
    // the surface counts as above it.
    const float d = (eye - m_kWaterPoint) * normal;
    m_bAboveWater = d >= 0.0f;
    const NiPoint3 reflected = eye - normal * (2.0f * d);

    const NiPoint3 heading = object.GetVariable<NiPoint3>(HEADING);
    const NiPoint3 rotation = object.GetVariable<NiPoint3>(ROTATION);
    // The heading is subtracted about x and y but added about z, so its tilt is reversed in the
    // mirror while its turn about the vertical is kept.
    const NiPoint3 a(WrapAngle(rotation.x - heading.x), WrapAngle(rotation.y - heading.y),
                     WrapAngle(rotation.z + heading.z));
    NiRotMatrix turn;
    turn.SetFromAnglesZYX(a.z, a.y, a.x - std::numbers::pi_v<float> / 2.0f);

    float zoom = object.GetVariable<float>(ZOOM);
    if (zoom <= 0.0f)
    {
        zoom = kSmallestZoom;
    }
    // Half the view's extent at distance 1: zoom 2 gives 0.5, and a zoom of 0, raised to 0.1,
    // gives 10.
    float half = 1.0f / zoom;
    if (object.GetFlag(FOVBYWIDTH))
    {
        if (const float* aspect = object.FindVariableQuiet<float>(ASPECT))
        {
            // ASPECT divides, whereas the back buffer's width over height multiplies: 1600 by 800
            // doubles half. The height is tested first to avoid dividing by zero.
            half /= *aspect;
        }
        else if (const NiRenderer* renderer = camera.GetRenderer();
                 renderer && renderer->GetBackBufferHeight())
        {
            half *= float(renderer->GetBackBufferWidth()) / float(renderer->GetBackBufferHeight());
        }
    }
    const float nearPlane = object.GetVariable<float>(NEARPLANE);
    const float farPlane = object.GetVariable<float>(FARPLANE);
    const NiViewFrustum frustum(-half, half, half, -half, nearPlane, farPlane, false);
    // Both cameras start out identical, so the cull camera is also right when no search narrows
    // it.
    for (NiCamera* mirror : {GetProjector(), m_spCullCamera.Get()})
    {
        mirror->SetTranslate(reflected);
        mirror->SetRotate(turn);
        mirror->SetLODAdjust(camera.GetLODAdjust());
        mirror->SetViewFrustum(frustum);
        mirror->Update(0.0f);
    }
    // The whole texture is the default that stands when the search is skipped or finds nothing
    // smaller.
    m_kScissor = RECT{0, 0, LONG(m_usSize), LONG(m_usSize)};

    if (DEVICECAPS().AreCapsRead() && (m_usFlags & kCapsUnknown))
    {
        m_usFlags =
            uint16_t((m_usFlags & ~kCapsUnknown) | (DeviceScissors() ? kScissorSupported : 0));
    }
    if ((m_usFlags & kScissorSupported) && (m_usFlags & kScissorWanted))
    {
        // Drops the search results of the previous frame; an old kNothingToDraw would otherwise
        // keep the mirror from being drawn again.
        m_usFlags = kScissorSupported | kScissorWanted;
        if (searchRectangle)
        {
            SearchRectangle(half, nearPlane, farPlane);
        }
    }
}

void MirrorWater::Render(float depth)
{
    NiDX9Renderer* renderer = GetCurrentDX9Renderer();
    // IsFrameDue changes the frame count, so it comes after the renderer and texture tests: a
    // frame lacking either is not counted.
    if (!renderer || !m_spTexture || !IsFrameDue(renderer->GetResetCounter()) ||
        renderer->IsDeviceLost())
    {
        return;
    }
    NiCamera* camera = CurrentCamera();
    GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(MasterCameraId());
    GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    if (!camera || !object || !graphics)
    {
        return;
    }
    if (const GroundViewerLink* ground = graphics->GetServiceSlots().ground)
    {
        SetGround(ground->GetRootNode(), ground->GetTileResolution());
    }
    // Below this reflection setting there is no search, and the mirror is drawn over the whole
    // texture.
    BuildMirrorCameras(*camera, *object, GRAPHICSETTINGS().waterReflection >= kMediumReflection);
    if ((m_usFlags & kNothingToDraw) || !renderer->SetRenderTargetTexture(m_spTexture))
    {
        return;
    }
    m_bRendering = true;
    graphics->SetUnderwaterDepth(depth);
    // Saved here and put back at the end, as the mirror needs the exterior even while the main
    // view suppresses it. No return may be added in between, or the target and this state would
    // stay changed.
    const bool suppressed = graphics->IsExteriorSuppressed();
    graphics->SetExteriorSuppressed(false);
    graphics->SetRenderMode(kMirrorPass);
    const bool scissor = (m_usFlags & kScissorActive) == kScissorActive;
    NiCamera* drawCamera = GetProjector();
    // The first camera may be the narrowed one, but the projector is always passed too, since it
    // is the one the picture is drawn with.
    graphics->Update(scissor ? m_spCullCamera.Get() : drawCamera, graphics->GetGameTime(),
                     drawCamera);
    if (const ExteriorAreaLink* exterior = graphics->GetServiceSlots().exterior)
    {
        renderer->SetBackgroundColor(exterior->GetSkyColor());
    }
    renderer->ClearBuffer(nullptr, kClearDepth);
    IDirect3DDevice9* device = renderer->GetD3DDevice();
    if (scissor)
    {
        device->SetRenderState(D3DRS_SCISSORTESTENABLE, TRUE);
        device->SetScissorRect(&m_kScissor);
    }
    renderer->BeginFrame();
    // The mirrored eye is on the far side of the water, so without this plane whatever lies
    // between it and the surface would show up in the reflection.
    const NiPlaneEq clipPlane = GetClipPlane();
    graphics->Render(&clipPlane, drawCamera, nullptr);
    renderer->EndFrame();
    if (scissor)
    {
        // Render states persist on the device, so a scissor left on would also cut later drawing.
        device->SetRenderState(D3DRS_SCISSORTESTENABLE, FALSE);
    }
    // The mirror texture must stop being the render target before the water can sample it.
    renderer->SetRenderTargetTexture(nullptr);
    m_bRendering = false;
    graphics->SetExteriorSuppressed(suppressed);
}
