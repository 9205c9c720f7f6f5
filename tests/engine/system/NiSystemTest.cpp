/*
 * Checks the engine clock, the replaceable message hook and the tracking of a single live
 * instance. The hook and the instance pointer are global, so each test puts back what it changed.
 */
#include "engine/system/NiSystem.h"
#include "engine/system/NiSingleInstanceBase.h"

#include <gtest/gtest.h>

#include <string>

TEST(NiSystem, ClockStartsNearZeroAndNeverDecreases)
{
    const float first = NiSecondsSinceStart();
    // Holds only if this test is reached within five seconds of the clock's start.
    EXPECT_LT(first, 5.0f);
    float previous = first;
    for (int i = 0; i < 1000; ++i)
    {
        const float now = NiSecondsSinceStart();
        // Equal readings are allowed, since two calls can fall within one step of the clock.
        EXPECT_GE(now, previous);
        previous = now;
    }
}

TEST(NiSystem, DefaultMessageHookShowsTheBoxAndReturnsZero)
{
    ASSERT_NE(NiShowMessage, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(NiShowMessage("Failed to register shader libraries!", "ERROR", 0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ERROR: Failed to register shader libraries!\n");
}

namespace {
std::string g_lastMessage;
// Returns 7, unlike the default hook's 0, so the result shows which hook ran.
int RecordMessage(const char* text, const char* caption, unsigned int)
{
    g_lastMessage = std::string(caption) + "|" + text;
    return 7;
}
} // namespace

TEST(NiSystem, MessageHookIsReplaceable)
{
    const NiShowMessageFunction saved = NiShowMessage;
    NiShowMessage = &RecordMessage;
    EXPECT_EQ(NiShowMessage("text", "caption", 0), 7);
    EXPECT_EQ(g_lastMessage, "caption|text");
    NiShowMessage = saved;
}

TEST(NiSingleInstanceBase, TracksTheLatestLiveInstance)
{
    EXPECT_EQ(NiSingleInstanceBase::GetInstance(), nullptr);
    {
        NiSingleInstanceBase first;
        EXPECT_EQ(NiSingleInstanceBase::GetInstance(), &first);
        EXPECT_TRUE(first.Operation2());
        EXPECT_FALSE(first.Operation1());
        EXPECT_EQ(first.Operation8(), 0u);
    }
    // The destructor has to clear the pointer, or it would refer to a dead object.
    EXPECT_EQ(NiSingleInstanceBase::GetInstance(), nullptr);
}
