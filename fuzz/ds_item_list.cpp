// Reads any bytes as a DS item list file and checks what the item list
// dialog would take from it: non-empty names with statuses of 0 to 99, and
// no name that could leave the base folder counted as safe.
#include "FuzzSupport.h"
#include "editor/ds/DSItemListFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<>();
    IniFile list;
    if (!list.ReadBytes(std::string_view(reinterpret_cast<const char*>(data), size), false))
    {
        return 0;
    }
    for (const DSListedItem& item : DSItemListFile::ReadList(list))
    {
        if (item.name.empty() || item.status > DSItemListFile::kMaxStatus)
        {
            std::abort();
        }
        const bool safe = DSItemListFile::IsSafeItemName(item.name);
        const WString slashed = u"/" + item.name + u"/";
        const bool climbs =
            slashed.find(u"/../") != WString::npos || slashed.find(u"\\..\\") != WString::npos ||
            slashed.find(u"/..\\") != WString::npos || slashed.find(u"\\../") != WString::npos;
        if (safe && (climbs || item.name.front() == u'/' || item.name.front() == u'\\'))
        {
            std::abort();
        }
    }
    return 0;
}
