#pragma once
// Comparing the objects that two owners link to.

#include "engine/main/object/NiObject.h"

// Linked objects compare equal when both are absent or both are equal.
inline bool NiSameOrBothAbsent(const NiObject* a, const NiObject* b)
{
    return !a == !b && (!a || a->IsEqual(b));
}
