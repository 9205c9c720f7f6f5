#include "core/ServiceNotice.h"

#include "support/CapturedLog.h"

#include <gtest/gtest.h>

namespace {
struct FakeLink
{
};

TEST(ServiceNoticeTest, ReportsEachPlaceOnceAndPassesTheLinkThrough)
{
    CapturedLog log;
    FakeLink link;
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
} // namespace
