/*
 * Turns a scene subtree into a stream of triangles for a subclass. CollectTriangles first walks
 * the tree on the calling thread, gathering leaves, then queues one task per leaf and waits for
 * them all. Each task runs ProcessGeometry, which decodes strips or lists and passes index triples
 * to Offer, where they are filtered and handed to AddTriangle.
 */
#include "graphics/TriangleCollector.h"

#include "core/ThreadManager.h"
#include "engine/main/geometry/NiTriBasedGeom.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/geometry/NiTriStripsData.h"
#include "engine/main/scene/NiNode.h"

#include <algorithm>

namespace {

// The side planes (left, right, top, bottom) of the projector.
constexpr uint32_t kSidePlanes = 0x3C;

} // namespace

TriangleCollector::TriangleCollector() : m_spProjector(new NiCamera) {}

TriangleCollector::~TriangleCollector() = default;

// planeMask has bit i set while plane i still needs testing. It is passed by value, so clearing a
// bit affects this object's subtree but not its siblings.
void TriangleCollector::GatherLeaves(NiAVObject& object, uint32_t planeMask,
                                     std::vector<NiTriBasedGeom*>& leaves) const
{
    const NiSphereBound& bound = object.GetWorldBound();
    for (uint32_t i = NiCamera::LEFT_PLANE; i <= NiCamera::BOTTOM_PLANE; ++i)
    {
        if (!(planeMask & (1u << i)))
        {
            continue;
        }
        const NiPlaneEq& plane = m_spProjector->GetFrustumPlane(i);
        const float distance = plane.m_kNormal * bound.m_kCenter - plane.m_fConstant;
        // With radius 2, a distance of -3 puts the bound wholly outside and drops the subtree; 3
        // puts it wholly inside, so descendants skip this plane; 1 straddles the plane and keeps
        // the test for the children.
        if (distance <= -bound.m_fRadius)
        {
            return;
        }
        if (distance >= bound.m_fRadius)
        {
            planeMask &= ~(1u << i);
        }
    }
    if (auto* node = NiDynamicCast<NiNode>(&object))
    {
        for (uint32_t i = 0; i < node->GetArrayCount(); ++i)
        {
            if (NiAVObject* child = node->GetAt(i))
            {
                GatherLeaves(*child, planeMask, leaves);
            }
        }
    }
    else if (auto* leaf = NiDynamicCast<NiTriBasedGeom>(&object))
    {
        leaves.push_back(leaf);
    }
}

void TriangleCollector::CollectTriangles(NiAVObject* root)
{
    if (!root)
    {
        return;
    }
    std::vector<NiTriBasedGeom*> leaves;
    GatherLeaves(*root, kSidePlanes, leaves);
    m_kTasks.clear();
    m_kTasks.reserve(leaves.size());
    ThreadManager& threads = THREADMANAGER();
    for (NiTriBasedGeom* leaf : leaves)
    {
        m_kTasks.emplace_back(*this, *leaf);
    }
    // Queued only after all tasks are built: the thread manager gets pointers into the vector,
    // which must not reallocate or change from here on.
    for (Task& task : m_kTasks)
    {
        threads.AddTask(&task);
    }
    // The tasks point into this collector and its task list, which the next call clears, so
    // nothing may still be running on return.
    threads.WaitForTasks();
}

void TriangleCollector::Offer(const NiPoint3* vertices, uint16_t a, uint16_t b, uint16_t c,
                              uint32_t limit, const NiPoint3& offset, uint32_t workerIndex)
{
    // Repeated indices, as used to join strips, give triangles without area. The limit check comes
    // before the vertex reads below and keeps them in range.
    if (a == b || b == c || a == c || a >= limit || b >= limit || c >= limit)
    {
        return;
    }
    const Triangle triangle{{vertices[a] + offset, vertices[b] + offset, vertices[c] + offset}};
    // Runs outside the lock, possibly on several threads at once, so a subclass's test must
    // tolerate parallel calls.
    if (RejectTriangle(triangle))
    {
        return;
    }
    if (m_bMultithreaded)
    {
        std::lock_guard lock(m_kLock);
        AddTriangle(triangle, workerIndex);
    }
    else
    {
        AddTriangle(triangle, workerIndex);
    }
}

void TriangleCollector::ProcessGeometry(NiTriBasedGeom& leaf)
{
    NiGeometryData* data = leaf.GetModelData();
    const NiPoint3* vertices = data ? data->GetVertices() : nullptr;
    if (!vertices)
    {
        return;
    }
    // The smaller value wins: a subclass limit of 1000 and a mesh of 24 vertices give 24.
    const uint32_t limit = std::min<uint32_t>(GetVertexLimit(), data->GetVertexCount());
    const NiPoint3 offset = leaf.GetWorldTranslate();
    const uint32_t worker = THREADMANAGER().GetCurrentWorkerIndex();
    if (const auto* strips = NiDynamicCast<NiTriStripsData>(data))
    {
        const uint16_t* lengths = strips->GetStripLengths();
        const uint16_t* list = strips->GetStripLists();
        // The list holds the strips back to back.
        uint32_t start = 0;
        for (uint16_t s = 0; lengths && list && s < strips->GetStripCount(); ++s)
        {
            const uint32_t length = lengths[s];
            for (uint32_t i = 2; i < length; ++i)
            {
                // A strip of 5 indices 0 to 4 yields (0,1,2), (2,1,3) and (2,3,4), all with the
                // same winding.
                const uint16_t* t = list + start + i - 2;
                // Every second triangle of a strip turns the other way.
                if ((i - 2) % 2 == 0)
                {
                    Offer(vertices, t[0], t[1], t[2], limit, offset, worker);
                }
                else
                {
                    Offer(vertices, t[1], t[0], t[2], limit, offset, worker);
                }
            }
            start += length;
        }
    }
    else if (const auto* shape = NiDynamicCast<NiTriShapeData>(data))
    {
        const uint16_t* list = shape->GetTriList();
        const uint32_t length = list ? shape->GetTriListLength() : 0;
        // An incomplete triple at the end is ignored: length 7 gives triangles at 0 and 3 only.
        for (uint32_t i = 0; i + 2 < length; i += 3)
        {
            Offer(vertices, list[i], list[i + 1], list[i + 2], limit, offset, worker);
        }
    }
}
