/*
 * Tests the GUI renderer on a recording device, reading its work from the log of device calls.
 * Text, pictures and outlines are issued between BeginRender and EndRender. Text and pictures wait
 * in batches, which are drawn when the kind of batch or the additive colour changes, or at
 * EndRender. Further tests cover the table of fonts, addressed by index, and the measuring and
 * wrapping of text that rely on it.
 */
#include "graphics/gui/GuiRendererDX.h"
#include "core/Singleton.h"
#include "graphics/GuiRendererFonts.h"
#include "graphics/device/DXDevice.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiTexture.h"
#include "graphics/gui/SpriteTransform.h"
#include "graphics/gui/WrapGuiText.h"
#include "graphics/textures/DXTextureFactory.h"
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A GUI renderer over a recording device, its font DejaVu Sans Mono at size 12.
class GuiRendererDXTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The font has to be registered before Initialize makes font 0 from its face name.
        ASSERT_TRUE(RegisterGuiTestFont()) << "fonts-dejavu-core is not installed";
        DXDEVICE().SetDevice(&device);
        ASSERT_TRUE(renderer.Initialize(&device, kGuiTestFace, 12));
        // WrapGuiText takes no renderer argument, so the wrapping test depends on this global
        // being set.
        GUIGRAPHICS().renderer = &renderer;
    }
    void TearDown() override
    {
        // The fixture's renderer is about to be destroyed, so the global must not keep pointing at
        // it.
        GUIGRAPHICS().renderer = nullptr;
        // Both singletons go while the device still exists, since the fixture gives up its
        // reference later, in the destructor.
        Singleton<DXTextureFactory>::Destroy();
        Singleton<DXDevice>::Destroy();
    }
    // Gives up the fixture's own reference. This body runs before the renderer member is
    // destroyed, so objects the renderer holds rely on their own references to the device.
    ~GuiRendererDXTest() override { device.Release(); }

    // Matching by prefix lets a caller choose how exact to be: "SetRenderState(60," counts any
    // value, "SetRenderState(60, 255)" just that one.
    size_t CountCalls(const std::string& prefix) const
    {
        const auto& calls = device.GetLog().GetCalls();
        return size_t(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
            return call.rfind(prefix, 0) == 0;
        }));
    }
    // The index of the first call after `from` that starts with the prefix, or npos.
    size_t FindCall(const std::string& prefix, size_t from = 0) const
    {
        const auto& calls = device.GetLog().GetCalls();
        for (size_t i = from; i < calls.size(); ++i)
        {
            if (calls[i].rfind(prefix, 0) == 0)
            {
                return i;
            }
        }
        return std::string::npos;
    }
    // The tests that call this hand the texture back with ReleaseTexture at their end.
    GuiTexture* SolidTexture()
    {
        return DXTEXTUREFACTORY().CreateSolidColorTexture(4, 4, NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
    }

    // Counts its references like other COM objects, so it is created with new and ended with
    // Release, not delete.
    RecordingDevice9& device = *new RecordingDevice9;
    GuiRendererDX renderer;
};

TEST_F(GuiRendererDXTest, FontsAreFoundAgainAndScaledByTheScreenHeight)
{
    EXPECT_EQ(renderer.GetCurrentFont(), 0);
    // 12 * 96 / 72 = 16. The minus sign follows GDI, where a negative height means the character
    // height and not the cell height.
    EXPECT_EQ(renderer.GetFontHeight(0), -16) << "12 points at 96 pixels per inch";
    // Fonts keep their glyphs in textures, so a font made a second time would show as further
    // CreateTexture calls.
    const size_t pages = CountCalls("CreateTexture(");
    EXPECT_EQ(renderer.FindOrCreateFont(kGuiTestFace, 12, 0), 0);
    EXPECT_EQ(CountCalls("CreateTexture("), pages) << "the cached font was not made again";
    EXPECT_EQ(renderer.FindOrCreateFont(kGuiTestFace, 12, 1), 1) << "another style";
    EXPECT_EQ(renderer.GetFontName(1), kGuiTestFace);
    EXPECT_EQ(renderer.GetFontSize(1), 12);
    // An index outside the table gives 0 or an empty name.
    EXPECT_EQ(renderer.GetFontSize(7), 0);
    EXPECT_TRUE(renderer.GetFontName(-1).empty());

    GuiRendererDX tall;
    // Set before Initialize, because font 0 gets its height there. A screen height of 1536 doubles
    // the -16 of the default height to -32.
    tall.SetScreenHeight(1536);
    ASSERT_TRUE(tall.Initialize(&device, kGuiTestFace, 12));
    EXPECT_EQ(tall.GetFontHeight(0), -32);
}

