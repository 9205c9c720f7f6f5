#pragma once
// The local time of the screenshot tests: Monday 5 March 2012, 14:07:09.

#include "platform/win32/DateTimeFormat.h"

inline SYSTEMTIME ShotTime()
{
    SYSTEMTIME time{};
    time.wYear = 2012;
    time.wMonth = 3;
    time.wDayOfWeek = 1;
    time.wDay = 5;
    time.wHour = 14;
    time.wMinute = 7;
    time.wSecond = 9;
    return time;
}
