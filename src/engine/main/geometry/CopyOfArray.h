#pragma once
// A heap copy of an optional array, as the geometry objects copy their
// per-vertex data: none for an absent one.

#include <algorithm>
#include <cstdint>
#include <memory>

template <class T> std::unique_ptr<T[]> CopyOfArray(const T* source, uint32_t count)
{
    if (!source)
    {
        return nullptr;
    }
    auto copy = std::make_unique<T[]>(count);
    std::copy_n(source, count, copy.get());
    return copy;
}
