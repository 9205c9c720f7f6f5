// Feeds arbitrary bytes to the reader of the level lists ("LevelAccess.ini",
// "Free.ini") and lists the names it read by their order.
#include "FuzzSupport.h"
#include "game/level/LevelList.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<>();
    LevelList list;
    list.ReadBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    StringList names;
    list.GetNames(names);
    return 0;
}
