/*
 * Owns the nodes of one tree and starts each query at the top node. Pair queries hand down the
 * current stamps of both trees, which is how nodes learn that their world boxes are out of date. A
 * ray query uses the stamp given by its caller instead.
 */
#include "engine/collision/boxtree/NiBoxTreeRoot.h"

#include "engine/collision/boxtree/NiBoxTreeBuilder.h"

NiBoxTreeRoot::NiBoxTreeRoot(uint16_t triangleCount, const uint16_t* triangles,
                             const NiPoint3* modelVertices, const NiPoint3* worldVertices,
                             int binSize)
{
    // With any input missing the top node stays null, and each query on this tree then reports no
    // hit.
    if (triangleCount > 0 && triangles && modelVertices && worldVertices)
    {
        NiBoxTreeBuilder builder(*this, triangleCount, triangles, modelVertices, worldVertices);
        m_spTop = builder.Build(binSize);
    }
}

bool NiBoxTreeRoot::TestCollision(NiBoxTreeRoot* other, NiAVObject* treeObject0,
                                  NiAVObject* treeObject1, int depth0, int depth1)
{
    // Only this tree's top is checked here. An empty other tree passes a null node down, which the
    // node methods reject themselves.
    if (!other || other == this || !m_spTop)
    {
        return false;
    }
    return m_spTop->TestCollision(other->m_spTop.get(), treeObject0, treeObject1, depth0, depth1,
                                  m_iStamp, other->m_iStamp);
}

int NiBoxTreeRoot::FindCollisions(NiBoxTreeRoot* other, NiAVObject* object0, NiAVObject* object1,
                                  NiAVObject* treeObject0, NiAVObject* treeObject1, int depth0,
                                  int depth1, bool& found)
{
    if (!other || other == this || !m_spTop)
    {
        return 0;
    }
    return m_spTop->FindCollisions(other->m_spTop.get(), object0, object1, treeObject0, treeObject1,
                                   depth0, depth1, m_iStamp, other->m_iStamp, found);
}

int NiBoxTreeRoot::FindRayIntersections(const NiPoint3& origin, const NiPoint3& direction,
                                        NiRayPicker& pick, bool& found, NiAVObject* treeObject,
                                        int stamp)
{
    return m_spTop
               ? m_spTop->FindRayIntersections(origin, direction, pick, found, treeObject, stamp)
               : 0;
}
