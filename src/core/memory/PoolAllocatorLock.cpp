/*
 * Creates the one lock on first use and never destroys it.
 */
#include "core/memory/PoolAllocatorLock.h"

PoolAllocatorLock& PoolAllocatorLock::Instance()
{
    static PoolAllocatorLock* lock = new PoolAllocatorLock;
    return *lock;
}
