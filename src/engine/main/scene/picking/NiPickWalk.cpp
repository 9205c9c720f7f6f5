/*
 * Walks a scene graph along a ray and adds records to the picker for what it hits. PickObjectTree
 * prunes by world bound, then sends nodes to PickNodeChildren, which recurses, and other objects
 * to the installed geometry function. The picker is shared by the whole walk: it carries the
 * settings and collects the records, and its record count lets a first-hit walk stop early. The
 * ray stays in world space until PickTriangles takes it into model space.
 */
#include "engine/main/scene/picking/NiPickWalk.h"

#include "engine/main/geometry/NiTriBasedGeomData.h"

#include "engine/main/scene/NiSwitchNode.h"
#include "engine/main/scene/picking/NiRayPicker.h"

#include <algorithm>
#include <memory>

// While this is null, PickObjectTree answers false for every object that is not a node, in bound
// mode too.
NiPickWalk::GeometryPickFunction NiPickWalk::ms_pfnGeometry = nullptr;

namespace {
// Declared without a general body: each attribute type that is blended needs its own
// specialisation.
template <class T> T Weighted(const T& a, const T& b, const T& c, float wa, float wb, float wc);

template <>
NiPoint3 Weighted(const NiPoint3& a, const NiPoint3& b, const NiPoint3& c, float wa, float wb,
                  float wc)
{
    return a * wa + b * wb + c * wc;
}

template <>
NiColorA Weighted(const NiColorA& a, const NiColorA& b, const NiColorA& c, float wa, float wb,
                  float wc)
{
    return NiColorA(a.r * wa + b.r * wb + c.r * wc, a.g * wa + b.g * wb + c.g * wc,
                    a.b * wa + b.b * wb + c.b * wc, a.a * wa + b.a * wb + c.a * wc);
}

template <>
NiTexCoordPair Weighted(const NiTexCoordPair& a, const NiTexCoordPair& b, const NiTexCoordPair& c,
                        float wa, float wb, float wc)
{
    return NiTexCoordPair(a.u * wa + b.u * wb + c.u * wc, a.v * wa + b.v * wb + c.v * wc);
}
} // namespace

bool NiPickWalk::PickObjectTree(const NiPoint3& origin, const NiPoint3& direction,
                                NiRayPicker& picker, NiAVObject* object)
{
    // A failed bound test drops the whole subtree, so a parent's world bound must enclose its
    // children's.
    if (!object || (object->GetAppCulled() && picker.m_bObserveAppCullFlag) ||
        !RayHitsWorldBound(*object, origin, direction))
    {
        return false;
    }
    if (auto* node = NiDynamicCast<NiNode>(object))
    {
        return PickNodeChildren(origin, direction, picker, *node);
    }
    return ms_pfnGeometry && ms_pfnGeometry(origin, direction, picker, *object);
}

bool NiPickWalk::PickNodeChildren(const NiPoint3& origin, const NiPoint3& direction,
                                  NiRayPicker& picker, NiNode& node)
{
    // In a first-hit bound pick the node itself is the answer and its children are not visited.
    // With QUERY_ALL the walk goes on down and nodes get no record of their own.
    if (picker.m_eIntersectType == NiRayPicker::INTERSECT_BOUND &&
        picker.m_eQueryType != NiRayPicker::QUERY_ALL)
    {
        picker.AddRecord(std::make_unique<NiRayPickRecord>(&node));
        return true;
    }
    if (auto* switchNode = NiDynamicCast<NiSwitchNode>(&node))
    {
        return PickSwitchNode(origin, direction, picker, *switchNode);
    }
    bool found = false;
    for (uint32_t i = 0; i < node.GetArrayCount(); ++i)
    {
        NiAVObject* child = node.GetAt(i);
        if (!child)
        {
            continue;
        }
        if (picker.IsFirstHitUnsorted() && picker.GetRecordCount() > 0)
        {
            return true;
        }
        // The call stands left of the || so that a hit in an earlier child does not short-circuit
        // the later ones away.
        found = PickObjectTree(origin, direction, picker, child) || found;
    }
    return found;
}

