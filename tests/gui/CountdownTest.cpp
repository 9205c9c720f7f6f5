/*
 * Drives a countdown frame by frame and checks its fading, its finish event, its looping and the
 * rectangle of each text. The fixture counts finish events through a handler added before a test
 * calls Start; the tests then call Update and read the alpha, the index or the recorded draw
 * calls.
 */
#include "gui/Countdown.h"
#include "GuiTestSupport.h"
#include "gui/GuiKinds.h"

#include <algorithm>

using gui::Countdown;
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

TEST_F(CountdownTest, EachTextTakesItsPhasesPlusOneFrameAndFinishesOnce)
{
    countdown->Start({u"one", u"two"}, 1.0f, 2.0f, 1.0f, 0.5f, GuiRect{0, 0, 100, 20},
                     NiColorA(1.0f, 0.0f, 0.0f, 1.0f), 0, false);
    // The four durations add up to 4.5 seconds, which makes 225 frames at 50 frames a second.
    EXPECT_EQ(countdown->GetTotalFrames(), 225);
    // The second text runs from its own frame 0, so it shows how long a text stays.
    int updates = 0;
    // The limit of 1000 ends the loop if the index never moves on.
    while (countdown->GetIndex() == 0 && updates < 1000)
    {
        countdown->Update();
        ++updates;
    }
    std::vector<float> alphas;
    for (updates = 0; finished == 0 && updates < 1000; ++updates)
    {
        // Read before Update, so entry n is the alpha of frame n: 50 frames fading in, 100 opaque,
        // 50 fading out, then the pause.
        alphas.push_back(countdown->GetAlpha());
        countdown->Update();
    }
    ASSERT_EQ(alphas.size(), 226u);
    EXPECT_FLOAT_EQ(alphas[0], 0.0f);
    EXPECT_FLOAT_EQ(alphas[50], 1.0f);
    EXPECT_FLOAT_EQ(alphas[175], 0.5f);
    EXPECT_FLOAT_EQ(alphas[199], 0.02f);
    EXPECT_TRUE(std::all_of(alphas.begin() + 200, alphas.end(), [](float a) { return a == 0.0f; }))
        << "invisible during the last 26 frames";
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
    // A text of one frame takes two updates, so 50 updates cover about 25 passes.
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
    // At two updates a text, four updates reach the third one, for which no rectangle was given.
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
