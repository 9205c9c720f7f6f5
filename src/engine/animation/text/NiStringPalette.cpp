/*
 * Stores zero-terminated strings back to back in one growing buffer and names them by byte offset.
 * AddString appends only when FindString finds no equal string, so a repeated text gets its
 * earlier offset back. Offsets survive growth, but pointers from GetString do not, because growing
 * can move the buffer. The constructor, Grow and LoadBinary all keep one zero byte beyond the
 * allocated size.
 */
#include "engine/animation/text/NiStringPalette.h"

#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>
#include <cstring>

NI_IMPLEMENT_CLASS(NiStringPalette, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiStringPalette)

NiStringPalette::NiStringPalette(uint32_t allocatedSize)
    : m_kBuffer(size_t(allocatedSize) + 1, '\0'), m_uiAllocatedSize(allocatedSize)
{
}

bool NiStringPalette::FindString(const char* text, uint32_t& offset) const
{
    if (!text)
    {
        return false;
    }
    for (uint32_t at = 0; at < m_uiUsedLength;)
    {
        const char* candidate = m_kBuffer.data() + at;
        if (std::strcmp(candidate, text) == 0)
        {
            offset = at;
            return true;
        }
        // Steps over the string and its terminator: after "ab" at offset 0 the next candidate is
        // at 3.
        at += static_cast<uint32_t>(std::strlen(candidate)) + 1;
    }
    return false;
}

uint32_t NiStringPalette::AddString(const char* text)
{
    uint32_t offset = 0;
    if (!text || FindString(text, offset))
    {
        return text ? offset : NoOffset;
    }
    const uint32_t length = static_cast<uint32_t>(std::strlen(text));
    // Must come before the copy, which needs room for the text and its terminator.
    Grow(m_uiUsedLength + length + 1);
    offset = m_uiUsedLength;
    std::memcpy(m_kBuffer.data() + offset, text, length + 1);
    m_uiUsedLength += length + 1;
    return offset;
}

const char* NiStringPalette::GetString(uint32_t offset) const
{
    return offset < m_uiUsedLength ? m_kBuffer.data() + offset : nullptr;
}

void NiStringPalette::Grow(uint32_t required)
{
    // Doubling needs a start above zero: from an empty palette, 3 required bytes give 1, 2, then
    // 4.
    uint32_t size = std::max(m_uiAllocatedSize, 1u);
    while (size < required)
    {
        size *= 2;
    }
    if (size != m_uiAllocatedSize)
    {
        m_kBuffer.resize(size_t(size) + 1, '\0');
        m_uiAllocatedSize = size;
    }
}

void NiStringPalette::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    const uint32_t size = stream.ReadU32();
    // Read in pieces, so that a damaged size allocates no more than the file
    // holds.
    constexpr uint32_t Piece = 1u << 16;
    std::vector<char> buffer;
    while (buffer.size() < size && !stream.IsDamaged())
    {
        const uint32_t at = static_cast<uint32_t>(buffer.size());
        const uint32_t bytes = std::min(Piece, size - at);
        buffer.resize(size_t(at) + bytes);
        stream.ReadBytes(buffer.data() + at, bytes);
    }
    const uint32_t used = stream.ReadU32();
    if (stream.IsDamaged())
    {
        return;
    }
    if (used > size)
    {
        stream.SetDamaged("a string palette uses more bytes than it holds");
        return;
    }
    // Restores the zero byte beyond the allocated size, which the file does not hold.
    buffer.push_back('\0');
    m_kBuffer = std::move(buffer);
    m_uiAllocatedSize = size;
    m_uiUsedLength = used;
}

// Only the used bytes are written, with the used length as the size, so spare room is gone after
// reloading.
void NiStringPalette::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    stream.WriteU32(m_uiUsedLength);
    stream.WriteBytes(m_kBuffer.data(), m_uiUsedLength);
    stream.WriteU32(m_uiUsedLength);
}

bool NiStringPalette::IsEqual(const NiObject* other) const
{
    const auto* palette = NiDynamicCast<NiStringPalette>(const_cast<NiObject*>(other));
    // The sizes are compared before the bytes, so memcmp stays inside both buffers.
    return NiObject::IsEqual(other) && palette && palette->m_uiAllocatedSize == m_uiAllocatedSize &&
           palette->m_uiUsedLength == m_uiUsedLength &&
           std::memcmp(palette->m_kBuffer.data(), m_kBuffer.data(), m_uiAllocatedSize) == 0;
}
