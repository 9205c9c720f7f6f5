/*
 * Reads the list stored under a key of a data record as wide strings; an unreadable record or an
 * absent key gives an empty list.
 */
#include "game/states/StateMusicList.h"

#include "core/StringConvert.h"
#include "core/records/DataImpl.h"

#include <algorithm>

bool ConvertToWideList(WStringList& destination, const StringList& source)
{
    // Entries beyond this limit are dropped: 70000 give 65535.
    constexpr size_t kMostEntries = 65535;
    destination.clear();
    const size_t count = std::min(source.size(), kMostEntries);
    for (size_t i = 0; i < count; ++i)
    {
        destination.push_back(NarrowToWide(source[i]));
    }
    // False means that the source was empty, and the destination is then empty too.
    return !destination.empty();
}

WStringList ReadStateMusicList(std::u16string_view record, std::string_view key)
{
    WStringList list;
    DataImpl::ParameterMap parameters;
    if (DATA().ReadRecordFile(u".", WString(record), parameters, 0))
    {
        const auto found = parameters.find(String(key));
        if (found != parameters.end())
        {
            ConvertToWideList(list, found->second);
        }
    }
    return list;
}
