/*
 * Checks font registration, text measuring and text drawing through the GDI calls. One fixture
 * registers the fonts once and gives each test a memory context, on which text can be measured but
 * not drawn. A second fixture builds on it: it draws on the context that a Direct3D surface hands
 * out, gives the context back and then locks the surface to look at the pixels. Tests create their
 * own fonts, select them into a context and delete them. The last test covers scaling arithmetic
 * and device values and needs no fonts.
 */
#include "platform/gdi/Gdi.h"
#include "platform/d3d9/recording/RecordingDevice9.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {
constexpr char16_t kDejaVuFolder[] = u"/usr/share/fonts/truetype/dejavu/";

// The DejaVu faces of the system's fonts-dejavu-core package, registered once.
class GdiFonts : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Once for every suite built on this fixture.
        if (registered != 0)
        {
            return;
        }
        for (const char16_t* file :
             {u"DejaVuSans.ttf", u"DejaVuSans-Bold.ttf", u"DejaVuSansMono.ttf"})
        {
            // Each call adds the number of fonts it registered, one per file here, so a total of 3
            // means that no file was missing.
            registered += AddFontResourceExW((std::u16string(kDejaVuFolder) + file).c_str(),
                                             FR_PRIVATE, nullptr);
        }
    }

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so tests may rely on the
        // fonts and on dc.
        ASSERT_EQ(registered, 3) << "fonts-dejavu-core is not installed";
        dc = CreateCompatibleDC(nullptr);
        ASSERT_NE(dc, nullptr);
    }

    void TearDown() override { DeleteDC(dc); }

    // The caller owns the font and deletes it.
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

    // Static and inherited, so the suites of the derived fixture see the same count and do not
    // register the fonts again.
    static inline int registered = 0;
    HDC dc = nullptr;
};
} // namespace

TEST_F(GdiFonts, RegisteringRefusesMissingAndBrokenFiles)
{
    EXPECT_EQ(AddFontResourceExW(u"/nonexistent/font.ttf", FR_PRIVATE, nullptr), 0);
    // This file can exist and still be no font, unlike the path above, which leads to nothing.
    EXPECT_EQ(AddFontResourceExW(u"/etc/hostname", FR_PRIVATE, nullptr), 0);
    EXPECT_EQ(AddFontResourceExW(nullptr, FR_PRIVATE, nullptr), 0);
}

// The program adds the fonts of its data folders by their program paths.
TEST_F(GdiFonts, RegisteringTakesProgramPaths)
{
    EXPECT_GT(AddFontResourceExW(u"\\usr\\share\\fonts\\truetype\\dejavu\\DejaVuSans.ttf",
                                 FR_PRIVATE, nullptr),
              0);
}

