// The frame-rate digits: counted every frame, shown on and taken off the GUI's screen camera.
#include "game/input/developer/FrameRateView.h"

#include "engine/main/object/NiMainLibrary.h"
#include "graphics/gui/GuiGraphicSystem.h"

#include <gtest/gtest.h>

namespace {

class FrameRateViewTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }
    ~FrameRateViewTest() override
    {
        // gtest builds a new fixture for each test, so destroying both singletons here lets the
        // next test bind to a fresh view that is hidden and has counted nothing.
        Singleton<FrameRateView>::Destroy();
        Singleton<GuiGraphicSystem>::Destroy();
    }

    // The children the GUI's screen scene holds; detached ones leave empty slots.
    static uint32_t ShownOnScreen()
    {
        const NiNode* root = GUIGRAPHICSYSTEM().GetScreenCamera()->GetScreenScene();
        uint32_t shown = 0;
        for (uint32_t i = 0; i < root->GetChildCount(); ++i)
        {
            shown += root->GetAt(i) ? 1 : 0;
        }
        return shown;
    }
    void Frames(uint32_t count, float rate)
    {
        for (uint32_t k = 0; k < count; ++k)
        {
            // CountFrame takes the running time, not the length of a frame. m_fTime is kept
            // between calls, so the clock never jumps back: after 25 frames at 40 per second the
            // next call starts at 0.625 s.
            view.CountFrame(m_fTime);
            m_fTime += 1.0f / rate;
        }
    }

    FrameRateView& view = FRAMERATEVIEW();
    float m_fTime = 0.0f;
};

TEST_F(FrameRateViewTest, WithoutTheGuiScreenNothingIsShown)
{
    // The GUI system is not initialised in this test, so the toggle has no screen to use and must
    // report false.
    EXPECT_FALSE(view.Toggle());
    EXPECT_FALSE(view.IsShown());
    EXPECT_EQ(view.GetMeter().GetScreen(), nullptr);
}

TEST_F(FrameRateViewTest, TogglingShowsAndHidesTheCountedRate)
{
    ASSERT_TRUE(GUIGRAPHICSYSTEM().Initialize());
    Frames(25, 40.0f);
    EXPECT_EQ(view.GetMeter().GetFrameRate(), 40u) << "frames are counted while hidden";
    EXPECT_EQ(ShownOnScreen(), 0u);

    ASSERT_TRUE(view.Toggle());
    EXPECT_TRUE(view.IsShown());
    EXPECT_EQ(view.GetMeter().GetScreen(), GUIGRAPHICSYSTEM().GetScreenCamera());
    EXPECT_EQ(ShownOnScreen(), 1u);
    Frames(25, 50.0f);
    // The new rate has to replace the 40 completely, within 24 steps of 0.02 s.
    EXPECT_EQ(view.GetMeter().GetFrameRate(), 50u);

    ASSERT_TRUE(view.Toggle());
    EXPECT_FALSE(view.IsShown());
    EXPECT_EQ(ShownOnScreen(), 0u);
    ASSERT_TRUE(view.Toggle());
    EXPECT_EQ(ShownOnScreen(), 1u) << "shown again, once";
}

} // namespace
