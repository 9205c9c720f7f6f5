#pragma once
// A leaf of an oriented-box tree: the flat box of one triangle and the
// triangle's three world vertices (owned by the collision data).

#include "engine/collision/boxtree/NiBoxTreeNode.h"

class NiBoxTreeLeaf : public NiBoxTreeNode
{
public:
    bool IsLeaf() const override { return true; }

    bool TestCollision(NiBoxTreeNode* other, NiAVObject* treeObject0, NiAVObject* treeObject1,
                       int depth0, int depth1, int stamp0, int stamp1) override;
    int FindCollisions(NiBoxTreeNode* other, NiAVObject* object0, NiAVObject* object1,
                       NiAVObject* treeObject0, NiAVObject* treeObject1, int depth0, int depth1,
                       int stamp0, int stamp1, bool& found) override;
    int FindRayIntersections(const NiPoint3& origin, const NiPoint3& direction, NiRayPicker& pick,
                             bool& found, NiAVObject* treeObject, int stamp) override;

    const NiPoint3* m_apkVertex[3] = {nullptr, nullptr, nullptr};
};
