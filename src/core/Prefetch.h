#pragma once
// Asks the processor to start loading memory that a loop reaches soon, so that
// it arrives while the loop works on what it has instead of stalling it.

#include <cstddef>

inline constexpr size_t kCacheLineBytes = 64;

// Every cache line of the bytes from start on.
inline void PrefetchBytes(const void* start, size_t bytes)
{
    const auto* first = static_cast<const char*>(start);
    for (size_t line = 0; line < bytes; line += kCacheLineBytes)
    {
        __builtin_prefetch(first + line);
    }
}
