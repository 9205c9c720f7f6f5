/*
 * Extends the contact search to unions by trying their children one after another through
 * NiBoundingVolume, with the caller's contact passed straight on to be filled in.
 */
#include "engine/collision/contacts/NiUnionContact.h"

#include "engine/collision/NiContact.h"
#include "engine/collision/volumes/NiUnionBV.h"

// Index order decides, not time: if child 0 touches at 0.8 and child 1 at 0.2, the result is 0.8.
// A child that is itself a union goes through FindContact like the others.
bool NiUnionContact::FindUnionVolume(float T, NiBoundingVolume& a, const NiPoint3& va,
                                     NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact)
{
    return static_cast<NiUnionBV&>(a).FindHitChild([&](NiBoundingVolume& child) {
        return NiBoundingVolume::FindContact(T, child, va, b, vb, contact);
    });
}

bool NiUnionContact::FindUnionUnion(float T, NiBoundingVolume& a, const NiPoint3& va,
                                    NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact)
{
    auto& second = static_cast<NiUnionBV&>(b);
    return static_cast<NiUnionBV&>(a).FindHitChild([&](NiBoundingVolume& childA) {
        // The inner search runs over b's children for one child of a, so a's earlier children take
        // precedence over b's.
        return second.FindHitChild([&](NiBoundingVolume& childB) {
            return NiBoundingVolume::FindContact(T, childA, va, childB, vb, contact);
        });
    });
}

bool NiUnionContact::FindUnionTriangle(float T, NiBoundingVolume& a, const NiPoint3& va,
                                       const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                       const NiPoint3& vTri, NiContact& contact)
{
    return static_cast<NiUnionBV&>(a).FindHitChild([&](NiBoundingVolume& child) {
        return NiBoundingVolume::FindTriangleContact(T, child, va, p0, p1, p2, vTri, contact);
    });
}
