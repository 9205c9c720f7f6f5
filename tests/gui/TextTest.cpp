/*
 * Checks the text widget's alignment flags, wrapping, drawing, cloning and measuring with a
 * renderer that records its calls. Wrapping is the part with state: a new text waits for a wrap,
 * which happens once the alignment has the fit flag and is dropped when the font changes. The
 * order of the setter calls in each test therefore matters.
 */
#include "gui/widgets/Text.h"
#include "GuiTestSupport.h"
#include "gui/GuiKinds.h"

using gui::Text;
using guitest::GuiTest;

namespace {

using TextTest = GuiTest;

TEST_F(TextTest, AlignmentKeywordsAddUpCaseSensitively)
{
    struct Case
    {
        const char16_t* horizontal;
        const char16_t* vertical;
        const char16_t* clipping;
        uint32_t flags;
    };
    Text text;
    // Compare 140 with 76: both hold the 12 of left and middle, plus 128 for "noclip" or 64 for
    // the empty word. So "Center" and "Top", with capitals, are not recognised and act like left
    // and middle, while "center" and "top" give other bits.
    for (const Case& c :
         {Case{u"right", u"bottom", u"fit", 81}, Case{u"left", u"middle", u"noclip", 140},
          Case{u"Center", u"Top", u"", 76}, Case{u"center", u"top", u"x", 98}})
    {
        text.SetTextAlignment(c.horizontal, c.vertical, c.clipping);
        // The first letter is enough to label a failure, as r, l, C and c differ.
        EXPECT_EQ(text.GetAlignment(), c.flags) << std::string(c.horizontal, c.horizontal + 1);
    }
}

TEST_F(TextTest, WrapsOnceAfterSetTextWhenTheAlignmentFits)
{
    Text text(&Gui());
    text.SetPixelRect(0, 0, 80, 32, true);
    // "noclip" leaves out the fit flag, so the wrap stays pending until "fit" is set below.
    text.SetTextAlignment(u"left", u"top", u"noclip");
    text.SetText(u"hello brave new world", true);
    EXPECT_EQ(text.GetText(), u"hello brave new world") << "no wrap without the fit flag";
    text.SetTextAlignment(u"left", u"top", u"fit");
    // Ten glyphs fit into 80 pixels. "hello brave" has eleven and breaks, "brave new" has nine and
    // stays on one line.
    EXPECT_EQ(text.GetText(), u"hello\nbrave new\nworld");
    EXPECT_EQ(text.GetLength(), text.GetText().size());
    EXPECT_FALSE(text.NeedsFit());

    // A word wider than the widget is broken inside it.
    text.SetText(u"abcdefghijkl", true);
    EXPECT_EQ(text.GetText(), u"abcdefghij\nkl");
}

TEST_F(TextTest, ChangingTheFontCancelsThePendingWrap)
{
    Text text(&Gui());
    text.SetPixelRect(0, 0, 40, 32, true);
    text.SetTextAlignment(u"left", u"top", u"noclip");
    text.SetText(u"one two three", true);
    // Without this call the sequence is that of the wrap test, and the text, too wide for 40
    // pixels, would be broken by the next line.
    text.SetFont("Arial", 12);
    text.SetTextAlignment(u"left", u"top", u"fit");
    EXPECT_EQ(text.GetText(), u"one two three");
}

TEST_F(TextTest, DrawsTheShadowFirstOnePixelRightAndDown)
{
    Text text(&Gui());
    text.SetPixelRect(10, 20, 100, 16, true);
    text.SetText(u"hi", true);
    text.Draw();
    ASSERT_EQ(renderer.calls.size(), 2u);
    // The text's rectangle is 10, 20 to 110, 36; the shadow adds one to each edge. It must come
    // first, or it would cover the text.
    EXPECT_EQ(renderer.calls[0].rect, (GuiRect{11, 21, 111, 37}));
    EXPECT_EQ(renderer.calls[1].rect, (GuiRect{10, 20, 110, 36}));
    EXPECT_EQ(renderer.calls[1].text, u"hi");
    renderer.calls.clear();
    text.SetShadow(false);
    text.Draw();
    EXPECT_EQ(renderer.calls.size(), 1u);
}

TEST_F(TextTest, CloneKeepsTheLookButNoTooltipOrParent)
{
    Text text(&Gui());
    text.SetTooltip(u"tip");
    text.SetPixelRect(5, 6, 70, 20, true);
    text.SetText(u"label", true);
    text.SetFont("Arial", 20);
    // The caller owns the clone, which has no parent although its source was created under the
    // Gui.
    std::unique_ptr<Text> clone(text.Clone());
    EXPECT_EQ(clone->GetText(), u"label");
    EXPECT_EQ(clone->GetFontIndex(), text.GetFontIndex());
    EXPECT_EQ(clone->GetPixelX(), 5);
    EXPECT_EQ(clone->GetParent(), nullptr);
    EXPECT_FALSE(clone->HasTooltip());
}

TEST_F(TextTest, FitToTextTakesTheMeasuredRectangle)
{
    Text text(&Gui());
    text.SetPixelRect(10, 10, 200, 50, true);
    text.SetText(u"four", true);
    text.FitToText();
    // The rectangle shrinks from 200 by 50 to four glyphs in one line.
    EXPECT_EQ(text.GetPixelWidth(), 4 * guitest::kGlyphWidth);
    EXPECT_EQ(text.GetPixelHeight(), guitest::kGlyphHeight);
}

} // namespace
