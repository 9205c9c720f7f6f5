/*
 * Walks two box trees against each other, or one tree against a ray, and cuts off a branch as soon
 * as its boxes cannot meet. Each visit first brings the boxes up to date, then tests them, then
 * descends or answers at the current level. A yes-or-no test steps down both trees together, while
 * a contact search steps down the first tree to its leaves, which then walk the second. Contacts
 * are filled in here and handed to the callbacks of both objects, whose codes decide whether the
 * search stops.
 */
#include "engine/collision/boxtree/NiBoxTreeNode.h"

#include "engine/collision/NiCollisionData.h"
#include "engine/collision/boxtree/NiBoxTreeRoot.h"
#include "engine/collision/contacts/NiCollisionContact.h"
#include "engine/main/scene/NiAVObject.h"

#include <utility>

void NiBoxTreeNode::Refresh(const NiAVObject* treeObject, int stamp)
{
    // Stamps are compared for difference, not order. Without a tree object the stamp stays old as
    // well, so a later visit with an object still refreshes the box.
    if (stamp != m_iStamp && treeObject)
    {
        m_kVolume.UpdateWorld(treeObject->GetWorldTransform());
        m_iStamp = stamp;
    }
}

bool NiBoxTreeNode::Enter(NiBoxTreeNode& other, const NiAVObject* treeObject0,
                          const NiAVObject* treeObject1, int stamp0, int stamp1)
{
    // Both boxes must be current before they are compared. A stale one could reject the pair and
    // with it the whole branch below.
    Refresh(treeObject0, stamp0);
    other.Refresh(treeObject1, stamp1);
    return NiBoxTreeVolume::MovingOverlap(m_kVolume, other.m_kVolume);
}

bool NiBoxTreeNode::TestCollision(NiBoxTreeNode* other, NiAVObject* treeObject0,
                                  NiAVObject* treeObject1, int depth0, int depth1, int stamp0,
                                  int stamp1)
{
    if (!other || !Enter(*other, treeObject0, treeObject1, stamp0, stamp1))
    {
        return false;
    }
    // A used-up limit on either side ends the descent, and the overlap just found is the answer.
    // Negative limits never reach 0 by counting down.
    if (depth0 == 0 || depth1 == 0 || !HasChildren())
    {
        return true;
    }
    const auto test = [&](NiBoxTreeNode* mine, NiBoxTreeNode* theirs, int next1) {
        return mine && mine->TestCollision(theirs, treeObject0, treeObject1, depth0 - 1, next1,
                                           stamp0, stamp1);
    };
    if (other->IsLeaf())
    {
        // Only this side steps down, so depth1 is passed on unspent.
        return test(m_spLeft.get(), other, depth1) || test(m_spRight.get(), other, depth1);
    }
    if (!other->HasChildren())
    {
        // A childless node stands for all its triangles, so the overlap of
        // the boxes is the answer.
        return true;
    }
    // Each child pair costs one level on both sides. A missing child of this node is caught in the
    // lambda, and one of the other node by the callee's null check; the first hit skips the
    // remaining pairs.
    return test(m_spLeft.get(), other->m_spLeft.get(), depth1 - 1) ||
           test(m_spLeft.get(), other->m_spRight.get(), depth1 - 1) ||
           test(m_spRight.get(), other->m_spLeft.get(), depth1 - 1) ||
           test(m_spRight.get(), other->m_spRight.get(), depth1 - 1);
}

int NiBoxTreeNode::FindCollisions(NiBoxTreeNode* other, NiAVObject* object0, NiAVObject* object1,
                                  NiAVObject* treeObject0, NiAVObject* treeObject1, int depth0,
                                  int depth1, int stamp0, int stamp1, bool& found)
{
    if (!other || !Enter(*other, treeObject0, treeObject1, stamp0, stamp1))
    {
        return 0;
    }
    if (depth0 == 0 || depth1 == 0 || !HasChildren())
    {
        return ReportBoxContact(*other, object0, object1, treeObject0, treeObject1, found);
    }
    // The other node is passed on whole and depth1 is kept. Once a child is a leaf, its own
    // override takes over and begins spending depth1.
    return FirstStopBelow(*this, [&](NiBoxTreeNode& child) {
        return child.FindCollisions(other, object0, object1, treeObject0, treeObject1, depth0 - 1,
                                    depth1, stamp0, stamp1, found);
    });
}

