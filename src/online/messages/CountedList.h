#pragma once
// Lists as a 16-bit count and that many elements. The count is the low 16 bits of the size;
// only that many elements are written. A count of 0 reads as an emptied list that keeps no
// storage. Each element takes at least one bit, so a count beyond the bits left fails before
// the list grows.

#include "online/transport/BitStream.h"
#include "online/transport/NetStream.h"

#include <cstdint>
#include <utility>

template <typename List, typename WriteElement>
void WriteCountedList(NetStream& stream, const List& list, WriteElement writeElement)
{
    const uint16_t count = uint16_t(list.size() & 0xFFFF);
    stream.Write(count);
    for (uint16_t i = 0; i < count; ++i)
    {
        writeElement(typename List::value_type(list[i]));
    }
}

template <typename List, typename ReadElement>
bool ReadCountedList(NetStream& stream, List& list, ReadElement readElement)
{
    uint16_t count = 0;
    if (!stream.Read(count))
    {
        return false;
    }
    if (count == 0)
    {
        List().swap(list);
        return true;
    }
    if (stream.GetStream()->GetBitsLeft() < int32_t(count))
    {
        return false;
    }
    list.resize(count);
    for (uint16_t i = 0; i < count; ++i)
    {
        // Through a local element, as a list of bools hands out no references.
        typename List::value_type element{};
        if (!readElement(element))
        {
            return false;
        }
        list[i] = std::move(element);
    }
    return true;
}
