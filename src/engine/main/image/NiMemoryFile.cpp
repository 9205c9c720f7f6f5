/*
 * Serves reads and seeks from a caller's memory block through the engine's file interface, keeping
 * the position between 0 and the block's size.
 */
#include "engine/main/image/NiMemoryFile.h"

#include <cstdio>
#include <cstring>

NiMemoryFile::NiMemoryFile(const void* data, uint32_t size)
    : NiBufferedFile(nullptr, READ_ONLY, 0), m_pucData(static_cast<const uint8_t*>(data)),
      m_uiSize(size)
{
}

uint32_t NiMemoryFile::Read(void* buffer, uint32_t bytes)
{
    if (!m_bGood)
    {
        return 0;
    }
    // Cannot wrap, as the position never passes the size. With 10 bytes, position 8 and a request
    // for 4, 2 are copied.
    const uint32_t available = m_uiSize - m_uiPos;
    const uint32_t count = bytes < available ? bytes : available;
    if (count)
    {
        std::memcpy(buffer, m_pucData + m_uiPos, count);
    }
    m_uiPos += count;
    return count;
}

void NiMemoryFile::Seek(int32_t offset, int origin)
{
    if (!m_bGood)
    {
        return;
    }
    int64_t base = 0;
    if (origin == SEEK_CUR)
    {
        base = m_uiPos;
    }
    else if (origin == SEEK_END)
    {
        base = m_uiSize;
    }
    // Summed in 64 bits so that a large offset cannot wrap. A target equal to the size is allowed,
    // and the next read then returns 0.
    const int64_t target = base + offset;
    if (target < 0 || target > static_cast<int64_t>(m_uiSize))
    {
        m_bGood = false;
        return;
    }
    m_uiPos = static_cast<uint32_t>(target);
}
