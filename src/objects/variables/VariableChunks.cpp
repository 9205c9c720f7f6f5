/*
 * Supplies chunk memory by chunk index: small chunks from one slab pool per index, larger ones
 * from aligned operator new. The index also picks the way back, so Free must get the one used in
 * Allocate.
 */
#include "objects/variables/VariableChunks.h"

#include "core/memory/SlabPool.h"
#include "objects/variables/VariableBlock.h"

#include <array>
#include <new>

namespace {
constexpr std::align_val_t kAlign{alignof(std::max_align_t)};
// Chunks 0 to 4 (1, 1, 2, 4 and 8 KB) are pooled; chunk 5, of 16 KB, is the first from the heap.
constexpr size_t kPooledChunks = 5;

const std::array<SlabPool*, kPooledChunks>& Pools()
{
    // Never destroyed: objects held by statics may end after them.
    static const auto pools = [] {
        std::array<SlabPool*, kPooledChunks> made{};
        for (size_t chunk = 0; chunk < kPooledChunks; ++chunk)
        {
            made[chunk] = new SlabPool(VariableChunks::SizeOf(chunk));
        }
        return made;
    }();
    return pools;
}
} // namespace

size_t VariableChunks::SizeOf(size_t chunk)
{
    // From chunk 1 on, a chunk is as large as all before it together, so its start equals its
    // size: chunk 3 starts at 4096 and holds 4096 bytes.
    return chunk == 0 ? VariableBlock::kFirstChunk : VariableBlock::ChunkStart(chunk);
}

std::byte* VariableChunks::Allocate(size_t chunk)
{
    if (chunk < kPooledChunks)
    {
        return static_cast<std::byte*>(Pools()[chunk]->Allocate());
    }
    // Memory from the aligned form must be released with the same alignment, as Free does.
    return static_cast<std::byte*>(::operator new(SizeOf(chunk), kAlign));
}

void VariableChunks::Free(size_t chunk, std::byte* memory)
{
    if (chunk < kPooledChunks)
    {
        Pools()[chunk]->Deallocate(memory);
        return;
    }
    ::operator delete(memory, kAlign);
}

size_t VariableChunks::PooledBytesInUse()
{
    size_t bytes = 0;
    for (SlabPool* pool : Pools())
    {
        bytes += pool->BytesInUse();
    }
    return bytes;
}
