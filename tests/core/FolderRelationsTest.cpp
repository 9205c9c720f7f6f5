/*
 * Tests the lookup of folder categories and GUI relations, first with the built-in entries alone
 * and then with a folder.ini that adds to and overrides them. Load takes a list of folders, reads
 * the first folder.ini it finds and returns false if there is none, in which case the built-in
 * entries still work. A name without an entry comes back as it was given.
 */
#include "core/files/FolderRelations.h"

#include "core/StringConvert.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {
WString RelationsWide(const std::filesystem::path& path)
{
    return NarrowToWide(path.string());
}

std::string RelationsNarrow(const WString& text)
{
    return std::string(WideToNarrow(text));
}
} // namespace

TEST(FolderRelations, BuiltInCategoriesWithoutAFile)
{
    TempFolder folder;
    FolderRelations relations;
    EXPECT_FALSE(relations.Load({RelationsWide(folder.Path())}));
    // Known names match in any case and give a lower-case category: "RideDevices" becomes "ride".
    // Unknown ones keep their spelling, so "PENGUINS" is not lowered.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"RideDevices", "ride"},  {"deco", "decoration"},   {"default", "."},
        {"penguins", "penguins"}, {"PENGUINS", "PENGUINS"}, {"Animal", "animal"},
    };
    for (const auto& [name, category] : cases)
    {
        // Both the narrow and the wide overload have to give the same answer.
        EXPECT_EQ(category, RelationsNarrow(relations.GetFolderCategory(std::string_view(name))))
            << name;
        EXPECT_EQ(category, RelationsNarrow(relations.GetFolderCategory(NarrowToWide(name))))
            << name;
    }
    EXPECT_EQ("1024x768", RelationsNarrow(relations.GetGuiRelation(u"1024x768")));
}

TEST(FolderRelations, FileAddsAndOverrides)
{
    TempFolder folder;
    // Lines before the first section set categories. A value ends at the comma and is lowered, so
    // "Animal, ignored" gives "animal". The second section, spelled [GuiRelation], has no effect,
    // so 800x600 comes back unchanged, and entries under [other] are not taken as categories.
    folder.Write("init/folder.ini", "Penguins = Animal, ignored\r\n"
                                    "deco = Scenery\r\n"
                                    "[guirelation]\r\n"
                                    "1024x768 = GUI_1024\r\n"
                                    "[GuiRelation]\r\n"
                                    "800x600 = gui_800\r\n"
                                    "[other]\r\n"
                                    "trees = forest\r\n");
    FolderRelations relations;
    ASSERT_TRUE(relations.Load({RelationsWide(folder.Path() / "init")}));
    EXPECT_EQ("animal", RelationsNarrow(relations.GetFolderCategory(u"penguins")));
    EXPECT_EQ("animal", RelationsNarrow(relations.GetFolderCategory(u"PENGUINS")));
    EXPECT_EQ("scenery", RelationsNarrow(relations.GetFolderCategory(u"deco")));
    EXPECT_EQ("trees", RelationsNarrow(relations.GetFolderCategory(u"trees")));
    EXPECT_EQ("gui_1024", RelationsNarrow(relations.GetGuiRelation(u"1024x768")));
    EXPECT_EQ("800x600", RelationsNarrow(relations.GetGuiRelation(u"800x600")));
}

TEST(FolderRelations, FirstInitFolderWithAFileIsRead)
{
    TempFolder folder;
    folder.Write("a/readme.txt", "no folder.ini here");
    folder.Write("b/folder.ini", "cats = b\r\n");
    folder.Write("c/folder.ini", "cats = c\r\n");
    // Folder "a" exists but has no folder.ini, so the search goes on to "b" and stops there:
    // "cats" is "b", not "c".
    const WStringList onlyLater = {RelationsWide(folder.Path() / "a"),
                                   RelationsWide(folder.Path() / "b"),
                                   RelationsWide(folder.Path() / "c")};
    FolderRelations later;
    ASSERT_TRUE(later.Load(onlyLater));
    EXPECT_EQ("b", RelationsNarrow(later.GetFolderCategory(u"cats")));

    FolderRelations first;
    // With the order reversed "c" wins, so the position in the list decides and not the name.
    ASSERT_TRUE(
        first.Load({RelationsWide(folder.Path() / "c"), RelationsWide(folder.Path() / "b")}));
    EXPECT_EQ("c", RelationsNarrow(first.GetFolderCategory(u"cats")));
}
