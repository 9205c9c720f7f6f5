#pragma once
// The local clock and the Win32 date and time formatting functions. There is
// no locale database: every locale formats alike, with English day and month
// names. Tests can stop the clock at a fixed local time.

#include "platform/win32/WinTypes.h"

using LCID = DWORD;

struct SYSTEMTIME
{
    WORD wYear = 0;
    WORD wMonth = 0;     // 1 to 12
    WORD wDayOfWeek = 0; // 0 Sunday to 6 Saturday
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;
};

constexpr DWORD TIME_FORCE24HOURFORMAT = 0x08;

// The current local time, or the fixed test time while one is set.
void GetLocalTime(SYSTEMTIME* time);
// Stops the local clock at the given time; null lets it run again.
void SetTestLocalTime(const SYSTEMTIME* time);
// True, with the fixed time written to time, while the local clock is stopped.
bool GetTestLocalTime(SYSTEMTIME* time);

// Formats a date (null: today) by a picture: d, dd (day), ddd, dddd (day name),
// M, MM (month), MMM, MMMM (month name), y, yy, yyyy (year); text in single
// quotes and any other character is copied. A null picture gives "M/d/yyyy".
// Returns the characters written with the closing 0; with size 0 the count
// needed. 0 when the buffer is too small or the date is invalid.
int GetDateFormatW(LCID locale, DWORD flags, const SYSTEMTIME* date, LPCWSTR format, LPWSTR out,
                   int size);
// The same for a time (null: now): h, hh (12-hour, 24-hour with
// TIME_FORCE24HOURFORMAT), H, HH (24-hour), m, mm, s, ss, t, tt (A or AM, P or
// PM). A null picture gives "h:mm:ss tt".
int GetTimeFormatW(LCID locale, DWORD flags, const SYSTEMTIME* time, LPCWSTR format, LPWSTR out,
                   int size);
