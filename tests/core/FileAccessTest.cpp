/*
 * Tests reading whole files under a size limit, telling regular files from folders and pipes, and
 * replacing a file by way of a temporary one. A replacement is written to the target's name plus
 * ".tmp" and takes the target's place at the finish, so a failure at any tested step leaves the
 * old contents alone. With FileBackup::Keep the previous contents move to ".bak". Pipes are made
 * with mkfifo, so the tests need a POSIX system.
 */
#include "core/files/FileAccess.h"

#include "core/StringConvert.h"
#include "core/files/FileExists.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

namespace {
namespace fs = std::filesystem;

// Reads in binary mode so that bytes compare unchanged. A file that cannot be opened gives an
// empty string.
std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

WString WideOf(const fs::path& path)
{
    return NarrowToWide(path.string());
}
} // namespace

TEST(FileAccess, ReadsWholeFilesWithinTheLimit)
{
    TempFolder folder;
    folder.Write("ten.txt", "0123456789");
    folder.Write("empty.txt", "");
    fs::create_directory(folder.Path() / "folder.txt");
    ASSERT_EQ(0, ::mkfifo((folder.Path() / "pipe.txt").c_str(), 0600));
    struct Case
    {
        const char* file;
        size_t limit;
        FileReadResult result;
        std::string bytes;
    };
    // The limit is inclusive: ten bytes pass with a limit of 10 and are refused with 9, and an
    // empty file passes with 0.
    const Case cases[] = {
        {"ten.txt", 10, FileReadResult::Read, "0123456789"},
        {"ten.txt", 9, FileReadResult::TooLarge, ""},
        {"empty.txt", 0, FileReadResult::Read, ""},
        {"missing.txt", 100, FileReadResult::Missing, ""},
        {"folder.txt", 100, FileReadResult::NotAFile, ""},
        // A pipe without a writer would block the open: it is refused before that.
        {"pipe.txt", 100, FileReadResult::NotAFile, ""},
    };
    for (const Case& c : cases)
    {
        // Filled beforehand, so a refused read that left the buffer untouched would show up as
        // "stale" instead of empty.
        std::string bytes = "stale";
        EXPECT_EQ(c.result, ReadWholeFile(WideOf(folder.Path() / c.file), c.limit, bytes))
            << c.file << " " << c.limit;
        EXPECT_EQ(c.bytes, bytes) << c.file << " " << c.limit;
    }
    EXPECT_STREQ("larger than the size limit", FileReadReason(FileReadResult::TooLarge));
    EXPECT_STREQ("read error", FileReadReason(FileReadResult::Failed));
}

TEST(FileAccess, OnlyRegularReadableFilesCount)
{
    TempFolder folder;
    folder.Write("data/Lion.ini", "x");
    // A folder and a pipe carry the same extension as the real file, so the name alone cannot
    // decide.
    fs::create_directory(folder.Path() / "data" / "sub.ini");
    ASSERT_EQ(0, ::mkfifo((folder.Path() / "data" / "pipe.ini").c_str(), 0600));
    const WString data = WideOf(folder.Path() / "data");

    EXPECT_TRUE(IsReadableFile(data + u"\\lion.INI")) << "found without regard to case";
    EXPECT_FALSE(IsReadableFile(data + u"\\sub.ini"));
    EXPECT_FALSE(IsReadableFile(data + u"\\pipe.ini"));
    EXPECT_FALSE(IsReadableFile(data + u"\\none.ini"));

    // The folder may be given with or without a closing backslash.
    EXPECT_TRUE(FileExists(data, u"lion.ini"));
    EXPECT_TRUE(FileExists(data + u"\\", u"lion.ini"));
    EXPECT_FALSE(FileExists(data, u"sub.ini")) << "a folder is no file";
    EXPECT_FALSE(FileExists(WideOf(folder.Path()), u"data"));
}

