#pragma once
// Copies the triangles of a scene that fall under a projector camera: the
// geometry leaves inside the projector's side planes are gathered on the
// calling thread, then each leaf becomes one task for the thread manager's
// workers, and the caller runs tasks too until all are done. Every kept
// triangle is handed to AddTriangle, under the collector's lock unless
// collection runs on one thread only.

#include "core/threads/ThreadTask.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/scene/NiCamera.h"

#include <cstdint>
#include <mutex>
#include <vector>

class NiAVObject;
class NiNode;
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

    // Vertex indices at or above it are left out.
    virtual uint32_t GetVertexLimit() const = 0;
    // True when the triangle lies outside the projection or faces away.
    virtual bool RejectTriangle(const Triangle& triangle) const;
    virtual void AddTriangle(const Triangle& triangle, uint32_t workerIndex) = 0;

    // Gathers the leaves under root and processes each on the workers; false
    // without a root.
    bool CollectTriangles(NiNode* root);
    // The task body: the leaf's triangles, moved by its world translation.
    void ProcessGeometry(NiTriBasedGeom& leaf);

    NiCamera* GetProjector() const { return m_spProjector; }
    void SetCullBackFacing(bool on) { m_bCullBackFacing = on; }
    void SetMultithreaded(bool on) { m_bMultithreaded = on; }

protected:
    class Task : public ThreadTask
    {
    public:
        void Run() override;
        TriangleCollector* owner = nullptr;
        NiTriBasedGeom* leaf = nullptr;
    };

    // True when all three corners lie behind one of the projector's side planes.
    bool IsOutsideSidePlanes(const Triangle& triangle) const;
    void GatherLeaves(NiAVObject* object, uint32_t planeMask, std::vector<NiTriBasedGeom*>& leaves);
    void Keep(const Triangle& triangle, uint32_t workerIndex);

    NiCameraPtr m_spProjector;
    NiAVObjectPtr m_spDebugNode;
    bool m_bCullBackFacing = true;
    std::mutex m_kLock;
    std::vector<Task> m_kTasks;
    bool m_bMultithreaded = true;
};
