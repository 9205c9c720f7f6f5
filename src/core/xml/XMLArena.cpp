#include "core/xml/XMLArena.h"

#include <mutex>
#include <new>

namespace {
// Large blocks of discarded trees, for the next tree to fill. The memory of a
// loaded park (a few hundred MB) stays with the process this way, as it does
// on the heap's own free lists, instead of being faulted in afresh each time.
class SpareArenaBlocks
{
public:
    static constexpr size_t kMaxBlocks = (size_t{512} << 20) / XMLArena::kBlockSize;

    // Outlives every tree, however late a service holding one is destroyed.
    static SpareArenaBlocks& Instance()
    {
        static auto* spares = new SpareArenaBlocks;
        return *spares;
    }

    std::byte* Take()
    {
        const std::lock_guard lock(m_mutex);
        if (m_blocks.empty())
        {
            return nullptr;
        }
        std::byte* block = m_blocks.back();
        m_blocks.pop_back();
        return block;
    }

    // False when the spares are full: the caller frees the block.
    bool Keep(std::byte* block)
    {
        const std::lock_guard lock(m_mutex);
        if (m_blocks.size() >= kMaxBlocks)
        {
            return false;
        }
        m_blocks.push_back(block);
        return true;
    }

private:
    std::mutex m_mutex;
    std::vector<std::byte*> m_blocks;
};
} // namespace

XMLArena::~XMLArena()
{
    ReleaseBlocks();
}

bool XMLArena::Carved(size_t bytes, size_t alignment)
{
    return bytes <= kMaxCarved && alignment <= kGrain;
}

void* XMLArena::do_allocate(size_t bytes, size_t alignment)
{
    if (!Carved(bytes, alignment))
    {
        return ::operator new(bytes, std::align_val_t(alignment));
    }
    ++m_inUse;
    const size_t sizeClass = SizeClass(bytes);
    if (FreeEntry* entry = m_free[sizeClass])
    {
        m_free[sizeClass] = entry->next;
        return entry;
    }
    return CarveNew((sizeClass + 1) * kGrain);
}

void* XMLArena::CarveNew(size_t size)
{
    if (size_t(m_end - m_next) < size)
    {
        // The rest of the current block is too small to matter.
        const bool first = m_blocks.empty();
        const size_t blockSize = first ? kFirstBlockSize : kBlockSize;
        std::byte* block = first ? nullptr : SpareArenaBlocks::Instance().Take();
        if (!block)
        {
            block = static_cast<std::byte*>(::operator new(blockSize));
        }
        m_blocks.push_back(block);
        m_next = block;
        m_end = block + blockSize;
    }
    void* memory = m_next;
    m_next += size;
    return memory;
}

void XMLArena::do_deallocate(void* memory, size_t bytes, size_t alignment)
{
    if (!Carved(bytes, alignment))
    {
        ::operator delete(memory, bytes, std::align_val_t(alignment));
        return;
    }
    --m_inUse;
    FreeEntry*& head = m_free[SizeClass(bytes)];
    head = ::new (memory) FreeEntry{head};
}

void XMLArena::Trim()
{
    if (m_inUse == 0)
    {
        ReleaseBlocks();
    }
}

void XMLArena::ReleaseBlocks()
{
    for (size_t i = 0; i < m_blocks.size(); ++i)
    {
        if (i == 0)
        {
            ::operator delete(m_blocks[i], kFirstBlockSize);
        }
        else if (!SpareArenaBlocks::Instance().Keep(m_blocks[i]))
        {
            ::operator delete(m_blocks[i], kBlockSize);
        }
    }
    m_blocks.clear();
    m_free.fill(nullptr);
    m_next = m_end = nullptr;
}
