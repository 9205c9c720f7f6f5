/*
 * Derives view axes, clip planes and a world-to-screen matrix from the world transform and the
 * frustum, and draws a scene through a renderer. ComputeWorldTransform refreshes the axes first
 * and then the planes and matrix built on them; point conversions and drawing read these stored
 * results. DrawScene hands the camera data to the renderer, culls the scene and then draws the
 * screen items. When loading, LoadBinary reads fields and links, and LinkObjects must resolve the
 * links in the same order.
 */
#include "engine/main/scene/NiCamera.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiCamera, NiAVObject);
NI_IMPLEMENT_STREAM_CREATE(NiCamera)

namespace {
void SetRow(float (&row)[4], const NiPoint3& v, float w)
{
    row[0] = v.x;
    row[1] = v.y;
    row[2] = v.z;
    row[3] = w;
}

// Treats the point as having a fourth coordinate of one, so the row's last element is a plain
// offset.
float ApplyRow(const float (&row)[4], const NiPoint3& p)
{
    return row[0] * p.x + row[1] * p.y + row[2] * p.z + row[3];
}

// The unit cross product, or false when the vectors are (nearly) parallel.
bool NormalizedCross(const NiPoint3& a, const NiPoint3& b, NiPoint3& out)
{
    out = a.UnitCross(b);
    // A true unit vector has a squared length of one, so a limit of one half leaves ample room for
    // rounding.
    return out.SqrLength() >= 0.5f;
}

// Copies the elements themselves, not just the references, and keeps every element at its index.
void CopyArray(const NiObjArrayTpl<NiObject>& source, NiObjArrayTpl<NiObject>& destination,
               NiCloneContext& context)
{
    destination.RemoveAll();
    destination.SetGrowBy(source.GetGrowBy());
    // The room is made before the slots are filled by index below.
    destination.SetSize(source.GetAllocatedSize());
    for (uint32_t i = 0; i < source.GetSize(); ++i)
    {
        NiObject* element = source.GetAt(i);
        destination.SetAt(i, element ? element->CreateCopy(context) : nullptr);
    }
}

// Compares slot by slot, so order and gaps count: two empty slots match, while an empty slot
// against a filled one on the other side does not.
bool SameArrays(const NiObjArrayTpl<NiObject>& a, const NiObjArrayTpl<NiObject>& b)
{
    if (a.GetSize() != b.GetSize())
    {
        return false;
    }
    for (uint32_t i = 0; i < a.GetSize(); ++i)
    {
        const NiObject* x = a.GetAt(i);
        const NiObject* y = b.GetAt(i);
        if ((x || y) && (!x || !x->IsEqual(y)))
        {
            return false;
        }
    }
    return true;
}

// Writes a link for empty slots too, so that LinkArray can put each element back at its old index.
void SaveArray(NiSceneStream& stream, const NiObjArrayTpl<NiObject>& array)
{
    stream.WriteU32(array.GetSize());
    for (uint32_t i = 0; i < array.GetSize(); ++i)
    {
        stream.WriteLinkId(array.GetAt(i));
    }
}

void LinkArray(NiSceneStream& stream, NiObjArrayTpl<NiObject>& array)
{
    // The count belongs to the next link array that LoadBinary read, so the calls here must follow
    // the order of the reads there.
    const uint32_t count = stream.NextLinkCount();
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        NiObject* element = stream.LookupLinkedObject();
        // Screen items are never scene objects; one that is could hold the
        // camera itself and keep it alive forever.
        if (NiDynamicCast<NiAVObject>(element))
        {
            stream.SetDamaged("a camera's screen item is a scene object");
            return;
        }
        // Empty slots keep their place, as they were saved.
        if (array.GetSize() >= array.GetAllocatedSize())
        {
            // Grows by at least one slot, since an array with a grow step of zero would otherwise
            // get no room: 4 full slots become 5.
            array.SetSize(array.GetSize() + std::max(array.GetGrowBy(), 1u));
        }
        array.SetAt(array.GetSize(), element);
    }
}

void RegisterArray(NiSceneStream& stream, const NiObjArrayTpl<NiObject>& array)
{
    // Empty slots have nothing to register, though SaveArray still writes a link for them.
    for (uint32_t i = 0; i < array.GetSize(); ++i)
    {
        if (NiObject* element = array.GetAt(i))
        {
            element->RegisterForStream(stream);
        }
    }
}
} // namespace

