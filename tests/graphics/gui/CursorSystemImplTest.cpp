/*
 * Runs the cursor system against platform::HostCursors(), which records loads, destroyed handles,
 * the current cursor and the display count. A test writes cursor files into two temporary data
 * folders, passes both to Initialize and then selects cursors by index. The checks compare the
 * system's current and previous index with what the recorder saw. The recorder is shared between
 * tests, so the fixture resets it before a test body runs.
 */
#include "graphics/gui/CursorSystemImpl.h"

#include "platform/win32/FileSystem.h"
#include "platform/win32/Utf.h"
#include "platform/window/HostCursor.h"
#include "support/CapturedLog.h"
#include "support/QuietWindow.h"
#include "support/TempFolder.h"

#include "CursorWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {
// Two data folders; cursors are written into either's "cursor" folder.
class CursorSystemImplTest : public ::testing::Test
{
protected:
    // Runs after the members are constructed, so whatever the window or the system recorded while
    // being built is cleared as well.
    CursorSystemImplTest() { platform::ResetHostCursors(); }

    // Writes the bytes exactly as given, so a test can also pass a malformed file.
    void WriteCursor(size_t folder, const std::string& file,
                     const cursorwriter::Bytes& bytes = StandardBytes()) const
    {
        const std::filesystem::path path = folders[folder].Host("cursor/" + file);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    // The same bytes serve as a .cur file of one image and as the frames of the animated cursors
    // below.
    static cursorwriter::Bytes StandardBytes()
    {
        return cursorwriter::CursorFileBytes({cursorwriter::ArrowImage(0xFFFFFFFF)});
    }
    WStringList Folders() const { return {folders[0].Wide(), folders[1].Wide()}; }
    // The paths tried for a base name, as "<folder index>/<file>", in order.
    std::vector<std::string> Attempts(const std::string& baseName) const
    {
        std::vector<std::string> attempts;
        for (const platform::CursorLoad& load : platform::HostCursors().loads)
        {
            const std::string path = platform::Utf16ToUtf8(load.path);
            for (size_t i = 0; i < 2; ++i)
            {
                const std::string prefix = platform::Utf16ToUtf8(folders[i].Wide()) + "\\cursor\\";
                // The dot after the base name keeps "drag" from matching a longer name that starts
                // the same way, while either extension still matches.
                if (path.rfind(prefix + baseName + ".", 0) == 0)
                {
                    // A load that gave no cursor gets the suffix " failed", so one string shows
                    // folder, file and outcome, such as "1/drag.cur failed".
                    attempts.push_back(std::to_string(i) + "/" + path.substr(prefix.size()) +
                                       (load.cursor ? "" : " failed"));
                }
            }
        }
        return attempts;
    }
    HCURSOR Shown() const { return platform::HostCursors().current; }

    TempFolder folders[2];
    QuietWindow window{32, 32};
    // Declared last so that it is destroyed first, while the window and the folders still exist.
    CursorSystemImpl system;
};
} // namespace

TEST_F(CursorSystemImplTest, InitializeClearsTheClassCursorAndShowsTheStandardOne)
{
    WriteCursor(0, "standard.cur");
    EXPECT_EQ(system.GetCurrentIndex(), CursorSystemImpl::kNoneSelected);
    ASSERT_TRUE(system.Initialize(window.Get(), Folders()));
    // A window class cursor would be put back by Windows on mouse moves and undo SetCursor. at()
    // throws if the window has no entry, so this also shows that Initialize set the value.
    EXPECT_EQ(platform::HostCursors().classCursors.at(window.Get()), 0);
    // Index 2 is the standard cursor, which Initialize selects by itself.
    EXPECT_EQ(system.GetCurrentIndex(), 2);
    EXPECT_EQ(system.GetPreviousIndex(), CursorSystemImpl::kNoneSelected);
    EXPECT_NE(Shown(), nullptr);
    // Win32 shows the cursor while its display count is zero or more.
    EXPECT_GE(platform::HostCursors().displayCount, 0);
}

TEST_F(CursorSystemImplTest, EachIndexIsLoadedOnceAndFilesAreSearchedInOrder)
{
    WriteCursor(0, "standard.cur");
    WriteCursor(0, "zoomin.cur");
    // The drag cursor exists just as an .ani file in the second folder, the last place searched,
    // so the whole search order becomes visible.
    WriteCursor(1, "drag.ani",
                cursorwriter::AnimatedCursorBytes({StandardBytes(), StandardBytes()}, 5));
    system.Initialize(window.Get(), Folders());

    system.SetCursor(7, false);
    const HCURSOR zoom = Shown();
    system.SetCursor(7, false);
    EXPECT_EQ(Attempts("zoomin"), (std::vector<std::string>{"0/zoomin.cur"}));
    EXPECT_EQ(Shown(), zoom);

    system.SetCursor(10, false);
    // Both extensions are tried in one folder, .cur before .ani, before the search moves to the
    // next folder.
    EXPECT_EQ(Attempts("drag"), (std::vector<std::string>{"0/drag.cur failed", "0/drag.ani failed",
                                                          "1/drag.cur failed", "1/drag.ani"}));
    EXPECT_EQ(system.GetCurrentIndex(), 10);
    EXPECT_EQ(system.GetPreviousIndex(), 7);
    EXPECT_TRUE(platform::HostCursorFile(Shown())->IsAnimated());

    // A forced selection of a cached index loads nothing again.
    system.SetCursor(7, true);
    EXPECT_EQ(Attempts("zoomin").size(), 1u);
    EXPECT_EQ(Shown(), zoom);
}

