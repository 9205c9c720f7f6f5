/*
 * Checks a bar that counts loading steps and a bar that shows a ratio, against layouts, texts and
 * textures that the tests put into the fixture. A test writes its files first, builds a widget,
 * drives it with steps or values, then reads back pixel width, texel rectangle and text. Fractions
 * of a pixel are cut off, not rounded, in the expected widths. The load bar also draws frames
 * through callbacks while it works, and the tests count these.
 */
#include "gui/widgets/LoadBar.h"
#include "LayoutTestSupport.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"

using gui::LifeBar;
using gui::LoadBar;
using guitest::LayoutTest;
using guitest::MaskTexture;

namespace {

class LoadBarTest : public LayoutTest
{
protected:
    // A load screen whose bar is 120 px wide with a texture of 64 texels across.
    LoadBar* MakeLoadBar()
    {
        // The layout has to exist before Initialize looks for it; without it Initialize returns
        // false.
        WriteLoadScreen();
        auto* bar = new LoadBar(&Gui());
        // Both callbacks raise the same counter, so a drawn frame that calls both counts as two.
        bar->SetFrameCallbacks([this] { ++frames; }, [this] { ++frames; });
        EXPECT_TRUE(bar->Initialize());
        return bar;
    }
    void WriteLoadScreen()
    {
        WriteTexture("cast/menu/loadscreen/bar.tga");
        WriteLayout("loadscreen",
                    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY|"
                    "TextureScaleX|TextureScaleY\n"
                    "Picture|loadscreen|loadscreenbar|bar|10|500|120|20|16|1\n"
                    "Text|loadscreen|loadingtext||10|530|400|20||\n"
                    "Text|loadscreen|versiontext||10|560|400|20||\n");
        WriteTexts("loadscreen\tInitAudioSystem\tStarting audio <value>\t\t\n"
                   "loadscreen\tPlain\tNo value here\t\t\n");
    }
    int frames = 0;
};

TEST_F(LoadBarTest, StepsGrowTheBarAndStopAtItsFullWidth)
{
    LoadBar* bar = MakeLoadBar();
    ASSERT_NE(bar->GetBar(), nullptr);
    ASSERT_NE(bar->GetBar()->GetUVRect(), nullptr);
    bar->ShowWithText(29);
    EXPECT_GT(frames, 20) << "the fade-in draws its frames";
    EXPECT_EQ(bar->GetBar()->GetPixelWidth(), 0);
    for (int i = 0; i < 14; ++i)
    {
        bar->Increment(u"", u"Plain");
    }
    // 14 of 29 steps give 120 / 29 * 14 = 57.9, which the cast cuts to 57.
    EXPECT_EQ(bar->GetBar()->GetPixelWidth(), static_cast<int32_t>(120.0f / 29.0f * 14.0f));
    for (int i = 14; i < 29; ++i)
    {
        bar->Increment(u"", u"Plain");
    }
    EXPECT_EQ(bar->GetBar()->GetPixelWidth(), 119) << "single precision ends a pixel short";
    const int32_t fullTexels = bar->GetBar()->GetUVRect()->right;
    EXPECT_GE(fullTexels, 63) << "4 texels scaled by 16";
    // Step 30 of 29: the counter goes on while width and texels keep the values of the full bar.
    bar->Increment(u"", u"Plain");
    EXPECT_EQ(bar->GetStep(), 30) << "a step past the maximum still counts";
    EXPECT_EQ(bar->GetBar()->GetPixelWidth(), 119);
    EXPECT_EQ(bar->GetBar()->GetUVRect()->right, fullTexels) << "the texels stop as well";
}

TEST_F(LoadBarTest, MessagesTakeTheirParameterAndEachStepDrawsTwice)
{
    LoadBar* bar = MakeLoadBar();
    EXPECT_TRUE(bar->Initialize()) << "a second set-up builds nothing new";
    bar->ShowWithText(2);
    // Drops the frames of the fade-in, so that only those drawn by Increment are counted below.
    frames = 0;
    bar->Increment(u"(OpenAL)", u"InitAudioSystem");
    EXPECT_EQ(bar->GetLoadingText()->GetText(), u"Starting audio (OpenAL)");
    EXPECT_EQ(frames, 4) << "one frame with the message, one with the longer bar";
    bar->Increment(u"x", u"Plain");
    EXPECT_EQ(bar->GetLoadingText()->GetText(), u"No value here");
    // A key without a text is shown as the key itself.
    bar->Increment(u"", u"Missing");
    EXPECT_EQ(bar->GetLoadingText()->GetText(), u"Missing");
}

TEST_F(LoadBarTest, ADialogAskedWhileLoadingEndsTheLoadingScreen)
{
    WriteLoadScreen();
    // Uses the bar the manager hands out, not one made here, since the manager is what ends it
    // when a dialog is pushed.
    LoadBar* bar = Gui().GetLoadBar();
    bar->ShowWithText(2);
    ASSERT_TRUE(bar->IsRunning());
    auto* dialog = new gui::Container(nullptr);
    Gui().AddComponent(dialog, true, true);
    Gui().PushModal(dialog);
    EXPECT_FALSE(bar->IsRunning()) << "the dialog is not left behind the loading screen";
    Gui().PopModal(dialog);
}

TEST_F(LoadBarTest, NoMaximumKeepsTheBarEmpty)
{
    LoadBar* bar = MakeLoadBar();
    // With a maximum of 0 there is no share per step, so a step must leave both the width and the
    // texel range at zero.
    bar->ShowWithText(0);
    bar->Increment(u"", u"Plain");
    EXPECT_EQ(bar->GetBar()->GetPixelWidth(), 0);
    EXPECT_EQ(bar->GetBar()->GetUVRect()->right, bar->GetBar()->GetUVRect()->left);
}

TEST_F(LoadBarTest, MissingLoadScreenIsLogged)
{
    // This bar gets neither a manager nor a layout, so Initialize fails with a single debug line.
    LoadBar bar;
    EXPECT_FALSE(bar.Initialize());
    EXPECT_EQ(log.debugs, std::vector<std::string>{"Could not load the container"});
    bar.ShowWithText(3);
    EXPECT_FALSE(bar.IsShown()) << "an uninitialised load bar does not show";
}

class LifeBarTest : public LayoutTest
{
protected:
    // The fill is 200 px wide, so a ratio of 0.5 means 100 px. The frame is optional, and its
    // presence decides which tooltip text is used.
    LifeBar* MakeLifeBar(bool tooltip, bool withFrame = true)
    {
        textures.AddFile(u"life.png", 64, 8);
        auto* bar = new LifeBar(&Gui(), tooltip);
        auto* fill = new gui::Picture();
        fill->SetPixelRect(10, 10, 200, 20, true);
        bar->SetFill(fill);
        if (withFrame)
        {
            auto* frame = new gui::Picture();
            frame->SetTexture(u"life.png", 0.0f, 0.0f, 1.0f, 1.0f);
            frame->SetPixelRect(10, 10, 200, 20, true);
            bar->SetFrame(frame);
        }
        return bar;
    }
};

TEST_F(LifeBarTest, ValuesAreClampedAndShownAsTruncatedPercent)
{
    WriteTexts("global\tlifebarred\t<value> %\t\t\n"
               "global\tlifebargreen\tgreen <value>\t\t\n");
    LifeBar* bar = MakeLifeBar(true);
    struct Case
    {
        float value;
        float ratio;
        int32_t width;
    };
    // 1.7 is held to 1 and -0.3 to 0, while 0.999 * 200 = 199.8 becomes 199. The 0.999 case has to
    // stay last, because the tooltip and texel checks after the loop read what it left.
    for (const Case& c : {Case{1.7f, 1.0f, 200}, Case{-0.3f, 0.0f, 0}, Case{0.999f, 0.999f, 199}})
    {
        bar->SetValue(c.value, true);
        EXPECT_FLOAT_EQ(bar->GetFillRatio(), c.ratio) << c.value;
        EXPECT_EQ(bar->GetFill()->GetPixelWidth(), c.width) << c.value;
    }
    EXPECT_EQ(bar->GetTooltip(), u"99 %");
    EXPECT_EQ(bar->GetFill()->GetUVRect()->right, 63);
    bar->SetValue(0.5f, false);
    EXPECT_EQ(bar->GetTooltip(), u"99 %") << "no refresh asked for";

    // Without a frame the text comes from lifebargreen, and a bar that was never given a value
    // reads as 100.
    LifeBar* green = MakeLifeBar(true, false);
    green->UpdateTooltip();
    EXPECT_EQ(green->GetTooltip(), u"green 100");

    LifeBar* silent = MakeLifeBar(false);
    silent->SetValue(0.2f, true);
    EXPECT_TRUE(silent->GetTooltip().empty());
    // The caller owns the clone. It answers with the lifebarred text, as a bar with a frame does.
    std::unique_ptr<LifeBar> clone(silent->Clone());
    clone->SetValue(0.3f, true);
    EXPECT_EQ(clone->GetTooltip(), u"30 %") << "clones show the value tooltip";
}

TEST_F(LifeBarTest, LoadTexturesReloadsOnlyTheTexturesThatAreGone)
{
    LifeBar* bar = MakeLifeBar(false);
    MaskTexture* fill = textures.AddFile(u"fill.png", 64, 8);
    bar->GetFill()->SetTexture(u"fill.png", 0.0f, 0.0f, 1.0f, 1.0f);
    MaskTexture* frame = textures.files.at(u"life.png").get();
    // Marks the fill's texture as gone while the frame's stays valid, so one call has to treat the
    // two differently.
    fill->valid = false;

    bar->LoadTextures();
    EXPECT_EQ(fill->reloads, 1);
    EXPECT_EQ(frame->reloads, 0) << "a texture still there is not loaded again";
    bar->LoadTextures();
    EXPECT_EQ(fill->reloads, 1) << "the reloaded texture is there now";

    // A bar without textures, or without a frame, has nothing to load.
    MakeLifeBar(false, false)->LoadTextures();
}

} // namespace
