#pragma once
// An oriented-box tree over the triangles of a mesh: an inner node per
// split, a leaf per triangle. Holds the owner's time step and velocity for
// the moving tests, and the stamp that tells the nodes when the owner's
// world transform changed.

#include "engine/collision/boxtree/NiBoxTreeNode.h"

#include <cstdint>
#include <memory>

class NiBoxTreeRoot
{
public:
    // Three vertex indices per triangle; the world vertices must outlive
    // the tree and change only with its owner. No triangles, no nodes.
    NiBoxTreeRoot(uint16_t triangleCount, const uint16_t* triangles, const NiPoint3* modelVertices,
                  const NiPoint3* worldVertices, int binSize);
    virtual ~NiBoxTreeRoot() = default;

    // False for the same tree.
    virtual bool TestCollision(NiBoxTreeRoot* other, NiAVObject* treeObject0,
                               NiAVObject* treeObject1, int depth0, int depth1);
    virtual int FindCollisions(NiBoxTreeRoot* other, NiAVObject* object0, NiAVObject* object1,
                               NiAVObject* treeObject0, NiAVObject* treeObject1, int depth0,
                               int depth1, bool& found);
    virtual int FindRayIntersections(const NiPoint3& origin, const NiPoint3& direction,
                                     NiRayPicker& pick, bool& found, NiAVObject* treeObject,
                                     int stamp);

    NiBoxTreeNode* GetTopNode() const { return m_spTop.get(); }
    float GetTimeStep() const { return m_fTimeStep; }
    void SetTimeStep(float step) { m_fTimeStep = step; }
    const NiPoint3& GetVelocity() const { return m_kVelocity; }
    void SetVelocity(const NiPoint3& velocity) { m_kVelocity = velocity; }
    int GetStamp() const { return m_iStamp; }
    // The owner's world transform changed: every box refreshes on its next
    // visit.
    void AdvanceStamp() { ++m_iStamp; }

private:
    std::unique_ptr<NiBoxTreeNode> m_spTop;
    float m_fTimeStep = 0.0f;
    NiPoint3 m_kVelocity;
    int m_iStamp = 0;
};
