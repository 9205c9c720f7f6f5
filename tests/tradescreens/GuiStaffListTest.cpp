/*
 * Drives the staff list screen with staff objects built by hand and checks which rows appear, how
 * they are sorted, whom a lay-off removes and what a row displays. The fixture writes the two
 * layouts, then loads the list; a test creates its staff, refreshes or presses a button, and reads
 * back ids, rows, message boxes or the log. The list is a singleton shared with the program code,
 * so it is destroyed after each test, before the need codes and the base fixture go.
 */
#include "ObjectListFixture.h"

#include "ai/codes/NeedCodes.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Text.h"
#include "objects/NeedCode.h"
#include "tradescreens/parklists/GuiStaffList.h"
#include "tradescreens/parklists/GuiStaffListEntry.h"

namespace {

using objectlisttest::ListLayout;
using objectlisttest::RowLayout;

class GuiStaffListTest : public objectlisttest::ObjectListTest
{
protected:
    void SetUp() override
    {
        ObjectListTest::SetUp();
        GAMEOBJECTMANAGER().AddCategoryFlag(STAFF);
        // Built before the list is loaded and released after the list is destroyed, so the codes
        // exist for the list's whole life.
        NeedCodes::Build();
        WriteLayout("stafflist", ListLayout("stafflist", {"layoff", "layoffallselected"},
                                            {"sort_alphabetical", "sort_status", "sort_salary",
                                             "sort_attractiveness", "selected"}));
        WriteLayout(
            "stafflistentry",
            RowLayout("stafflistentry", {"salary", "salaryvalue", "satwork"},
                      {"selecteditem", "attractivenesslevelback", "satworkbargreen",
                       "satworkbarred", "attractivenesslevel_full", "attractivenesslevel_empty"}));
        list = &Loaded(GUISTAFFLIST());
        // Without a sort the rows keep the order in which the staff were made, which the id
        // comparisons and the Row(i) lookups below rely on.
        list->SetSort(ObjectListSort::None, true);
    }
    void TearDown() override
    {
        Singleton<GuiStaffList>::Destroy();
        NeedCodes::Release();
        ObjectListTest::TearDown();
    }
    // Staff of different kinds share one record and differ only in the variables added here, so
    // the kind filter has nothing but "kind" to go by.
    GameObjectPtr Staff(const char* kind, int32_t salary, bool active = true)
    {
        GameObjectPtr staff = Make(u"staff", u"worker",
                                   active ? std::initializer_list<const char*>{"staff", "active"}
                                          : std::initializer_list<const char*>{"staff"});
        staff->AddVariable<String>("kind", String(kind));
        staff->AddVariable<int32_t>("salary", salary);
        return staff;
    }
    // Both at() and the reference cast throw, so a missing row or a row of another type fails the
    // test instead of reading a wrong object.
    const GuiStaffListEntry& Row(size_t i) const
    {
        return dynamic_cast<const GuiStaffListEntry&>(*list->GetRows().at(i));
    }

    // Not owned: it points at the singleton that TearDown destroys.
    GuiStaffList* list = nullptr;
};

TEST_F(GuiStaffListTest, ListsActiveStaffAndNarrowsToTheSelectedKind)
{
    const GameObjectPtr gardener = Staff("gardener", 100);
    const GameObjectPtr mechanic = Staff("mechanic", 200);
    const GameObjectPtr otherGardener = Staff("gardener", 300);
    Staff("gardener", 400, false);
    list->Refresh();
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{gardener->id, mechanic->id, otherGardener->id}))
        << "inactive staff are never listed";

    Toggle(list->GetSameKindButton());
    EXPECT_EQ(Ids(*list).size(), 3u) << "no row selected: all kinds";
    // The filter takes its kind from the selected row, so with a gardener selected the mechanic
    // drops out and two ids remain.
    list->SelectObject(gardener->id, false);
    list->Refresh();
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{gardener->id, otherGardener->id}));
    // Releasing the button brings the mechanic back with no Refresh call in between.
    Toggle(list->GetSameKindButton());
    EXPECT_EQ(Ids(*list).size(), 3u);
}

TEST_F(GuiStaffListTest, SalaryButtonSortsUpThenDown)
{
    // Made as 200, 300, 100, so neither the rising nor the falling order can come from creation
    // order.
    const GameObjectPtr middle = Staff("gardener", 200);
    const GameObjectPtr high = Staff("mechanic", 300);
    const GameObjectPtr low = Staff("janitor", 100);
    gui::Radiobutton* salary = list->GetSortButtons().Find(u"sort_salary");
    Toggle(salary);
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{low->id, middle->id, high->id}));
    Toggle(salary);
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{high->id, middle->id, low->id}));
}

