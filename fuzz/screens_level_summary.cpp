// A level summary read from arbitrary bytes as a level file: plain XML or a
// "COMP" container; what is read must stay within the summary's ranges.
#include "FuzzSupport.h"
#include "core/xml/XMLDocument.h"
#include "screens/maps/MapInfo.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<>();
    XMLDocument document;
    if (!document.OpenFromMemory(std::string_view(reinterpret_cast<const char*>(data), size),
                                 u"fuzz.loc"))
    {
        return 0;
    }
    MapInfo info(u"fuzz", u".loc", true, false, false);
    const bool read = info.ReadDocument(document);
    if (read != info.loaded || info.startCredits != info.levelCredits ||
        info.parkLevel != info.levelParkLevel ||
        (info.flags & ~(MapInfo::kUnlimitedCreditLine | MapInfo::kUnlockedFacilities)) != 0)
    {
        std::abort();
    }
    return 0;
}
