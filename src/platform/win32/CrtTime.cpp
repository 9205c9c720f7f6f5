/*
 * Turns the fixed test time or the system clock into a count of seconds, and such a count back
 * into calendar fields. Both functions ask for the test clock at each call, so a count converts
 * back to the same fields only if that clock was not set or cleared in between.
 */
#include "platform/win32/CrtTime.h"

#include "platform/win32/DateTimeFormat.h"

#include <chrono>

namespace {
// Days since 1970-01-01 of a civil date (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day)
{
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Years start in March here, so the leap day falls last: March 1 gives 2 / 5 = 0, January 1
    // gives (153 * 10 + 2) / 5 = 306.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 1970-01-01 counts as year 1969, era 4, year 369 of it: 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}
} // namespace

namespace crt {
int64_t time(int64_t* out)
{
    int64_t seconds = 0;
    SYSTEMTIME fixed;
    if (GetTestLocalTime(&fixed))
    {
        // The fixed local time read as universal time; localtime gives it back.
        seconds = DaysFromCivil(fixed.wYear, fixed.wMonth, fixed.wDay) * 86400 +
                  fixed.wHour * 3600 + fixed.wMinute * 60 + fixed.wSecond;
    }
    else
    {
        seconds = std::chrono::duration_cast<std::chrono::seconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
    }
    if (out)
    {
        *out = seconds;
    }
    return seconds;
}

bool localtime(int64_t t, std::tm& out)
{
    const std::time_t seconds = static_cast<std::time_t>(t);
    std::tm converted{};
    SYSTEMTIME fixed;
    const bool ok = GetTestLocalTime(&fixed) ? gmtime_r(&seconds, &converted) != nullptr
                                             : localtime_r(&seconds, &converted) != nullptr;
    if (ok)
    {
        out = converted;
    }
    return ok;
}
} // namespace crt
