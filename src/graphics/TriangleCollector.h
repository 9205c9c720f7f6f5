#pragma once
// Collects the triangles of a scene subtree that its projector camera can
// see: the visible geometry leaves are found by bound against the
// projector's side planes, then each leaf is read on the thread manager's
// workers (and the calling thread), and every triangle a subclass does not
// reject is handed to it with the index of the thread that found it.

#include "core/ThreadTask.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/scene/NiCamera.h"

#include <cstdint>
#include <mutex>
#include <vector>

class NiAVObject;
class NiTriBasedGeom;

class TriangleCollector
{
public:
    struct Triangle
    {
        NiPoint3 p[3];
    };

    TriangleCollector();
    virtual ~TriangleCollector();
    TriangleCollector(const TriangleCollector&) = delete;
    TriangleCollector& operator=(const TriangleCollector&) = delete;

    // Triangles with a vertex index at or above this are skipped.
    virtual uint32_t GetVertexLimit() const = 0;
    // True to skip the triangle.
    virtual bool RejectTriangle(const Triangle& triangle) const = 0;
    virtual void AddTriangle(const Triangle& triangle, uint32_t workerIndex) = 0;

    // Collects from the root's visible leaves and returns when every leaf
    // has been read.
    void CollectTriangles(NiAVObject* root);
    // Reads one leaf: strips as strips, lists as lists.
    void ProcessGeometry(NiTriBasedGeom& leaf);

    NiCamera* GetProjector() const { return m_spProjector; }

protected:
    // Off when each thread writes only its own output.
    void SetMultithreaded(bool on) { m_bMultithreaded = on; }
    void SetCullBackFacing(bool on) { m_bCullBackFacing = on; }
    bool GetCullBackFacing() const { return m_bCullBackFacing; }

private:
    class Task : public ThreadTask
    {
    public:
        Task(TriangleCollector& collector, NiTriBasedGeom& leaf)
            : m_pkCollector(&collector), m_pkLeaf(&leaf)
        {
        }
        void Run() override { m_pkCollector->ProcessGeometry(*m_pkLeaf); }

    private:
        TriangleCollector* m_pkCollector;
        NiTriBasedGeom* m_pkLeaf;
    };

    void GatherLeaves(NiAVObject& object, uint32_t planeMask,
                      std::vector<NiTriBasedGeom*>& leaves) const;
    void Offer(const NiPoint3* vertices, uint16_t a, uint16_t b, uint16_t c, uint32_t limit,
               const NiPoint3& offset, uint32_t workerIndex);

    NiCameraPtr m_spProjector;
    bool m_bCullBackFacing = true;
    std::mutex m_kLock;
    std::vector<Task> m_kTasks;
    bool m_bMultithreaded = true;
};