bool NiPickWalk::PickSwitchNode(const NiPoint3& origin, const NiPoint3& direction,
                                NiRayPicker& picker, NiSwitchNode& node)
{
    // A negative index means that no child is active.
    if (node.GetIndex() < 0)
    {
        return false;
    }
    if (picker.IsFirstHitUnsorted() && picker.GetRecordCount() > 0)
    {
        return true;
    }
    // A null active child is turned away by PickObjectTree, so it needs no test here.
    return PickObjectTree(origin, direction, picker, node.GetActiveChild());
}

bool NiPickWalk::PickTriangles(const NiPoint3& origin, const NiPoint3& direction,
                               NiRayPicker& picker, NiAVObject& geometry,
                               const NiPickTriangleSource& source)
{
    // No ray test is made here: PickObjectTree has already passed the object's world bound, and
    // source is not read.
    if (picker.m_eIntersectType == NiRayPicker::INTERSECT_BOUND)
    {
        picker.AddRecord(std::make_unique<NiRayPickRecord>(&geometry));
        return true;
    }
    if (!source.m_pkPositions || (!source.m_pusTriangles && !source.m_pkTriangleData))
    {
        return false;
    }
    const NiRotMatrix& rotation = geometry.GetWorldRotate();
    const float inverseScale = 1.0f / geometry.GetWorldScale();
    // Undoes the world transform in reverse: translation, then rotation (multiplying from the
    // other side applies the inverse), then scale, which must not be zero.
    const NiPoint3 modelOrigin =
        NiRotMatrix::PointTimesMatrix(origin - geometry.GetWorldTranslate(), rotation) *
        inverseScale;
    // The direction is scaled too and not made unit length again, so t means the same in both
    // spaces. With scale 2, a hit 10 units along a unit direction lies 5 model units away, the
    // model direction is 0.5 long, and t is still 10.
    const NiPoint3 modelDirection =
        NiRotMatrix::PointTimesMatrix(direction, rotation) * inverseScale;
    const bool world = picker.m_eCoordinateType == NiRayPicker::COORDINATES_WORLD;

    bool found = false;
    for (uint32_t i = 0; i < source.m_uiTriangleCount; ++i)
    {
        uint16_t corners[3];
        if (source.m_pusTriangles)
        {
            // An explicit list wins over the data's own queries; triangle 4 takes entries 12 to
            // 14.
            std::copy_n(source.m_pusTriangles + 3 * i, 3, corners);
        }
        else if (!source.m_pkTriangleData->GetTriangleIndices(static_cast<uint16_t>(i), corners[0],
                                                              corners[1], corners[2]))
        {
            continue;
        }
        if (corners[0] >= source.m_uiVertexCount || corners[1] >= source.m_uiVertexCount ||
            corners[2] >= source.m_uiVertexCount)
        {
            continue; // a damaged index list names no vertex
        }
        const NiPoint3& p0 = source.m_pkPositions[corners[0]];
        const NiPoint3& p1 = source.m_pkPositions[corners[1]];
        const NiPoint3& p2 = source.m_pkPositions[corners[2]];
        NiPoint3 point;
        float t = 0.0f;
        float u = 0.0f;
        float v = 0.0f;
        if (!RayHitsTriangle(modelOrigin, modelDirection, p0, p1, p2, picker.m_bFrontOnly, point, t,
                             u, v))
        {
            continue;
        }
        // The three weights sum to 1: u = 0.25 and v = 0.25 leave 0.5 for the first corner.
        const float w = 1.0f - u - v;
        auto record = std::make_unique<NiRayPickRecord>(&geometry);
        record->m_kIntersection =
            world ? (rotation * point) * geometry.GetWorldScale() + geometry.GetWorldTranslate()
                  : point;
        record->m_fDistance = t;
        record->m_usTriangleIndex = static_cast<uint16_t>(i);
        for (int k = 0; k < 3; ++k)
        {
            record->m_ausVertexIndex[k] = corners[k];
        }
        if (picker.m_bReturnTexture && source.m_pkTexture)
        {
            record->m_kTexture =
                Weighted(source.m_pkTexture[corners[0]], source.m_pkTexture[corners[1]],
                         source.m_pkTexture[corners[2]], w, u, v);
        }
        if (picker.m_bReturnNormal)
        {
            // Without smooth normals asked for and present, the face normal comes from the corner
            // order. Both results need Unitize: a blend of unit normals is usually shorter than 1,
            // and the cross product's length grows with the triangle's area.
            NiPoint3 normal =
                picker.m_bReturnSmoothNormal && source.m_pkNormals
                    ? Weighted(source.m_pkNormals[corners[0]], source.m_pkNormals[corners[1]],
                               source.m_pkNormals[corners[2]], w, u, v)
                    : (p1 - p0).Cross(p2 - p0);
            normal.Unitize();
            // Rotation is enough here, since a uniform scale does not turn a normal.
            record->m_kNormal = world ? rotation * normal : normal;
        }
        record->m_kColor =
            picker.m_bReturnColor && source.m_pkColors
                ? Weighted(source.m_pkColors[corners[0]], source.m_pkColors[corners[1]],
                           source.m_pkColors[corners[2]], w, u, v)
                : NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
        picker.AddRecord(std::move(record));
        found = true;
        // This stops at the first hit in triangle order, not the nearest. A sorted first-hit pick
        // must test every triangle, because Pick chooses the nearest afterwards.
        if (picker.IsFirstHitUnsorted())
        {
            return true;
        }
    }
    return found;
}

