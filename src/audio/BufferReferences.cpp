/*
 * Keeps the number of users of each OpenAL buffer in one map under one mutex, which Release still
 * holds while it deletes the buffer.
 */
#include "audio/BufferReferences.h"

#include <AL/al.h>

std::mutex BufferReferences::s_mutex;
std::map<uint32_t, int32_t> BufferReferences::s_counts;

void BufferReferences::Acquire(uint32_t buffer)
{
    std::lock_guard lock(s_mutex);
    ++s_counts[buffer];
}

void BufferReferences::Release(uint32_t buffer)
{
    std::lock_guard lock(s_mutex);
    const auto found = s_counts.find(buffer);
    // A count of 2 drops to 1 and returns; a count of 1 goes on to the deletion.
    if (found != s_counts.end() && --found->second > 0)
    {
        return;
    }
    if (found != s_counts.end())
    {
        s_counts.erase(found);
    }
    const ALuint name = buffer;
    alDeleteBuffers(1, &name);
}

int32_t BufferReferences::Count(uint32_t buffer)
{
    std::lock_guard lock(s_mutex);
    const auto found = s_counts.find(buffer);
    return found == s_counts.end() ? 0 : found->second;
}
