/*
 * Checks a flip book of numbered textures whose frame follows the AI tick count and the event
 * system's timer interval. Each test writes frame files, loads them, sets the tick count by hand
 * and calls Advance, so no real time has to pass. Both clock values are global, so the fixture
 * puts them back afterwards.
 */
#include "environment/water/CausticsFlipBook.h"

#include "ai/AITime.h"
#include "app/events/EventSystem.h"
#include "graphicobjects/CastFolder.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

namespace {

class CausticsFlipBookTest : public ::testing::Test
{
protected:
    // The default -1 matches no index, so no frame is left out.
    void WriteFrames(int count, int missing = -1)
    {
        for (int i = 0; i < count; ++i)
        {
            if (i != missing)
            {
                char name[32];
                std::snprintf(name, sizeof(name), "environment/caust%02d.tga", i);
                m_kCast.WriteTexture(name);
            }
        }
        m_kCast.Scan();
    }
    void TearDown() override
    {
        EVENTSYSTEM().SetTimerInterval(0.02f);
        AITIME().SetCount(0);
        m_kCast.Registry().Clear();
    }

    CastFolder m_kCast;
    CausticsFlipBook m_kBook;
};

} // namespace

TEST_F(CausticsFlipBookTest, SixteenFramesAtHalfALoopStepEveryEighthOfASecond)
{
    WriteFrames(16);
    ASSERT_TRUE(m_kBook.Load(16, 0.5f));
    ASSERT_EQ(m_kBook.GetFrameCount(), 16u);
    // 16 frames at half a loop a second make 8 frames a second, so a frame lasts 0.125 s, which is
    // two ticks of 0.0625 s.
    EVENTSYSTEM().SetTimerInterval(0.0625f); // two ticks a frame

    struct Step
    {
        int64_t tick;
        bool changed;
        uint32_t frame;
    };
    // Tick 2 comes twice because a second Advance on the same tick must report no change. The jump
    // from 4 to 31 lands on 31 / 2 = 15, so the frame comes from the tick and not from the number
    // of calls; 32 gives 16, which wraps to 0.
    const Step steps[] = {{0, false, 0}, {1, false, 0}, {2, true, 1},   {2, false, 1},
                          {3, false, 1}, {4, true, 2},  {31, true, 15}, {32, true, 0}};
    for (const Step& step : steps)
    {
        AITIME().SetCount(step.tick);
        EXPECT_EQ(m_kBook.Advance(), step.changed) << "tick " << step.tick;
        EXPECT_EQ(m_kBook.GetCurrentFrame(), step.frame) << "tick " << step.tick;
    }
    EXPECT_NE(m_kBook.GetCurrentTexture(), nullptr);
}

TEST_F(CausticsFlipBookTest, MissingFrameStopsTheLoadKeepingTheFramesBefore)
{
    WriteFrames(8, 3);
    CapturedLog log;
    EXPECT_FALSE(m_kBook.Load(8, 1.0f));
    // Frames 0 to 2 come before the gap; frames 4 to 7 exist but do not count.
    EXPECT_EQ(m_kBook.GetFrameCount(), 3u);
    EXPECT_TRUE(log.HasError("Failed to load texture caust03."));
}

TEST_F(CausticsFlipBookTest, NoFramesNeverChangeAndGiveNoTexture)
{
    WriteFrames(2);
    ASSERT_TRUE(m_kBook.Load(0, 1.0f));
    for (int64_t tick : {0, 7, 1000})
    {
        AITIME().SetCount(tick);
        EXPECT_FALSE(m_kBook.Advance());
    }
    EXPECT_EQ(m_kBook.GetCurrentTexture(), nullptr);

    // A speed beyond any frame number stays on the first frame.
    ASSERT_TRUE(m_kBook.Load(2, std::numeric_limits<float>::infinity()));
    AITIME().SetCount(5);
    EXPECT_FALSE(m_kBook.Advance());
    EXPECT_EQ(m_kBook.GetCurrentFrame(), 0u);

    // More frames than two-digit names: refused, and the old frames are gone.
    ASSERT_TRUE(m_kBook.Load(2, 1.0f));
    CapturedLog log;
    // Two digits reach from 00 to 99, so a 101st frame has no name.
    EXPECT_FALSE(m_kBook.Load(101, 1.0f));
    EXPECT_EQ(m_kBook.GetFrameCount(), 0u);
    EXPECT_EQ(m_kBook.GetCurrentTexture(), nullptr);
    EXPECT_FALSE(log.errors.empty());
}
