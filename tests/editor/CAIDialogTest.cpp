#include "editor/level/CAIDialog.h"
#include "EditorDialogFixture.h"
#include "ai/AITime.h"
#include "app/events/EventSystem.h"

namespace {
using AI = CAIDialog;

class CAIDialogTest : public EditorDialogFixture
{
protected:
    CAIDialogTest()
    {
        EVENTSYSTEM().SetTimerInterval(0.02F);
        EVENTSYSTEM().SetMaxFrameTime(0.1F);
        AITime::SetTerrainClock([](float seconds) { terrainClock = seconds; });
    }
    ~CAIDialogTest() override
    {
        AITime::SetTerrainClock(nullptr);
        EVENTSYSTEM().SetTimerInterval(0.02F);
        EVENTSYSTEM().SetMaxFrameTime(0.1F);
    }
    static inline float terrainClock = -1.0F;
};

TEST_F(CAIDialogTest, OpeningPlacesTheSliderWithoutChangingTheInterval)
{
    EVENTSYSTEM().SetTimerInterval(0.0237F);
    ASSERT_NE(Open(DialogSystem::kAI), nullptr);
    EXPECT_EQ(Position(AI::kSlider), 23);
    EXPECT_EQ(Text(AI::kChosen), "0.0237");
    EXPECT_FLOAT_EQ(EVENTSYSTEM().GetTimerInterval(), 0.0237F);
}

TEST_F(CAIDialogTest, FactorButtonsMoveTheSliderWhichAppliesTheInterval)
{
    ASSERT_NE(Open(DialogSystem::kAI), nullptr);
    for (int step = 0; step < 3; ++step)
    {
        AITIME().IncCount();
    }
    terrainClock = -1.0F;
    Click(AI::kDouble);
    EXPECT_EQ(Position(AI::kSlider), 40);
    EXPECT_FLOAT_EQ(EVENTSYSTEM().GetTimerInterval(), 0.04F);
    EXPECT_FLOAT_EQ(EVENTSYSTEM().GetMaxFrameTime(), 0.2F);
    // The terrain's clock follows: the new interval times the ticks run.
    EXPECT_FLOAT_EQ(terrainClock, 0.04F * static_cast<float>(AITIME().GetRunCount()));

    Click(AI::kReset);
    EXPECT_EQ(Position(AI::kSlider), 40);
    Click(AI::kQuarter);
    EXPECT_EQ(Position(AI::kSlider), 10);
    EXPECT_EQ(Text(AI::kChosen), "0.01");
    Drag(AI::kSlider, 1);
    EXPECT_EQ(Text(AI::kChosen), "0.001");
    EXPECT_FLOAT_EQ(EVENTSYSTEM().GetTimerInterval(), 0.001F);
}

TEST_F(CAIDialogTest, TheSliderEndsAtItsRange)
{
    EVENTSYSTEM().SetTimerInterval(0.02F);
    ASSERT_NE(Open(DialogSystem::kAI), nullptr);
    Click(AI::kQuarter);
    EXPECT_EQ(Position(AI::kSlider), 5);
    EVENTSYSTEM().SetTimerInterval(0.6F);
    Click(AI::kQuadruple);
    EXPECT_EQ(Position(AI::kSlider), 500);
    EXPECT_FLOAT_EQ(EVENTSYSTEM().GetTimerInterval(), 0.5F);
}

TEST_F(CAIDialogTest, TheTimerShowsTheClock)
{
    ASSERT_NE(Open(DialogSystem::kAI), nullptr);
    const int64_t ticks = AITIME().GetRunCount();
    SendMessageW(m_window, WM_TIMER, AI::kTimer, 0);
    EXPECT_EQ(Text(AI::kInterval), "0.02");
    EXPECT_EQ(Text(AI::kCount), std::to_string(AITIME().GetCount()));
    EXPECT_EQ(Text(AI::kTimeScale), std::to_string(AITIME().ticksPerTimerEvent));
    char expected[32];
    std::snprintf(expected, sizeof expected, "%g", 0.02F * static_cast<float>(ticks));
    EXPECT_EQ(Text(AI::kGameTime), expected);
    // Closing stops the timer with the window.
    platform::UserClose(m_window);
    EXPECT_FALSE(IsOpen());
}
} // namespace