TEST_F(GuiStaffListTest, LayingOffAllTakesTheActiveStaffOfTheKindOnly)
{
    const GameObjectPtr gardener = Staff("gardener", 100);
    const GameObjectPtr otherGardener = Staff("gardener", 100);
    const GameObjectPtr idleGardener = Staff("gardener", 100, false);
    const GameObjectPtr mechanic = Staff("mechanic", 100);
    list->Refresh();
    EXPECT_FALSE(list->GetLayOffAllButton()->IsEnabled()) << "nothing selected yet";
    list->SelectObject(otherGardener->id, false);
    EXPECT_TRUE(list->GetLayOffAllButton()->IsEnabled());

    // With disposal off, each of the two clicks brings up a box of its own and all four members
    // stay, the inactive one included.
    orders.disposal = false;
    Click(list->GetLayOffAllButton());
    Click(list->GetLayOffButton());
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_NE(Boxes().front().find("captionldisposaldisabled"), std::string::npos);
    EXPECT_EQ(GAMEOBJECTMANAGER().ObjectsWithFlag(STAFF).size(), 4u) << "nobody removed";

    orders.disposal = true;
    fakes.gui.answer = GuiManager::kYes;
    Click(list->GetLayOffAllButton());
    EXPECT_FALSE(GAMEOBJECTMANAGER().FindObject(gardener->id));
    EXPECT_FALSE(GAMEOBJECTMANAGER().FindObject(otherGardener->id));
    EXPECT_TRUE(GAMEOBJECTMANAGER().FindObject(idleGardener->id)) << "inactive staff stay";
    EXPECT_TRUE(GAMEOBJECTMANAGER().FindObject(mechanic->id));
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{mechanic->id}));
    // The mechanic's row is still there but has not been selected, unlike after a single lay-off,
    // which moves on to the next row.
    EXPECT_FALSE(list->GetLayOffButton()->IsEnabled());
}

TEST_F(GuiStaffListTest, LayingOffOneSelectsTheNextQuietly)
{
    const GameObjectPtr first = Staff("gardener", 100);
    const GameObjectPtr second = Staff("mechanic", 100);
    list->Refresh();
    list->SelectObject(first->id, false);
    fakes.gui.answer = GuiManager::kNo;
    Click(list->GetLayOffButton());
    EXPECT_TRUE(GAMEOBJECTMANAGER().FindObject(first->id)) << "a no keeps the member";

    fakes.gui.answer = GuiManager::kYes;
    Click(list->GetLayOffButton());
    EXPECT_FALSE(GAMEOBJECTMANAGER().FindObject(first->id));
    EXPECT_EQ(list->GetSelectedId(), second->id);
    // The log covers the whole test, so neither the explicit selection nor the automatic one asked
    // the camera to follow.
    EXPECT_TRUE(fakes.log.Starting("FollowObjectWithCamera").empty()) << "the camera stays";
}

TEST_F(GuiStaffListTest, RowsShowWorkSatisfactionSalaryAndSkills)
{
    // The expected fills fit the number of skills divided by 5 and capped at 1. A progress of 1.0
    // counts as learned and 0.5 does not, so two of three gives 2/5 = 0.4 learned and 3/5 = 0.6 in
    // total, while six stay at 1. A single skill is the exception: both values are 0, not 0.2.
    struct Case
    {
        const char* name;
        std::vector<float> progress;
        float learnedFill;
        float totalFill;
    };
    const Case cases[] = {
        {"no skills", {}, 0.0f, 0.0f},
        {"one learned skill", {1.0f}, 0.0f, 0.0f},
        {"two of three", {1.0f, 0.5f, 1.0f}, 0.4f, 0.6f},
        {"six learned", std::vector<float>(6, 1.0f), 1.0f, 1.0f},
    };
    for (const Case& c : cases)
    {
        // Made in the order of the cases, so row i belongs to cases[i] and the mechanic that
        // follows is row 4.
        Staff("gardener", 150)
            ->AddVariable<STDvector<float>>("skillprogresslist",
                                            STDvector<float>(c.progress.begin(), c.progress.end()));
    }
    // The bar shows the complement of the work need: 0.25 fills it to 0.75. Staff without the need
    // get an empty bar, not a full one. The negative salary checks that the sign is kept.
    const GameObjectPtr tired = Staff("mechanic", -20);
    tired->AddVariable<float>(MakeNeedName(NEED_WORK), 0.25f);
    list->Refresh();
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_FLOAT_EQ(Row(i).GetSkillBar()->GetFillRatio(), cases[i].learnedFill)
            << cases[i].name;
        EXPECT_FLOAT_EQ(Row(i).GetSkillBar()->frameRatio, cases[i].totalFill) << cases[i].name;
    }
    EXPECT_FLOAT_EQ(Row(0).GetSatisfactionBar()->GetFillRatio(), 0.0f) << "no need: empty bar";
    EXPECT_EQ(Row(0).GetSalaryText()->GetText(), u"150");
    EXPECT_FLOAT_EQ(Row(4).GetSatisfactionBar()->GetFillRatio(), 0.75f);
    EXPECT_EQ(Row(4).GetSalaryText()->GetText(), u"-20");
}

} // namespace
