/*
 * Checks that AvailableOrReport returns the link it is given and logs a null one once per place. A
 * place is the source text together with the line; the message is not part of it. The two tests
 * use different source names, so a report in one cannot silence a report the other expects.
 */
#include "core/ServiceNotice.h"

#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {
struct FakeLink
{
};

TEST(ServiceNoticeTest, ReportsEachPlaceOnceAndPassesTheLinkThrough)
{
    CapturedLog log;
    FakeLink link;
    // A present link logs nothing and does not use up the place, which still reports below.
    EXPECT_EQ(AvailableOrReport(&link, u"Source\\NoticeA", 10, "first"), &link);
    EXPECT_TRUE(log.console.empty());

    FakeLink* missing = nullptr;
    for (int call = 0; call < 3; ++call)
    {
        EXPECT_EQ(AvailableOrReport(missing, u"Source\\NoticeA", 10, "first"), nullptr);
    }
    // The same source at another line, and another source at the same line, are other places.
    AvailableOrReport(missing, u"Source\\NoticeA", 11, "second");
    AvailableOrReport(missing, u"Source\\NoticeB", 10, "third");
    AvailableOrReport(missing, u"Source\\NoticeB", 10, "third");

    ASSERT_EQ(log.console.size(), 3u);
    EXPECT_EQ(log.console[0], "first not available");
    EXPECT_EQ(log.console[1], "second not available");
    EXPECT_EQ(log.console[2], "third not available");
    EXPECT_EQ(log.consoleLines, (std::vector<unsigned>{10, 11, 10}));
}

TEST(ServiceNoticeTest, APlaceStaysReportedPastManyOthersAndByItsTextAlone)
{
    CapturedLog log;
    FakeLink* missing = nullptr;
    AvailableOrReport(missing, u"Source\\NoticeC", 1, "kept");
    // Twenty other places come between the two reports of the kept one, to show that it is not
    // forgotten.
    for (uint32_t line = 100; line < 120; ++line)
    {
        AvailableOrReport(missing, u"Source\\NoticeD", line, "other");
    }
    AvailableOrReport(missing, u"Source\\NoticeC", 1, "kept");
    // The same text at another address is the same place.
    const std::u16string copy(u"Source\\NoticeC");
    AvailableOrReport(missing, std::u16string_view(copy), 1, "kept");
    AvailableOrReport(missing, std::u16string_view(copy), 2, "moved");

    ASSERT_EQ(log.console.size(), 22u);
    EXPECT_EQ(log.console.front(), "kept not available");
    EXPECT_EQ(log.console.back(), "moved not available");
}
} // namespace
