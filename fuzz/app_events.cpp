// Replays arbitrary bytes as an event recording through a listener on every
// event type, until the replay ends.
#include "app/EventSystem.h"
#include "core/SingletonRegistry.h"
#include "platform/win32/Utf.h"

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
bool Listen(const EventData& event)
{
    return event.key % 2 == 0;
}

std::string WriteTemporary(const uint8_t* data, size_t size)
{
    char path[] = "/tmp/tolvenar-fuzz-XXXXXX";
    const int descriptor = ::mkstemp(path);
    if (descriptor < 0)
    {
        return {};
    }
    const bool written = ::write(descriptor, data, size) == static_cast<ssize_t>(size);
    ::close(descriptor);
    return written ? std::string(path) : std::string();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteTemporary(data, size);
    if (path.empty())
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
    if (events.OpenReplay(platform::Utf8ToUtf16(path)))
    {
        // Each pass takes at least one record or ends the replay.
        for (size_t pass = 0; pass < size / EventData::kRecordSize + 2 && events.IsReplaying();
             ++pass)
        {
            events.Update(FLT_MAX);
        }
    }
    SingletonRegistry::Instance().DestroyAll();
    std::remove(path.c_str());
    return 0;
}
