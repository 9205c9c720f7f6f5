#pragma once
// Process-wide reference counts of OpenAL buffers, so that sounds of one WAV
// file share one decoded buffer: the last release deletes it in OpenAL.

#include <cstdint>
#include <map>
#include <mutex>

class BufferReferences
{
public:
    static void Acquire(uint32_t buffer);
    // Lowers the count; at 0, or for a buffer not counted, deletes it.
    static void Release(uint32_t buffer);
    static int32_t Count(uint32_t buffer);

private:
    static std::mutex s_mutex;
    static std::map<uint32_t, int32_t> s_counts;
};
