#pragma once
// Asks the processor to start loading memory that a loop reaches soon, so that
// it arrives while the loop works on what it has instead of stalling it.

#include <cstddef>
#include <cstdint>

inline constexpr size_t kCacheLineBytes = 64;

// Every cache line that holds some of the bytes from start on.
inline void PrefetchBytes(const void* start, size_t bytes)
{
    const auto first = reinterpret_cast<uintptr_t>(start) & ~uintptr_t{kCacheLineBytes - 1};
    const uintptr_t end = reinterpret_cast<uintptr_t>(start) + bytes;
    for (uintptr_t line = first; line < end; line += kCacheLineBytes)
    {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}
