#pragma once
// A heap of the program's own for a few long-lived service objects. It takes
// memory from the system in regions of 64 KB granularity and manages it with
// boundary tags: the most recently freed or split block is kept aside as the
// cached block, small free blocks sit on a list, larger ones in a tree by size.
// Freed blocks merge with free neighbours at once. Regions are never returned.
// Not thread-safe: its users create and delete their objects on the main thread.

#include "core/memory/FreeBlockTree.h"
#include "core/memory/HeapBlock.h"

#include <cstddef>
#include <vector>

class CustomHeap
{
public:
    static constexpr size_t kHeaderSize = sizeof(HeapBlock);
    static constexpr size_t kMinRequest = 20;
    static constexpr size_t kMinPayload = 24;
    // Free blocks with less payload go to the small list, the others to the tree.
    static constexpr size_t kSmallLimit = 68;
    static constexpr size_t kRegionGranularity = 65536;
    // A region holds two sentinel headers besides its one block.
    static constexpr size_t kRegionOverhead = 3 * kHeaderSize;

    CustomHeap();
    CustomHeap(const CustomHeap&) = delete;
    CustomHeap& operator=(const CustomHeap&) = delete;

    // At least n bytes, 8-byte aligned; null when the system has no more memory.
    void* Allocate(size_t n);
    // Releases a block of this heap; null and blocks not in use are ignored.
    void Free(void* data);

    // Bytes committed from the system so far.
    size_t GetTotal() const { return m_total; }

    static size_t PayloadOf(const void* data);
    // The payload of the cached block, 0 when there is none.
    size_t GetCachedPayload() const;
    size_t GetSmallBlockCount() const;
    size_t GetTreeNodeCount() const { return m_tree.NodeCount(); }

    // Walks every region and every free structure and checks that they agree:
    // tags link up, no two free blocks touch, and each free block is in exactly
    // one of the cache, the small list and the tree.
    bool CheckConsistency() const;

private:
    struct Region
    {
        HeapBlock* first;
        size_t size;
    };

    HeapBlock* FindFit(size_t size);
    HeapBlock* AddRegion(size_t size);
    HeapBlock* Coalesce(HeapBlock* block);
    void Unlink(HeapBlock* block);
    void File(HeapBlock* block);
    void SetCachedBlock(HeapBlock* block);

    void PushSmall(HeapBlock* block);
    static void RemoveSmall(HeapBlock* block);

    HeapBlock* m_cached = nullptr;
    FreeBlockTree m_tree;
    SmallFreeLinks m_small; // head of the circular list
    size_t m_total = 0;
    std::vector<Region> m_regions;
};
