#include "objects/variables/VariableBlock.h"

#include <new>

namespace {
constexpr std::align_val_t kAlign{alignof(std::max_align_t)};

size_t ChunkSize(size_t chunk)
{
    return chunk == 0 ? VariableBlock::kFirstChunk : VariableBlock::ChunkStart(chunk);
}
} // namespace

void VariableBlock::Reserve(size_t end, bool withFirst)
{
    if (end == 0)
    {
        return;
    }
    const size_t last = ChunkOf(static_cast<uint32_t>(end - 1));
    for (size_t chunk = withFirst ? 0 : 1; chunk <= last; ++chunk)
    {
        if (!Allocated(chunk))
        {
            auto* memory = static_cast<std::byte*>(::operator new(ChunkSize(chunk), kAlign));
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
            ::operator delete(reinterpret_cast<std::byte*>(m_bases[chunk] + ChunkStart(chunk)),
                              kAlign);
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
            bytes += ChunkSize(chunk);
        }
    }
    return bytes;
}
