/*
 * Finds the scene triangles a projector camera can see and passes them to AddTriangle.
 * CollectTriangles walks the scene for leaves, queues one task per leaf and waits; each task runs
 * ProcessGeometry, which filters triangles with RejectTriangle and hands the rest to Keep. Workers
 * read the projector and the scene without a lock, so neither may change until the wait is over.
 */
#include "graphics/geometry/TriangleCollector.h"

#include "core/threads/ThreadManager.h"
#include "engine/main/geometry/NiTriBasedGeom.h"
#include "engine/main/object/NiClassRecord.h"
#include "engine/main/scene/NiNode.h"
#include "graphics/geometry/LeafTriangles.h"

#include <algorithm>

namespace {
constexpr float kCollectorEpsilon = 0.00001f;
constexpr uint32_t kFirstSidePlane = NiCamera::LEFT_PLANE;
constexpr uint32_t kLastSidePlane = NiCamera::BOTTOM_PLANE;

// Frustum plane normals point inwards, so a positive result is on the visible side.
float SignedDistance(const NiPlaneEq& plane, const NiPoint3& point)
{
    return plane.m_kNormal * point - plane.m_fConstant;
}
} // namespace

TriangleCollector::TriangleCollector() : m_spProjector(new NiCamera) {}

TriangleCollector::~TriangleCollector() = default;

void TriangleCollector::Task::Run()
{
    owner->ProcessGeometry(*leaf);
}

// Conservative: a triangle whose corners lie behind different planes is not reported, even if it
// misses the view. RejectTriangle's edge test catches such cases.
bool TriangleCollector::IsOutsideSidePlanes(const Triangle& triangle) const
{
    for (uint32_t i = kFirstSidePlane; i <= kLastSidePlane; ++i)
    {
        const NiPlaneEq& plane = m_spProjector->GetFrustumPlane(i);
        if (SignedDistance(plane, triangle.p[0]) < 0.0f &&
            SignedDistance(plane, triangle.p[1]) < 0.0f &&
            SignedDistance(plane, triangle.p[2]) < 0.0f)
        {
            return true;
        }
    }
    return false;
}

bool TriangleCollector::RejectTriangle(const Triangle& triangle) const
{
    const NiPoint3& p0 = triangle.p[0];
    const NiPoint3& p1 = triangle.p[1];
    const NiPoint3& p2 = triangle.p[2];
    const NiCamera& projector = *m_spProjector;
    if (IsOutsideSidePlanes(triangle))
    {
        return true;
    }
    const NiPoint3 normal = (p1 - p0).Cross(p2 - p0);
    const NiPoint3& eye = projector.GetWorldLocation();
    // The normal follows the winding: corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1), which faces
    // an eye above. An edge-on triangle gives 0 and passes.
    if (m_bCullBackFacing && normal * (eye - p0) < 0.0f)
    {
        return true;
    }
    const NiViewFrustum& frustum = projector.GetViewFrustum();
    const NiPoint3& d = projector.GetWorldDirection();
    const NiPoint3& u = projector.GetWorldUpVector();
    const NiPoint3& r = projector.GetWorldRightVector();
    // Rays through the four corners of the view, using the frustum sides as slopes at unit
    // distance; they needn't be normalised, as the division by facing cancels their length.
    const NiPoint3 rays[4] = {d + r * frustum.m_fLeft + u * frustum.m_fBottom,
                              d + r * frustum.m_fRight + u * frustum.m_fBottom,
                              d + r * frustum.m_fLeft + u * frustum.m_fTop,
                              d + r * frustum.m_fRight + u * frustum.m_fTop};
    NiPoint3 hits[4];
    for (int i = 0; i < 4; ++i)
    {
        const float facing = normal * rays[i];
        // A ray parallel to the triangle's plane, or meeting it from behind, gives no usable hit,
        // so the triangle is kept. With back-face culling off, back-facing triangles are therefore
        // judged by the side planes alone.
        if (facing >= -kCollectorEpsilon)
        {
            return false;
        }
        hits[i] = eye + rays[i] * ((normal * (p0 - eye)) / facing);
    }
    const NiPoint3* corners[3] = {&p0, &p1, &p2};
    for (int e = 0; e < 3; ++e)
    {
        const NiPoint3& start = *corners[e];
        const NiPoint3 edge = *corners[(e + 1) % 3] - start;
        const bool allOutside =
            std::all_of(std::begin(hits), std::end(hits), [&](const NiPoint3& hit) {
                // Positive means the hit is on the inner side of the edge. For edge (1,0,0) from
                // the origin and normal (0,0,1), a hit at (0,-5,0) gives -5, so it is outside. If
                // one edge has all four hits outside, the view misses the triangle.
                return normal * edge.Cross(hit - start) < kCollectorEpsilon;
            });
        if (allOutside)
        {
            return true;
        }
    }
    return false;
}