TEST_F(CursorSystemImplTest, AnIndexWithoutFilesShowsTheStandardCursorAndKeepsIt)
{
    WriteCursor(1, "standard.cur");
    system.Initialize(window.Get(), Folders());
    const HCURSOR standard = Shown();
    system.SetCursor(9, false);
    EXPECT_EQ(system.GetCurrentIndex(), 9);
    EXPECT_EQ(Shown(), standard);
    // Two folders times two extensions make four failed attempts.
    EXPECT_EQ(Attempts("erase").size(), 4u);
    // Going to 2 and back makes the next SetCursor(9) a real change of index, so an unchanged
    // count shows a cache hit and not an ignored repeat.
    system.SetCursor(2, false);
    system.SetCursor(9, false);
    EXPECT_EQ(Attempts("erase").size(), 4u) << "cached as the standard cursor";
    EXPECT_EQ(Shown(), standard);

    // Indices without a file name change nothing but the previous index.
    for (const int index : {1, -3, 20, 25})
    {
        system.SetCursor(index, false);
        EXPECT_EQ(system.GetCurrentIndex(), 9) << index;
    }
}

TEST_F(CursorSystemImplTest, HiddenCursorReturnsOnlyWhenForced)
{
    WriteCursor(0, "standard.cur");
    system.Initialize(window.Get(), Folders());
    // Index 0 hides the cursor: it becomes the current index and the display count drops below
    // zero.
    system.SetCursor(0, false);
    EXPECT_EQ(system.GetCurrentIndex(), 0);
    EXPECT_LT(platform::HostCursors().displayCount, 0);

    // While the cursor is hidden an unforced selection is dropped completely, so even the index
    // stays 0.
    system.SetCursor(2, false);
    EXPECT_EQ(system.GetCurrentIndex(), 0);
    EXPECT_LT(platform::HostCursors().displayCount, 0);

    system.SetCursor(2, true);
    EXPECT_EQ(system.GetCurrentIndex(), 2);
    EXPECT_GE(platform::HostCursors().displayCount, 0);
}

TEST_F(CursorSystemImplTest, WithoutAStandardCursorTheShownOneStays)
{
    system.Initialize(window.Get(), Folders());
    EXPECT_EQ(system.GetCurrentIndex(), CursorSystemImpl::kNoneSelected);
    // No cursor files were written, so index 5 and its standard fallback both fail to load. The
    // selection must then leave the index unset.
    system.SetCursor(5, false);
    EXPECT_EQ(system.GetCurrentIndex(), CursorSystemImpl::kNoneSelected);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_GE(platform::HostCursors().displayCount, 0) << "the system's cursor is shown";
}

TEST_F(CursorSystemImplTest, ReleaseDestroysEachHandleOnceThoughTheFallbackIsCachedOften)
{
    WriteCursor(0, "standard.cur");
    WriteCursor(0, "sell.cur");
    system.Initialize(window.Get(), Folders());
    // One of these six indices finds sell.cur; the other five are cached with the standard
    // cursor's handle. Destroying once per cache entry would free that handle several times.
    for (const int index : {3, 4, 5, 6, 8, 9})
    {
        system.SetCursor(index, false);
    }
    system.Release();
    const std::vector<HCURSOR>& destroyed = platform::HostCursors().destroyed;
    EXPECT_EQ(destroyed.size(), 2u) << "the standard cursor and \"sell\"";
    // A set drops duplicates, so equal sizes mean that no handle was destroyed twice.
    EXPECT_EQ(std::set<HCURSOR>(destroyed.begin(), destroyed.end()).size(), destroyed.size());
    EXPECT_EQ(platform::HostCursors().refusedDestroys, 0);
}

TEST_F(CursorSystemImplTest, InitializingAgainLoadsTheStandardCursorAgain)
{
    WriteCursor(0, "standard.cur");
    system.Initialize(window.Get(), Folders());
    // The index is already 2 when this call starts. It must not pass for an unchanged selection,
    // or the handle from the first round would stay current.
    system.Initialize(window.Get(), Folders());
    EXPECT_EQ(Attempts("standard").size(), 2u);
    EXPECT_EQ(system.GetCurrentIndex(), 2);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_NE(platform::HostCursorFile(Shown()), nullptr) << "a live cursor, not the destroyed one";
}

TEST_F(CursorSystemImplTest, AnUnreadableFileIsLoggedAndTheNextOneTried)
{
    CapturedLog log;
    // These four bytes are no cursor file, so the load fails although the file exists.
    WriteCursor(0, "standard.cur", cursorwriter::Bytes{'M', 'Z', 0, 0});
    WriteCursor(0, "standard.ani", cursorwriter::AnimatedCursorBytes({StandardBytes()}, 5));
    system.Initialize(window.Get(), Folders());
    EXPECT_EQ(Attempts("standard"),
              (std::vector<std::string>{"0/standard.cur failed", "0/standard.ani"}));
    ASSERT_EQ(log.errors.size(), 1u);
    // rfind from position 0 compares just the start, so the rest of the message is left open.
    EXPECT_EQ(log.errors[0].rfind("cursor file unreadable: ", 0), 0u) << log.errors[0];
}
