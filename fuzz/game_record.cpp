// Feeds arbitrary bytes to the opening of a game recording and replays
// whatever data flow it holds, with every recorded tick already due.
#include "FuzzSupport.h"
#include "GameRecords.h"
#include "ai/AITime.h"
#include "app/events/EventData.h"
#include "core/Singleton.h"
#include "game/input/TestImpl.h"
#include "game/level/LoadSaveImpl.h"
#include "game/recording/RecordSystem.h"
#include "game/states/StateReplay.h"
#include "online/messages/NetMessageFactory.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::GameServicesFor<LoadSaveImpl, AITime, NetMessageFactory, StateReplay, RecordSystem,
                             TestImpl>();
    fuzzing::UseGameRecords();
    const fuzzing::InputPath folder("record");
    folder.Write(data, size, "input.rec");
    RecordSystem& records = Singleton<RecordSystem>::Instance();
    records.Initialize();
    AITIME().SetCount(std::numeric_limits<int64_t>::max());
    if (records.OpenRecord(u"input", folder.Wide()))
    {
        records.StartReplay();
        // One step replays every due entry; the replay must have ended by then.
        records.Update(EventData());
        if (records.IsReplaying())
        {
            std::abort();
        }
    }
    records.Reset();
    GAMEOBJECTMANAGER().RemoveAllObjects();
    return 0;
}
