/*
 * Builds cursor files in memory with the cursorwriter helpers, reads them through
 * platform::CursorFile and compares the frames, sequence and rates that come out. The accepting
 * tests go through ReadCursor and then check pixels as 0xAARRGGBB values. The refusing test starts
 * from two good files, one still and one animated, damages a copy at a known byte offset and looks
 * for a phrase in the error text. Those offsets rest on the layout the writer produces, so a
 * change to the writer can break the damage table.
 */
#include "platform/window/CursorFile.h"

#include "CursorWriter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using cursorwriter::Bytes;

// A failed read is reported with the reader's own reason but does not stop the test, because
// EXPECT carries on; the file is returned either way.
platform::CursorFile ReadCursor(const Bytes& bytes)
{
    platform::CursorFile file;
    std::string error;
    EXPECT_TRUE(file.Read(bytes.data(), bytes.size(), error)) << error;
    return file;
}

// Overwrites four bytes in place, lowest byte first, so 300 (0x12C) becomes 2C 01 00 00. The
// vector does not grow: at + 4 must lie within it.
void PutCursorU32(Bytes& bytes, size_t at, uint32_t value)
{
    for (size_t k = 0; k < 4; ++k)
    {
        bytes[at + k] = static_cast<uint8_t>(value >> (8 * k));
    }
}
} // namespace

TEST(CursorFileTest, ReadsTrueColourImagesAndPrefersTheStandardSize)
{
    // The 8 by 8 image comes first in the file, so a reader that simply took the first entry would
    // fail the size checks below. The two images are sizes of one picture, hence a single frame.
    cursorwriter::Image small = cursorwriter::FilledImage(8, 8, 0x80336699, 3, 4);
    cursorwriter::Image standard = cursorwriter::FilledImage(32, 32, 0xFFAA5500, 10, 6);
    const platform::CursorFile file = ReadCursor(cursorwriter::CursorFileBytes({small, standard}));
    ASSERT_EQ(file.GetFrames().size(), 1u);
    const platform::CursorImage& image = file.GetFrames()[0];
    EXPECT_EQ(image.width, 32u);
    EXPECT_EQ(image.height, 32u);
    EXPECT_EQ(image.hotSpotX, 10u);
    EXPECT_EQ(image.hotSpotY, 6u);
    EXPECT_EQ(image.pixels, standard.pixels) << "rows come top first, alpha kept";
    EXPECT_FALSE(file.IsAnimated());
    EXPECT_EQ(file.GetSequence(), std::vector<uint32_t>{0});
}

TEST(CursorFileTest, MonochromeImagesTakeTransparencyFromTheMask)
{
    // Nine columns need nine mask bits per row, one more than a byte holds, so column 8 is the
    // first bit of a second byte. Index 1 * 9 + 4 is the middle of the middle row, painted black
    // to tell colour from transparency.
    cursorwriter::Image image = cursorwriter::FilledImage(9, 3, 0xFFFFFFFF, 1, 1);
    image.pixels[1 * 9 + 4] = 0xFF000000;
    const platform::CursorFile file = ReadCursor(cursorwriter::CursorFileBytes({image}, 1));
    const std::vector<uint32_t>& pixels = file.GetFrames()[0].pixels;
    EXPECT_EQ(pixels[0], 0u) << "border pixels are masked out";
    EXPECT_EQ(pixels[1 * 9 + 1], 0xFFFFFFFFu);
    EXPECT_EQ(pixels[1 * 9 + 4], 0xFF000000u);
    EXPECT_EQ(pixels[1 * 9 + 8], 0u) << "the ninth column reads from the second mask byte";
}

