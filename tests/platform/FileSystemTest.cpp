/*
 * Checks how program paths, written with backslashes and in any letter case, become host paths,
 * and how the file calls built on them behave. Some tests read a fixed data tree, others fill a
 * temporary folder and turn its host path into program form with FromHostPath. The tests of
 * JoinUnderRoot and IsInsideFolder compare paths and need no files. The current folder is state of
 * the whole process, so the test that changes it goes back at its end.
 */
#include "platform/win32/FileSystem.h"

#include "platform/win32/Utf.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

namespace {
std::u16string DataRoot()
{
    return platform::FromHostPath(TOLVENAR_TEST_DATA "/root");
}

// Returns the names in the order the search yields them, or an empty list if nothing matches.
std::vector<std::string> FindAll(const std::u16string& pattern)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
    {
        return names;
    }
    // FindFirstFileW has already filled data with the first entry, so it is stored before the next
    // one is asked for; a plain while loop would lose it.
    do
    {
        names.push_back(platform::Utf16ToUtf8(data.cFileName));
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return names;
}
} // namespace

TEST(FileSystem, DataPathResolvesWithoutRegardToCase)
{
    const std::string host = platform::ToHostPath(DataRoot() + u"\\Animal\\Lion.INI");
    EXPECT_EQ(host, TOLVENAR_TEST_DATA "/root/animal/lion.ini");
    EXPECT_NE(GetFileAttributesW((DataRoot() + u"\\ANIMAL\\lion.ini").c_str()),
              INVALID_FILE_ATTRIBUTES);
    FILE* file = _wfopen((DataRoot() + u"\\plants\\oak.INI").c_str(), u"rb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
}

TEST(FileSystem, MissingPathKeepsItsUnresolvedRest)
{
    // Animal is matched to the folder animal. NoSuch has no match, so from there on the names keep
    // their case and just the separators change.
    EXPECT_EQ(platform::ToHostPath(DataRoot() + u"\\Animal\\NoSuch\\File.ini"),
              TOLVENAR_TEST_DATA "/root/animal/NoSuch/File.ini");
    EXPECT_EQ(GetFileAttributesW((DataRoot() + u"\\animal\\tiger.ini").c_str()),
              INVALID_FILE_ATTRIBUTES);
}

TEST(FileSystem, JoinUnderRootNeverLeavesTheRoot)
{
    // What counts is whether the path climbs above its start: animal\..\plants goes down one
    // level, back to 0 and down again, while animal\..\..\outside.txt would reach -1. An empty
    // path is the root itself. Absolute and drive paths are refused, not taken as relative.
    const struct
    {
        std::u16string relative;
        bool accepted;
        std::u16string joined;
    } cases[] = {
        {u"Animal\\Lion.INI", true, u"data\\Animal\\Lion.INI"},
        {u"animal/./lion.ini", true, u"data\\animal\\lion.ini"},
        {u"animal\\..\\plants\\oak.ini", true, u"data\\plants\\oak.ini"},
        {u"", true, u"data"},
        {u"..\\..\\etc", false, u""},
        {u"animal\\..\\..\\outside.txt", false, u""},
        {u"\\etc\\passwd", false, u""},
        {u"/etc/passwd", false, u""},
        {u"C:\\Windows", false, u""},
    };
    for (const auto& c : cases)
    {
        std::u16string out;
        EXPECT_EQ(platform::JoinUnderRoot(u"data", c.relative, out), c.accepted)
            << platform::Utf16ToUtf8(c.relative);
        // After a refusal the output is not compared, so the empty joined texts in those rows
        // promise nothing about it.
        if (c.accepted)
        {
            EXPECT_EQ(out, c.joined) << platform::Utf16ToUtf8(c.relative);
        }
    }
}

TEST(FileSystem, InsideAFolderAfterResolvingDots)
{
    // The folder itself counts as inside. Saved begins with the letters of Save, so a match must
    // end at a separator and not be a mere prefix. The row with four ".." climbs one level more
    // than the three that the folder has.
    const struct
    {
        std::u16string folder;
        std::u16string path;
        bool inside;
    } cases[] = {
        {u"/home/anna/Save", u"/home/anna/Save\\park1.sav", true},
        {u"/home/anna/Save/", u"/HOME/Anna/save/deep/./x.sav", true},
        {u"/home/anna/Save", u"/home/anna/Save", true},
        {u"/home/anna/Save", u"/home/anna/Save/../Settings/x.sav", false},
        {u"/home/anna/Save", u"/home/anna/Saved/x.sav", false},
        {u"/home/anna/Save", u"/home/anna/Save/../../../../x.sav", false},
        {u"/home/anna/Save", u"C:\\home\\anna\\Save\\x.sav", false},
        {u"levels", u"levels\\a\\..\\b.loc", true},
        {u"levels", u"levels\\..\\b.loc", false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(platform::IsInsideFolder(c.folder, c.path), c.inside)
            << platform::Utf16ToUtf8(c.folder) << " / " << platform::Utf16ToUtf8(c.path);
    }
    // A relative folder is taken from the current one.
    const std::u16string current = platform::FromHostPath(std::filesystem::current_path().string());
    EXPECT_TRUE(platform::IsInsideFolder(u"levels", current + u"\\levels\\park.loc"));
}

TEST(FileSystem, FindListsMatchingEntriesInNameOrder)
{
    TempFolder temp;
    temp.Write("b.INI", "12345");
    temp.Write("a.ini", "");
    temp.Write("c.txt", "");
    temp.Write("sub/d.ini", "");
    const std::u16string folder = platform::FromHostPath(temp.Path().string());

    // The files were written with b before a, so the order is not that of creation. A subfolder is
    // listed by name without its contents, there are no "." and ".." entries, and *.* also matches
    // sub, which has no dot.
    EXPECT_EQ(FindAll(folder + u"\\*"),
              (std::vector<std::string>{"a.ini", "b.INI", "c.txt", "sub"}));
    EXPECT_EQ(FindAll(folder + u"\\*.*"),
              (std::vector<std::string>{"a.ini", "b.INI", "c.txt", "sub"}));
    EXPECT_EQ(FindAll(folder + u"\\*.ini"), (std::vector<std::string>{"a.ini", "b.INI"}));
    EXPECT_EQ(FindAll(folder + u"\\?.txt"), (std::vector<std::string>{"c.txt"}));
    EXPECT_TRUE(FindAll(folder + u"\\*.dds").empty());

    WIN32_FIND_DATAW data;
    // A pattern without wildcards finds the single file, again in another case; its size is the 5
    // bytes of "12345".
    HANDLE find = FindFirstFileW((folder + u"\\B.ini").c_str(), &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    EXPECT_EQ(data.nFileSizeLow, 5u);
    EXPECT_EQ(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    FindClose(find);

    EXPECT_NE(GetFileAttributesW((folder + u"\\sub").c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_EQ(FindNextFileW(INVALID_HANDLE_VALUE, &data), FALSE);
}

TEST(FileSystem, FoldersAndCurrentDirectory)
{
    TempFolder temp;
    const std::u16string folder = platform::FromHostPath(temp.Path().string());
    char16_t before[512];
    ASSERT_NE(_wgetcwd(before, 512), nullptr);

    EXPECT_EQ(_wmkdir((folder + u"\\new").c_str()), 0);
    // Fails because the folder now exists; the next call fails because just one level is created
    // at a time and the parent is missing.
    EXPECT_EQ(_wmkdir((folder + u"\\new").c_str()), -1);
    EXPECT_EQ(_wmkdir((folder + u"\\missing\\deeper").c_str()), -1);
    ASSERT_EQ(_wchdir((folder + u"\\NEW").c_str()), 0);
    char16_t inside[512];
    ASSERT_NE(_wgetcwd(inside, 512), nullptr);
    // The folder was entered as NEW but is reported by its name on disk.
    EXPECT_EQ(std::u16string(inside), folder + u"\\new");
    char16_t tiny[4];
    EXPECT_EQ(_wgetcwd(tiny, 4), nullptr);
    EXPECT_EQ(_wchdir(before), 0);
}

TEST(FileSystem, ModuleFileNameIsThisProgram)
{
    char16_t buffer[1024];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, 1024);
    ASSERT_GT(length, 0u);
    // The returned length leaves out the closing 0.
    const std::u16string path(buffer, length);
    EXPECT_EQ(path.substr(path.rfind(u'\\') + 1), u"platform_tests");

    char16_t small[5];
    // A buffer that is too small returns its own size, 5, and holds the first 4 characters and a
    // closing 0, which the string built from it relies on.
    EXPECT_EQ(GetModuleFileNameW(nullptr, small, 5), 5u);
    EXPECT_EQ(std::u16string(small), path.substr(0, 4));
}

// Folders are listed once for lookups in another case; an entry added after a
// lookup missed it must still be found, whether the folder changed just before
// (its time may not move on a coarse clock) or long before.
TEST(FileSystem, AnEntryAddedAfterAMissIsFoundInAnotherCase)
{
    for (const bool settled : {false, true})
    {
        TempFolder temp;
        std::filesystem::create_directories(temp.Host("Sub"));
        if (settled)
        {
            // With the folder's time an hour back, the later write moves it clearly; without this
            // step both may carry the same time.
            std::filesystem::last_write_time(temp.Host("Sub"),
                                             std::filesystem::file_time_type::clock::now() -
                                                 std::chrono::hours(1));
        }
        const std::u16string path = platform::FromHostPath(temp.Host("SUB/Note.TXT").string());
        // This lookup has to miss first: Sub is matched, Note.TXT is not and stays as given. The
        // same path must then lead to note.txt once that file is written.
        EXPECT_EQ(platform::ToHostPath(path), temp.Host("Sub/Note.TXT").string()) << settled;
        temp.Write("Sub/note.txt", "x");
        EXPECT_EQ(platform::ToHostPath(path), temp.Host("Sub/note.txt").string()) << settled;
    }
}

TEST(FileSystem, OfNamesEqualButForCaseTheFirstInByteOrderIsTaken)
{
    TempFolder temp;
    for (const char* name : {"lion.ini", "Lion.ini", "LION.ini"})
    {
        temp.Write(name, name);
    }
    EXPECT_EQ(platform::ToHostPath(platform::FromHostPath(temp.Host("lIon.ini").string())),
              temp.Host("LION.ini").string());
}
