/*
 * Passes IsolatedCall::Run one callable that returns bytes, one that aborts and one that sleeps
 * too long, and checks the bytes or the failure text that comes back.
 */
#include "platform/d3dx9/shaders/IsolatedCall.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

TEST(IsolatedCall, HandsBackTheChildsBytesAndSurvivesItsCrashOrHang)
{
    std::vector<uint8_t> result;
    std::string failure;
    // A Linux pipe holds 64 KiB by default, so a child writing 100000 bytes blocks until the
    // parent reads; waiting for its exit first would hang.
    ASSERT_TRUE(IsolatedCall::Run([] { return std::vector<uint8_t>(100000, 7); }, kWaitBound,
                                  result, failure))
        << failure;
    EXPECT_EQ(result, std::vector<uint8_t>(100000, 7)) << "more than one pipe's worth";

    EXPECT_FALSE(IsolatedCall::Run([]() -> std::vector<uint8_t> { std::abort(); }, kWaitBound,
                                   result, failure));
    EXPECT_EQ(failure, "the compiler crashed (signal 6)");

    // The limit of 200 ms is far below the 30 s sleep, so only the timeout can end this call.
    EXPECT_FALSE(IsolatedCall::Run(
        [] {
            std::this_thread::sleep_for(std::chrono::seconds(30));
            return std::vector<uint8_t>();
        },
        std::chrono::milliseconds(200), result, failure));
    EXPECT_EQ(failure, "the compiler ran out of time");
}
