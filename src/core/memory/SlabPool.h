#pragma once
// Blocks of one size, handed out in the order asked for from slabs of
// contiguous memory that the system is asked to back with huge pages. Objects
// that a loop visits in the order they were made then lie one after another:
// the loop reads memory in sequence, and a few huge pages map what thousands
// of heap blocks spread over many small pages would. A freed block is the next
// one handed out; slabs stay with the pool until it ends. Every operation
// takes the pool's lock, as objects are made on worker threads too.

#include <cstddef>
#include <mutex>
#include <vector>

class SlabPool
{
public:
    static constexpr size_t kSlabSize = size_t{2} << 20;
    static constexpr size_t kBlockAlign = 64;

    // Blocks of at least blockSize bytes (at most kSlabSize), each starting on
    // a cache line.
    explicit SlabPool(size_t blockSize);
    SlabPool(const SlabPool&) = delete;
    SlabPool& operator=(const SlabPool&) = delete;
    // Returns the slabs: every block must have been freed or be left unused.
    ~SlabPool();

    size_t BlockSize() const { return m_blockSize; }

    // Throws std::bad_alloc when the system has no slab to give.
    void* Allocate();
    // The block must come from this pool.
    void Deallocate(void* block);

    // The bytes of the blocks handed out and not freed.
    size_t BytesInUse();

private:
    // A freed block holds the link to the one freed before it.
    struct FreeBlock
    {
        FreeBlock* next;
    };

    void AddSlab();

    const size_t m_blockSize;
    std::mutex m_mutex;
    FreeBlock* m_free = nullptr;
    // The unused rest of the newest slab.
    std::byte* m_next = nullptr;
    std::byte* m_end = nullptr;
    std::vector<void*> m_slabs;
    size_t m_inUse = 0;
};
