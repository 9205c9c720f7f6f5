#include "platform/win32/Process.h"
#include "platform/win32/InstanceLock.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ProcessTest, ProgramsStartOnlyByAbsolutePathAndReportTheirExitCode)
{
    EXPECT_EQ(platform::WaitForProcess(platform::StartProcess("/bin/true", {})), 0);
    EXPECT_EQ(platform::WaitForProcess(platform::StartProcess("/bin/sh", {"-c", "exit 3"})), 3);
    // A bare name would be looked up on the search path: refused.
    EXPECT_EQ(platform::StartProcess("true", {}), -1);
    EXPECT_EQ(platform::StartProcess("", {}), -1);
    EXPECT_EQ(platform::StartProcess("/nonexistent/program", {}), -1);
    EXPECT_EQ(platform::WaitForProcess(-1), -1);
}

TEST(ProcessTest, ArgumentsAreNeverParsedByAShell)
{
    const std::filesystem::path marker =
        std::filesystem::temp_directory_path() / "tolvenar-process-test-marker";
    std::filesystem::remove(marker);
    // The argument reaches echo as one word; nothing runs the touch.
    const int process = platform::StartProcess("/bin/echo", {"x; touch " + marker.string()});
    EXPECT_EQ(platform::WaitForProcess(process), 0);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(InstanceLockTest, ASecondHolderIsRefusedUntilTheFirstReleases)
{
    platform::InstanceLock first;
    platform::InstanceLock second;
    ASSERT_TRUE(first.Acquire("lock-test"));
    EXPECT_FALSE(second.Acquire("lock-test"));
    first.Release();
    EXPECT_TRUE(second.Acquire("lock-test"));
    // Names that would leave the lock folder are refused.
    platform::InstanceLock bad;
    EXPECT_FALSE(bad.Acquire("../escape"));
    EXPECT_FALSE(bad.Acquire(""));
}

} // namespace
