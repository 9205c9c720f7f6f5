/*
 * Tests an index that maps file names, without regard to case, to the root folders holding them.
 * The roots are set first and Rebuild then scans them; lookups answer from that scan and not from
 * the disk. The order of the roots is their priority, and FindFolder falls back to the last root
 * for an unknown name, whereas FindAllFolders returns an empty list.
 */
#include "core/files/FileIndex.h"

#include "CoreTestFiles.h"
#include "core/files/PathHelpers.h"
#include "platform/win32/Utf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using coretest::WriteBytes;

using coretest::Utf8;
using coretest::Utf8List;
class FileIndexTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WriteBytes(m_root.Host("addon/Only2nd.INI"), "");
        WriteBytes(m_root.Host("addon/shared.ini"), "");
        WriteBytes(m_root.Host("addon/sub/deep.ini"), "");
        WriteBytes(m_root.Host("base/Shared.ini"), "");
        WriteBytes(m_root.Host("base/baseonly.ini"), "");
        fs::create_directories(m_root.Host("first"));
        // "first" is empty but has the highest priority, so a file added there later must win over
        // the other roots. "shared.ini" lies in two roots under different spellings.
        m_index.m_roots = {m_root.Wide("first"), m_root.Wide("addon"), m_root.Wide("base")};
        m_index.Rebuild();
    }

    TempFolder m_root;
    FileIndex m_index;
};

TEST_F(FileIndexTest, FirstRootHoldingTheNameWinsIgnoringCase)
{
    struct Case
    {
        const char16_t* name;
        const char* folder;
        std::vector<std::string> all;
    };
    const std::string addon = Utf8(m_root.Wide("addon"));
    const std::string base = Utf8(m_root.Wide("base"));
    // An unknown name and a file in "base" give the same FindFolder answer; the list from
    // FindAllFolders tells them apart.
    const Case cases[] = {
        {u"only2nd.ini", "addon", {addon}},
        {u"ONLY2ND.ini", "addon", {addon}},
        {u"SHARED.INI", "addon", {addon, base}},
        {u"baseonly.ini", "base", {base}},
        // No root holds it: the last root is the answer.
        {u"missing.ini", "base", {}},
        // Subfolders are not visited, and folders are not files.
        {u"deep.ini", "base", {}},
        {u"sub", "base", {}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Utf8(m_index.FindFolder(c.name)), Utf8(m_root.Wide(c.folder))) << Utf8(c.name);
        EXPECT_EQ(Utf8List(m_index.FindAllFolders(c.name)), c.all) << Utf8(c.name);
    }
}

TEST_F(FileIndexTest, RebuildForgetsWhatIsGoneAndSeesWhatIsNew)
{
    fs::remove(m_root.Host("addon/Only2nd.INI"));
    WriteBytes(m_root.Host("first/only2nd.ini"), "");
    // The file has already moved on disk, but until Rebuild the index still gives the old folder.
    EXPECT_EQ(Utf8(m_index.FindFolder(u"only2nd.ini")), Utf8(m_root.Wide("addon")));
    m_index.Rebuild();
    EXPECT_EQ(Utf8(m_index.FindFolder(u"only2nd.ini")), Utf8(m_root.Wide("first")));
    EXPECT_EQ(Utf8List(m_index.FindAllFolders(u"only2nd.ini")),
              std::vector<std::string>{Utf8(m_root.Wide("first"))});
}

TEST(FileIndex, EmptyRootListAnswersEmpty)
{
    FileIndex index;
    index.Rebuild();
    // With no roots there is no last one to fall back to, so the answer is empty.
    EXPECT_TRUE(index.FindFolder(u"any.ini").empty());
    EXPECT_TRUE(index.FindAllFolders(u"any.ini").empty());
}

TEST(FileIndex, MissingRootHoldsNothing)
{
    TempFolder root;
    FileIndex index;
    // The first root does not exist; the scan has to get past it and still answer with the second.
    index.m_roots = {root.Wide("absent"), root.Wide()};
    WriteBytes(root.Host("a.ini"), "");
    index.Rebuild();
    EXPECT_EQ(Utf8(index.FindFolder(u"a.ini")), Utf8(root.Wide()));
}

TEST(FileIndex, RelativeRootIsScannedBelowTheExecutablesFolderAndAnsweredAsGiven)
{
    const fs::path moduleFolder = platform::ToHostPath(GetModuleFolder());
    const std::string relative = "fileindex_relative_root";
    // Clears what an interrupted earlier run may have left, since this folder lies beside the
    // executable and not in a temporary one.
    fs::remove_all(moduleFolder / relative);
    WriteBytes(moduleFolder / relative / "Near.ini", "");
    FileIndex index;
    // The second root keeps the last-root fallback from giving the expected answer by accident: a
    // failed scan would return "elsewhere".
    index.m_roots = {WString(u"fileindex_relative_root"), WString(u"elsewhere")};
    index.Rebuild();
    EXPECT_EQ(Utf8(index.FindFolder(u"near.ini")), relative);
    fs::remove_all(moduleFolder / relative);
}
} // namespace
