/*
 * Serves blocks from a free list first and from the newest slab second, all under m_mutex. While a
 * block sits unused it stays poisoned for the address sanitizer, so each path lifts the poison
 * from what it is about to touch.
 */
#include "core/memory/SlabPool.h"

#include "platform/win32/VirtualMemory.h"

#include <sanitizer/asan_interface.h>

#include <new>
#include <utility>

// Rounds up to a multiple of kBlockAlign: 65 becomes 128, 64 stays 64.
SlabPool::SlabPool(size_t blockSize)
    : m_blockSize((blockSize + kBlockAlign - 1) / kBlockAlign * kBlockAlign)
{
}

SlabPool::~SlabPool()
{
    for (void* slab : m_slabs)
    {
        ASAN_UNPOISON_MEMORY_REGION(slab, kSlabSize);
        VirtualFree(slab, 0, MEM_RELEASE);
    }
}

void* SlabPool::Allocate()
{
    std::lock_guard lock(m_mutex);
    void* block = nullptr;
    if (m_free)
    {
        ASAN_UNPOISON_MEMORY_REGION(m_free, sizeof(FreeBlock));
        block = std::exchange(m_free, m_free->next);
    }
    else
    {
        // Before the first slab both pointers are null, so the rest is 0 and a slab is added.
        if (static_cast<size_t>(m_end - m_next) < m_blockSize)
        {
            AddSlab();
        }
        block = std::exchange(m_next, m_next + m_blockSize);
    }
    ASAN_UNPOISON_MEMORY_REGION(block, m_blockSize);
    ++m_inUse;
    return block;
}

void SlabPool::Deallocate(void* block)
{
    std::lock_guard lock(m_mutex);
    // A use after the free shows under the address sanitizer, as with the heap.
    ASAN_POISON_MEMORY_REGION(block, m_blockSize);
    ASAN_UNPOISON_MEMORY_REGION(block, sizeof(FreeBlock));
    m_free = new (block) FreeBlock{m_free};
    ASAN_POISON_MEMORY_REGION(block, sizeof(FreeBlock));
    --m_inUse;
}

size_t SlabPool::BytesInUse()
{
    std::lock_guard lock(m_mutex);
    return m_inUse * m_blockSize;
}

void SlabPool::AddSlab()
{
    // Room in the list comes first, so push_back cannot throw and lose a slab just obtained.
    m_slabs.reserve(m_slabs.size() + 1);
    void* slab = VirtualAlloc(nullptr, kSlabSize, MEM_COMMIT | MEM_RESERVE | MEM_LARGE_PAGES,
                              PAGE_READWRITE);
    if (!slab)
    {
        throw std::bad_alloc();
    }
    m_slabs.push_back(slab);
    m_next = static_cast<std::byte*>(slab);
    m_end = m_next + kSlabSize;
    ASAN_POISON_MEMORY_REGION(slab, kSlabSize);
}