bool TriangleCollector::CollectTriangles(NiNode* root)
{
    if (!root)
    {
        return false;
    }
    std::vector<NiTriBasedGeom*> leaves;
    GatherLeaves(root, m_spProjector->GetActivePlaneMask(), leaves);
    // Sized in full before any task is queued, because the thread manager is given pointers into
    // this vector and a reallocation would invalidate them.
    m_kTasks.assign(leaves.size(), Task());
    ThreadManager& threads = THREADMANAGER();
    for (size_t i = 0; i < leaves.size(); ++i)
    {
        m_kTasks[i].owner = this;
        m_kTasks[i].leaf = leaves[i];
        threads.AddTask(&m_kTasks[i]);
    }
    threads.WaitForTasks();
    return true;
}

// The mask is passed by value, so a plane cleared for one subtree is still tested for its
// siblings. Empty child slots arrive as null and end at the first check.
void TriangleCollector::GatherLeaves(NiAVObject* object, uint32_t planeMask,
                                     std::vector<NiTriBasedGeom*>& leaves)
{
    if (!object || object->GetAppCulled())
    {
        return;
    }
    const NiSphereBound& bound = object->GetWorldBound();
    for (uint32_t i = kFirstSidePlane; i <= kLastSidePlane; ++i)
    {
        if (!(planeMask & (1u << i)))
        {
            continue;
        }
        const float distance = SignedDistance(m_spProjector->GetFrustumPlane(i), bound.m_kCenter);
        if (distance <= -bound.m_fRadius)
        {
            return;
        }
        // The sphere lies wholly inside this plane, and so do its children, so the plane is
        // skipped below here. With radius 50, distance 60 clears the bit, 20 keeps it and -50
        // drops the subtree.
        if (distance >= bound.m_fRadius)
        {
            planeMask &= ~(1u << i);
        }
    }
    if (auto* node = NiDynamicCast<NiNode>(object))
    {
        for (uint32_t c = 0; c < node->GetArrayCount(); ++c)
        {
            GatherLeaves(node->GetAt(c), planeMask, leaves);
        }
    }
    else if (auto* leaf = NiDynamicCast<NiTriBasedGeom>(object))
    {
        leaves.push_back(leaf);
    }
}

void TriangleCollector::ProcessGeometry(NiTriBasedGeom& leaf)
{
    const auto* data = static_cast<const NiTriBasedGeomData*>(leaf.GetModelData());
    const NiPoint3* vertices = data ? data->GetVertices() : nullptr;
    if (!vertices)
    {
        return;
    }
    const uint32_t workerIndex = THREADMANAGER().GetCurrentWorkerIndex();
    // Taking the smaller value also keeps every index within the vertex array, whatever limit the
    // subclass returns.
    const uint32_t limit = std::min<uint32_t>(GetVertexLimit(), data->GetVertexCount());
    const NiPoint3& offset = leaf.GetWorldTranslate();
    ForEachLeafTriangle(*data, [&](uint16_t i0, uint16_t i1, uint16_t i2) {
        // Repeated indices mean a triangle without area, as strips use to join their parts.
        if (i0 == i1 || i1 == i2 || i0 == i2 || i0 >= limit || i1 >= limit || i2 >= limit)
        {
            return;
        }
        const Triangle triangle{
            {vertices[i0] + offset, vertices[i1] + offset, vertices[i2] + offset}};
        if (!RejectTriangle(triangle))
        {
            Keep(triangle, workerIndex);
        }
    });
}

void TriangleCollector::Keep(const Triangle& triangle, uint32_t workerIndex)
{
    // Turning multithreading off only skips the lock; the leaves are still queued as tasks, so it
    // needs them all to run on one thread. Under the lock, the order of triangles from different
    // leaves depends on scheduling.
    if (!m_bMultithreaded)
    {
        AddTriangle(triangle, workerIndex);
        return;
    }
    std::lock_guard<std::mutex> lock(m_kLock);
    AddTriangle(triangle, workerIndex);
}
