#pragma once
// Comparisons of held objects, as the scene objects compare what they hold:
// two objects are alike when both are absent, or when the first finds the
// second equal.

#include "engine/main/object/NiObject.h"

inline bool NiSameObject(const NiObject* a, const NiObject* b)
{
    return !a == !b && (!a || a->IsEqual(b));
}

// Whether two lists (NiPtrListTpl) hold alike objects in the same order.
template <class List> bool NiSameObjectLists(const List& a, const List& b)
{
    if (a.GetSize() != b.GetSize())
    {
        return false;
    }
    auto mine = a.GetHeadPos();
    auto theirs = b.GetHeadPos();
    while (mine && theirs)
    {
        if (!NiSameObject(a.GetNext(mine), b.GetNext(theirs)))
        {
            return false;
        }
    }
    return true;
}
