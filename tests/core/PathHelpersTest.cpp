/*
 * Checks the path helpers, the file and text fingerprints and the directory walk by comparing
 * their results with literal expectations. The path cases work on text alone, while the
 * fingerprint and walk cases use real files in a temporary folder. Expected values fix the letter
 * case as well as the spelling, because some helpers lower-case their result and others keep it.
 * Failing calls are checked for what they leave in the output argument too.
 */
#include "core/files/PathHelpers.h"

#include "core/StringConvert.h"
#include "core/files/DirectoryWalk.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/Utf.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
std::string PathUtf8(std::u16string_view text)
{
    return platform::Utf16ToUtf8(text);
}
} // namespace

TEST(PathHelpers, PartsOfAPath)
{
    // Lion.INI gives ".ini" as extension and "lion" from SplitPath, but GetFileBaseName keeps
    // "Lion". Only the last dot of the file name counts: archive.tar.GZ gives ".gz", and the dot
    // in the folder animal.v2 gives no extension. Forward slashes inside a folder stay as they
    // are.
    const struct
    {
        std::u16string path, extension, baseName, folder, name;
    } cases[] = {
        {u"C:\\Data\\Animal\\Lion.INI", u".ini", u"Lion", u"c:\\data\\animal", u"lion"},
        {u"data/animal.v2/lion", u"", u"lion", u"data/animal.v2", u"lion"},
        {u"Lion.ini", u".ini", u"Lion", u"", u"lion"},
        {u"archive.tar.GZ", u".gz", u"archive.tar", u"", u"archive.tar"},
        {u"folder\\", u"", u"", u"folder", u""},
    };
    for (const auto& c : cases)
    {
        WString out, name, folder;
        GetFileExtension(out, c.path);
        EXPECT_EQ(out, WString(c.extension)) << PathUtf8(c.path);
        GetFileBaseName(out, c.path, false);
        EXPECT_EQ(out, WString(c.baseName)) << PathUtf8(c.path);
        GetFileFolder(out, c.path);
        EXPECT_EQ(out, WString(c.folder)) << PathUtf8(c.path);
        SplitPath(name, c.path, folder);
        EXPECT_EQ(name, WString(c.name)) << PathUtf8(c.path);
        EXPECT_EQ(folder, WString(c.folder)) << PathUtf8(c.path);
    }
    WString name, folder;
    // The single byte 0xE9 is not valid UTF-8 here, yet it must arrive as the one character
    // U+00E9.
    SplitPathNarrow(name, "Data\\Caf\xE9.ini", folder);
    EXPECT_EQ(name, WString(u"caf\u00e9"));
}

TEST(PathHelpers, RelativeFolders)
{
    WString out;
    // The base matches whatever its case, and the result keeps its leading backslash.
    EXPECT_TRUE(GetRelativeFolder(u"c:\\game", u"C:\\Game\\Data\\Lion.ini", out));
    EXPECT_EQ(out, WString(u"\\data"));
    // A file in the parent of the base still succeeds, with "." as the result.
    EXPECT_TRUE(GetRelativeFolder(u"c:\\game\\data", u"c:\\game\\lion.ini", out));
    EXPECT_EQ(out, WString(u"."));

    WString path = u"c:\\game\\data\\\\animal\\lion.ini";
    // Slash direction and case may differ from the path, and the doubled separator after the base
    // is dropped whole.
    EXPECT_TRUE(MakePathRelative(u"C:/Game/Data", path));
    EXPECT_EQ(path, WString(u"animal\\lion.ini"));

    // A failed call still rewrites the path, lower-cased and with backslashes.
    path = u"D:/Other/Lion.ini";
    EXPECT_FALSE(MakePathRelative(u"c:\\game", path));
    EXPECT_EQ(path, WString(u"d:\\other\\lion.ini"));

    // The base has to stand at the start of the path, not somewhere inside it.
    path = u"x\\c:\\game\\lion.ini";
    EXPECT_FALSE(MakePathRelative(u"c:\\game", path));
    path = u"Keep";
    // An empty base succeeds and leaves even the case alone.
    EXPECT_TRUE(MakePathRelative(u"", path));
    EXPECT_EQ(path, WString(u"Keep"));
}

