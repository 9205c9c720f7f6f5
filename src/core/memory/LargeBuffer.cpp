/*
 * Obtains a buffer from the system or from malloc, depending on its size, and remembers which.
 * That flag moves together with the pointer, because Release uses it to pick the matching way to
 * free the memory.
 */
#include "core/memory/LargeBuffer.h"

#include "platform/win32/VirtualMemory.h"

#include <cstdlib>
#include <new>
#include <utility>

LargeBuffer::LargeBuffer(size_t size) : m_size(size)
{
    if (size >= kHugePage)
    {
        m_data = static_cast<char*>(VirtualAlloc(
            nullptr, size, MEM_COMMIT | MEM_RESERVE | MEM_LARGE_PAGES, PAGE_READWRITE));
        m_fromSystem = true;
    }
    else
    {
        // Size 0 still asks for one byte, so that a null result means failure.
        m_data = static_cast<char*>(std::malloc(size == 0 ? 1 : size));
    }
    if (!m_data)
    {
        throw std::bad_alloc();
    }
}

LargeBuffer::~LargeBuffer()
{
    Release();
}

void LargeBuffer::Release()
{
    if (m_fromSystem)
    {
        VirtualFree(m_data, 0, MEM_RELEASE);
    }
    else
    {
        std::free(m_data);
    }
}

// The source is left empty with its flag cleared, so its destructor only frees a null pointer.
LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_fromSystem(std::exchange(other.m_fromSystem, false))
{
}

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept
{
    if (this != &other)
    {
        Release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_fromSystem = std::exchange(other.m_fromSystem, false);
    }
    return *this;
}
