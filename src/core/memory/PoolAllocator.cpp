/*
 * Serves small blocks from one shared Loki pool under the lock, and passes larger ones to the
 * global operators without taking it. The byte count chooses the path on release as well as on
 * allocation.
 */
#include "core/memory/PoolAllocator.h"

#include "core/memory/PoolAllocatorLock.h"

#include <loki/SmallObj.h>

namespace {
// Loki's allocator keeps its constructor protected for its own singleton.
class StringPool : public Loki::SmallObjAllocator
{
public:
    StringPool()
        : Loki::SmallObjAllocator(PoolAllocator::kChunkSize, PoolAllocator::kMaxSmallObjectSize,
                                  PoolAllocator::kObjectAlignment)
    {
    }
};

class LockScope
{
public:
    LockScope() { PoolAllocatorLock::Instance().Enter(); }
    ~LockScope() { PoolAllocatorLock::Instance().Leave(); }
};
} // namespace

PoolAllocator& PoolAllocator::Instance()
{
    // The pool is not destroyed at exit, so static destructors can still release blocks.
    static PoolAllocator* pool = new PoolAllocator;
    return *pool;
}

PoolAllocator::PoolAllocator() : m_pool(new StringPool) {}

void* PoolAllocator::Allocate(size_t bytes)
{
    if (!IsPooled(bytes))
    {
        return ::operator new(bytes);
    }
    LockScope lock;
    // Loki trims empty chunks of every class and retries once before failing.
    return m_pool->Allocate(bytes == 0 ? 1 : bytes, false);
}

void PoolAllocator::Deallocate(size_t bytes, void* block)
{
    if (!block)
    {
        return;
    }
    if (!IsPooled(bytes))
    {
        ::operator delete(block);
        return;
    }
    LockScope lock;
    // Maps 0 to 1 just as Allocate does, so the block returns to the size class it came from.
    m_pool->Deallocate(block, bytes == 0 ? 1 : bytes);
}