TEST_F(GuiRendererDXTest, SelectingAFontOutOfRangeKeepsTheCurrentOne)
{
    const int32_t second = renderer.FindOrCreateFont(kGuiTestFace, 20, 0);
    ASSERT_TRUE(renderer.SelectFont(second));
    // These are the nearest indices outside the table, one on either side.
    for (const int32_t index : {-1, second + 1})
    {
        EXPECT_FALSE(renderer.SelectFont(index)) << index;
        EXPECT_EQ(renderer.GetCurrentFont(), second) << index;
    }
}

TEST_F(GuiRendererDXTest, AFontThatCannotBeMadeIsLoggedAndDrawsNothing)
{
    CapturedLog log;
    // A D3DX font description holds a face name of at most 31 characters and a terminator, which
    // this name exceeds.
    const int32_t index =
        renderer.FindOrCreateFont(u"A face name far longer than any font can have", 12, 0);
    // One failure gives two log entries: the message, then the text for the error.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(log.errors[0], "Could not create font");
    EXPECT_EQ(log.errors[1], "Invalid call");
    // A failed font still gets a valid index, so drawing and measuring must cope with an entry
    // that has no font: DrawText returns 0 and MeasureText leaves the rectangle as it was.
    ASSERT_TRUE(renderer.SelectFont(index)) << "the entry is kept";
    device.GetLog().ClearCalls();
    renderer.BeginRender();
    EXPECT_EQ(renderer.DrawText({0, 0, 100, 20}, NiColorA(1, 1, 1, 1), 0, u"text"), 0);
    GuiRect rect{0, 0, 100, 20};
    renderer.MeasureText(rect, u"text", 0);
    EXPECT_EQ(rect, (GuiRect{0, 0, 100, 20}));
    renderer.EndRender();
    EXPECT_EQ(CountCalls("DrawPrimitiveUP"), 0u);
}

TEST_F(GuiRendererDXTest, ColoursArePackedByTruncation)
{
    // 0.5 * 255 = 127.5 becomes 7F and 0.25 * 255 = 63.75 becomes 3F, where rounding would give 80
    // and 40. Alpha is the top byte.
    EXPECT_EQ(PackGuiColor(NiColorA(1.0f, 0.5f, 0.25f, 1.0f)), 0xFFFF7F3Fu);
    EXPECT_EQ(PackGuiColor(NiColorA(2.0f, -1.0f, 0.0f, 0.5f)), 0x7FFF0000u) << "clamped";
}

TEST_F(GuiRendererDXTest, APictureAfterTextEndsTheTextSprite)
{
    GuiTexture* texture = SolidTexture();
    SpriteTransform transform;
    // Drops the calls made by Initialize and the texture, so the counts below start at zero.
    device.GetLog().ClearCalls();
    renderer.BeginRender();
    renderer.DrawText({0, 0, 200, 20}, NiColorA(1, 1, 1, 1), 0, u"Hi");
    EXPECT_EQ(renderer.GetBatchMode(), GuiRendererDX::kBatchText);
    EXPECT_EQ(CountCalls("DrawPrimitiveUP"), 0u) << "text waits in its sprite";
    renderer.DrawImage(&transform, texture, NiColorA(1, 1, 1, 1), NiColorA(0, 0, 0, 0), nullptr);
    EXPECT_EQ(renderer.GetBatchMode(), GuiRendererDX::kBatchPicture);
    const size_t textDrawn = FindCall("DrawPrimitiveUP");
    ASSERT_NE(textDrawn, std::string::npos);
    // Render state 60 carries the additive colour of pictures. Text still waiting when it changes
    // would be drawn under the picture's state.
    EXPECT_LT(textDrawn, FindCall("SetRenderState(60,")) << "the text was drawn first";
    renderer.EndRender();
    // One draw is the text, flushed by the picture; the other is the picture, flushed by
    // EndRender.
    EXPECT_EQ(CountCalls("DrawPrimitiveUP"), 2u);
    EXPECT_NE(FindCall("SetTextureStageState(0, 1, 25)"), std::string::npos)
        << "colour = texture x colour + additive colour";
    DXTEXTUREFACTORY().ReleaseTexture(texture);
}

TEST_F(GuiRendererDXTest, PicturesOfOneAdditiveColourShareABatch)
{
    GuiTexture* texture = SolidTexture();
    SpriteTransform transform;
    device.GetLog().ClearCalls();
    renderer.BeginRender();
    const NiColorA blue(0.0f, 0.0f, 1.0f, 0.0f);
    renderer.DrawImage(&transform, texture, NiColorA(1, 1, 1, 1), blue, nullptr);
    renderer.DrawImage(&transform, texture, NiColorA(1, 1, 1, 1), blue, nullptr);
    // Blue with zero alpha packs to 0x000000FF, which the log shows as 255. It is set once
    // although two pictures use it.
    EXPECT_EQ(CountCalls("SetRenderState(60, 255)"), 1u);
    EXPECT_EQ(CountCalls("DrawPrimitiveUP"), 0u);
    // The waiting pictures need the old additive colour, so they have to be drawn before the state
    // changes.
    renderer.DrawImage(&transform, texture, NiColorA(1, 1, 1, 1), NiColorA(1, 0, 0, 0), nullptr);
    EXPECT_EQ(CountCalls("SetRenderState(60,"), 2u) << "another additive colour";
    ASSERT_EQ(CountCalls("DrawPrimitiveUP"), 1u);
    EXPECT_EQ(
        device.GetLog().GetCalls()[FindCall("DrawPrimitiveUP")].rfind("DrawPrimitiveUP(4, 4,", 0),
        0u)
        << "two pictures, four triangles, one draw";
    renderer.EndRender();
    DXTEXTUREFACTORY().ReleaseTexture(texture);
}

