#include "platform/win32/FileMove.h"

#include "platform/win32/FileSystem.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {
std::u16string Wide(const std::filesystem::path& path)
{
    return platform::FromHostPath(path.string());
}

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
    EXPECT_TRUE(MoveFileW(Wide(a).c_str(), Wide(c).c_str()));
    EXPECT_EQ("old", Content(c));
    EXPECT_FALSE(std::filesystem::exists(a));
}

TEST(FileMove, ReplaceExistingOverwritesAndMissingSourceFails)
{
    TempFolder folder;
    const auto a = folder.Write("a.txt", "new");
    const auto b = folder.Write("b.txt", "old");
    EXPECT_TRUE(MoveFileExW(Wide(a).c_str(), Wide(b).c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ("new", Content(b));
    EXPECT_FALSE(std::filesystem::exists(a));
    EXPECT_FALSE(MoveFileExW(Wide(a).c_str(), Wide(b).c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ("new", Content(b));
}

TEST(FileMove, ResolvesNamesWithoutRegardToCase)
{
    TempFolder folder;
    folder.Write("Data/Lion.INI", "x");
    const std::u16string from = Wide(folder.Path()) + u"\\data\\lion.ini";
    const std::u16string to = Wide(folder.Path()) + u"\\data\\lion.ini.bak";
    EXPECT_TRUE(MoveFileW(from.c_str(), to.c_str()));
    EXPECT_EQ("x", Content(folder.Path() / "Data" / "lion.ini.bak"));
}
