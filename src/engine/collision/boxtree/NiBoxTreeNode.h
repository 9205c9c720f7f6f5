#pragma once
// An inner node of an oriented-box tree: its box and two children (both or
// neither). Queries refresh a node's world box when the stamp handed in for
// its tree differs from the one it last saw.

#include "engine/collision/boxtree/NiBoxTreeVolume.h"

#include <memory>

class NiAVObject;
class NiBoxTreeLeaf;
class NiCollisionContact;
class NiRayPicker;

class NiBoxTreeNode
{
public:
    virtual ~NiBoxTreeNode() = default;

    virtual bool IsLeaf() const { return false; }
    bool HasChildren() const { return m_spLeft || m_spRight; }

    // Depth limits: negative is unlimited, 0 stops at the current box.
    virtual bool TestCollision(NiBoxTreeNode* other, NiAVObject* treeObject0,
                               NiAVObject* treeObject1, int depth0, int depth1, int stamp0,
                               int stamp1);
    // The callback code of the first contact that stopped the search, else 0.
    virtual int FindCollisions(NiBoxTreeNode* other, NiAVObject* object0, NiAVObject* object1,
                               NiAVObject* treeObject0, NiAVObject* treeObject1, int depth0,
                               int depth1, int stamp0, int stamp1, bool& found);
    // Adds a pick record for every leaf triangle the ray hits below a box it
    // hits; always 0.
    virtual int FindRayIntersections(const NiPoint3& origin, const NiPoint3& direction,
                                     NiRayPicker& pick, bool& found, NiAVObject* treeObject,
                                     int stamp);

    NiBoxTreeVolume m_kVolume;
    std::unique_ptr<NiBoxTreeNode> m_spLeft;
    std::unique_ptr<NiBoxTreeNode> m_spRight;
    int m_iStamp = 0;

protected:
    void Refresh(const NiAVObject* treeObject, int stamp);
    // The common entry: both boxes brought to their stamps; false when they
    // cannot meet within the step.
    bool Enter(NiBoxTreeNode& other, const NiAVObject* treeObject0, const NiAVObject* treeObject1,
               int stamp0, int stamp1);
    int ReportBoxContact(NiBoxTreeNode& other, NiAVObject* object0, NiAVObject* object1,
                         NiAVObject* treeObject0, NiAVObject* treeObject1, bool& found);
    // Completes a contact found at its time and point between this box and
    // other's, marks it found and runs the callbacks.
    int ReportContact(NiCollisionContact& contact, const NiBoxTreeNode& other, NiAVObject* object0,
                      NiAVObject* object1, NiAVObject* treeObject0, NiAVObject* treeObject1,
                      bool& found) const;
    static int RunCallbacks(NiCollisionContact& contact);

    // The first callback code (at least 1) that search gives for the
    // children of node, left first, else 0.
    template <class Search> static int FirstStopBelow(const NiBoxTreeNode& node, Search search)
    {
        for (NiBoxTreeNode* child : {node.m_spLeft.get(), node.m_spRight.get()})
        {
            const int result = child ? search(*child) : 0;
            if (result >= 1)
            {
                return result;
            }
        }
        return 0;
    }
};
