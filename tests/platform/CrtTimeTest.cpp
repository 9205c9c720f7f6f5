/*
 * Checks that crt::time and crt::localtime agree, first on a clock pinned through
 * SetTestLocalTime, then on the running one. The pinned time outlasts a single call, so the first
 * test takes it away again at its end.
 */
#include "platform/win32/CrtTime.h"
#include "platform/win32/DateTimeFormat.h"

#include <gtest/gtest.h>

#include <chrono>

TEST(CrtTime, FixedLocalClockComesBackThroughTheCalendar)
{
    const struct
    {
        WORD year, month, day, hour, minute, second;
    } cases[] = {{2012, 3, 5, 15, 30, 0}, {2000, 2, 29, 0, 0, 0}, {1999, 12, 31, 23, 59, 59}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.year);
        SYSTEMTIME fixed;
        fixed.wYear = c.year;
        fixed.wMonth = c.month;
        fixed.wDay = c.day;
        fixed.wHour = c.hour;
        fixed.wMinute = c.minute;
        fixed.wSecond = c.second;
        SetTestLocalTime(&fixed);
        int64_t written = 0;
        const int64_t now = crt::time(&written);
        EXPECT_EQ(written, now);
        std::tm local{};
        ASSERT_TRUE(crt::localtime(now, local));
        // tm_year counts from 1900 and tm_mon from 0, so 5 March 2012 arrives as 112 and 2.
        EXPECT_EQ(local.tm_year + 1900, c.year);
        EXPECT_EQ(local.tm_mon + 1, c.month);
        EXPECT_EQ(local.tm_mday, c.day);
        EXPECT_EQ(local.tm_hour, c.hour);
        EXPECT_EQ(local.tm_min, c.minute);
        EXPECT_EQ(local.tm_sec, c.second);
    }
    SetTestLocalTime(nullptr);
}

TEST(CrtTime, RunningClockIsTheSystemClock)
{
    const int64_t before = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
    const int64_t now = crt::time(nullptr);
    // Time may pass between the two readings; five seconds leave room for a slow run.
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 5);
    std::tm local{};
    EXPECT_TRUE(crt::localtime(now, local));
}
