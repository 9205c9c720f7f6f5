#pragma once
// The boundary tag in front of every block of a custom heap, and the links a
// free block keeps in its payload.
//
//   offset 0   address of the header of the block just before (null for a region's first sentinel)
//   offset 8   payload size (a multiple of 8); bit 0 = in use, bit 1 unused and kept
//   offset 16  payload; the caller's pointer
//
// The next block's header follows the payload.

#include <cstddef>
#include <cstdint>

struct HeapBlock
{
    HeapBlock* previous;
    uint64_t sizeWord;

    static constexpr uint64_t kInUse = 1;
    static constexpr uint64_t kFlags = 3;

    size_t Payload() const { return size_t(sizeWord & ~uint64_t(7)); }
    void SetPayload(size_t payload) { sizeWord = uint64_t(payload) | (sizeWord & kFlags); }
    bool InUse() const { return (sizeWord & kInUse) != 0; }
    void SetInUse(bool inUse) { sizeWord = inUse ? (sizeWord | kInUse) : (sizeWord & ~kInUse); }

    unsigned char* Data() { return reinterpret_cast<unsigned char*>(this) + sizeof(HeapBlock); }
    HeapBlock* Next() { return reinterpret_cast<HeapBlock*>(Data() + Payload()); }

    static HeapBlock* FromData(void* data)
    {
        return reinterpret_cast<HeapBlock*>(static_cast<unsigned char*>(data) - sizeof(HeapBlock));
    }

    // The links of a free block, laid over its payload.
    template <typename Links> Links& LinksAs() { return *reinterpret_cast<Links*>(Data()); }
};

static_assert(sizeof(HeapBlock) == 16, "a header is two 64-bit words");

// A small free block: its place in the circular list of small blocks.
struct SmallFreeLinks
{
    SmallFreeLinks* next;
    SmallFreeLinks* prev;
};

// A large free block: a node of the size tree, or a member of the ring of
// blocks that share a node's size (such members carry parentWord 1).
struct TreeFreeLinks
{
    HeapBlock* left;
    HeapBlock* right;
    HeapBlock* ringNext;
    HeapBlock* ringPrev;
    uintptr_t parentWord; // parent address; bit 0 = red
};
