#include "engine/collision/contacts/NiUnionContact.h"

#include "engine/collision/NiContact.h"
#include "engine/collision/volumes/NiUnionBV.h"

bool NiUnionContact::FindUnionVolume(float T, NiBoundingVolume& a, const NiPoint3& va,
                                     NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact)
{
    auto& group = static_cast<NiUnionBV&>(a);
    for (uint32_t i = 0; i < group.GetSize(); ++i)
    {
        if (NiBoundingVolume::FindContact(T, *group.GetBoundingVolume(i), va, b, vb, contact))
        {
            group.SetHitChild(static_cast<int32_t>(i));
            return true;
        }
    }
    return false;
}

bool NiUnionContact::FindUnionUnion(float T, NiBoundingVolume& a, const NiPoint3& va,
                                    NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact)
{
    auto& first = static_cast<NiUnionBV&>(a);
    auto& second = static_cast<NiUnionBV&>(b);
    for (uint32_t i = 0; i < first.GetSize(); ++i)
    {
        for (uint32_t j = 0; j < second.GetSize(); ++j)
        {
            if (NiBoundingVolume::FindContact(T, *first.GetBoundingVolume(i), va,
                                              *second.GetBoundingVolume(j), vb, contact))
            {
                first.SetHitChild(static_cast<int32_t>(i));
                second.SetHitChild(static_cast<int32_t>(j));
                return true;
            }
        }
    }
    return false;
}

bool NiUnionContact::FindUnionTriangle(float T, NiBoundingVolume& a, const NiPoint3& va,
                                       const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                       const NiPoint3& vTri, NiContact& contact)
{
    auto& group = static_cast<NiUnionBV&>(a);
    for (uint32_t i = 0; i < group.GetSize(); ++i)
    {
        if (NiBoundingVolume::FindTriangleContact(T, *group.GetBoundingVolume(i), va, p0, p1, p2,
                                                  vTri, contact))
        {
            group.SetHitChild(static_cast<int32_t>(i));
            return true;
        }
    }
    return false;
}
