/*
 * Handles the part of a tree query where the first tree has come down to a single triangle. The
 * leaf stays fixed while the second tree is walked beneath it, spending only depth1, until leaf
 * meets leaf or a limit stops the walk. A plain test settles for overlapping boxes, whereas a
 * contact search with unlimited depths compares the two triangles. A ray goes straight to the
 * triangle and skips the box.
 */
#include "engine/collision/boxtree/NiBoxTreeLeaf.h"

#include "engine/collision/boxtree/NiBoxTreeRoot.h"
#include "engine/collision/contacts/NiCollisionContact.h"
#include "engine/collision/contacts/NiMovingTriangleContact.h"
#include "engine/main/scene/picking/NiPickWalk.h"
#include "engine/main/scene/picking/NiRayPickRecord.h"
#include "engine/main/scene/picking/NiRayPicker.h"

bool NiBoxTreeLeaf::TestCollision(NiBoxTreeNode* other, NiAVObject* treeObject0,
                                  NiAVObject* treeObject1, int depth0, int depth1, int stamp0,
                                  int stamp1)
{
    if (!other || !Enter(*other, treeObject0, treeObject1, stamp0, stamp1))
    {
        return false;
    }
    // Overlapping leaf boxes already count as a collision here. No triangles are compared, so true
    // does not prove that the triangles touch.
    if (other->IsLeaf() || depth1 == 0 || !other->HasChildren())
    {
        return true;
    }
    for (NiBoxTreeNode* child : {other->m_spLeft.get(), other->m_spRight.get()})
    {
        if (child &&
            TestCollision(child, treeObject0, treeObject1, depth0, depth1 - 1, stamp0, stamp1))
        {
            return true;
        }
    }
    return false;
}

int NiBoxTreeLeaf::FindCollisions(NiBoxTreeNode* other, NiAVObject* object0, NiAVObject* object1,
                                  NiAVObject* treeObject0, NiAVObject* treeObject1, int depth0,
                                  int depth1, int stamp0, int stamp1, bool& found)
{
    if (!other || !Enter(*other, treeObject0, treeObject1, stamp0, stamp1))
    {
        return 0;
    }
    if (other->IsLeaf())
    {
        // A limit of zero or more asks for box contacts, even between leaves. Unlimited depths
        // start negative and only fall, for example from -1 to -4 after three levels, so they
        // reach the triangle test.
        if (depth0 >= 0 || depth1 >= 0)
        {
            return ReportBoxContact(*other, object0, object1, treeObject0, treeObject1, found);
        }
        auto& leaf = static_cast<NiBoxTreeLeaf&>(*other);
        NiCollisionContact contact;
        if (!NiMovingTriangleContact::FindMovingTriangleContact(*this, leaf, contact.m_fTime,
                                                                contact.m_kPoint))
        {
            return 0;
        }
        // The contact points into the vertex arrays of the two leaves, so it must not be used
        // after either is gone. Box contacts do not set these fields.
        contact.m_ppkTriangle0 = m_apkVertex;
        contact.m_ppkTriangle1 = leaf.m_apkVertex;
        return ReportContact(contact, leaf, object0, object1, treeObject0, treeObject1, found);
    }
    if (depth1 == 0 || !other->HasChildren())
    {
        return ReportBoxContact(*other, object0, object1, treeObject0, treeObject1, found);
    }
    return FirstStopBelow(*other, [&](NiBoxTreeNode& child) {
        return FindCollisions(&child, object0, object1, treeObject0, treeObject1, depth0,
                              depth1 - 1, stamp0, stamp1, found);
    });
}

int NiBoxTreeLeaf::FindRayIntersections(const NiPoint3& origin, const NiPoint3& direction,
                                        NiRayPicker& pick, bool& found, NiAVObject* treeObject,
                                        int stamp)
{
    Refresh(treeObject, stamp);
    NiPoint3 point;
    float t = 0.0f, u = 0.0f, v = 0.0f;
    const NiPoint3& p0 = *m_apkVertex[0];
    const NiPoint3& p1 = *m_apkVertex[1];
    const NiPoint3& p2 = *m_apkVertex[2];
    if (!NiPickWalk::RayHitsTriangle(origin, direction, p0, p1, p2, pick.m_bFrontOnly, point, t, u,
                                     v))
    {
        return 0;
    }
    found = true;
    auto record = std::make_unique<NiRayPickRecord>(treeObject);
    record->m_kIntersection = point;
    record->m_fDistance = t;
    if (pick.m_bReturnNormal)
    {
        // The vertex order decides the side: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1).
        record->m_kNormal = (p1 - p0).UnitCross(p2 - p0);
    }
    pick.AddRecord(std::move(record));
    // Zero even after a hit keeps the walk going, so the remaining triangles are picked as well.
    return 0;
}
