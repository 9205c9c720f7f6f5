#pragma once
// The memory of one object's variables, addressed by offset: chunks that
// double in size (1 KB, 1 KB, 2 KB, 4 KB, ...), each allocated when the
// object's shape first reaches it. The first chunk holds only the variables
// with a fixed place (VariableHotPlaces) and is allocated only for a shape
// that has one of them. Growing never moves a value, so the address of a
// variable stays valid until the variable is removed, as callers that keep a
// reference while they add more variables need.

#include "core/Prefetch.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

class VariableBlock
{
public:
    static constexpr uint32_t kFirstChunk = 1024;
    static constexpr size_t kMaxChunks = 23; // chunk 22 ends at 2^32

    VariableBlock() = default;
    VariableBlock(const VariableBlock&) = delete;
    VariableBlock& operator=(const VariableBlock&) = delete;
    ~VariableBlock() { Release(); }

    // Offsets below kFirstChunk have a bit width of at most kFirstChunkBits:
    // or-ing them in gives chunk 0 without a branch.
    static size_t ChunkOf(uint32_t offset)
    {
        return std::bit_width(offset | (kFirstChunk - 1)) - kFirstChunkBits;
    }
    static uint32_t ChunkStart(size_t chunk) { return chunk == 0 ? 0 : kFirstChunk << (chunk - 1); }

    // The lookup of every variable ends here: one load and one add.
    std::byte* At(uint32_t offset) const
    {
        return reinterpret_cast<std::byte*>(m_bases[ChunkOf(offset)] + offset);
    }

    // The address of offset 0, for offsets below kFirstChunk: a walk over
    // several of them takes it once and adds each offset.
    std::byte* FirstChunk() const { return reinterpret_cast<std::byte*>(m_bases[0]); }

    // Starts loading the first chunk into the cache, when it is allocated.
    void PrefetchFirstChunk() const
    {
        if (const std::byte* first = FirstChunk())
        {
            PrefetchBytes<kFirstChunk>(first);
        }
    }
    // Starts loading the bytes from begin up to end, which lie in one allocated chunk.
    void Prefetch(uint32_t begin, uint32_t end) const
    {
        PrefetchShortBytes(At(begin), end - begin);
    }

    // Allocates every chunk below the end offset that is not yet allocated,
    // the first one only when withFirst is set.
    void Reserve(size_t end, bool withFirst);
    // Frees every chunk; the values in them must have ended.
    void Release();
    // The bytes of the allocated chunks.
    size_t Capacity() const;

private:
    // bit_width(kFirstChunk) - 1: offsets from kFirstChunk on lie in chunk 1 and up.
    static constexpr int kFirstChunkBits = std::bit_width(kFirstChunk) - 1;

    bool Allocated(size_t chunk) const { return (m_allocated >> chunk) & 1u; }

    // Each allocated chunk's address less its start offset, so that a value's
    // address is its chunk's base plus its offset.
    std::array<uintptr_t, kMaxChunks> m_bases{};
    // Bit i: chunk i is allocated.
    uint32_t m_allocated = 0;
};
