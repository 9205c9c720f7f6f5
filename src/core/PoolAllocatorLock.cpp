/*
 * Creates the one lock on first use and never deletes it, so it stays usable during static
 * destruction.
 */
#include "core/PoolAllocatorLock.h"

PoolAllocatorLock& PoolAllocatorLock::Instance()
{
    static PoolAllocatorLock* lock = new PoolAllocatorLock;
    return *lock;
}
