#pragma once
// The process-wide pool behind every string: blocks of 1 to 64 bytes come from
// 16 size classes of 4, 8, ..., 64 bytes in 4096-byte chunks; larger blocks
// come from the global heap. Every operation runs under PoolAllocatorLock.

#include <cstddef>
#include <memory>

namespace Loki {
class SmallObjAllocator;
}

class PoolAllocator
{
public:
    static constexpr size_t kChunkSize = 4096;
    static constexpr size_t kMaxSmallObjectSize = 64;
    static constexpr size_t kObjectAlignment = 4;

    // Created on first use and never destroyed.
    static PoolAllocator& Instance();

    // Null only when the pool is exhausted even after trimming its chunks.
    void* Allocate(size_t bytes);
    // The byte count must be the one the block was allocated with.
    void Deallocate(size_t bytes, void* block);

    // Whether a block of this size is served by the pool rather than the heap.
    static bool IsPooled(size_t bytes) { return bytes <= kMaxSmallObjectSize; }

private:
    PoolAllocator();

    Loki::SmallObjAllocator* m_pool;
};