TEST(PathHelpers, ModuleFolderHoldsThisProgram)
{
    const WString folder = GetModuleFolder();
    // Looking the program up on disk proves that the folder is real, which ties this test to the
    // program name core_tests.
    EXPECT_NE(GetFileAttributesW((folder + u"\\core_tests").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetModulePath(), folder + u"\\core_tests");
}

TEST(PathHelpers, Fingerprints)
{
    TempFolder temp;
    const auto file = temp.Write("abc.txt", "abc");
    const std::u16string path = platform::FromHostPath(file.string());
    const String abc = "A9 99 3E 36 47 06 81 6A BA 3E 25 71 78 50 C2 6C 9C D0 D8 9D";

    String out = "unchanged";
    EXPECT_TRUE(HashFile(out, path));
    EXPECT_EQ(out, abc);
    EXPECT_TRUE(HashFileNarrowPath(out, file.string()));
    EXPECT_EQ(out, abc);
    EXPECT_TRUE(HashText("abc", out));
    EXPECT_EQ(out, abc);

    // Empty text counts as a failure although SHA-1 defines a digest for it, and no failure
    // touches the output.
    out = "unchanged";
    EXPECT_FALSE(HashText("", out));
    EXPECT_FALSE(HashFile(out, path + u".missing"));
    EXPECT_EQ(out, "unchanged");
}

// Holds .ini files at three depths with mixed-case names, and a folder without any. The tree is
// built before each test, so a folder one test creates does not depend on another.
class DirectoryWalk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        temp.Write("Lion.INI", "");
        temp.Write("readme.txt", "12345");
        temp.Write("Plants/Oak.ini", "");
        temp.Write("Plants/Deep/Fir.Ini", "");
        temp.Write("Empty/note.txt", "");
        root = platform::FromHostPath(temp.Path().string());
    }

    TempFolder temp;
    std::u16string root;
};

TEST_F(DirectoryWalk, CollectFilesSpellsTopLevelAsFoundAndDeeperLowerCased)
{
    WStringList list;
    EXPECT_EQ(CollectFiles(root, u".INI", false, list, false), 1);
    EXPECT_EQ(list, (WStringList{WString(root) + u"\\Lion.INI"}));

    list.clear();
    EXPECT_EQ(CollectFiles(root + u"\\", u".ini", true, list, false), 3);
    // Sorting removes the dependence on the walk's order. Capitals sort before small letters, so
    // Lion.INI comes first whether or not the root has capitals.
    std::sort(list.begin(), list.end());
    const WString lowerRoot = ToLowerAscii(root);
    EXPECT_EQ(list,
              (WStringList{WString(root) + u"\\Lion.INI", lowerRoot + u"\\plants\\deep\\fir.ini",
                           lowerRoot + u"\\plants\\oak.ini"}));

    list.clear();
    // With the last argument true, the top level is lower-cased as well.
    EXPECT_EQ(CollectFiles(root, u".ini", false, list, true), 1);
    EXPECT_EQ(list, (WStringList{lowerRoot + u"\\lion.ini"}));
    EXPECT_EQ(CollectFiles(u"", u".ini", true, list, true), 0);
    EXPECT_EQ(CollectFiles(root, u"", true, list, true), 0);
}

TEST_F(DirectoryWalk, FolderHasFileOfType)
{
    EXPECT_TRUE(FolderHasFileOfType(root, u".txt", false, false));
    // Plants holds only .ini files at both depths, so even the recursive search must fail.
    EXPECT_FALSE(FolderHasFileOfType(root + u"\\Plants", u".txt", true, false));
    EXPECT_TRUE(FolderHasFileOfType(root + u"\\Plants", u".ini", true, false));
    EXPECT_FALSE(FolderHasFileOfType(root, u".dds", true, false));
}

TEST_F(DirectoryWalk, FileSizesAndFolders)
{
    uint32_t size = 99;
    EXPECT_TRUE(GetFileSize32(root + u"\\readme.txt", size));
    EXPECT_EQ(size, 5u);
    EXPECT_TRUE(GetFileSize32(root + u"\\*.txt", size)); // the first match
    EXPECT_EQ(size, 5u);
    // A missing file sets the size to 0 instead of keeping the earlier 5.
    EXPECT_FALSE(GetFileSize32(root + u"\\none.txt", size));
    EXPECT_EQ(size, 0u);

    // The working folder belongs to the whole process, so EnsureFolderExists must leave it as it
    // was, after failures too.
    char16_t before[512];
    ASSERT_NE(_wgetcwd(before, 512), nullptr);
    EXPECT_TRUE(EnsureFolderExists(root + u"\\plants"));
    EXPECT_TRUE(EnsureFolderExists(root + u"\\New"));
    EXPECT_NE(GetFileAttributesW((root + u"\\New").c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
    // Only the last level is created; a missing parent makes the call fail.
    EXPECT_FALSE(EnsureFolderExists(root + u"\\Missing\\Deeper"));
    EXPECT_FALSE(EnsureFolderExists(u""));
    char16_t after[512];
    ASSERT_NE(_wgetcwd(after, 512), nullptr);
    EXPECT_EQ(std::u16string(after), std::u16string(before));
}
