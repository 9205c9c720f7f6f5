/*
 * Logs each missing link's name the first time it is reported and stays silent on repeats.
 */
#include "economy/MissingLink.h"

#include "core/ErrorImpl.h"

#include <set>
#include <string>

void ReportMissingLink(std::string_view service)
{
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(service)).second)
    {
        ERRORLOG().At(u"Economy", __LINE__).Console("# not available", String(service));
    }
}
