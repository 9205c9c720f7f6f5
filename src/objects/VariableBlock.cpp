/*
 * Allocates the block chunk by chunk; growing never moves existing chunks, so addresses into them
 * hold until Release.
 */
#include "objects/VariableBlock.h"

#include <new>

namespace {
constexpr std::align_val_t kAlign{alignof(std::max_align_t)};

size_t ChunkSize(size_t chunk)
{
    // A later chunk is as long as its own start offset, so each one doubles the block.
    return chunk == 0 ? VariableBlock::kFirstChunk : VariableBlock::ChunkStart(chunk);
}
} // namespace

void VariableBlock::Reserve(size_t end)
{
    if (end == 0)
    {
        return;
    }
    // Looks up the last byte, not the end, so an end on a chunk boundary allocates no further
    // chunk.
    const size_t last = ChunkOf(static_cast<uint32_t>(end - 1));
    for (size_t chunk = 0; chunk <= last; ++chunk)
    {
        if (!m_chunks[chunk])
        {
            m_chunks[chunk] = static_cast<std::byte*>(::operator new(ChunkSize(chunk), kAlign));
        }
    }
}

void VariableBlock::Release()
{
    for (std::byte*& chunk : m_chunks)
    {
        if (chunk)
        {
            ::operator delete(chunk, kAlign);
            chunk = nullptr;
        }
    }
}

size_t VariableBlock::Capacity() const
{
    size_t bytes = 0;
    for (size_t chunk = 0; chunk < kMaxChunks; ++chunk)
    {
        bytes += m_chunks[chunk] ? ChunkSize(chunk) : 0;
    }
    return bytes;
}
