/*
 * Projects a texture straight down onto copied scene triangles. Draw places the projector, marks
 * the geometry dirty and calls the base Draw, whose Rebuild comes back through CollectTriangles to
 * AddTriangle for each kept triangle. The centre and bound radius steer the projector, the chunk
 * bounds and the texture coordinates alike, so they must not change while triangles are being
 * collected.
 */
#include "graphics/focus/LayerGeometry.h"

#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/properties/NiWireframeProperty.h"

#include <algorithm>
#include <memory>

namespace {
constexpr float kLayerBoundMargin = 1.05f;

NiTexturingProperty* ChunkTexturing(const NiTriShape& chunk)
{
    return static_cast<NiTexturingProperty*>(chunk.GetProperty(NiProperty::TEXTURING));
}

// A sphere just touching a plane from behind counts as outside: with radius 10, distance -10 is
// out and -9 is not. The near and far planes are not tested.
bool OutsideSidePlanes(const NiCamera& culler, const NiSphereBound& bound)
{
    for (uint32_t i = NiCamera::LEFT_PLANE; i <= NiCamera::BOTTOM_PLANE; ++i)
    {
        const NiPlaneEq& plane = culler.GetFrustumPlane(i);
        if (plane.m_kNormal * bound.m_kCenter - plane.m_fConstant <= -bound.m_fRadius)
        {
            return true;
        }
    }
    return false;
}
} // namespace

LayerGeometry::LayerGeometry(uint32_t maxTriangles) : DynamicGeometry(maxTriangles)
{
    m_kRotation = BaseOrientation(m_kDirection);
    m_spProjector->SetRotate(m_kRotation);
    m_spProjector->Update(0.0f);
    m_fBoundRadius = 2.0f;
    // Calls the virtual AttachProperties, so it has to run in this constructor; the base
    // constructor could not reach the override. The texture is still null here, and SetTexture
    // later fills the maps in place.
    BuildChunks();
}

LayerGeometry::~LayerGeometry() = default;

NiRotMatrix LayerGeometry::BaseOrientation(const NiPoint3& direction)
{
    NiRotMatrix base;
    base.SetColumns(direction, NiPoint3(0.0f, 1.0f, 0.0f), NiPoint3(1.0f, 0.0f, 0.0f));
    return base;
}

void LayerGeometry::AttachProperties(NiTriShape& chunk)
{
    // Every triangle reaching into the projected square is copied whole, so its far
    // corners lie outside the picture: the picture clamps to its (clear) edge there
    // instead of repeating over the neighbouring ground.
    auto* texturing = new NiTexturingProperty;
    texturing->SetMap(NiTexturingProperty::BASE_INDEX,
                      std::make_unique<NiTexturingProperty::Map>(
                          m_spTexture, 0, NiTexturingProperty::CLAMP_S_CLAMP_T));
    chunk.AttachProperty(texturing);
    if (m_bDebugFlag)
    {
        chunk.AttachProperty(new NiWireframeProperty);
    }
}

void LayerGeometry::SetTexture(NiTexture* texture)
{
    m_spTexture = texture;
    for (const NiTriShapePtr& chunk : m_kChunks)
    {
        if (NiTexturingProperty* texturing = ChunkTexturing(*chunk))
        {
            if (NiTexturingProperty::Map* base = texturing->GetMap(NiTexturingProperty::BASE_INDEX))
            {
                base->m_spTexture = texture;
            }
        }
    }
    m_bTextured = texture != nullptr;
}

void LayerGeometry::SetOrientation(const NiPoint3& angles)
{
    NiRotMatrix turn;
    turn.SetRotationZ(angles.z);
    // Starts from the base orientation each time, so angles replace one another instead of adding
    // up.
    m_kRotation = turn * BaseOrientation(m_kDirection);
    m_spProjector->SetRotate(m_kRotation);
}

void LayerGeometry::UpdateProjector()
{
    const NiPoint3 offset = m_kDirection * -m_fDistance;
    m_spProjector->SetTranslate(m_kCentre + offset);
    m_spProjector->SetRotate(m_kRotation);
    NiViewFrustum frustum = m_spProjector->GetViewFrustum();
    // Frustum sides are slopes per unit of distance: radius 100 at 25000 gives 0.0042, which spans
    // 105 units each way at the centre.
    const float w = m_fBoundRadius / offset.Length() * kLayerBoundMargin;
    frustum.m_fLeft = -w;
    frustum.m_fRight = w;
    frustum.m_fTop = w;
    frustum.m_fBottom = -w;
    m_spProjector->SetViewFrustum(frustum);
    m_spProjector->Update(0.0f);
}

void LayerGeometry::UpdateBound()
{
    const float radius = m_fBoundRadius;
    m_fBoundRadius = radius * kLayerBoundMargin;
    DynamicGeometry::UpdateBound();
    // Restored because the margin would otherwise compound on each call: 100, 105, 110.25.
    m_fBoundRadius = radius;
}

bool LayerGeometry::CollectTriangles()
{
    return TriangleCollector::CollectTriangles(m_spSceneRoot);
}

void LayerGeometry::Draw(NiCamera* culler)
{
    if (!m_bTextured)
    {
        return;
    }
    // all_of is true for an empty list, so without the emptiness test a layer without chunks would
    // stop here.
    if (culler && !m_kChunks.empty() &&
        std::all_of(m_kChunks.begin(), m_kChunks.end(), [&](const NiTriShapePtr& chunk) {
            return OutsideSidePlanes(*culler, chunk->GetWorldBound());
        }))
    {
        // Moves the chunk bounds to the current centre; otherwise the next test would use the old
        // place and a layer moved into view could stay hidden.
        UpdateBound();
        return;
    }
    UpdateProjector();
    m_bDirty = true;
    DynamicGeometry::Draw(culler);
    if (culler && m_spDebugNode)
    {
        m_spDebugNode->Cull(*culler);
    }
}

void LayerGeometry::AddTriangle(const Triangle& triangle, uint32_t)
{
    // Does not grow: once the chunks are full, further triangles are dropped.
    NiTriShape* chunk = GetChunkWithRoom(false);
    if (!chunk)
    {
        return;
    }
    const NiPoint3& right = m_spProjector->GetWorldRightVector();
    const NiPoint3& up = m_spProjector->GetWorldUpVector();
    NiTexCoordPair coordinates[3];
    for (int k = 0; k < 3; ++k)
    {
        const NiPoint3 local = triangle.p[k] - m_kCentre;
        // The centre maps to 0.5. With scale 0.005, a point 100 units to the right gets u = 1, and
        // one 100 units up gets v = 0, since v runs downwards.
        coordinates[k] = NiTexCoordPair((right * local) * m_afScale[0] + 0.5f,
                                        (-up * local) * m_afScale[1] + 0.5f);
    }
    AppendTriangle(*chunk, triangle.p, coordinates);
}