TEST(FileAccess, ReplacementKeepsTheOldFileUntilTheNewOneIsComplete)
{
    TempFolder folder;
    const fs::path target = folder.Write("opts.ini", "old");
    const WString path = WideOf(target);
    // The name must match the one OpenReplacement uses, as the tests look for leftovers there and
    // block it on purpose.
    const fs::path temporary = target.string() + ".tmp";

    // A write that fell short: the old file stays, the temporary file goes.
    FILE* file = OpenReplacement(path);
    ASSERT_NE(nullptr, file);
    std::fputs("half", file);
    EXPECT_EQ("old", FileText(target)) << "nothing is replaced before the finish";
    // The false reports that writing did not succeed, so the finish must discard the temporary
    // file instead of renaming it.
    EXPECT_FALSE(FinishReplacement(file, path, false, FileBackup::None));
    EXPECT_EQ("old", FileText(target));
    EXPECT_FALSE(fs::exists(temporary));

    // The temporary file cannot be made.
    fs::create_directory(temporary);
    EXPECT_FALSE(WriteFileReplacing(path, {"new"}, FileBackup::None));
    EXPECT_EQ("old", FileText(target));
    fs::remove(temporary);

    // The rename fails: a folder stands where the file should go.
    const fs::path blocked = folder.Path() / "blocked.ini";
    // The inner folder keeps the target from being empty, so a rename cannot replace it. The
    // temporary file must be gone afterwards too.
    fs::create_directories(blocked / "inside");
    EXPECT_FALSE(WriteFileReplacing(WideOf(blocked), {"new"}, FileBackup::None));
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    EXPECT_FALSE(fs::exists(blocked.string() + ".tmp"));

    // The pieces are written one after another, and an empty one adds nothing: "ne", "" and "w"
    // give "new".
    EXPECT_TRUE(WriteFileReplacing(path, {"ne", "", "w"}, FileBackup::None));
    EXPECT_EQ("new", FileText(target));
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_FALSE(fs::exists(target.string() + ".bak"));
}

TEST(FileAccess, BackupHoldsThePreviousContents)
{
    TempFolder folder;
    const fs::path target = folder.Path() / "lion.ini";
    const fs::path backup = target.string() + ".bak";
    const WString path = WideOf(target);

    ASSERT_TRUE(WriteFileReplacing(path, {"first"}, FileBackup::Keep));
    EXPECT_FALSE(fs::exists(backup)) << "there was no old file to keep";
    ASSERT_TRUE(WriteFileReplacing(path, {"second"}, FileBackup::Keep));
    EXPECT_EQ("first", FileText(backup));
    // The backup made by the second write, "first", is itself replaced by "second" here.
    ASSERT_TRUE(WriteFileReplacing(path, {"third"}, FileBackup::Keep));
    EXPECT_EQ("second", FileText(backup)) << "only the latest previous version is kept";
    EXPECT_EQ("third", FileText(target));

    // A failed save leaves both files as they were.
    FILE* file = OpenReplacement(path);
    ASSERT_NE(nullptr, file);
    // Backups are requested, but a failed finish must not touch the existing one either.
    EXPECT_FALSE(FinishReplacement(file, path, false, FileBackup::Keep));
    EXPECT_EQ("third", FileText(target));
    EXPECT_EQ("second", FileText(backup));
}

TEST(FileAccess, LargeFilesReadIntactAndWithinTheLimit)
{
    TempFolder folder;
    // Past the size from which the buffer is asked for in huge pages, and no multiple of it.
    std::string content(LargeBuffer::kHugePage + 4099, '\0');
    for (size_t i = 0; i < content.size(); ++i)
    {
        // Adding i / 4096 makes neighbouring pages differ. i * 7 alone repeats every 256 bytes, so
        // offsets 0 and 4096 would both hold 0; with the addition they hold 0 and 1, and a
        // misplaced block is noticed.
        content[i] = char(i * 7 + i / 4096);
    }
    folder.Write("large.bin", content);
    const WString path = WideOf(folder.Path() / "large.bin");

    FileBytes bytes;
    ASSERT_EQ(FileReadResult::Read, ReadWholeFile(path, content.size(), bytes));
    EXPECT_TRUE(bytes.View() == content);
    // The same buffer is used again while it still holds the large file, so the refusal has to
    // empty it.
    EXPECT_EQ(FileReadResult::TooLarge, ReadWholeFile(path, content.size() - 1, bytes));
    EXPECT_EQ(bytes.size, 0u) << "a refused file leaves no bytes";
}
