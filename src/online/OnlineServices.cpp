/*
 * Logs a missing service the first time its name comes up; the static set remembers the names
 * until the process ends.
 */
#include "online/OnlineServices.h"

#include "core/ErrorImpl.h"

#include <set>
#include <string>

void OnlineServices::ReportMissing(std::string_view name)
{
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second)
    {
        ERRORLOG().At("Source\\OnlineServices", __LINE__).Console("# not available", String(name));
    }
}
