#pragma once
// The allocator of the program's strings and string streams: every block comes
// from the string pool. Stateless; all instances are equal.

#include "core/memory/PoolAllocator.h"

#include <new>

template <typename T> class StrAllocator
{
public:
    using value_type = T;

    StrAllocator() noexcept = default;
    template <typename U> StrAllocator(const StrAllocator<U>&) noexcept {}

    T* allocate(size_t count)
    {
        void* block = PoolAllocator::Instance().Allocate(count * sizeof(T));
        if (!block)
        {
            throw std::bad_alloc();
        }
        return static_cast<T*>(block);
    }

    void deallocate(T* block, size_t count) noexcept
    {
        PoolAllocator::Instance().Deallocate(count * sizeof(T), block);
    }

    template <typename U> bool operator==(const StrAllocator<U>&) const noexcept { return true; }
};
