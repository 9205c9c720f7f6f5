/*
 * Checks file moves and copies on real files in temporary folders. Paths go into the calls as wide
 * program paths, while results are read back through streams and std::filesystem, so a check does
 * not lean on the call it tests. Refused or failed calls are followed by a look at the files,
 * which must be as they were. One test races threads for a single target name.
 */
#include "platform/win32/FileMove.h"

#include "platform/win32/FileSystem.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace {
std::u16string Wide(const std::filesystem::path& path)
{
    return platform::FromHostPath(path.string());
}

// A file that cannot be opened reads as an empty string, just like an empty file, so the tests
// write text into their files and ask for existence separately.
std::string Content(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

TEST(FileMove, MoveFileRefusesAnExistingTarget)
{
    TempFolder folder;
    const auto a = folder.Write("a.txt", "old");
    const auto b = folder.Write("b.txt", "kept");
    EXPECT_FALSE(MoveFileW(Wide(a).c_str(), Wide(b).c_str()));
    EXPECT_EQ("kept", Content(b));
    EXPECT_EQ("old", Content(a));

    const auto c = folder.Path() / "c.txt";
    // The source that was just refused is moved again, now to a free name.
    EXPECT_TRUE(MoveFileW(Wide(a).c_str(), Wide(c).c_str()));
    EXPECT_EQ("old", Content(c));
    EXPECT_FALSE(std::filesystem::exists(a));
}

TEST(FileMove, ReplaceExistingOverwritesAndMissingSourceFails)
{
    // Writing through to the disk changes when the call returns, not what it does.
    for (const DWORD flags :
         {MOVEFILE_REPLACE_EXISTING, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH})
    {
        TempFolder folder;
        const auto a = folder.Write("a.txt", "new");
        const auto b = folder.Write("b.txt", "old");
        EXPECT_TRUE(MoveFileExW(Wide(a).c_str(), Wide(b).c_str(), flags)) << flags;
        EXPECT_EQ("new", Content(b)) << flags;
        EXPECT_FALSE(std::filesystem::exists(a)) << flags;
        // The first move took a.txt away, so this one fails for want of a source, and the target
        // must survive although replacing is allowed.
        EXPECT_FALSE(MoveFileExW(Wide(a).c_str(), Wide(b).c_str(), flags)) << flags;
        EXPECT_EQ("new", Content(b)) << flags;
    }
}

TEST(FileMove, ResolvesNamesWithoutRegardToCase)
{
    TempFolder folder;
    folder.Write("Data/Lion.INI", "x");
    const std::u16string from = Wide(folder.Path()) + u"\\data\\lion.ini";
    // The folder part resolves to the existing Data, while the new last name keeps the case given
    // here.
    const std::u16string to = Wide(folder.Path()) + u"\\data\\lion.ini.bak";
    EXPECT_TRUE(MoveFileW(from.c_str(), to.c_str()));
    EXPECT_EQ("x", Content(folder.Path() / "Data" / "lion.ini.bak"));
}

TEST(FileMoveThreads, OnlyOneOfManyMovesOntoOneNameSucceeds)
{
    // Several threads move their own files onto one new name at once: a test
    // for the name and a rename after it would let later moves replace earlier ones.
    TempFolder folder;
    constexpr int kMovers = 6;
    for (int round = 0; round < 30; ++round)
    {
        // The target needs a new name each round: one taken in an earlier round would let no move
        // succeed. The source names are reused.
        const auto target = folder.Path() / ("target" + std::to_string(round));
        std::vector<std::u16string> sources;
        for (int i = 0; i < kMovers; ++i)
        {
            sources.push_back(Wide(folder.Write("source" + std::to_string(i), std::to_string(i))));
        }
        const std::u16string to = Wide(target);
        std::atomic<int> moved{0};
        std::atomic<bool> go{false};
        std::vector<std::thread> movers;
        for (int i = 0; i < kMovers; ++i)
        {
            // i is copied because the loop changes it while threads start. The rest is taken by
            // reference, which holds because the threads are joined before those variables go.
            movers.emplace_back([&, i] {
                // The threads spin here until go is set, so that the moves overlap instead of
                // running one by one as the threads are created.
                while (!go.load())
                {
                }
                moved += MoveFileW(sources[i].c_str(), to.c_str()) ? 1 : 0;
            });
        }
        go = true;
        for (std::thread& mover : movers)
        {
            mover.join();
        }
        // A count of 0 would mean that no move got the name, 2 or more that a later move replaced
        // an earlier one. With one winner, 5 of the 6 sources remain.
        ASSERT_EQ(moved.load(), 1) << "round " << round;
        // The files that were not moved are still there.
        int left = 0;
        for (const std::u16string& source : sources)
        {
            left += std::filesystem::exists(platform::ToHostPath(source.c_str())) ? 1 : 0;
        }
        EXPECT_EQ(left, kMovers - 1);
    }
}

TEST(FileCopy, CopiesAndReplacesOnlyWhenAllowed)
{
    TempFolder folder;
    const std::string big(200000, 'x');
    const auto source = folder.Write("Levels/Forest.sav", big);
    const auto target = folder.Write("user/forest.sav", "old");
    const std::u16string from = Wide(folder.Path()) + u"\\levels\\forest.sav";

    // TRUE as the last argument makes the copy fail if the target exists; FALSE lets it replace.
    EXPECT_FALSE(CopyFileW(from.c_str(), Wide(target).c_str(), TRUE));
    EXPECT_EQ("old", Content(target));
    EXPECT_TRUE(CopyFileW(from.c_str(), Wide(target).c_str(), FALSE));
    EXPECT_EQ(big, Content(target));
    EXPECT_EQ(big, Content(source));

    const auto fresh = folder.Path() / "user" / "new.sav";
    EXPECT_TRUE(CopyFileW(from.c_str(), Wide(fresh).c_str(), TRUE));
    EXPECT_EQ(big, Content(fresh));
}

TEST(FileCopy, AFailedCopyLeavesTheTargetAndNoTemporaryFile)
{
    TempFolder folder;
    const auto target = folder.Write("user/forest.sav", "old");
    const std::u16string missing = Wide(folder.Path()) + u"\\missing.sav";
    EXPECT_FALSE(CopyFileW(missing.c_str(), Wide(target).c_str(), FALSE));
    // A folder is no file to copy.
    EXPECT_FALSE(CopyFileW(Wide(folder.Path() / "user").c_str(), Wide(target).c_str(), FALSE));
    // The parent folder is missing, and the copy must fail rather than create it.
    const auto into = folder.Path() / "nowhere" / "x.sav";
    EXPECT_FALSE(CopyFileW(Wide(target).c_str(), Wide(into).c_str(), FALSE));
    EXPECT_EQ("old", Content(target));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(folder.Path() / "user"))
    {
        ++entries;
    }
    // The one entry is forest.sav itself; a partial file left beside it by a failed copy would
    // make two.
    EXPECT_EQ(entries, 1);
}
