#pragma once
// A block of memory that loaded objects carve their arrays from. It is
// counted: the stream and every object that carved from it hold a reference.
// The block is allocated when the first array is carved, so a group size
// read from a file costs nothing until objects actually use it.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"

#include <cstdint>
#include <memory>

class NiAllocGroup : public NiRefObject
{
public:
    explicit NiAllocGroup(uint32_t size) : m_uiSize(size) {}

    uint32_t GetSize() const { return m_uiSize; }
    uint32_t GetUseCount() const { return m_uiUseCount; }

    // The next bytes of the block, or null when they would run past its end.
    void* Allocate(uint32_t bytes);

private:
    uint32_t m_uiSize;
    std::unique_ptr<char[]> m_pBuffer;
    uint32_t m_uiOffset = 0;
    uint32_t m_uiUseCount = 0;
};

using NiAllocGroupPtr = NiRefPtr<NiAllocGroup>;
