/*
 * Converts event records to and from their fixed byte form by shifting, so the layout depends
 * neither on the machine's byte order nor on struct padding. Write and Read must keep the same
 * offsets.
 */
#include "app/events/EventData.h"

#include <cstring>

namespace {
void PutInt(uint8_t* out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        // Lowest byte first: 258 becomes 2, 1, 0, 0.
        out[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

uint32_t GetInt(const uint8_t* in)
{
    return static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8 |
           static_cast<uint32_t>(in[2]) << 16 | static_cast<uint32_t>(in[3]) << 24;
}
} // namespace

void EventData::Write(uint8_t (&bytes)[kRecordSize]) const
{
    uint32_t timeBits = 0;
    static_assert(sizeof(timeBits) == sizeof(time));
    // The time travels as its bit pattern, so it comes back exactly; 1.0f is stored as 0, 0, 128,
    // 63.
    std::memcpy(&timeBits, &time, sizeof(timeBits));
    PutInt(bytes, static_cast<uint32_t>(type));
    PutInt(bytes + 4, static_cast<uint32_t>(key));
    PutInt(bytes + 8, static_cast<uint32_t>(modifier));
    PutInt(bytes + 12, static_cast<uint32_t>(value));
    PutInt(bytes + 16, static_cast<uint32_t>(reserved));
    PutInt(bytes + 20, timeBits);
}

// Nothing is checked here; a caller must test the type before using it as an index.
EventData EventData::Read(const uint8_t (&bytes)[kRecordSize])
{
    EventData event;
    event.type = static_cast<int32_t>(GetInt(bytes));
    event.key = static_cast<int32_t>(GetInt(bytes + 4));
    event.modifier = static_cast<int32_t>(GetInt(bytes + 8));
    event.value = static_cast<int32_t>(GetInt(bytes + 12));
    event.reserved = static_cast<int32_t>(GetInt(bytes + 16));
    const uint32_t timeBits = GetInt(bytes + 20);
    std::memcpy(&event.time, &timeBits, sizeof(timeBits));
    return event;
}
