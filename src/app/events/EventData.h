#pragma once
// The event record: the unit of the event queue, of every event callback and
// of event recordings. On disk it is 24 bytes, little-endian, field by field.

#include <cstddef>
#include <cstdint>

enum EventType : int32_t
{
    evtNone = 0,
    evtChar = 1,
    evtTimer = 2,
    evtMouseMove = 3,
    evtMouseWheel = 4,
    evtKeyPress = 5,
    evtKeyRepeat = 6,
    evtKeyRelease = 7,
    evtDoubleClick = 8,
    evtDirectMouseMoveX = 9,
    evtDirectMouseMoveY = 10,
    evtDirectMouseMoveZ = 11,
};

// One list of callbacks per type code 0 to 11.
constexpr int32_t kEventTypeCount = 12;

// Virtual-key codes the event system itself looks at.
constexpr int32_t kKeyShift = 16;
constexpr int32_t kKeyControl = 17;
// Mouse buttons travel as keys.
constexpr int32_t kKeyMouseLeft = 256;
constexpr int32_t kKeyMouseMiddle = 257;
constexpr int32_t kKeyMouseRight = 258;

struct EventData
{
    int32_t type = evtNone;
    int32_t key = 0;
    int32_t modifier = 0;
    int32_t value = 0;
    int32_t reserved = 0;
    float time = 0.0f;

    static constexpr size_t kRecordSize = 24;

    void Write(uint8_t (&bytes)[kRecordSize]) const;
    static EventData Read(const uint8_t (&bytes)[kRecordSize]);

    // A type that names one of the callback lists.
    static bool IsValidType(int32_t type) { return type > evtNone && type < kEventTypeCount; }
};