TEST_F(GdiFonts, PositiveHeightIsTheCellHeight)
{
    for (int height : {12, 20, 33})
    {
        HFONT font = Font(u"DejaVu Sans", height);
        ASSERT_NE(font, nullptr);
        SelectObject(dc, font);
        const RECT rect = Measure(u"Hg");
        // One pixel of slack: a height of 20 may measure 20 or 21, but not 19.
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
    // A valid handle proves little, since an unknown face gets a substitute. The widths tell the
    // faces apart: four narrow and four wide letters are equally wide in a fixed-pitch face alone.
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
    // The bold face has wider letters, so the same text must measure wider if the weight was
    // heeded.
    EXPECT_GT(Measure(u"Tolvenar park").right, normalWidth);
    DeleteObject(normal);
    DeleteObject(bold);
}

TEST_F(GdiFonts, LineBreaksMakeSeveralLines)
{
    HFONT font = Font(u"DejaVu Sans", 20);
    // Nothing was selected into this new context before, hence null.
    EXPECT_EQ(SelectObject(dc, font), nullptr);
    const RECT one = Measure(u"park entrance");
    const RECT wide = Measure(u"park entrance and more");
    // \r\n is one break, a lone \r or \n is one too. The last text has three breaks and so four
    // lines, the empty one counting at full height. The width is that of the widest line.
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
    // With DT_SINGLELINE the break starts no new line.
    EXPECT_EQ(Measure(u"park\nentrance", DT_CALCRECT | DT_SINGLELINE).bottom, one.bottom);
    RECT offset{10, 5, 0, 0};
    // A count of 4 measures just "park". The return value is the height alone, while the rectangle
    // keeps its corner at 10, 5 and gets its right and bottom edges measured from there.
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
    // The handle is no longer valid after the first call. The context that still has the font
    // selected then measures as if it had none.
    EXPECT_FALSE(DeleteObject(font));
    EXPECT_EQ(DrawTextW(dc, u"text", -1, &rect, DT_CALCRECT), 0) << "deleted while selected";
    // Returns the mode before the call: a new context starts as OPAQUE, and the second call sees
    // what the first one set.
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

namespace {
// Text drawn on the context a 64 x 32 surface of X8R8G8B8 pixels hands out.
class GdiSurfaceText : public GdiFonts
{
protected:
    void SetUp() override
    {
        // The override replaces the base version, so it has to be called. A fatal failure in there
        // returns from that function alone; the surface is still created, and TearDown has one to
        // release.
        GdiFonts::SetUp();
        ASSERT_EQ(device->CreateOffscreenPlainSurface(64, 32, D3DFMT_X8R8G8B8, D3DPOOL_SYSTEMMEM,
                                                      &surface, nullptr),
                  D3D_OK);
    }
    void TearDown() override
    {
        surface->Release();
        device->Release();
        GdiFonts::TearDown();
    }
    // Draws the text with a font of the quality and hands back the pixels.
    std::vector<uint32_t> Draw(const char16_t* text, DWORD quality, RECT rect, UINT format,
                               int mode)
    {
        HDC target = nullptr;
        EXPECT_EQ(surface->GetDC(&target), D3D_OK);
        HFONT font = CreateFontW(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, quality,
                                 DEFAULT_PITCH | FF_DONTCARE, u"DejaVu Sans");
        SelectObject(target, font);
        SetBkMode(target, mode);
        // The setters return the previous colours. Black on white is expected at each call of
        // Draw, even a second one on the same surface, so colours set on an earlier context must
        // not carry over.
        EXPECT_EQ(SetTextColor(target, RGB(255, 0, 0)), RGB(0, 0, 0));
        EXPECT_EQ(SetBkColor(target, RGB(0, 0, 255)), RGB(255, 255, 255));
        height = DrawTextW(target, text, -1, &rect, format);
        // The context is given back before the lock, because the surface cannot be locked while
        // its context is out.
        EXPECT_EQ(surface->ReleaseDC(target), D3D_OK);
        DeleteObject(font);
        std::vector<uint32_t> pixels(64 * 32);
        D3DLOCKED_RECT locked;
        EXPECT_EQ(surface->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK);
        // Copied row by row, since Pitch may exceed the 64 * 4 = 256 bytes of a row; the result is
        // packed, with pixel x, y at y * 64 + x.
        for (int y = 0; y < 32; ++y)
        {
            std::memcpy(&pixels[size_t(y) * 64],
                        static_cast<BYTE*>(locked.pBits) + y * locked.Pitch, 64 * 4);
        }
        surface->UnlockRect();
        return pixels;
    }

    RecordingDevice9* device = new RecordingDevice9;
    IDirect3DSurface9* surface = nullptr;
    int height = 0;
};

// Pixels hold red in the high colour byte, whereas RGB(255, 0, 0) is 0x000000FF. If drawing did
// not swap the order, red text would come out as kBlue.
constexpr uint32_t kRed = 0x00FF0000;
constexpr uint32_t kBlue = 0x000000FF;

TEST_F(GdiSurfaceText, MonochromeTextOnAnOpaqueBackgroundHasOnlyTheTwoColours)
{
    const std::vector<uint32_t> pixels = Draw(u"Hi", NONANTIALIASED_QUALITY, {2, 1, 64, 32},
                                              DT_LEFT | DT_TOP | DT_SINGLELINE, OPAQUE);
    EXPECT_GE(height, 16);
    size_t red = 0;
    for (int y = 0; y < 32; ++y)
    {
        for (int x = 0; x < 64; ++x)
        {
            const uint32_t pixel = pixels[size_t(y) * 64 + x];
            // The line's cell starts at the rectangle's corner 2, 1 and is as high as DrawTextW
            // returned. It has no right limit here, which is why 0 is also accepted: beyond the
            // end of the text nothing is filled.
            const bool inLine = x >= 2 && y >= 1 && y < 1 + height;
            if (!inLine)
            {
                EXPECT_EQ(pixel, 0u) << x << ", " << y;
                continue;
            }
            EXPECT_TRUE(pixel == kRed || pixel == kBlue || pixel == 0) << x << ", " << y;
            red += pixel == kRed;
        }
    }
    // Without this a line of background alone would pass.
    EXPECT_GT(red, 20u);
    EXPECT_EQ(pixels[1 * 64 + 2], kBlue) << "the line's cell is filled first";
}

TEST_F(GdiSurfaceText, AntialiasedTextBlendsItsEdgesOverATransparentBackground)
{
    const std::vector<uint32_t> pixels =
        Draw(u"Ok", ANTIALIASED_QUALITY, {0, 0, 64, 32}, DT_LEFT | DT_TOP, TRANSPARENT);
    std::set<uint32_t> reds;
    for (uint32_t pixel : pixels)
    {
        // The mask leaves out the red byte, so a pixel passes with any shade of red and nothing
        // else.
        EXPECT_EQ(pixel & 0xFF00FFFFu, 0u) << "only red, over black";
        reds.insert(pixel);
    }
    // Black and full red alone would make 2 values; more than 3 needs at least two shades between
    // them, which come from blended edges.
    EXPECT_GT(reds.size(), 3u);
    EXPECT_TRUE(reds.count(kRed));
}

TEST_F(GdiSurfaceText, DrawingStaysInsideTheRectangleAndThePixels)
{
    // Text reaching past the surface's edges is cut, with or without DT_NOCLIP.
    std::vector<uint32_t> pixels =
        Draw(u"WWWWWWWW\nWWWW", NONANTIALIASED_QUALITY, {40, 20, 50, 32}, DT_LEFT | DT_TOP, OPAQUE);
    for (int y = 0; y < 32; ++y)
    {
        for (int x = 0; x < 64; ++x)
        {
            // The right edge is exclusive: columns 40 to 49 may be painted. The first line starts
            // at row 20 and is at least 16 high, so it runs past the surface's last row, 31, and
            // the second line lies wholly below it.
            if (x < 40 || x >= 50 || y < 20)
            {
                EXPECT_EQ(pixels[size_t(y) * 64 + x], 0u) << x << ", " << y;
            }
        }
    }
    // The text starts 30 columns left of the surface and 5 rows above it, and the rectangle ends
    // at 0, 0, so it reaches the first pixel just because DT_NOCLIP lets it leave the rectangle.
    // The earlier drawing did not touch that pixel, and the opaque background makes it non-zero
    // even between strokes.
    pixels = Draw(u"WWWWWWWW", NONANTIALIASED_QUALITY, {-30, -5, 0, 0}, DT_NOCLIP, OPAQUE);
    EXPECT_NE(pixels[0], 0u);
}

TEST_F(GdiSurfaceText, ContextsAreHandedOutOnceAndOnlyFor32BitSurfaces)
{
    HDC first = nullptr;
    HDC second = nullptr;
    ASSERT_EQ(surface->GetDC(&first), D3D_OK);
    EXPECT_NE(surface->GetDC(&second), D3D_OK);
    // Handing back a context that is not the surface's own is refused and leaves the real one out,
    // so the next call still succeeds.
    EXPECT_NE(surface->ReleaseDC(dc), D3D_OK);
    EXPECT_EQ(surface->ReleaseDC(first), D3D_OK);
    RECT rect{0, 0, 10, 10};
    EXPECT_EQ(DrawTextW(dc, u"x", -1, &rect, DT_LEFT), 0)
        << "a context without pixels draws nothing";

    IDirect3DSurface9* small = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(8, 8, D3DFMT_R5G6B5, D3DPOOL_SYSTEMMEM, &small,
                                                  nullptr),
              D3D_OK);
    EXPECT_NE(small->GetDC(&second), D3D_OK);
    small->Release();
}
} // namespace

TEST(GdiMetrics, MulDivRoundsHalfAwayFromZeroAndRefusesOverflow)
{
    struct Case
    {
        int number, numerator, denominator, result;
    };
    // 12 * 96 / 72 is exactly 16. 1 * 3 / 2 is 1.5 and gives 2, its negative -2. Division by zero
    // gives -1, and so does a result beyond 32 bits. The product alone may be larger: 0x7FFFFFFF *
    // 4 does not fit, yet divided by 4 it does, so it must be formed in a wider type.
    for (const Case& c : {Case{12, 96, 72, 16}, Case{24, 96, 72, 32}, Case{1, 3, 2, 2},
                          Case{-1, 3, 2, -2}, Case{1, -3, -2, 2}, Case{5, 1, 0, -1},
                          Case{0x7FFFFFFF, 4, 2, -1}, Case{0x7FFFFFFF, 4, 4, 0x7FFFFFFF}})
    {
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << " * " << c.numerator << " / " << c.denominator;
    }
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(dc, 12), 0);
    DeleteDC(dc);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 0) << "a deleted context";
}