bool NiPickWalk::RayHitsWorldBound(const NiAVObject& object, const NiPoint3& origin,
                                   const NiPoint3& direction)
{
    const NiSphereBound& bound = object.GetWorldBound();
    const NiPoint3 offset = origin - bound.m_kCenter;
    // c is zero or less when the origin lies in or on the sphere, which counts as a hit whatever
    // the direction.
    const float c = offset.SqrLength() - bound.m_fRadius * bound.m_fRadius;
    if (c <= 0.0f)
    {
        return true;
    }
    const float b = offset * direction;
    // From outside, a ray that does not head towards the centre cannot reach the sphere.
    if (b >= 0.0f)
    {
        return false;
    }
    // The quadratic's discriminant test, without a root or a unit direction. With radius 1, offset
    // (-5, 0.5, 0) and direction (2, 0, 0), c is 24.25 and 97 <= 100 hits; at height 2, c is 28
    // and 112 misses.
    return direction.SqrLength() * c <= b * b;
}

bool NiPickWalk::RayHitsTriangle(const NiPoint3& origin, const NiPoint3& direction,
                                 const NiPoint3& corner0, const NiPoint3& corner1,
                                 const NiPoint3& corner2, bool frontOnly, NiPoint3& point, float& t,
                                 float& u, float& v)
{
    const NiPoint3 e1 = corner1 - corner0;
    const NiPoint3 e2 = corner2 - corner0;
    const NiPoint3 p = direction.Cross(e2);
    // Möller-Trumbore test. det is positive when the ray runs against the normal e1 x e2, which is
    // the front side.
    const float det = p * e1;
    const NiPoint3 s = origin - corner0;
    const NiPoint3 q = s.Cross(e1);
    const float sp = s * p;
    const float dq = direction * q;
    const float eq = e2 * q;
    if (det >= 0.00001f)
    {
        // The limits are compared while still multiplied by det, so a miss costs no division and
        // leaves the output arguments untouched. The last test rejects triangles behind the
        // origin.
        if (sp < 0.0f || sp > det || dq < 0.0f || sp + dq > det || eq < 0.0f)
        {
            return false;
        }
    }
    else if (det <= -0.00001f && !frontOnly)
    {
        // For a back face det is negative, so each comparison is mirrored.
        if (sp > 0.0f || sp < det || dq > 0.0f || sp + dq < det || eq > 0.0f)
        {
            return false;
        }
    }
    else
    {
        // Reached by rays nearly parallel to the triangle, and by back faces when frontOnly is
        // set.
        return false;
    }
    u = sp / det;
    v = dq / det;
    t = eq / det;
    point = origin + direction * t;
    return true;
}
