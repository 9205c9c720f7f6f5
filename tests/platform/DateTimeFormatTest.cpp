/*
 * Checks the text that GetDateFormatW and GetTimeFormatW make from one fixed afternoon, the counts
 * they return and the times they refuse. Two helpers turn a call into a string, so the tests can
 * compare text. The last test puts a fixed time in place of the current one through
 * SetTestLocalTime, and hands the real clock back before it ends.
 */
#include "platform/win32/DateTimeFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Monday 5 March 2012, 14:07:09.
SYSTEMTIME Afternoon()
{
    SYSTEMTIME time;
    time.wYear = 2012;
    time.wMonth = 3;
    time.wDayOfWeek = 1;
    time.wDay = 5;
    time.wHour = 14;
    time.wMinute = 7;
    time.wSecond = 9;
    return time;
}

std::u16string FormattedDate(const SYSTEMTIME* time, const char16_t* picture)
{
    char16_t buffer[64] = {};
    return GetDateFormatW(0, 0, time, picture, buffer, 64) > 0 ? buffer : u"<failed>";
}

std::u16string FormattedTime(const SYSTEMTIME* time, DWORD flags, const char16_t* picture)
{
    char16_t buffer[64] = {};
    return GetTimeFormatW(0, flags, time, picture, buffer, 64) > 0 ? buffer : u"<failed>";
}
} // namespace

TEST(DateTimeFormat, PicturesFormatTheGivenTime)
{
    const SYSTEMTIME time = Afternoon();
    struct Case
    {
        const char16_t* picture;
        bool date;
        DWORD flags;
        std::u16string expected;
    };
    // hh counts to 12, so 14 becomes 02 unless the flag forces 14; HH gives 14 without the flag. A
    // null picture takes the default one, month first.
    const Case cases[] = {
        {u"yyyyMMdd", true, 0, u"20120305"},
        {u"d/M/yy", true, 0, u"5/3/12"},
        {u"ddd dd MMM", true, 0, u"Mon 05 Mar"},
        {u"dddd d MMMM yyyy", true, 0, u"Monday 5 March 2012"},
        {u"'day' d", true, 0, u"day 5"},
        {nullptr, true, 0, u"3/5/2012"},
        {u"_hhmmss", false, TIME_FORCE24HOURFORMAT, u"_140709"},
        {u"_hhmmss", false, 0, u"_020709"},
        {u"h:m:s tt", false, 0, u"2:7:9 PM"},
        {u"HH:mm t", false, 0, u"14:07 P"},
        {nullptr, false, 0, u"2:07:09 PM"},
    };
    for (const Case& c : cases)
    {
        const std::u16string text =
            c.date ? FormattedDate(&time, c.picture) : FormattedTime(&time, c.flags, c.picture);
        EXPECT_EQ(text, c.expected) << std::string(c.expected.begin(), c.expected.end());
    }
}

TEST(DateTimeFormat, BufferSizesAndInvalidTimes)
{
    const SYSTEMTIME time = Afternoon();
    // Size 0 asks for the count with the closing 0; a buffer one short gets nothing.
    EXPECT_EQ(GetDateFormatW(0, 0, &time, u"yyyyMMdd", nullptr, 0), 9);
    char16_t buffer[8] = {u'x'};
    EXPECT_EQ(GetDateFormatW(0, 0, &time, u"yyyyMMdd", buffer, 8), 0);
    // An exact fit: six digits and the closing 0 make 7.
    EXPECT_EQ(GetTimeFormatW(0, 0, &time, u"hhmmss", buffer, 7), 7);
    SYSTEMTIME bad = time;
    bad.wMonth = 13;
    EXPECT_EQ(GetDateFormatW(0, 0, &bad, u"MMMM", buffer, 8), 0);
    // Starts from the valid time again, so that the hour alone is wrong.
    bad = time;
    bad.wHour = 24;
    EXPECT_EQ(GetTimeFormatW(0, 0, &bad, u"HH", buffer, 8), 0);
}

TEST(DateTimeFormat, TheTestClockStandsInForNow)
{
    const SYSTEMTIME time = Afternoon();
    SetTestLocalTime(&time);
    EXPECT_EQ(FormattedDate(nullptr, u"yyyyMMdd"), u"20120305");
    EXPECT_EQ(FormattedTime(nullptr, TIME_FORCE24HOURFORMAT, u"hhmmss"), u"140709");
    SetTestLocalTime(nullptr);
    SYSTEMTIME now;
    GetLocalTime(&now);
    EXPECT_GT(now.wYear, 2012);
}
