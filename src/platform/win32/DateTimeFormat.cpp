/*
 * Reads the local clock and expands date and time pictures into UTF-16 text. Both formatting
 * functions take the same path: pick the given or current time, check its fields, expand the
 * picture and deliver the result to the caller's buffer. The expansion is shared, and a function
 * pointer supplies the letters that mean something for a date or for a time. The optional fixed
 * test time is the one piece of shared state, and it stands in for the system clock wherever the
 * current time is needed.
 */
#include "platform/win32/DateTimeFormat.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>

namespace {
// Held for every access to g_kTestClock. It is not recursive, so GetLocalTime must not be called
// while holding it.
std::mutex g_kTestClockMutex;
std::optional<SYSTEMTIME> g_kTestClock;

constexpr const char* kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};

SYSTEMTIME Now()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Derived from the same clock reading as the seconds, so the two cannot fall on different
    // sides of a second boundary.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    SYSTEMTIME time;
    time.wYear = WORD(local.tm_year + 1900);
    time.wMonth = WORD(local.tm_mon + 1);
    time.wDayOfWeek = WORD(local.tm_wday);
    time.wDay = WORD(local.tm_mday);
    time.wHour = WORD(local.tm_hour);
    time.wMinute = WORD(local.tm_min);
    time.wSecond = WORD(local.tm_sec);
    time.wMilliseconds = WORD(millis);
    return time;
}

// digits is a minimum width and never cuts: (7, 2) gives "07", (2024, 2) gives "2024". The do loop
// makes 0 come out as "0" rather than as empty text.
std::u16string Number(unsigned value, unsigned digits)
{
    std::u16string text;
    do
    {
        text.insert(text.begin(), char16_t(u'0' + value % 10));
        value /= 10;
    } while (value > 0);
    while (text.size() < digits)
    {
        text.insert(text.begin(), u'0');
    }
    return text;
}

std::u16string Name(const char* name, bool abbreviated)
{
    std::u16string text;
    for (const char* c = name; *c && (!abbreviated || text.size() < 3); ++c)
    {
        text += char16_t(*c);
    }
    return text;
}

// The text of one run of a picture letter, or nullopt when the letter is no field.
using FieldText = std::optional<std::u16string> (*)(char16_t letter, size_t count,
                                                    const SYSTEMTIME& time, DWORD flags);

std::optional<std::u16string> DateField(char16_t letter, size_t count, const SYSTEMTIME& date,
                                        DWORD)
{
    switch (letter)
    {
    case u'd':
        // The run length doubles as the minimum width: on the 5th, "d" gives "5" and "dd" gives
        // "05". Three letters give "Mon", four or more "Monday".
        return count <= 2 ? Number(date.wDay, unsigned(count))
                          : Name(kDayNames[date.wDayOfWeek % 7], count == 3);
    case u'M':
        // The index relies on GetDateFormatW having refused months outside 1 to 12.
        return count <= 2 ? Number(date.wMonth, unsigned(count))
                          : Name(kMonthNames[date.wMonth - 1], count == 3);
    case u'y':
        // For 2005, "y" gives "5", "yy" gives "05", and three or more letters give "2005".
        return count <= 2 ? Number(date.wYear % 100, unsigned(count)) : Number(date.wYear, 4);
    default:
        return std::nullopt;
    }
}

std::optional<std::u16string> TimeField(char16_t letter, size_t count, const SYSTEMTIME& time,
                                        DWORD flags)
{
    const unsigned digits = count >= 2 ? 2 : 1;
    switch (letter)
    {
    case u'h':
        if (flags & TIME_FORCE24HOURFORMAT)
        {
            return Number(time.wHour, digits);
        }
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        return Number(time.wHour % 12 == 0 ? 12 : time.wHour % 12, digits);
    case u'H':
        return Number(time.wHour, digits);
    case u'm':
        return Number(time.wMinute, digits);
    case u's':
        return Number(time.wSecond, digits);
    case u't':
        return std::u16string(time.wHour < 12 ? u"AM" : u"PM").substr(0, count >= 2 ? 2 : 1);
    default:
        return std::nullopt;
    }
}

