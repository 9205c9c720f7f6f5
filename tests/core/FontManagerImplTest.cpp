/*
 * Tests the font cache, text measuring and the single shared manager against a real font. GetFont
 * returns a cached handle per face name and height, and MeasureText uses whatever font is selected
 * into the manager's device context, so a caller must select one first.
 */
#include "core/FontManagerImpl.h"

#include <gtest/gtest.h>

namespace {
class FontManager : public ::testing::Test
{
protected:
    // Registers the font once for the whole suite; the result is the number of fonts added, which
    // SetUp requires to be 1.
    static void SetUpTestSuite()
    {
        registered = AddFontResourceExW(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                        FR_PRIVATE, nullptr);
    }
    // A failed assertion in SetUp keeps the test body from running without the font.
    void SetUp() override { ASSERT_EQ(registered, 1) << "fonts-dejavu-core is not installed"; }

    static inline int registered = 0;
    FontManagerImpl fonts;
};
} // namespace

TEST_F(FontManager, SameFaceAndHeightGiveOneFont)
{
    HFONT first = fonts.GetFont(u"DejaVu Sans", 20);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(fonts.GetFont(u"DejaVu Sans", 20), first);
    HFONT other = fonts.GetFont(u"DejaVu Sans", 24);
    EXPECT_NE(other, first);
    EXPECT_NE(fonts.GetFont(u"dejavu sans", 20), first)
        << "names differing in case are cached apart";
}

TEST_F(FontManager, MeasuresWithTheSelectedFont)
{
    // Starts at 1 so that the zeros below prove the outputs were written.
    uint16_t width = 1;
    uint16_t height = 1;
    fonts.MeasureText(u"park", width, height);
    EXPECT_EQ(width, 0) << "no font selected yet";
    EXPECT_EQ(height, 0);

    SelectObject(fonts.GetDC(), fonts.GetFont(u"DejaVu Sans", 20));
    fonts.MeasureText(u"park entrance", width, height);
    EXPECT_GT(width, 0);
    EXPECT_GE(height, 20);
    uint16_t twoWidth = 0;
    uint16_t twoHeight = 0;
    fonts.MeasureText(u"park entrance\npark", twoWidth, twoHeight);
    // The width is that of the longest line; the shorter "park" does not add to it.
    EXPECT_EQ(twoWidth, width);
    EXPECT_EQ(twoHeight, 2 * height) << "a line break makes two lines";

    SelectObject(fonts.GetDC(), fonts.GetFont(u"DejaVu Sans", 40));
    uint16_t bigWidth = 0;
    uint16_t bigHeight = 0;
    fonts.MeasureText(u"park entrance", bigWidth, bigHeight);
    EXPECT_GT(bigWidth, width);
    EXPECT_GT(bigHeight, height);
}

TEST_F(FontManager, ReleaseEmptiesTheCache)
{
    HFONT font = fonts.GetFont(u"DejaVu Sans", 20);
    SelectObject(fonts.GetDC(), font);
    // The font is still selected at this point, so the release has to take it out of the device
    // context as well. A later GetFont must build a new one.
    fonts.ReleaseFonts();
    uint16_t width = 1;
    uint16_t height = 1;
    fonts.MeasureText(u"park", width, height);
    EXPECT_EQ(width, 0) << "the released font is no longer selected";
    EXPECT_NE(fonts.GetFont(u"DejaVu Sans", 20), nullptr);
}

TEST(FontManagerAccessor, GivesOneManager)
{
    EXPECT_EQ(&FONTMANAGER(), &FONTMANAGER());
    // Removes the shared manager so that it does not stay behind for other tests.
    Singleton<FontManagerImpl>::Destroy();
    EXPECT_FALSE(Singleton<FontManagerImpl>::Exists());
}