NiCamera::NiCamera()
{
    // Planes and matrix are derived data; computing them here makes them match the starting fields
    // before the first update pass.
    UpdateWorldData();
}

NiCamera::~NiCamera()
{
    // The renderer is still held while the screen items are released.
    m_kScreenPolygons.RemoveAll();
    m_kScreenTextures.RemoveAll();
    m_spRenderer = nullptr;
    m_spScene = nullptr;
}

// Empties the first slot that holds the polygon; a second entry of the same polygon stays. A null
// argument does nothing.
void NiCamera::RemoveScreenPolygon(NiObject* polygon)
{
    for (uint32_t i = 0; polygon && i < m_kScreenPolygons.GetSize(); ++i)
    {
        if (m_kScreenPolygons.GetAt(i) == polygon)
        {
            // The array keeps its size: the slot only becomes empty.
            m_kScreenPolygons.SetAt(i, nullptr);
            return;
        }
    }
}

void NiCamera::RemoveScreenTexture(NiObject* texture)
{
    for (uint32_t i = 0; texture && i < m_kScreenTextures.GetSize(); ++i)
    {
        if (m_kScreenTextures.GetAt(i) == texture)
        {
            // As with polygons, only the first match is emptied and the indices of the others stay
            // valid.
            m_kScreenTextures.SetAt(i, nullptr);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// World data

void NiCamera::ComputeWorldTransform()
{
    // The order matters: the base sets m_kWorld, the axes are read from its rotation, and the
    // planes and matrix need both.
    NiAVObject::ComputeWorldTransform();
    ComputeWorldAxes();
    UpdateWorldData();
}

void NiCamera::ComputeWorldAxes()
{
    // The camera looks along its local x axis, with y up and z to the right. LookAt builds its
    // columns in this same order, so the two must change together.
    m_kWorldDir = m_kWorld.m_Rotate.GetColumn(0);
    m_kWorldUp = m_kWorld.m_Rotate.GetColumn(1);
    m_kWorldRight = m_kWorld.m_Rotate.GetColumn(2);
}

void NiCamera::ComputeWorldBound()
{
    // Only the centre follows the camera; the radius is left as it is.
    m_kWorldBound.m_kCenter = m_kWorld.m_Translate;
}

void NiCamera::SetViewFrustum(const NiViewFrustum& frustum)
{
    m_kViewFrustum = frustum;
    // The near plane is raised when it is too close for the far plane or below the minimum. With
    // far 10000, a ratio limit of 1000 and a minimum of 0.1, a near plane of 1 becomes 10.
    m_kViewFrustum.m_fNear =
        std::max({frustum.m_fNear, frustum.m_fFar / ms_fMaxFarNearRatio, ms_fMinNearPlane});
    UpdateFrustumPlanes();
}

void NiCamera::SetFrustumLimits(float minNearPlane, float maxFarNearRatio)
{
    // The new limits take effect at the next SetViewFrustum; a frustum already set is not
    // adjusted.
    ms_fMinNearPlane = minNearPlane;
    ms_fMaxFarNearRatio = maxFarNearRatio;
}

void NiCamera::UpdateWorldData()
{
    UpdateFrustumPlanes();
    UpdateWorldToScreen();
}

void NiCamera::UpdateFrustumPlanes()
{
    const NiViewFrustum& f = m_kViewFrustum;
    const NiPoint3& p = m_kWorld.m_Translate;
    const NiPoint3& d = m_kWorldDir;
    const NiPoint3& u = m_kWorldUp;
    const NiPoint3& r = m_kWorldRight;
    // All six normals point into the frustum, so a point inside lies on the positive side of each
    // plane.
    m_akPlanes[NEAR_PLANE] = NiPlaneEq(d, p + d * f.m_fNear);
    m_akPlanes[FAR_PLANE] = NiPlaneEq(-d, p + d * f.m_fFar);
    if (f.m_bOrtho)
    {
        // In an orthographic view the frustum edges are world distances from the view axis, so the
        // side planes are parallel to the view direction and set off from the camera.
        m_akPlanes[LEFT_PLANE] = NiPlaneEq(d.UnitCross(u), p + r * f.m_fLeft);
        m_akPlanes[RIGHT_PLANE] = NiPlaneEq(u.UnitCross(d), p + r * f.m_fRight);
        m_akPlanes[TOP_PLANE] = NiPlaneEq(d.UnitCross(r), p + u * f.m_fTop);
        m_akPlanes[BOTTOM_PLANE] = NiPlaneEq(r.UnitCross(d), p + u * f.m_fBottom);
    }
    else
    {
        // In a perspective view the edges are offsets at distance one, so each side plane passes
        // through the camera and contains an edge direction. With left = -0.5 the plane contains
        // the direction d - 0.5 r.
        m_akPlanes[LEFT_PLANE] = NiPlaneEq((d + r * f.m_fLeft).UnitCross(u), p);
        m_akPlanes[RIGHT_PLANE] = NiPlaneEq((d + r * f.m_fRight).UnitCross(-u), p);
        m_akPlanes[TOP_PLANE] = NiPlaneEq((d + u * f.m_fTop).UnitCross(r), p);
        m_akPlanes[BOTTOM_PLANE] = NiPlaneEq((d + u * f.m_fBottom).UnitCross(-r), p);
    }
}

void NiCamera::UpdateWorldToScreen()
{
    const NiViewFrustum& f = m_kViewFrustum;
    const NiPoint3& p = m_kWorld.m_Translate;
    const float width = f.m_fRight - f.m_fLeft;
    const float height = f.m_fTop - f.m_fBottom;
    // Scales the frustum's width to the two units between -1 and 1: a width of 0.5 gives 4.
    m_fWidthScale = 2.0f / width;
    m_fHeightScale = 2.0f / height;
    const float a = m_fWidthScale;
    const float b = m_fHeightScale;
    // Minus the camera's position along each axis, so that a row applied to a world point measures
    // from the camera.
    const float r0 = -(m_kWorldRight * p);
    const float u0 = -(m_kWorldUp * p);
    const float d0 = -(m_kWorldDir * p);
    // Both forms map the frustum's left and right edges to -1 and 1 (and
    // bottom and top likewise), also when the frustum is not centred on the
    // view direction, as the screen-space camera's pixel frustum is.
    const float c1 = (f.m_fRight + f.m_fLeft) / width;
    // For top 3 and bottom 1 the scale is 1 and this offset 2, which takes 3 to 1 and 1 to -1.
    const float c2 = (f.m_fTop + f.m_fBottom) / height;
    if (f.m_bOrtho)
    {
        const float depth = f.m_fFar - f.m_fNear;
        SetRow(m_aafWorldToCam[0], m_kWorldRight * a, a * r0 - c1);
        SetRow(m_aafWorldToCam[1], m_kWorldUp * b, b * u0 - c2);
        SetRow(m_aafWorldToCam[2], m_kWorldDir * depth, depth * (d0 - f.m_fNear));
        // A constant w of one makes the later division by w leave orthographic results unchanged.
        SetRow(m_aafWorldToCam[3], NiPoint3::ZERO, 1.0f);
    }
    else
    {
        // After division by w, depth runs from 0 at the near plane to 1 at the far plane. With
        // near 1 and far 5, c3 is 1.25: distance 1 gives (1.25 - 1.25) / 1 = 0 and distance 5
        // gives (6.25 - 1.25) / 5 = 1.
        const float c3 = f.m_fFar / (f.m_fFar - f.m_fNear);
        // The offset is multiplied by the view direction because the division by w, the distance
        // along it, turns it back into the constant c1.
        SetRow(m_aafWorldToCam[0], m_kWorldRight * a - m_kWorldDir * c1, a * r0 - c1 * d0);
        SetRow(m_aafWorldToCam[1], m_kWorldUp * b - m_kWorldDir * c2, b * u0 - c2 * d0);
        SetRow(m_aafWorldToCam[2], m_kWorldDir * c3,
               c3 * d0 - f.m_fNear * f.m_fFar / (f.m_fFar - f.m_fNear));
        SetRow(m_aafWorldToCam[3], m_kWorldDir, d0);
    }
}

// ---------------------------------------------------------------------------
// Conversions

bool NiCamera::WorldPtToScreenPt(const NiPoint3& point, float& x, float& y) const
{
    const float w = ApplyRow(m_aafWorldToCam[3], point);
    // Rejects perspective points beside or behind the camera, which would divide by zero or come
    // out mirrored. The outputs are not written on failure.
    if (w <= 0.00001f)
    {
        return false;
    }
    const float sx = ApplyRow(m_aafWorldToCam[0], point) / w;
    const float sy = ApplyRow(m_aafWorldToCam[1], point) / w;
    // Points exactly on an edge still count as visible. Depth is not tested, so a point beyond the
    // far plane can pass.
    if (sx < -1.0f || sx > 1.0f || sy < -1.0f || sy > 1.0f)
    {
        return false;
    }
    // Maps -1 to 1 onto the port: with left 0 and right 1, sx = 0.5 gives 0.5 + 0.25 = 0.75.
    x = (m_kPort.m_fLeft + m_kPort.m_fRight) * 0.5f +
        sx * (m_kPort.m_fRight - m_kPort.m_fLeft) * 0.5f;
    y = (m_kPort.m_fTop + m_kPort.m_fBottom) * 0.5f +
        sy * (m_kPort.m_fTop - m_kPort.m_fBottom) * 0.5f;
    return true;
}

bool NiCamera::PortToFrustum(float x, float y, float& u, float& v) const
{
    const NiViewFrustum& f = m_kViewFrustum;
    // The position within the port, as a fraction, is carried over to the frustum. On a port from
    // 0 to 1 and a frustum from -0.5 to 0.5, x = 0.75 gives u = 0.25.
    u = f.m_fLeft +
        (x - m_kPort.m_fLeft) / (m_kPort.m_fRight - m_kPort.m_fLeft) * (f.m_fRight - f.m_fLeft);
    v = f.m_fBottom +
        (y - m_kPort.m_fBottom) / (m_kPort.m_fTop - m_kPort.m_fBottom) * (f.m_fTop - f.m_fBottom);
    // Reports whether the point lies in the port, edges included; u and v are written either way.
    return x >= m_kPort.m_fLeft && x <= m_kPort.m_fRight && y >= m_kPort.m_fBottom &&
           y <= m_kPort.m_fTop;
}

bool NiCamera::FrustumPtToRay(float u, float v, NiPoint3& origin, NiPoint3& direction) const
{
    if (m_kViewFrustum.m_bOrtho)
    {
        // u and v are already offsets from the view axis, so the ray through
        // a frustum point starts there, whatever the frustum's centre.
        direction = m_kWorldDir;
        direction.Unitize();
        origin = m_kWorld.m_Translate + m_kWorldRight * u + m_kWorldUp * v;
    }
    else
    {
        // Here u and v are offsets at distance one, so the ray starts at the camera and leans by
        // them.
        direction = m_kWorldDir + m_kWorldRight * u + m_kWorldUp * v;
        direction.Unitize();
        origin = m_kWorld.m_Translate;
    }
    // Nothing can fail here; the result only lets WindowPtToRay chain the call.
    return true;
}

bool NiCamera::WindowPtToRay(int32_t x, int32_t y, NiPoint3& origin, NiPoint3& direction) const
{
    float fx = 0.0f;
    float fy = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    // Each step runs only if the one before succeeded, so without a renderer, or for a point
    // outside the port, origin and direction stay untouched.
    return m_spRenderer && m_spRenderer->WindowToPortCoords(x, y, fx, fy) &&
           PortToFrustum(fx, fy, u, v) && FrustumPtToRay(u, v, origin, direction);
}

bool NiCamera::LookAt(const NiPoint3& target, const NiPoint3& up)
{
    // Points from the target back to the camera. It uses the stored world position, so that must
    // be up to date before the call.
    NiPoint3 d = m_kWorld.m_Translate - target;
    // The limit is on the squared length: a target closer than 0.00001 gives no direction, and the
    // rotation stays as it was.
    if (d.SqrLength() < 0.0000000001f)
    {
        return false;
    }
    d.Unitize();
    NiPoint3 right;
    NiPoint3 trueUp;
    // The given up vector need not be perpendicular to the view; the second product straightens
    // it. One parallel to the view makes the first product fail, before anything is changed.
    if (!NormalizedCross(up, d, right) || !NormalizedCross(d, right, trueUp))
    {
        return false;
    }
    NiRotMatrix rotation;
    rotation.SetColumns(-d, trueUp, right);
    // Takes the parent's rotation out of the wanted world rotation, so that multiplying by the
    // parent again in the transform update gives back the same view.
    m_kLocal.m_Rotate =
        m_pkParent ? m_pkParent->GetWorldRotate().TransposeTimes(rotation) : rotation;
    // Brings axes, planes and matrix in line at once, without waiting for an update pass.
    ComputeWorldTransform();
    ComputeWorldBound();
    return true;
}

// ---------------------------------------------------------------------------
// Drawing

void NiCamera::ClearViewport(uint32_t mask)
{
    if (m_spRenderer)
    {
        m_spRenderer->ClearBuffer(&m_kPort, mask);
    }
}

int NiCamera::DisplayFrame()
{
    // Without a renderer the result is 0.
    return m_spRenderer ? m_spRenderer->DisplayFrame() : 0;
}

// Both the renderer and the scene must be set; DrawScene and DrawSceneContents check them on the
// way here.
void NiCamera::CullScene(NiAVObject* scene)
{
    // The smart pointer keeps the sorter alive while it is detached from the renderer below.
    NiAccumulatorPtr saved = m_spRenderer->GetSorter();
    if (saved && !saved->StartAccumulating(this))
    {
        // When the sorter refuses to start, the scene is culled without one.
        m_spRenderer->SetSorter(nullptr);
    }
    scene->Cull(*this);
    // Asked again rather than using the saved pointer, so that a sorter that did not start is not
    // finished.
    if (NiAccumulator* accumulator = m_spRenderer->GetSorter())
    {
        accumulator->FinishAccumulating();
    }
    // Puts back the sorter that may have been detached for this pass.
    m_spRenderer->SetSorter(saved);
}

void NiCamera::CompactScreenItems()
{
    // Closes the gaps left by the remove methods, so indices taken earlier may no longer fit.
    m_kScreenPolygons.Compact();
    m_kScreenTextures.Compact();
}

void NiCamera::DrawScreenItems()
{
    // Empty slots are normal here, as removal leaves them behind. The renderer is used unchecked,
    // so the caller must have made sure of it.
    for (uint32_t i = 0; i < m_kScreenPolygons.GetSize(); ++i)
    {
        if (NiObject* polygon = m_kScreenPolygons.GetAt(i))
        {
            m_spRenderer->DrawScreenPolygon(polygon);
        }
    }
    for (uint32_t i = 0; i < m_kScreenTextures.GetSize(); ++i)
    {
        if (NiObject* texture = m_kScreenTextures.GetAt(i))
        {
            NiRenderer::DrawScreenTexture(texture, m_spRenderer);
        }
    }
}

void NiCamera::DrawScene()
{
    if (!m_spRenderer)
    {
        return;
    }
    // Passes on the stored position and axes, so a moved camera must have been updated before it
    // draws.
    m_spRenderer->SetCameraData(m_kWorld.m_Translate, m_kWorldDir, m_kWorldUp, m_kWorldRight,
                                m_kViewFrustum, m_kPort);
    m_spRenderer->BeginFrame();
    DrawSceneContents();
    // Comes after the scene, within the same frame.
    DrawScreenItems();
    m_spRenderer->EndFrame();
}

void NiCamera::DrawSceneContents()
{
    // A zero radius is taken as a scene with nothing to draw, so culling is skipped; the screen
    // items are still drawn.
    if (m_spScene && m_spScene->GetWorldBound().m_fRadius != 0.0f)
    {
        CullScene(m_spScene);
    }
}

void NiCamera::PurgeRendererData(NiRenderer* renderer)
{
    NiAVObject::PurgeRendererData(renderer);
    if (!renderer)
    {
        // A null renderer is handled by the base alone, as the calls below need a real one.
        return;
    }
    for (uint32_t i = 0; i < m_kScreenPolygons.GetSize(); ++i)
    {
        if (NiObject* polygon = m_kScreenPolygons.GetAt(i))
        {
            renderer->PurgeScreenPolygonData(polygon);
        }
    }
    for (uint32_t i = 0; i < m_kScreenTextures.GetSize(); ++i)
    {
        if (NiObject* texture = m_kScreenTextures.GetAt(i))
        {
            renderer->PurgeScreenTextureData(texture);
        }
    }
}

// ---------------------------------------------------------------------------
// Streaming, comparing, copying

void NiCamera::LoadBinary(NiSceneStream& stream)
{
    // The reads must keep the order of SaveBinary, and the version tests must agree with those in
    // LinkObjects.
    NiAVObject::LoadBinary(stream);
    const uint32_t version = stream.GetFileVersion();
    if (version > NiSceneStream::GetVersion(10, 0, 1, 1))
    {
        m_usStreamValue = stream.ReadU16();
    }
    else
    {
        // Older files keep the value in bits 6 to 14 of the object flags: 0x0040 gives 1.
        m_usStreamValue = static_cast<uint16_t>((stream.GetLegacyAVObjectFlags() >> 6) & 0x1FF);
    }
    m_kViewFrustum.m_fLeft = stream.ReadFloat();
    m_kViewFrustum.m_fRight = stream.ReadFloat();
    m_kViewFrustum.m_fTop = stream.ReadFloat();
    m_kViewFrustum.m_fBottom = stream.ReadFloat();
    m_kViewFrustum.m_fNear = stream.ReadFloat();
    m_kViewFrustum.m_fFar = stream.ReadFloat();
    m_kViewFrustum.m_bOrtho =
        version > NiSceneStream::GetVersion(10, 0, 1, 4) ? stream.ReadBool() : false;
    m_kPort.m_fLeft = stream.ReadFloat();
    m_kPort.m_fRight = stream.ReadFloat();
    m_kPort.m_fTop = stream.ReadFloat();
    m_kPort.m_fBottom = stream.ReadFloat();
    m_fLODAdjust = stream.ReadFloat();
    // Links are only noted here: first the scene, then the polygons, then the textures where the
    // version has them.
    stream.ReadObjectLink();
    stream.ReadLinkArray();
    if (version >= NiSceneStream::GetVersion(4, 1, 0, 4))
    {
        stream.ReadLinkArray();
    }
    if (version >= NiSceneStream::GetVersion(10, 0, 1, 7) &&
        version <= NiSceneStream::GetVersion(10, 0, 1, 14))
    {
        // A third array exists only in this version range. It must be read to keep the stream in
        // step, though its objects are not kept.
        stream.ReadLinkArray();
    }
}

void NiCamera::LinkObjects(NiSceneStream& stream)
{
    NiAVObject::LinkObjects(stream);
    const uint32_t version = stream.GetFileVersion();
    m_spScene = stream.LookupLinkedObjectAs<NiAVObject>();
    LinkArray(stream, m_kScreenPolygons);
    if (version >= NiSceneStream::GetVersion(4, 1, 0, 4))
    {
        LinkArray(stream, m_kScreenTextures);
    }
    if (version >= NiSceneStream::GetVersion(10, 0, 1, 7) &&
        version <= NiSceneStream::GetVersion(10, 0, 1, 14))
    {
        // The links of the unused array are consumed all the same, or the next lookups would
        // receive them.
        const uint32_t ignored = stream.NextLinkCount();
        for (uint32_t i = 0; i < ignored && !stream.IsDamaged(); ++i)
        {
            stream.LookupLinkedObject();
        }
    }
}

void NiCamera::AfterLinkObjects(NiSceneStream& stream)
{
    NiAVObject::AfterLinkObjects(stream);
    // A scene that holds the camera would keep both alive forever.
    for (const NiAVObject* walk = m_pkParent; walk && m_spScene; walk = walk->GetParent())
    {
        if (walk == m_spScene)
        {
            // Clearing the reference breaks the cycle and also ends the loop, whose condition
            // needs a scene.
            m_spScene = nullptr;
            stream.SetDamaged("a camera draws a scene that holds it");
        }
    }
}

bool NiCamera::RegisterForStream(NiSceneStream& stream)
{
    if (!NiAVObject::RegisterForStream(stream))
    {
        // When the base declines, the objects held by the camera are not visited.
        return false;
    }
    RegisterHeld(stream, {m_spScene});
    RegisterArray(stream, m_kScreenPolygons);
    RegisterArray(stream, m_kScreenTextures);
    return true;
}

void NiCamera::SaveBinary(NiSceneStream& stream)
{
    NiAVObject::SaveBinary(stream);
    // Writes the newest layout regardless of what was loaded: the value has its own field and the
    // third array is absent.
    stream.WriteU16(m_usStreamValue);
    stream.WriteFloat(m_kViewFrustum.m_fLeft);
    stream.WriteFloat(m_kViewFrustum.m_fRight);
    stream.WriteFloat(m_kViewFrustum.m_fTop);
    stream.WriteFloat(m_kViewFrustum.m_fBottom);
    stream.WriteFloat(m_kViewFrustum.m_fNear);
    stream.WriteFloat(m_kViewFrustum.m_fFar);
    stream.WriteBool(m_kViewFrustum.m_bOrtho);
    stream.WriteFloat(m_kPort.m_fLeft);
    stream.WriteFloat(m_kPort.m_fRight);
    stream.WriteFloat(m_kPort.m_fTop);
    stream.WriteFloat(m_kPort.m_fBottom);
    stream.WriteFloat(m_fLODAdjust);
    // Scene, polygons, textures: the order in which LinkObjects looks them up.
    stream.WriteLinkId(m_spScene);
    SaveArray(stream, m_kScreenPolygons);
    SaveArray(stream, m_kScreenTextures);
}

bool NiCamera::IsEqual(const NiObject* other) const
{
    if (!NiAVObject::IsEqual(other))
    {
        return false;
    }
    // The cast relies on the base comparison having turned down objects of another class.
    const auto* camera = static_cast<const NiCamera*>(other);
    const NiViewFrustum& a = m_kViewFrustum;
    const NiViewFrustum& b = camera->m_kViewFrustum;
    return a.m_fLeft == b.m_fLeft && a.m_fRight == b.m_fRight && a.m_fTop == b.m_fTop &&
           a.m_fBottom == b.m_fBottom && a.m_fNear == b.m_fNear && a.m_fFar == b.m_fFar &&
           m_kPort == camera->m_kPort && m_fLODAdjust == camera->m_fLODAdjust &&
           SameArrays(m_kScreenPolygons, camera->m_kScreenPolygons) &&
           SameArrays(m_kScreenTextures, camera->m_kScreenTextures);
}

void NiCamera::GetDebugStrings(NiDebugStrings& strings) const
{
    NiAVObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiCamera"));
    strings.push_back(NiDebugString("m_kViewFrustum", m_kViewFrustum));
    strings.push_back(NiDebugString("m_kPort", m_kPort));
    strings.push_back(NiDebugString("m_kWorldDir", m_kWorldDir));
    strings.push_back(NiDebugString("m_kWorldUp", m_kWorldUp));
    strings.push_back(NiDebugString("m_kWorldRight", m_kWorldRight));
}

NiObject* NiCamera::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiCamera;
    // This fills in the fields and copies the screen items; FinishCopy is the second step.
    CopyFieldsTo(copy, context);
    return copy;
}

// Copies derived data along with its sources, so the copy can convert points before its first
// update. The scene and renderer references are not copied here.
void NiCamera::CopyFieldsTo(NiCamera* destination, NiCloneContext& context) const
{
    NiAVObject::CopyFieldsTo(destination, context);
    destination->m_usStreamValue = m_usStreamValue;
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            destination->m_aafWorldToCam[row][column] = m_aafWorldToCam[row][column];
        }
    }
    destination->m_fWidthScale = m_fWidthScale;
    destination->m_fHeightScale = m_fHeightScale;
    // The planes and the matrix were computed from this position and must stay in step with it.
    destination->m_kWorld.m_Translate = m_kWorld.m_Translate;
    destination->m_kWorldDir = m_kWorldDir;
    destination->m_kWorldUp = m_kWorldUp;
    destination->m_kWorldRight = m_kWorldRight;
    destination->m_kViewFrustum = m_kViewFrustum;
    destination->m_kPort = m_kPort;
    destination->m_fLODAdjust = m_fLODAdjust;
    for (uint32_t i = 0; i < MAX_PLANES; ++i)
    {
        destination->m_akPlanes[i] = m_akPlanes[i];
    }
    // The copy gets screen items of its own through their CreateCopy, with empty slots kept.
    CopyArray(m_kScreenPolygons, destination->m_kScreenPolygons, context);
    CopyArray(m_kScreenTextures, destination->m_kScreenTextures, context);
}

void NiCamera::FinishCopy(NiCloneContext& context)
{
    NiAVObject::FinishCopy(context);
    for (const NiObjArrayTpl<NiObject>* array : {&m_kScreenPolygons, &m_kScreenTextures})
    {
        for (uint32_t i = 0; i < array->GetSize(); ++i)
        {
            if (NiObject* element = array->GetAt(i))
            {
                // Passes the second copying step on to the screen items, matching the CreateCopy
                // calls in CopyArray.
                element->FinishCopy(context);
            }
        }
    }
}
