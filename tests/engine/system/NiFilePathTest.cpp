/*
 * Checks how a path is split into parts and put together again, and which places a file search
 * tries. NiFilePath keeps drive, directory, name and extension apart and can slip a subdirectory
 * in before the name. NiFileSearchPath takes a file path and a reference path, then hands out one
 * candidate per call until it returns false; Reset starts the list again.
 */
#include "engine/system/NiFilePath.h"
#include "engine/system/NiFileSearchPath.h"

#include <gtest/gtest.h>

#include <vector>

TEST(NiFilePath, SplitsAndJoins)
{
    // Only the last dot starts the extension, so "tree.big" stays whole, and the directory keeps
    // its separators at both ends.
    NiFilePath path("C:\\game\\models\\tree.big.nif");
    EXPECT_EQ(path.GetDrive(), "C:");
    EXPECT_EQ(path.GetDirectory(), "\\game\\models\\");
    EXPECT_EQ(path.GetFileName(), "tree.big");
    EXPECT_EQ(path.GetExtension(), ".nif");
    EXPECT_EQ(path.GetFullPath(), "C:\\game\\models\\tree.big.nif");
}

TEST(NiFilePath, SubDirectoryJoinsTheDirectory)
{
    NiFilePath path("C:\\game\\tree.nif");
    path.SetSubDirectory("textures\\");
    EXPECT_EQ(path.GetFullPath(), "C:\\game\\textures\\tree.nif");

    NiFilePath noSeparator("data/tree.nif");
    // Neither part ends in a separator, so joining has to add a backslash after each.
    noSeparator.SetDirectory("data");
    noSeparator.SetSubDirectory("sub");
    EXPECT_EQ(noSeparator.GetFullPath(), "data\\sub\\tree.nif");
}

TEST(NiFilePath, EmptyDirectoryPutsTheSubDirectoryRightAfterTheDrive)
{
    NiFilePath path("C:tree.nif");
    path.SetSubDirectory("sub\\");
    // No separator is added after the drive: "C:\\sub" would start at the drive's root, while
    // "C:sub" is relative to its current directory.
    EXPECT_EQ(path.GetFullPath(), "C:sub\\tree.nif");
}

TEST(NiFileSearchPath, YieldsFourCandidatesThenStops)
{
    NiFileSearchPath search;
    search.SetFilePath("textures\\bark.dds");
    search.SetReferencePath("C:\\game\\models\\tree.nif");
    EXPECT_EQ(search.GetReferencePath(), "C:\\game\\models\\");
    std::vector<std::string> candidates;
    std::string out = "untouched";
    while (search.GetNextSearchPath(out))
    {
        candidates.push_back(out);
    }
    // The call that returns false leaves the string alone, so the last candidate is still in it.
    EXPECT_EQ(out, "C:\\game\\models\\bark.dds");
    // The order is the path as given, its bare file name, then the reference folder with each of
    // these two.
    const std::vector<std::string> expected = {"textures\\bark.dds", "bark.dds",
                                               "C:\\game\\models\\textures\\bark.dds",
                                               "C:\\game\\models\\bark.dds"};
    EXPECT_EQ(candidates, expected);
    search.Reset();
    ASSERT_TRUE(search.GetNextSearchPath(out));
    EXPECT_EQ(out, "textures\\bark.dds");
}

TEST(NiFileSearchPath, LongPathsAreClippedAndNullEmpties)
{
    NiFileSearchPath search;
    search.SetFilePath(std::string(400, 'a').c_str());
    std::string out;
    ASSERT_TRUE(search.GetNextSearchPath(out));
    // A name of 400 letters is cut to 259 instead of being refused.
    EXPECT_EQ(out.size(), 259u);
    search.SetFilePath(nullptr);
    search.SetReferencePath(nullptr);
    search.Reset();
    // A null path counts as an empty one, so there is still a first candidate, the empty string.
    ASSERT_TRUE(search.GetNextSearchPath(out));
    EXPECT_EQ(out, "");
}

TEST(NiFileSearchPath, NamesReachingOutsideTheSearchFoldersYieldNothing)
{
    // Only a whole component of ".." is refused, so "bark..dds" passes. "textures/../bark.dds" is
    // refused although it would end up inside, as the path is not resolved first. A leading
    // separator or a drive is refused too, even the relative "C:outside.dds".
    const struct
    {
        const char* path;
        bool inside;
    } cases[] = {
        {"textures\\bark.dds", true},
        {"bark..dds", true},
        {"textures/./bark.dds", true},
        {"..\\..\\outside.dds", false},
        {"textures\\..\\..\\outside.dds", false},
        {"textures/../bark.dds", false},
        {"..", false},
        {"\\outside.dds", false},
        {"/tmp/outside.dds", false},
        {"C:\\outside.dds", false},
        {"C:outside.dds", false},
    };
    for (const auto& c : cases)
    {
        NiFileSearchPath search;
        search.SetReferencePath("C:\\game\\models\\tree.nif");
        EXPECT_EQ(NiFileSearchPath::StaysInsideSearchFolders(c.path), c.inside) << c.path;
        // A refused path also leaves the search without candidates, so a caller that ignores this
        // result still gets no path to open.
        EXPECT_EQ(search.SetFilePath(c.path), c.inside) << c.path;
        std::string out = "untouched";
        EXPECT_EQ(search.GetNextSearchPath(out), c.inside) << c.path;
        if (!c.inside)
        {
            EXPECT_EQ(out, "untouched") << c.path;
        }
    }
}
