/*
 * Writes small cursor files to a temporary folder, loads them with LoadImageW and checks the
 * record that the host side keeps: load attempts, current cursor, destroyed handles and class
 * cursors per window. That record is shared beyond a single test, so the fixture resets it first,
 * and the counts and indices below start from an empty record.
 */
#include "platform/window/WinCursor.h"

#include "platform/win32/Utf.h"
#include "platform/window/HostCursor.h"
#include "support/QuietWindow.h"
#include "support/TempFolder.h"

#include "CursorWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {
class WinCursorTest : public ::testing::Test
{
protected:
    WinCursorTest() { platform::ResetHostCursors(); }

    // A cursor file in the folder; the answer is its path with backslashes.
    std::u16string Write(const std::string& name, const cursorwriter::Bytes& bytes) const
    {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before a load opens the path.
        std::ofstream(folder.Host(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        std::u16string path = platform::Utf8ToUtf16(folder.Host(name).string());
        std::replace(path.begin(), path.end(), u'/', u'\\');
        return path;
    }
    static HCURSOR Load(const std::u16string& path)
    {
        return LoadImageW(nullptr, path.c_str(), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE);
    }

    TempFolder folder;
    // One 16 by 16 image with its hot spot at x 2, y 3; the loading test reads the 3 back.
    const cursorwriter::Bytes still =
        cursorwriter::CursorFileBytes({cursorwriter::FilledImage(16, 16, 0xFF102030, 2, 3)});
};
} // namespace

TEST_F(WinCursorTest, LoadsCursorFilesAndRecordsEveryAttempt)
{
    const std::u16string cur = Write("arrow.cur", still);
    const std::u16string ani = Write("spin.ani", cursorwriter::AnimatedCursorBytes({still}, 4));
    // Thirty bytes cover the 6-byte header and one 16-byte entry of a cursor file, then break off
    // 8 bytes into the image data, so the file exists but cannot be decoded.
    const std::u16string broken =
        Write("broken.cur", cursorwriter::Bytes(still.begin(), still.begin() + 30));

    const HCURSOR arrow = Load(cur);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(platform::HostCursorFile(arrow)->GetFrames()[0].hotSpotY, 3u);
    const HCURSOR spin = Load(ani);
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(platform::HostCursorFile(spin)->IsAnimated());
    EXPECT_EQ(Load(broken), nullptr);
    EXPECT_EQ(Load(cur + u".missing"), nullptr);
    EXPECT_EQ(LoadImageW(nullptr, cur.c_str(), 1, 0, 0, LR_LOADFROMFILE), nullptr)
        << "only cursors are loaded";

    const auto& loads = platform::HostCursors().loads;
    // The four are arrow.cur, spin.ani, broken.cur and the missing file. A failed load keeps its
    // place with a null cursor, so index 2 is the broken file.
    ASSERT_EQ(loads.size(), 4u) << "the refused image type is no load";
    EXPECT_EQ(loads[0].path, cur);
    EXPECT_EQ(loads[0].cursor, arrow);
    EXPECT_EQ(loads[2].cursor, nullptr);
    EXPECT_TRUE(DestroyCursor(arrow));
    EXPECT_TRUE(DestroyCursor(spin));
}

TEST_F(WinCursorTest, CurrentCursorCounterAndDestruction)
{
    const HCURSOR first = Load(Write("a.cur", still));
    const HCURSOR second = Load(Write("b.cur", still));
    EXPECT_EQ(SetCursor(first), nullptr);
    // SetCursor answers the cursor it replaces: null at first, then the first handle.
    EXPECT_EQ(SetCursor(second), first);
    EXPECT_EQ(platform::HostCursors().current, second);

    // ShowCursor answers the new counter, which starts at 0: -1, -2, then up to -1.
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_EQ(ShowCursor(FALSE), -2);
    EXPECT_EQ(ShowCursor(TRUE), -1);

    EXPECT_TRUE(DestroyCursor(second));
    EXPECT_EQ(platform::HostCursors().current, nullptr) << "a destroyed cursor is not shown";
    EXPECT_FALSE(DestroyCursor(second)) << "a handle is destroyed once";
    EXPECT_EQ(platform::HostCursors().refusedDestroys, 1);
    EXPECT_EQ(platform::HostCursorFile(second), nullptr);
    EXPECT_TRUE(DestroyCursor(first));
    EXPECT_EQ(platform::HostCursors().destroyed, (std::vector<HCURSOR>{second, first}));
}

TEST_F(WinCursorTest, ClassCursorIsKeptPerWindow)
{
    QuietWindow quiet(32, 32);
    const HWND window = quiet.Get();
    EXPECT_EQ(SetClassLongW(window, GCL_HCURSOR, 77), 0u);
    EXPECT_EQ(SetClassLongW(window, GCL_HCURSOR, 0), 77u);
    // Setting 0 leaves an entry with the value 0; at() would throw if the entry had been erased.
    EXPECT_EQ(platform::HostCursors().classCursors.at(window), 0);
    EXPECT_EQ(SetClassLongW(window, -16, 5), 0u) << "other indices are not kept";
    EXPECT_EQ(SetClassLongW(nullptr, GCL_HCURSOR, 5), 0u);
    EXPECT_EQ(platform::HostCursors().classCursors.count(nullptr), 0u);
}
