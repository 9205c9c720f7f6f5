#include "gui/Countdown.h"
#include "GuiTestSupport.h"
#include "gui/GuiKinds.h"

using gui::Countdown;
using gui::GuiRect;
using guitest::GuiTest;

namespace {

class CountdownTest : public GuiTest
{
protected:
    Countdown* countdown = nullptr;
    int finished = 0;

    void SetUp() override
    {
        GuiTest::SetUp();
        countdown = new Countdown();
        countdown->Initialize();
        countdown->AddHandler(gui::EventOf(gui::GuiEvent::CountdownFinished),
                              [this] { ++finished; });
    }
};

TEST_F(CountdownTest, EachTextTakesItsPhasesPlusOneFrame)
{
    countdown->Start({u"one", u"two"}, 1.0f, 2.0f, 1.0f, 0.5f, GuiRect{0, 0, 100, 20},
                     NiColorA(1.0f, 0.0f, 0.0f, 1.0f), 0, false);
    EXPECT_EQ(countdown->GetTotalFrames(), 225);
    for (int frame = 1; frame <= 226; ++frame)
    {
        countdown->Update();
    }
    EXPECT_EQ(countdown->GetIndex(), 1);
    for (int frame = 1; frame <= 199; ++frame)
    {
        countdown->Update();
    }
    EXPECT_FLOAT_EQ(countdown->GetAlpha(), 0.0f) << "invisible during the last 26 frames";
    for (int frame = 200; frame <= 226; ++frame)
    {
        countdown->Update();
    }
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(countdown->IsHiding());
    countdown->Update();
    EXPECT_EQ(finished, 1);
}

TEST_F(CountdownTest, TheFirstFrameIsOpaqueWithoutAFadeIn)
{
    countdown->Start({u"now"}, 0.0f, 1.0f, 0.0f, 0.0f, GuiRect{0, 0, 100, 20},
                     NiColorA(1.0f, 1.0f, 1.0f, 1.0f), 0, false);
    countdown->Draw();
    ASSERT_EQ(renderer.calls.size(), 1u);
    EXPECT_FLOAT_EQ(renderer.calls[0].color.a, 1.0f);
    EXPECT_EQ(renderer.calls[0].flags, 70u);
}

TEST_F(CountdownTest, ALoopingCountdownNeverFinishes)
{
    countdown->loop = true;
    countdown->Start({u"a"}, 0.0f, 0.02f, 0.0f, 0.0f, GuiRect(), NiColorA(), 0, false);
    for (int frame = 0; frame < 50; ++frame)
    {
        countdown->Update();
    }
    EXPECT_EQ(finished, 0);
}

TEST_F(CountdownTest, ATextWithoutARectangleUsesTheDefaultOne)
{
    countdown->StartWithRects({u"a", u"b", u"c"}, 0.0f, 0.02f, 0.0f, 0.0f,
                              {GuiRect{1, 1, 9, 9}, GuiRect{2, 2, 9, 9}}, NiColorA(), 0, false);
    for (int frame = 0; frame < 4; ++frame)
    {
        countdown->Update();
    }
    ASSERT_EQ(countdown->GetIndex(), 2);
    countdown->Draw();
    ASSERT_EQ(renderer.calls.size(), 1u);
    EXPECT_EQ(renderer.calls[0].rect, GuiRect());
    EXPECT_EQ(renderer.calls[0].text, u"c");
}

} // namespace
