/*
 * Runs a GuiBuildData over the fixture records and compares what it lists for a category with
 * literal text. The fixture puts a park level of 2, a build system and a fake info panel behind
 * the global services and answers the editor-dialog question from its own flag. List sets a
 * category and fetches in one step, leaving the raw records in items and the collected names in
 * categories, so Categories describes the latest fetch. The last test follows a selection on into
 * the build system and the info panel.
 */
#include "tradescreens/buildmenu/GuiBuildData.h"
#include "buildmode/BuildSystemImpl.h"
#include "game/input/ObjectAction.h"
#include "objects/GameObjectManager.h"
#include "platform/win32/Utf.h"
#include "support/CapturedLog.h"
#include "support/FakeBuildModeServices.h"
#include "support/FakeParkServices.h"
#include "support/FixtureRecords.h"
#include "support/InstalledService.h"

#include <gtest/gtest.h>

namespace {

// An entry as "name locked subitems buildindex sortvalue", for whole-list comparisons.
std::string Describe(const BuildItemRecord& item)
{
    return platform::Utf16ToUtf8(item.name) + (item.locked ? " locked" : "") +
           (item.hasSubItems ? " group" : "") +
           (item.buildIndex != BuildItemRecord::kNoBuildIndex
                ? " #" + std::to_string(item.buildIndex)
                : "") +
           " " + std::to_string(static_cast<int>(item.sortValue));
}

class GuiBuildDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseFixtureRecords();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        BUILDMODESERVICES().tradeShopInfo = &info;
        fakes.statistics.parkLevel = 2;
        // The lambda reads the member whenever it is asked, so a test can flip editorDialogOpen
        // between two listings. It captures this, which is why TearDown has to take the source out
        // before the fixture goes.
        ObjectAction::SetContextSource([this] {
            ObjectAction::SelectionContext context;
            context.editorDialogOpen = editorDialogOpen;
            return context;
        });
    }
    void TearDown() override
    {
        ObjectAction::SetContextSource(nullptr);
        // Replaces all the services at once, including the pointer to info, which dies with the
        // fixture.
        BUILDMODESERVICES() = BuildModeServices();
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }

    // The entries of the category as descriptions, sorted for comparison.
    std::vector<std::string> List(const char16_t* category, bool include, bool group,
                                  const String& selected = String(), const StringList& hidden = {})
    {
        // The answer is not looked at: the fetch runs even if the category was already set, so a
        // test can list it again after changing a rule.
        data.SetCategory(category, include, group);
        data.GetItems(items, categories, selected, hidden);
        std::vector<std::string> described;
        for (const BuildItemRecord& item : items)
        {
            described.push_back(Describe(item));
        }
        // Only the descriptions are sorted; items keeps the order of the fetch, which the
        // selection test indexes.
        std::sort(described.begin(), described.end());
        return described;
    }
    std::vector<std::string> Categories() const
    {
        std::vector<std::string> names;
        for (const WString& category : categories)
        {
            names.push_back(platform::Utf16ToUtf8(category));
        }
        return names;
    }

    FakeParkServices fakes;
    InstalledService<BuildSystemImpl, &ParkServices::build> build;
    FakeTradeShopInfo info;
    bool editorDialogOpen = false;
    GuiBuildData data;
    std::vector<BuildItemRecord> items;
    std::set<WString> categories;
};

TEST_F(GuiBuildDataTest, LocksAboveTheParkUnlessUnlockedOrAnEditorDialogIsOpen)
{
    using Names = std::vector<std::string>;
    // Equal attractiveness is unlocked, higher locked; "notbuildable" and attachments are
    // never listed.
    EXPECT_EQ(List(u"deco", false, false),
              (Names{"deco\\bench 1", "deco\\fountain 1", "deco\\lamp locked 1"}));
    EXPECT_EQ(Categories(), (Names{"seat", "secret", "water", "wood"}));

    fakes.levelSettings.rules.options.unlockedFacilities = true;
    EXPECT_EQ(List(u"deco", false, false),
              (Names{"deco\\bench 1", "deco\\fountain 1", "deco\\lamp 1"}));

    // The rule is put back so that the dialog alone accounts for the change: the lamp loses its
    // lock and the statue, absent from both lists before, joins.
    fakes.levelSettings.rules.options.unlockedFacilities = false;
    editorDialogOpen = true;
    EXPECT_EQ(List(u"deco", false, false),
              (Names{"deco\\bench 1", "deco\\fountain 1", "deco\\lamp 1", "deco\\statue 1"}));
}

