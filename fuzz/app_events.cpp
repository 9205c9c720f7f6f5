// Replays arbitrary bytes as an event recording through a listener on every
// event type, until the replay ends.
#include "FuzzSupport.h"
#include "app/events/EventSystem.h"
#include "core/SingletonRegistry.h"
#include "platform/win32/Utf.h"

#include <cfloat>
#include <cstdint>

namespace {
bool Listen(const EventData& event)
{
    return event.key % 2 == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::InputPath input("input.rec");
    if (!input.Write(data, size))
    {
        return 0;
    }
    Singleton<EventSystem>::Destroy();
    EventSystem& events = EVENTSYSTEM();
    for (int32_t type = 0; type < kEventTypeCount; ++type)
    {
        events.AddCallback("Fuzz::Listen", std::make_unique<FunctionCallback1Param>(&Listen), type,
                           0, type % 3 == 0 ? kKeyShift : 0, static_cast<uint16_t>(type % 4),
                           static_cast<uint16_t>(type % 2));
    }
    if (events.OpenReplay(platform::Utf8ToUtf16(input.String())))
    {
        // Each pass takes at least one record or ends the replay.
        for (size_t pass = 0; pass < size / EventData::kRecordSize + 2 && events.IsReplaying();
             ++pass)
        {
            events.Update(FLT_MAX);
        }
    }
    SingletonRegistry::Instance().DestroyAll();
    return 0;
}
