/*
 * Reserve and Release keep m_bases and the m_allocated bits in step, with VariableChunks supplying
 * the memory.
 */
#include "objects/variables/VariableBlock.h"

#include "objects/variables/VariableChunks.h"

void VariableBlock::Reserve(size_t end, bool withFirst)
{
    if (end == 0)
    {
        return;
    }
    // The end is exclusive, so the last byte decides: end 2048 needs chunks up to 1, end 2049 also
    // chunk 2.
    const size_t last = ChunkOf(static_cast<uint32_t>(end - 1));
    for (size_t chunk = withFirst ? 0 : 1; chunk <= last; ++chunk)
    {
        if (!Allocated(chunk))
        {
            std::byte* memory = VariableChunks::Allocate(chunk);
            // Biased so that At only adds the offset; Release adds the chunk's start back to
            // recover the real address.
            m_bases[chunk] = reinterpret_cast<uintptr_t>(memory) - ChunkStart(chunk);
            m_allocated |= 1u << chunk;
        }
    }
}

void VariableBlock::Release()
{
    for (size_t chunk = 0; chunk < kMaxChunks; ++chunk)
    {
        if (Allocated(chunk))
        {
            VariableChunks::Free(chunk,
                                 reinterpret_cast<std::byte*>(m_bases[chunk] + ChunkStart(chunk)));
            // A zero base makes FirstChunk null, which PrefetchFirstChunk tests.
            m_bases[chunk] = 0;
        }
    }
    m_allocated = 0;
}

size_t VariableBlock::Capacity() const
{
    size_t bytes = 0;
    for (size_t chunk = 0; chunk < kMaxChunks; ++chunk)
    {
        if (Allocated(chunk))
        {
            bytes += VariableChunks::SizeOf(chunk);
        }
    }
    return bytes;
}
