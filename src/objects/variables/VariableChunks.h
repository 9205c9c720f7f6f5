#pragma once
// Where the chunks of the objects' value blocks come from. The chunks up to
// 8 KB, which nearly every object has, come from a pool per chunk number: the
// AI step walks its objects in the order they were made, and so reads each
// pool's chunks (the first ones above all, with the variables read on every
// step) in the order they lie, over a few huge pages. Larger chunks come from
// the heap.

#include <cstddef>

class VariableChunks
{
public:
    // The bytes of chunk number chunk of a block.
    static size_t SizeOf(size_t chunk);

    static std::byte* Allocate(size_t chunk);
    static void Free(size_t chunk, std::byte* memory);

    // The bytes of the pooled chunks in use, which the heap's figures leave out.
    static size_t PooledBytesInUse();
};
