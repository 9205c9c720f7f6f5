#include "platform/gdi/Gdi.h"

#include <gtest/gtest.h>

#include <string>

namespace {
constexpr char16_t kDejaVuFolder[] = u"/usr/share/fonts/truetype/dejavu/";

// The DejaVu faces of the system's fonts-dejavu-core package, registered once.
class GdiFonts : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        for (const char16_t* file :
             {u"DejaVuSans.ttf", u"DejaVuSans-Bold.ttf", u"DejaVuSansMono.ttf"})
        {
            registered += AddFontResourceExW((std::u16string(kDejaVuFolder) + file).c_str(),
                                             FR_PRIVATE, nullptr);
        }
    }

    void SetUp() override
    {
        ASSERT_EQ(registered, 3) << "fonts-dejavu-core is not installed";
        dc = CreateCompatibleDC(nullptr);
        ASSERT_NE(dc, nullptr);
    }

    void TearDown() override { DeleteDC(dc); }

    static HFONT Font(const char16_t* face, int height, int weight = FW_NORMAL)
    {
        return CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, face);
    }

    RECT Measure(const char16_t* text, UINT format = DT_CALCRECT | DT_NOCLIP)
    {
        RECT rect;
        DrawTextW(dc, text, -1, &rect, format);
        return rect;
    }

    static inline int registered = 0;
    HDC dc = nullptr;
};
} // namespace

TEST_F(GdiFonts, RegisteringRefusesMissingAndBrokenFiles)
{
    EXPECT_EQ(AddFontResourceExW(u"/nonexistent/font.ttf", FR_PRIVATE, nullptr), 0);
    EXPECT_EQ(AddFontResourceExW(u"/etc/hostname", FR_PRIVATE, nullptr), 0);
    EXPECT_EQ(AddFontResourceExW(nullptr, FR_PRIVATE, nullptr), 0);
}

TEST_F(GdiFonts, PositiveHeightIsTheCellHeight)
{
    for (int height : {12, 20, 33})
    {
        HFONT font = Font(u"DejaVu Sans", height);
        ASSERT_NE(font, nullptr);
        SelectObject(dc, font);
        const RECT rect = Measure(u"Hg");
        EXPECT_GE(rect.bottom, height) << height;
        EXPECT_LE(rect.bottom, height + 1) << height;
        EXPECT_GT(rect.right, 0);
        EXPECT_TRUE(DeleteObject(font));
    }
}

TEST_F(GdiFonts, FaceNamesMatchWithoutRegardToCase)
{
    HFONT mono = Font(u"dejavu sans MONO", 20);
    HFONT sans = Font(u"DejaVu Sans", 20);
    ASSERT_TRUE(mono && sans);
    SelectObject(dc, mono);
    EXPECT_EQ(Measure(u"iiii").right, Measure(u"WWWW").right) << "a fixed-pitch face";
    SelectObject(dc, sans);
    EXPECT_LT(Measure(u"iiii").right, Measure(u"WWWW").right) << "a proportional face";
    DeleteObject(mono);
    DeleteObject(sans);
}

TEST_F(GdiFonts, WeightChoosesTheBoldFace)
{
    HFONT normal = Font(u"DejaVu Sans", 20);
    HFONT bold = Font(u"DejaVu Sans", 20, FW_BOLD);
    SelectObject(dc, normal);
    const LONG normalWidth = Measure(u"Tolvenar park").right;
    SelectObject(dc, bold);
    EXPECT_GT(Measure(u"Tolvenar park").right, normalWidth);
    DeleteObject(normal);
    DeleteObject(bold);
}

TEST_F(GdiFonts, LineBreaksMakeSeveralLines)
{
    HFONT font = Font(u"DejaVu Sans", 20);
    EXPECT_EQ(SelectObject(dc, font), nullptr);
    const RECT one = Measure(u"park entrance");
    const RECT wide = Measure(u"park entrance and more");
    const struct
    {
        const char16_t* text;
        LONG lines;
        LONG width;
    } cases[] = {
        {u"park entrance\npark entrance and more", 2, wide.right},
        {u"park entrance and more\r\npark entrance", 2, wide.right},
        {u"park entrance\rpark entrance\n\npark entrance", 4, one.right},
    };
    for (const auto& c : cases)
    {
        const RECT rect = Measure(c.text);
        EXPECT_EQ(rect.bottom, c.lines * one.bottom) << std::string(c.text, c.text + 5);
        EXPECT_EQ(rect.right, c.width);
    }
    EXPECT_EQ(Measure(u"park\nentrance", DT_CALCRECT | DT_SINGLELINE).bottom, one.bottom);
    RECT offset{10, 5, 0, 0};
    EXPECT_EQ(DrawTextW(dc, u"park entrance", 4, &offset, DT_CALCRECT), one.bottom);
    EXPECT_EQ(offset.bottom, 5 + one.bottom);
    EXPECT_EQ(offset.right, 10 + Measure(u"park").right);
    DeleteObject(font);
}

TEST_F(GdiFonts, ContextWithoutLiveFontMeasuresNothing)
{
    RECT rect{1, 2, 3, 4};
    EXPECT_EQ(DrawTextW(dc, u"text", -1, &rect, DT_CALCRECT), 0);
    HFONT font = Font(u"DejaVu Sans", 20);
    SelectObject(dc, font);
    EXPECT_EQ(SelectObject(dc, font), font) << "the previous selection";
    EXPECT_GT(DrawTextW(dc, u"text", -1, &rect, DT_CALCRECT), 0);
    EXPECT_EQ(DrawTextW(dc, u"text", -1, &rect, DT_NOCLIP), 0) << "only measuring is supported";
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_FALSE(DeleteObject(font));
    EXPECT_EQ(DrawTextW(dc, u"text", -1, &rect, DT_CALCRECT), 0) << "deleted while selected";
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), TRANSPARENT);
}

TEST_F(GdiFonts, UnknownFaceNameGetsASubstitute)
{
    HFONT font = Font(u"No Such Face", 20);
    ASSERT_NE(font, nullptr);
    SelectObject(dc, font);
    EXPECT_GT(Measure(u"text").right, 0);
    DeleteObject(font);
}
