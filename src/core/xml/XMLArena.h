#pragma once
// The memory of the entries of an XML tag tree. A loaded park holds millions
// of small entries; carving them from large blocks that the tree owns, instead
// of one heap allocation each, makes loading and discarding a document cheap.
// A released entry goes on a free list of its size for the next one of that
// size. The blocks are given up when the arena is destroyed, or on Trim when
// no entry is left in them; large blocks are then kept, up to a limit, for the
// next tree, so that loading a document again does not fault in fresh pages.

#include <array>
#include <cstddef>
#include <memory_resource>
#include <vector>

class XMLArena : public std::pmr::memory_resource
{
public:
    XMLArena() = default;
    ~XMLArena() override;
    XMLArena(const XMLArena&) = delete;
    XMLArena& operator=(const XMLArena&) = delete;

    // Gives the blocks up when nothing allocated from them is in use.
    void Trim();

    // Blocks after the first have this size; the first is smaller, for the
    // many small documents.
    static constexpr size_t kBlockSize = size_t{1} << 20;
    static constexpr size_t kFirstBlockSize = size_t{64} << 10;

private:
    // Sizes are rounded up to this grain, which is also the alignment blocks give.
    static constexpr size_t kGrain = alignof(std::max_align_t);
    // Larger requests, and stricter alignments, go straight to the heap.
    static constexpr size_t kMaxCarved = 512;

    struct FreeEntry
    {
        FreeEntry* next;
    };

    void* do_allocate(size_t bytes, size_t alignment) override;
    void do_deallocate(void* memory, size_t bytes, size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override
    {
        return this == &other;
    }

    static bool Carved(size_t bytes, size_t alignment);
    static size_t SizeClass(size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGrain; }
    void* CarveNew(size_t size);
    void ReleaseBlocks();

    std::array<FreeEntry*, kMaxCarved / kGrain> m_free{};
    // The first block is of kFirstBlockSize, all others of kBlockSize.
    std::vector<std::byte*> m_blocks;
    std::byte* m_next = nullptr;
    std::byte* m_end = nullptr;
    size_t m_inUse = 0;
};
