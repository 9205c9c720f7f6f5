#pragma once
// Base of the classes whose objects live on a custom heap of their own instead
// of the runtime library's: each class Derived that writes
//
//   class GraphicSystem : public AllocObject<GraphicSystem> { ... };
//
// gets one heap, created on the first allocation and kept to the end of the
// process. Objects are created and deleted on the main thread only.

#include "core/memory/CustomHeap.h"
#include "core/memory/MemAlloc.h"

#include <cstddef>
#include <new>

template <typename Derived> class AllocObject
{
public:
    static void* operator new(std::size_t size)
    {
        // The heap's blocks are 8-byte aligned.
        static_assert(alignof(Derived) <= 8, "custom heap objects need at most 8-byte alignment");
        void* data = Heap().Allocate(size);
        if (!data)
        {
            throw std::bad_alloc();
        }
        return data;
    }

    static void operator delete(void* data) { Heap().Free(data); }

    static CustomHeap& Heap()
    {
        static MemAlloc holder;
        return holder.GetHeap();
    }

protected:
    AllocObject() = default;
    ~AllocObject() = default;
};