TEST(CursorFileTest, AnimatedCursorsKeepFramesSequenceAndRates)
{
    const Bytes red = cursorwriter::CursorFileBytes({cursorwriter::FilledImage(4, 4, 0xFFFF0000)});
    const Bytes blue = cursorwriter::CursorFileBytes({cursorwriter::FilledImage(4, 4, 0xFF0000FF)});

    // Without a sequence or rates of its own, the animation plays its frames in file order and the
    // default rate of 7 is repeated for each step.
    const platform::CursorFile plain =
        ReadCursor(cursorwriter::AnimatedCursorBytes({red, blue}, 7));
    EXPECT_TRUE(plain.IsAnimated());
    ASSERT_EQ(plain.GetFrames().size(), 2u);
    EXPECT_EQ(plain.GetFrames()[1].pixels[5], 0xFF0000FFu);
    EXPECT_EQ(plain.GetSequence(), (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(plain.GetRates(), (std::vector<uint32_t>{7, 7}));

    // Three steps over two frames: the sequence may repeat a frame, and the rates belong to the
    // steps, not the frames, so there are three of them and the default 7 is not used.
    const platform::CursorFile sequenced =
        ReadCursor(cursorwriter::AnimatedCursorBytes({red, blue}, 7, {1, 1, 0}, {2, 3, 4}));
    EXPECT_EQ(sequenced.GetSequence(), (std::vector<uint32_t>{1, 1, 0}));
    EXPECT_EQ(sequenced.GetRates(), (std::vector<uint32_t>{2, 3, 4}));
}

TEST(CursorFileTest, RefusesDamagedFilesWithAReason)
{
    const Bytes still =
        cursorwriter::CursorFileBytes({cursorwriter::FilledImage(4, 4, 0xFF00FF00)});
    // The explicit sequence {0, 1} puts a "seq " chunk into the file, which the "missing frame"
    // case below needs as its target.
    const Bytes animated = cursorwriter::AnimatedCursorBytes({still, still}, 5, {0, 1});
    // Offsets: the directory entry at 6, its bitmap header at 22; in the
    // animation the header's fields follow "RIFF" size "ACON" "anih" size.
    const size_t bitmap = 22;
    // Five fields of four bytes come first, so the animation header starts at 20. Within it the
    // frame count is at +4, the step count at +8 and the flags at +32.
    const size_t anih = 20;
    // One way to spoil a file: the sound bytes, the change made to a copy of them, and a phrase
    // the error must contain.
    struct Case
    {
        const char* name;
        Bytes base;
        std::function<void(Bytes&)> damage;
        const char* reason;
    };
    // Each entry breaks one thing, so the phrase shows which check answered. The image offset
    // 0xFFFFFFF0 sits so near the 32-bit limit that adding a length in 32 bits would wrap round to
    // a small number. The height field counts colour rows and mask rows together, which is why an
    // odd 7 cannot be right.
    const Case cases[] = {
        {"empty", still, [](Bytes& b) { b.clear(); }, "too short"},
        {"icon type 3", still, [](Bytes& b) { b[2] = 3; }, "not a cursor"},
        {"no images", still, [](Bytes& b) { b[4] = 0; }, "without images"},
        {"directory past the end", still, [](Bytes& b) { b[4] = 200; }, "directory runs past"},
        {"image past the end", still, [&](Bytes& b) { PutCursorU32(b, 6 + 12, 0xFFFFFFF0); },
         "image runs past"},
        {"cut in the pixels", still, [](Bytes& b) { b.resize(b.size() - 40); }, "image runs past"},
        {"too wide", still, [&](Bytes& b) { PutCursorU32(b, bitmap + 4, 300); }, "bad bitmap size"},
        {"odd height", still, [&](Bytes& b) { PutCursorU32(b, bitmap + 8, 7); }, "bad bitmap size"},
        {"compressed", still, [&](Bytes& b) { PutCursorU32(b, bitmap + 16, 1); }, "compressed"},
        {"16 bits", still, [&](Bytes& b) { b[bitmap + 14] = 16; }, "bit depth"},
        {"PNG image", still,
         [&](Bytes& b) {
             // Eight signature bytes over the start of the bitmap header are enough to make the
             // image look like a PNG.
             const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
             std::copy(png, png + 8, b.begin() + bitmap);
         },
         "PNG"},
        {"not ACON", animated, [](Bytes& b) { b[8] = 'X'; }, "RIFF ACON"},
        {"chunk past the end", animated, [](Bytes& b) { PutCursorU32(b, 16, 0x7FFFFFFF); },
         "chunk runs past"},
        {"raw bitmaps", animated, [&](Bytes& b) { PutCursorU32(b, anih + 32, 0); }, "raw"},
        {"more frames than given", animated, [&](Bytes& b) { PutCursorU32(b, anih + 4, 3); },
         "frame count"},
        {"sequence past the frames", animated,
         [&](Bytes& b) {
             // "seq " follows the 36-byte header chunk.
             PutCursorU32(b, anih + 36 + 8 + 4, 9);
         },
         "missing frame"},
        {"too many steps", animated, [&](Bytes& b) { PutCursorU32(b, anih + 8, 5); }, "step count"},
    };
    for (const Case& c : cases)
    {
        // A fresh copy per case keeps one damage from leaking into the next.
        Bytes bytes = c.base;
        c.damage(bytes);
        platform::CursorFile file;
        std::string error;
        EXPECT_FALSE(file.Read(bytes.data(), bytes.size(), error)) << c.name;
        // Checking the phrase as well as the refusal catches a file that is turned down for some
        // unrelated reason.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}