int NiBoxTreeNode::FindRayIntersections(const NiPoint3& origin, const NiPoint3& direction,
                                        NiRayPicker& pick, bool& found, NiAVObject* treeObject,
                                        int stamp)
{
    Refresh(treeObject, stamp);
    if (!m_kVolume.RayHits(origin, direction))
    {
        return 0;
    }
    // The leaves return 0 for hits and misses alike, so both children are visited whenever the box
    // is hit.
    return FirstStopBelow(*this, [&](NiBoxTreeNode& child) {
        return child.FindRayIntersections(origin, direction, pick, found, treeObject, stamp);
    });
}

int NiBoxTreeNode::ReportBoxContact(NiBoxTreeNode& other, NiAVObject* object0, NiAVObject* object1,
                                    NiAVObject* treeObject0, NiAVObject* treeObject1, bool& found)
{
    NiCollisionContact contact;
    const NiBoxTreeRoot& root0 = *m_kVolume.m_pkOwner;
    const NiBoxTreeRoot& root1 = *other.m_kVolume.m_pkOwner;
    // With both trees at rest there is no time of contact to solve for. Enter has already shown
    // that the boxes overlap, so the midpoint of the centres at time 0 serves: centres at x = 2
    // and x = 4 give x = 3.
    if (root0.GetVelocity() == NiPoint3::ZERO && root1.GetVelocity() == NiPoint3::ZERO)
    {
        contact.m_fTime = 0.0f;
        contact.m_kPoint =
            (m_kVolume.m_kWorld.m_kCenter + other.m_kVolume.m_kWorld.m_kCenter) * 0.5f;
    }
    else if (!NiBoxTreeVolume::FindMovingContact(m_kVolume, other.m_kVolume, contact.m_fTime,
                                                 contact.m_kPoint))
    {
        // No contact within the step: found keeps its value and no callback runs.
        return 0;
    }
    return ReportContact(contact, other, object0, object1, treeObject0, treeObject1, found);
}

int NiBoxTreeNode::ReportContact(NiCollisionContact& contact, const NiBoxTreeNode& other,
                                 NiAVObject* object0, NiAVObject* object1, NiAVObject* treeObject0,
                                 NiAVObject* treeObject1, bool& found) const
{
    // Set before the callbacks run, so a contact counts as found even if neither object has one or
    // both return 0.
    found = true;
    contact.m_pkObject0 = object0;
    contact.m_pkObject1 = object1;
    contact.m_pkTreeObject0 = treeObject0;
    contact.m_pkTreeObject1 = treeObject1;
    contact.m_kNormal0 = m_kVolume.ContactNormal(contact.m_kPoint);
    contact.m_kNormal1 = other.m_kVolume.ContactNormal(contact.m_kPoint);
    return RunCallbacks(contact);
}

namespace {
NiCollisionContact::Callback CallbackOf(NiAVObject* object, NiAVObject* treeObject)
{
    // An object without a collision object of its own borrows the callback of the object that
    // holds the tree.
    const NiAVObject* owner = object->GetCollisionObject() ? object : treeObject;
    const auto* data =
        owner ? NiDynamicCast<NiCollisionData>(owner->GetCollisionObject()) : nullptr;
    return data ? data->GetCollideCallback() : nullptr;
}
} // namespace

int NiBoxTreeNode::RunCallbacks(NiCollisionContact& contact)
{
    int r0 = 0;
    int r1 = 0;
    if (contact.m_pkObject0)
    {
        if (const auto callback = CallbackOf(contact.m_pkObject0, contact.m_pkTreeObject0))
        {
            r0 = callback(contact);
        }
    }
    if (contact.m_pkObject1)
    {
        if (const auto callback = CallbackOf(contact.m_pkObject1, contact.m_pkTreeObject1))
        {
            // The second object sees itself first.
            std::swap(contact.m_pkObject0, contact.m_pkObject1);
            std::swap(contact.m_kNormal0, contact.m_kNormal1);
            r1 = callback(contact);
        }
    }
    if (r0 == 0 && r1 == 0)
    {
        return 0;
    }
    // A 2 from either side wins, so 1 and 2 give 2, and any other nonzero code becomes 1. The
    // result is therefore at least 1, which FirstStopBelow needs to stop. The second callback runs
    // whatever the first returned.
    return (r0 == 2 || r1 == 2) ? 2 : 1;
}
