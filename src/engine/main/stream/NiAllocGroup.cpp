/*
 * Hands out consecutive pieces of one block; a refused request leaves the offset and use count
 * unchanged.
 */
#include "engine/main/stream/NiAllocGroup.h"

void* NiAllocGroup::Allocate(uint32_t bytes)
{
    // The offset never passes the size, so this subtraction cannot wrap, as adding bytes to the
    // offset could.
    if (bytes == 0 || bytes > m_uiSize - m_uiOffset)
    {
        return nullptr;
    }
    if (!m_pBuffer)
    {
        m_pBuffer = std::make_unique<char[]>(m_uiSize);
    }
    void* carved = m_pBuffer.get() + m_uiOffset;
    m_uiOffset += bytes;
    ++m_uiUseCount;
    return carved;
}
