/*
 * Allocates one raw block, aligned to a huge page from kHugePage bytes upwards and with plain
 * malloc below that. Both kinds are released with free, so nothing needs to remember which was
 * used. A move leaves its source with a null pointer and size 0.
 */
#include "core/LargeBuffer.h"

#include <cstdlib>
#include <new>
#include <utility>

#include <sys/mman.h>

LargeBuffer::LargeBuffer(size_t size) : m_size(size)
{
    if (size >= kHugePage)
    {
        // aligned_alloc wants a whole number of alignments.
        const size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
        // A size one byte above kHugePage is rounded up to two huge pages; m_size keeps the size
        // asked for.
        m_data = static_cast<char*>(std::aligned_alloc(kHugePage, rounded));
        if (m_data)
        {
            // Only advice: without huge pages the buffer works all the same.
            ::madvise(m_data, rounded, MADV_HUGEPAGE);
        }
    }
    else
    {
        // malloc(0) may return null, which would be taken for a failure below.
        m_data = static_cast<char*>(std::malloc(size == 0 ? 1 : size));
    }
    if (!m_data)
    {
        throw std::bad_alloc();
    }
}

LargeBuffer::~LargeBuffer()
{
    std::free(m_data);
}

LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0))
{
}

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept
{
    if (this != &other)
    {
        std::free(m_data);
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}
