// Feeds arbitrary bytes, as an object-set file, to the loading of a set.
#include "FuzzSupport.h"
#include "GameRecords.h"
#include "core/Singleton.h"
#include "game/level/ObjectSetManager.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::GameServicesFor<ObjectSetManager>();
    fuzzing::UseGameRecords();
    const fuzzing::InputPath input("input.set");
    input.Write(data, size);
    ObjectSetManager& sets = Singleton<ObjectSetManager>::Instance();
    sets.CreateDocument();
    std::vector<uint32_t> ids;
    sets.LoadSet(ids, u"fuzz", input.Wide());
    GAMEOBJECTMANAGER().RemoveAllObjects();
    return 0;
}