TEST_F(GuiBuildDataTest, StaffIsUnlockedOnlyInTheFolderListing)
{
    using Names = std::vector<std::string>;
    EXPECT_EQ(List(u"staff", false, false),
              (Names{"staff\\cleaner locked 1", "staff\\vet locked 1"}));
    // The sort value changes with the listing too, from 1 to 9, and the vet stays locked in both.
    EXPECT_EQ(List(u"staff", true, true), (Names{"staff\\cleaner 9", "staff\\vet locked 9"}));
}

TEST_F(GuiBuildDataTest, HiddenAndSelectedCategoriesFilterTheRecords)
{
    using Names = std::vector<std::string>;
    // A hidden category drops the record and the categories it would have added.
    EXPECT_EQ(List(u"deco", false, false, "", {"secret"}),
              (Names{"deco\\bench 1", "deco\\lamp locked 1"}));
    // Only secret was hidden, yet water is gone as well, because both came from the dropped
    // fountain.
    EXPECT_EQ(Categories(), (Names{"seat", "wood"}));
    // A selected category drops the records without it, those without a list included.
    EXPECT_EQ(List(u"deco", false, false, "seat"), (Names{"deco\\bench 1"}));
    // Selecting narrows the records but not the names: only the bench is listed, while secret and
    // water of the unlisted fountain are still reported.
    EXPECT_EQ(Categories(), (Names{"seat", "secret", "water", "wood"}));
}

TEST_F(GuiBuildDataTest, GroupedSubFolderIsOneEntryOfItsSmallestBuildIndex)
{
    using Names = std::vector<std::string>;
    // trees: 30, 10 and none in record order (birch, oak, pine: none, 30, 10) give pine;
    // hedges: box imports and privet has no index below the unset one, so nothing.
    EXPECT_EQ(List(u"plant", true, true),
              (Names{"plant\\flower 1", "plant\\trees\\pine group #10 1"}));
    EXPECT_EQ(List(u"plant", true, false),
              (Names{"plant\\flower 1", "plant\\hedges\\box 1", "plant\\hedges\\privet 1",
                     "plant\\trees\\birch locked 4", "plant\\trees\\oak #30 1",
                     "plant\\trees\\pine #10 1"}));
}

TEST_F(GuiBuildDataTest, SetCategoryAnswersWhetherAnythingChangedWithItems)
{
    EXPECT_TRUE(data.SetCategory(u"deco", false, false));
    EXPECT_FALSE(data.SetCategory(u"deco", false, false));
    EXPECT_TRUE(data.SetCategory(u"deco", true, false));
    EXPECT_FALSE(data.IncludesSubFolders() && data.GroupsSubFolders());
    // The category does change here, but it has no records, so the answer is false. The fetch
    // below must still come back empty instead of repeating the deco records.
    EXPECT_FALSE(data.SetCategory(u"nothing", false, false));
    data.GetItems(items, categories, "", {});
    EXPECT_TRUE(items.empty());
}

TEST_F(GuiBuildDataTest, SelectingShowsTheObjectAndOnlyAnUnlockedEntryStartsBuilding)
{
    CapturedLog log;
    List(u"deco", false, false);
    ASSERT_EQ(items.size(), 3u);
    const BuildItemRecord& lamp = items[2];
    ASSERT_TRUE(lamp.locked);
    // A folder name that no selection sets, so the locked lamp can be seen to leave it alone and
    // the unlocked bench to replace it.
    build.SetBuildFolder(u"other");
    data.SelectItem(lamp);
    GameObjectPtr selected;
    ASSERT_TRUE(data.GetSelectedObject(selected));
    EXPECT_EQ(info.mainObject.Get(), selected.Get());
    EXPECT_EQ(info.mainKind, 0);
    EXPECT_EQ(build.GetBuildFolder(), u"other");

    data.SelectItem(items[0]);
    EXPECT_EQ(build.GetBuildFolder(), u"deco");

    // A copy whose record name matches no record: selecting it must also clear the object chosen
    // before, in the data and in the info panel.
    BuildItemRecord ghost = items[0];
    ghost.recordName = u"ghost";
    data.SelectItem(ghost);
    EXPECT_FALSE(data.GetSelectedObject(selected));
    EXPECT_FALSE(info.mainObject);
    EXPECT_TRUE(log.HasError("object ghost not found"));
}

} // namespace
