// Feeds arbitrary bytes, as a save game and as a location file, to the loading
// of a park: whatever it accepts is written out again and read back.
#include "FuzzSupport.h"
#include "GameRecords.h"
#include "game/input/TestImpl.h"
#include "game/level/LoadSaveImpl.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A load checks attachments through the input actions.
    fuzzing::GameServicesFor<LoadSaveImpl, TestImpl>();
    fuzzing::UseGameRecords();
    const fuzzing::InputPath folder("park");
    folder.Write(data, size, "input.sav");
    folder.Write(data, size, "input.loc");
    LoadSaveImpl& loadSave = LOADSAVE();
    for (const char16_t* name : {u"input.sav", u"input.loc"})
    {
        if (loadSave.LoadLocation(folder.Wide(), name) &&
            (!loadSave.SaveLocation(folder.Wide(), u"again.sav", false) ||
             !loadSave.LoadLocation(folder.Wide(), u"again.sav")))
        {
            std::abort();
        }
    }
    GAMEOBJECTMANAGER().RemoveAllObjects();
    return 0;
}
