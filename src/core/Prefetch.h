#pragma once
// Asks the processor to start loading memory that a loop reaches soon, so that
// it arrives while the loop works on what it has instead of stalling it.

#include <cstddef>
#include <cstdint>
#include <utility>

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

// The same for a size known at compile time, unrolled: the AI walk prefetches several
// blocks an object. One prefetch a line's length from start on, and one of the last byte,
// whose line the end reaches when start lies inside its line.
template <size_t Bytes> inline void PrefetchBytes(const void* start)
{
    static_assert(Bytes > 0);
    const auto* bytes = static_cast<const char*>(start);
    const auto lines = [bytes]<size_t... Line>(std::index_sequence<Line...>)
    {
        (__builtin_prefetch(bytes + Line * kCacheLineBytes), ...);
    };
    lines(std::make_index_sequence<(Bytes + kCacheLineBytes - 1) / kCacheLineBytes>());
    __builtin_prefetch(bytes + Bytes - 1);
}

// The same for a block known only at run time that mostly covers a few lines: a jump into
// a run of prefetches in place of the loop, which costs a few instructions a line. The AI
// walk prefetches the hot runs of every object's variables this way.
inline void PrefetchShortBytes(const void* start, size_t bytes)
{
    const auto first = reinterpret_cast<uintptr_t>(start) & ~uintptr_t{kCacheLineBytes - 1};
    const uintptr_t last =
        (reinterpret_cast<uintptr_t>(start) + bytes - 1) & ~uintptr_t{kCacheLineBytes - 1};
    const auto* line = reinterpret_cast<const char*>(first);
    // The lines after the first; a wrapped count (no bytes from a line start) takes the loop.
    switch ((last - first) / kCacheLineBytes)
    {
    case 7:
        __builtin_prefetch(line + 7 * kCacheLineBytes);
        [[fallthrough]];
    case 6:
        __builtin_prefetch(line + 6 * kCacheLineBytes);
        [[fallthrough]];
    case 5:
        __builtin_prefetch(line + 5 * kCacheLineBytes);
        [[fallthrough]];
    case 4:
        __builtin_prefetch(line + 4 * kCacheLineBytes);
        [[fallthrough]];
    case 3:
        __builtin_prefetch(line + 3 * kCacheLineBytes);
        [[fallthrough]];
    case 2:
        __builtin_prefetch(line + 2 * kCacheLineBytes);
        [[fallthrough]];
    case 1:
        __builtin_prefetch(line + kCacheLineBytes);
        [[fallthrough]];
    case 0:
        __builtin_prefetch(line);
        break;
    default:
        PrefetchBytes(start, bytes);
    }
}