// Walks the picture run by run; a run of equal characters goes to field as one unit, and a run
// that field does not know is copied at its full length.
std::u16string Expand(const char16_t* picture, const SYSTEMTIME& time, DWORD flags, FieldText field)
{
    std::u16string text;
    for (const char16_t* c = picture; *c;)
    {
        // An opening quote without a partner makes the rest of the picture literal, since the loop
        // then ends at the closing 0.
        if (*c == u'\'')
        {
            // Quoted text; two quotes in a row stand for one.
            for (++c; *c; ++c)
            {
                if (*c == u'\'' && c[1] == u'\'')
                {
                    text += u'\'';
                    ++c;
                }
                else if (*c == u'\'')
                {
                    ++c;
                    break;
                }
                else
                {
                    text += *c;
                }
            }
            // c already stands behind the closing quote or on the closing 0, so it must not be
            // advanced again.
            continue;
        }
        size_t count = 1;
        // Stops at the closing 0 at the latest, because *c itself is not 0.
        while (c[count] == *c)
        {
            ++count;
        }
        if (auto value = field(*c, count, time, flags))
        {
            text += *value;
        }
        else
        {
            text.append(count, *c);
        }
        c += count;
    }
    return text;
}

// Size 0 only measures, and then out may be null. "9:05 AM" has 7 characters and needs 8; a size
// of 7 returns 0 and leaves out untouched.
int Deliver(const std::u16string& text, LPWSTR out, int size)
{
    const int needed = int(text.size()) + 1;
    if (size == 0)
    {
        return needed;
    }
    if (!out || size < needed)
    {
        return 0;
    }
    text.copy(out, text.size());
    out[text.size()] = 0;
    return needed;
}

SYSTEMTIME TimeOrNow(const SYSTEMTIME* time)
{
    if (time)
    {
        return *time;
    }
    // Goes through GetLocalTime so that a stopped test clock also governs formatting without an
    // explicit time.
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now;
}
} // namespace

void GetLocalTime(SYSTEMTIME* time)
{
    if (!time)
    {
        return;
    }
    std::lock_guard<std::mutex> lock(g_kTestClockMutex);
    *time = g_kTestClock ? *g_kTestClock : Now();
}

void SetTestLocalTime(const SYSTEMTIME* time)
{
    std::lock_guard<std::mutex> lock(g_kTestClockMutex);
    g_kTestClock = time ? std::optional<SYSTEMTIME>(*time) : std::nullopt;
}

bool GetTestLocalTime(SYSTEMTIME* time)
{
    std::lock_guard<std::mutex> lock(g_kTestClockMutex);
    if (!g_kTestClock)
    {
        return false;
    }
    *time = *g_kTestClock;
    return true;
}

int GetDateFormatW(LCID, DWORD flags, const SYSTEMTIME* date, LPCWSTR format, LPWSTR out, int size)
{
    const SYSTEMTIME value = TimeOrNow(date);
    // Runs before anything is measured, so a refused date gives 0 even with size 0. The weekday is
    // used as passed in, not worked out from the date.
    if (size < 0 || value.wMonth < 1 || value.wMonth > 12 || value.wDay < 1 || value.wDay > 31 ||
        value.wDayOfWeek > 6)
    {
        return 0;
    }
    return Deliver(Expand(format ? format : u"M/d/yyyy", value, flags, &DateField), out, size);
}

int GetTimeFormatW(LCID, DWORD flags, const SYSTEMTIME* time, LPCWSTR format, LPWSTR out, int size)
{
    const SYSTEMTIME value = TimeOrNow(time);
    // The date fields are not looked at, so a SYSTEMTIME with just its time filled in is accepted.
    if (size < 0 || value.wHour > 23 || value.wMinute > 59 || value.wSecond > 59)
    {
        return 0;
    }
    return Deliver(Expand(format ? format : u"h:mm:ss tt", value, flags, &TimeField), out, size);
}
