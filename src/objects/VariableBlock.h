#pragma once
// The memory of one object's variables, addressed by offset: chunks that
// double in size (512 bytes, 512, 1 KB, 2 KB, ...), each allocated when the
// object's shape first reaches it. Growing never moves a value, so the address
// of a variable stays valid until the variable is removed, as callers that
// keep a reference while they add more variables need.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

class VariableBlock
{
public:
    static constexpr uint32_t kFirstChunk = 512;
    static constexpr size_t kMaxChunks = 24; // chunk 23 ends at 2^32

    VariableBlock() = default;
    VariableBlock(const VariableBlock&) = delete;
    VariableBlock& operator=(const VariableBlock&) = delete;
    ~VariableBlock() { Release(); }

    static size_t ChunkOf(uint32_t offset)
    {
        return offset < kFirstChunk ? 0 : std::bit_width(offset) - kFirstChunkBits;
    }
    static uint32_t ChunkStart(size_t chunk) { return chunk == 0 ? 0 : kFirstChunk << (chunk - 1); }

    std::byte* At(uint32_t offset) const
    {
        const size_t chunk = ChunkOf(offset);
        return m_chunks[chunk] + (offset - ChunkStart(chunk));
    }

    // Allocates every chunk below the end offset that is not yet allocated.
    void Reserve(size_t end);
    // Frees every chunk; the values in them must have ended.
    void Release();
    // The bytes of the allocated chunks.
    size_t Capacity() const;

private:
    // bit_width(kFirstChunk) - 1: offsets from kFirstChunk on lie in chunk 1 and up.
    static constexpr int kFirstChunkBits = std::bit_width(kFirstChunk) - 1;

    std::array<std::byte*, kMaxChunks> m_chunks{};
};
