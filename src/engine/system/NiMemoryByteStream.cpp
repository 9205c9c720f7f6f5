/*
 * Reads from the front and appends at the end of one memory block, with a separate read position
 * and size. A capacity of 0 marks a caller's block, which makes Write and Detach refuse. The read
 * position never passes the size, so the subtraction in Read cannot wrap.
 */
#include "engine/system/NiMemoryByteStream.h"

#include <cstring>
#include <utility>

NiMemoryByteStream::NiMemoryByteStream(const void* data, uint32_t size)
    // The read-only form never writes through the pointer (its capacity is 0).
    : m_pData(static_cast<char*>(const_cast<void*>(data))), m_uiSize(data ? size : 0)
{
}

// m_pData may take its value from m_pOwned because that member is declared, and so initialised,
// first.
NiMemoryByteStream::NiMemoryByteStream()
    : m_pOwned(std::make_unique<char[]>(1024)), m_pData(m_pOwned.get()), m_uiCapacity(1024)
{
}

uint32_t NiMemoryByteStream::Read(void* buffer, uint32_t bytes)
{
    const uint32_t available = m_uiSize - m_uiReadPos;
    const uint32_t delivered = bytes < available ? bytes : available;
    if (delivered > 0)
    {
        std::memcpy(buffer, m_pData + m_uiReadPos, delivered);
    }
    m_uiReadPos += delivered;
    return delivered;
}

uint32_t NiMemoryByteStream::Write(const void* buffer, uint32_t bytes)
{
    if (m_uiCapacity == 0 || m_bDetached)
    {
        return 0;
    }
    if (bytes > m_uiCapacity - m_uiSize)
    {
        // Capacity doubles, or goes straight to the needed size if that is larger: at 1024 with
        // 1000 used, 100 more bytes give 2048 and 5000 more give 6000. The sums are 64-bit so that
        // they cannot wrap before the limit test.
        const uint64_t needed = static_cast<uint64_t>(m_uiSize) + bytes;
        uint64_t capacity = static_cast<uint64_t>(m_uiCapacity) * 2;
        if (capacity < needed)
        {
            capacity = needed;
        }
        if (capacity > UINT32_MAX)
        {
            if (needed > UINT32_MAX)
            {
                return 0;
            }
            capacity = UINT32_MAX;
        }
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        std::memcpy(grown.get(), m_pData, m_uiSize);
        m_pOwned = std::move(grown);
        m_pData = m_pOwned.get();
        m_uiCapacity = static_cast<uint32_t>(capacity);
    }
    if (bytes > 0)
    {
        std::memcpy(m_pData + m_uiSize, buffer, bytes);
    }
    m_uiSize += bytes;
    return bytes;
}

std::unique_ptr<char[]> NiMemoryByteStream::Detach()
{
    if (m_uiCapacity == 0 || m_bDetached)
    {
        return nullptr;
    }
    // m_pData still points at the block, so later reads rely on the caller keeping it alive.
    m_bDetached = true;
    return std::move(m_pOwned);
}
