#pragma once
// Equality of two optional arrays of one length, as the geometry objects
// compare their per-vertex data: both absent, or both present and equal.

#include <algorithm>
#include <cstdint>
#include <functional>

template <class T, class Equal = std::equal_to<T>>
bool SameArrays(const T* a, const T* b, uint32_t count, Equal equal = Equal())
{
    if (!a || !b)
    {
        return a == b;
    }
    return std::equal(a, a + count, b, equal);
}