TEST_F(GuiRendererDXTest, OutlinesAreDrawnAgainAfterADeviceReset)
{
    renderer.OnLostDevice();
    GuiTexture* texture = SolidTexture();
    SpriteTransform transform;
    device.GetLog().ClearCalls();
    renderer.BeginRender();
    renderer.DrawRectOutline(1, 1, 10, 10, NiColorA(1, 1, 1, 1), 1.0f);
    renderer.DrawImage(&transform, texture, NiColorA(1, 1, 1, 1), NiColorA(), nullptr);
    EXPECT_EQ(renderer.DrawText({0, 0, 50, 20}, NiColorA(1, 1, 1, 1), 0, u"lost"), 0);
    // BeginRender and EndRender stay paired while the device is lost, so calling code can run its
    // usual frame.
    renderer.EndRender();
    EXPECT_EQ(CountCalls("DrawPrimitiveUP"), 0u) << "nothing draws while the device is lost";

    renderer.OnResetDevice();
    renderer.BeginRender();
    renderer.DrawRectOutline(1, 1, 10, 10, NiColorA(1, 1, 1, 1), 1.0f);
    renderer.EndRender();
    // A side is a draw of its own with two triangles, unlike pictures, which can share one draw.
    EXPECT_EQ(CountCalls("DrawPrimitiveUP(4, 2,"), 4u) << "four sides";
    DXTEXTUREFACTORY().ReleaseTexture(texture);
}

TEST_F(GuiRendererDXTest, TextIsMeasuredByItsGlyphs)
{
    // The font is monospaced, so the width of one underscore is the advance of the other glyphs
    // too.
    GuiRect one{5, 5, 5, 5};
    renderer.MeasureText(one, u"_", 0);
    const int32_t advance = one.right - one.left;
    ASSERT_GT(advance, 0);
    GuiRect two{5, 5, 5, 5};
    renderer.MeasureText(two, u"ab\nabcd", 0);
    EXPECT_EQ(two.left, 5);
    // The widest line decides: "abcd" has four glyphs, "ab" two. Two lines give twice the height.
    EXPECT_EQ(two.right - two.left, 4 * advance);
    EXPECT_EQ(two.bottom - two.top, 2 * (one.bottom - one.top));
}

TEST_F(GuiRendererDXTest, WrappingBreaksAtTheLastSpaceOrBeforeTheOverflow)
{
    GuiRect glyph;
    renderer.MeasureText(glyph, u"_", 0);
    const int32_t a = glyph.right - glyph.left;
    // The width is given in glyph advances, so the cases do not depend on the font's size in
    // pixels.
    struct Case
    {
        std::u16string text;
        int32_t glyphs;
        std::u16string wrapped;
    };
    // At 10 glyphs the first text overflows at the "b", and the space before it turns into the
    // newline. Without a space the newline is inserted before the overflowing glyph, so no
    // character is lost. A newline already in the text starts the count anew, and a width of 0
    // leaves the text unwrapped.
    const Case cases[] = {
        {u"the quick brown fox", 10, u"the quick\nbrown fox"},
        {u"abcdefghij", 4, u"abcd\nefgh\nij"},
        {u"ab\ncdef", 3, u"ab\ncde\nf"},
        {u"fits exactly", 12, u"fits exactly"},
        {u"one two", 0, u"one two"},
        {u"", 5, u""},
    };
    // Makes a larger font current while the text is wrapped with font 0, so a selection that is
    // not restored would show.
    const int32_t previous = renderer.FindOrCreateFont(kGuiTestFace, 20, 0);
    renderer.SelectFont(previous);
    for (const Case& c : cases)
    {
        WString text(c.text);
        WrapGuiText(text, c.glyphs * a, 0);
        EXPECT_EQ(std::u16string(text), c.wrapped) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(renderer.GetCurrentFont(), previous) << "the current font comes back";
    }
    // A line narrower than one glyph keeps one glyph a line rather than looping.
    WString narrow(u"abc");
    // Half an advance still wraps, unlike a width of 0.
    WrapGuiText(narrow, a / 2, 0);
    EXPECT_EQ(std::u16string(narrow), u"a\nb\nc");
}

} // namespace
