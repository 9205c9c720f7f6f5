/*
 * Tests the avatar's quest list screen, which turns the ids in the avatar's questidlist variable
 * into rows, one per listed objective. Ids are looked up in the fake quest table; the level, the
 * quest's location and its visibility decide what appears. A row keeps a quest id and an objective
 * index, looks its data up again on refresh and selects itself through the questList service slot,
 * which is therefore set before the screen is loaded. A rebuild replaces the row objects, so
 * pointers to rows must not be kept across it.
 */
#include "panels/status/GuiAvatarStatusQuestlist.h"
#include "StatusPanelFixture.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "panels/status/GuiAvatarStatusQuestlistEntry.h"
#include "quest/Objective.h"
#include "quest/Quest.h"
#include "quest/QuestGameFakes.h"
#include "screens/GuiInstructionPanel.h"
#include "screens/ScreenSingleton.h"

#include <memory>

namespace {

constexpr char kListHeader[] =
    "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY|VecNumX|VecNumY|VecUVOffsetX|"
    "VecUVOffsetY\n";
// The Picture_Vector gives the places for the rows: one across and two down, 0.12 apart.
constexpr char kListRows[] =
    "Button|objectivelist|exit_objectivelist||0.9|0|0.1|0.1||||\n"
    "ScrollableContainer|objectivelist|questlist||0.1|0.1|0.8|0.8||||\n"
    "Picture|objectivelist|scrollitem_top||0.9|0.1|0.05|0.05||||\n"
    "Picture|objectivelist|scrollitem_bottom||0.9|0.85|0.05|0.05||||\n"
    "Picture|objectivelist|scrollitem_back||0.9|0.15|0.05|0.7||||\n"
    "Picture|objectivelist|scrollitem_thumb||0.9|0.15|0.05|0.1||||\n"
    "Picture_Vector|objectivelist|objectivelistentry||0.1|0.1|0.8|0.1|1|2|0|0.12\n";
// The solved and unsolved pictures lie on the same rectangle, so a row has to show one and hide
// the other.
constexpr char kRowLayer[] = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                             "Picture|objectivelistentry|objectivelistentry||0|0|1|1\n"
                             "Picture|objectivelistentry|questicon||0|0|0.1|1\n"
                             "Picture|objectivelistentry|selecteditem||0|0|1|1\n"
                             "Text|objectivelistentry|questtext||0.1|0|0.6|1\n"
                             "Text|objectivelistentry|questtext_2lines||0.1|0|0.6|1\n"
                             "Text|objectivelistentry|status||0.7|0|0.1|1\n"
                             "Text|objectivelistentry|value||0.8|0|0.1|1\n"
                             "Picture|objectivelistentry|solved||0.9|0|0.1|1\n"
                             "Picture|objectivelistentry|unsolved||0.9|0|0.1|1\n"
                             "Button|objectivelistentry|readmore||0.95|0|0.05|1\n";

// An objective under the test's control: Evaluate never fulfils it, so its state is set through
// SetFulfilled. The description sits in m_sText, while GetText delivers the progress value, such
// as 3/5.
class ListedObjective final : public Objective
{
public:
    ListedObjective(const char16_t* text, bool fulfilled, const char16_t* value)
        : Objective(9999), m_value(value)
    {
        m_sText = text;
        SetFulfilled(fulfilled);
    }
    bool Evaluate(const Objective&) override { return false; }
    WString GetText() const override { return m_value; }
    void ShowTarget() override { ++targetsShown; }
    int targetsShown = 0;

private:
    WString m_value;
};

class QuestListTest : public paneltest::StatusPanelTest
{
protected:
    FakeMissions missions{fakes.log};
    GameObjectPtr avatar;
    // Owns the quests. The fake quest table holds plain pointers to them, so the table must be
    // emptied before the quests go.
    std::vector<std::unique_ptr<Quest>> quests;

    void SetUp() override
    {
        StatusPanelTest::SetUp();
        WriteTexts("quest\tbigquest\tThe big quest\t\t\n"
                   "objectivelist\tstatus\tStatus\t\t\n"
                   "objectivelistentry\tsolved\tSolved\tDone\t\n"
                   "objectivelistentry\tunsolved\tOpen\tNot yet\t\n");
        WriteLayout("objectivelistentry", kRowLayer);
        WriteLayout("instructionpanel", "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n");
        QUESTSERVICES().missions = &missions;
        avatar = MakeObject(1, u"avatar", u"avatar");
        // AddQuest appends to this list in place, so the variable has to exist even while it is
        // empty.
        avatar->AddVariable<STDvector<uint32_t>>("questidlist", STDvector<uint32_t>());
        fakes.users.avatar = avatar;
    }
    void TearDown() override
    {
        // The screens go first, while the services and quests they may refer to still exist; the
        // quests themselves go last.
        Singleton<GuiAvatarStatusQuestlist>::Destroy();
        Singleton<GuiInstructionPanel>::Destroy();
        QUESTSERVICES().missions = nullptr;
        QUESTSERVICES().questList = nullptr;
        fakes.quests.found.clear();
        avatar = GameObjectPtr();
        StatusPanelTest::TearDown();
        quests.clear();
    }
    // A running quest of the avatar with objectives of those texts.
    Quest& AddQuest(int32_t id, int32_t kind, std::initializer_list<const char16_t*> texts,
                    const char* location = "", bool visible = true)
    {
        auto quest = std::make_unique<Quest>(u"bigquest", id);
        quest->m_lKind = kind;
        quest->m_sAssignedLocation = location;
        quest->m_bVisible = visible;
        quest->m_sText = "bigquest_text";
        for (const char16_t* text : texts)
        {
            quest->m_objectives.push_back(std::make_unique<ListedObjective>(text, false, u"3/5"));
        }
        // The plain pointer stays valid when the owner is moved into the vector below, as the
        // quest itself keeps its place on the heap.
        fakes.quests.found[uint32_t(id)] = quest.get();
        avatar->GetVariable<STDvector<uint32_t>>(QUESTIDLIST).push_back(uint32_t(id));
        quests.push_back(std::move(quest));
        return *quests.back();
    }
    static GuiAvatarStatusQuestlist& Screen()
    {
        return ScreenSingleton<GuiAvatarStatusQuestlist>();
    }
    // The list loaded in its slot, as the program installs it: its rows select through the slot.
    GuiAvatarStatusQuestlist& List()
    {
        QUESTSERVICES().questList = &Screen();
        return Loaded(Screen(), std::string(kListHeader) + kListRows);
    }
    // The rows as "quest id:objective index".
    static std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        // The index is the objective's place in its quest, not the row number: a quest whose first
        // objective is skipped starts with 5:1.
        for (const GuiAvatarStatusQuestlistEntry* row : Screen().GetRows())
        {
            rows.push_back(std::to_string(row->GetQuestId()) + ":" +
                           std::to_string(row->GetObjectiveIndex()));
        }
        return rows;
    }
    static std::string RowText(GuiAvatarStatusQuestlistEntry& row, std::u16string_view name)
    {
        auto* text = dynamic_cast<gui::Text*>(
            row.FindComponent(name, gui::KindOf(gui::WidgetKind::Text), false, false));
        return platform::Utf16ToUtf8(text->GetText());
    }
    static bool PictureShown(GuiAvatarStatusQuestlistEntry& row, std::u16string_view name)
    {
        return row.FindComponent(name, gui::KindOf(gui::WidgetKind::Picture), false, false)
            ->IsVisible();
    }
};

TEST_F(QuestListTest, TheLevelDecidesWhichKindsOfQuestsAreListed)
{
    AddQuest(1, 13, {u"primary"});
    AddQuest(2, 14, {u"secondary"});
    AddQuest(3, 15, {u"optional"});
    // The file name behind the last separator is looked up in the campaign. mission_1.loc is
    // there, so kind 13 is listed; free_1.loc is not, so kinds 14 and 15 are listed instead.
    // Backslash and slash both occur as separator.
    missions.levelPath = u"levels\\mission_1.loc";
    missions.campaign = {"mission_1.loc"};
    List().Show();
    ASSERT_TRUE(Screen().IsInitialised());
    EXPECT_EQ(Rows(), std::vector<std::string>{"1:0"});

    Screen().Hide();
    // The level is read again at the next Show, so the list changes without an explicit rebuild.
    missions.levelPath = u"levels/free_1.loc";
    Screen().Show();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"2:0", "3:0"}));
}

TEST_F(QuestListTest, LocationVisibilityAndEmptyObjectivesDecideTheRows)
{
    fakes.quests.locationName = "zoo";
    AddQuest(1, 13, {u"here"}, "zoo");
    AddQuest(2, 13, {u"elsewhere"}, "desert");
    AddQuest(3, 13, {u"everywhere"});
    AddQuest(4, 13, {u"hidden"}, "", false);
    AddQuest(5, 13, {u"[]", u"second", u""});
    List().Show();
    // Quest 2 belongs to another location and quest 4 is invisible. Quest 3 names no location and
    // so fits everywhere. In quest 5 the bracket pair and the empty text give no row, and the
    // objective between them keeps index 1.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1:0", "3:0", "5:1"}));
}

TEST_F(QuestListTest, ARowShowsItsObjectiveAndAClickSelectsIt)
{
    Quest& quest = AddQuest(7, 13, {u"Feed the lions", u"Build a fence"});
    static_cast<ListedObjective&>(*quest.m_objectives[1]).SetFulfilled(true);
    List().Show();
    GuiAvatarStatusQuestlist& list = Screen();
    ASSERT_EQ(list.GetRows().size(), 2u);
    GuiAvatarStatusQuestlistEntry& first = *list.GetRows()[0];
    GuiAvatarStatusQuestlistEntry& second = *list.GetRows()[1];
    EXPECT_EQ(RowText(first, u"questtext_2lines"), "Feed the lions");
    EXPECT_EQ(RowText(first, u"value"), "3/5");
    EXPECT_EQ(RowText(first, u"status"), "Status");
    EXPECT_TRUE(PictureShown(first, u"unsolved"));
    EXPECT_TRUE(PictureShown(second, u"solved"));
    EXPECT_FALSE(PictureShown(second, u"unsolved"));
    // Showing selects the first row without its selection picture.
    EXPECT_EQ(list.GetSelected(), &first);
    EXPECT_FALSE(PictureShown(first, u"selecteditem"));

    second.OnClicked();
    EXPECT_EQ(list.GetSelected(), &second);
    EXPECT_TRUE(PictureShown(second, u"selecteditem"));
    EXPECT_EQ(static_cast<ListedObjective&>(*quest.m_objectives[1]).targetsShown, 1);

    // An objective gone from the quest: the quest's name, no value, unsolved.
    quest.m_objectives.pop_back();
    // The row still holds index 1 while the quest now has a single objective, so the lookup finds
    // none and the row falls back to the quest.
    second.Refresh();
    EXPECT_EQ(RowText(second, u"questtext_2lines"), "The big quest");
    EXPECT_EQ(RowText(second, u"value"), "");
    EXPECT_TRUE(PictureShown(second, u"unsolved"));
}

TEST_F(QuestListTest, RebuildsReplaceTheRowsAndKeepTheSelectedQuest)
{
    AddQuest(1, 13, {u"a"});
    AddQuest(2, 13, {u"b", u"c"});
    List().Show();
    GuiAvatarStatusQuestlist& list = Screen();
    // Row 1 is objective b of quest 2. The selection is carried over by quest, not by objective,
    // so after the rebuild it lands on c.
    list.GetRows()[1]->OnClicked();
    list.RebuildList();
    ASSERT_EQ(list.GetRows().size(), 3u);
    // The last row of the selected quest wins.
    EXPECT_EQ(list.GetSelected(), list.GetRows()[2]);
    // The deleted rows left the layer registry; the one registered is a live row.
    GuiAppContainer* registered = GuiAppContainer::FindScreen(u"objectivelistentry");
    EXPECT_TRUE(registered == nullptr || std::find(list.GetRows().begin(), list.GetRows().end(),
                                                   registered) != list.GetRows().end());
}

TEST_F(QuestListTest, ShowQuestOpensTheKindAndClicksTheQuestsRow)
{
    AddQuest(1, 14, {u"a"});
    AddQuest(2, 14, {u"b"});
    List();
    GuiAvatarStatusQuestlist& list = Screen();
    // Starts from a list not yet shown: the call opens it, sets the filter to kind 14 and clicks
    // the row of quest 2.
    list.ShowQuest(14, 2);
    EXPECT_TRUE(list.IsShown());
    EXPECT_EQ(list.GetTypeFilter(), 14);
    ASSERT_NE(list.GetSelected(), nullptr);
    EXPECT_EQ(list.GetSelected()->GetQuestId(), 2);

    // No row of the quest: the list is rebuilt and no row is clicked.
    list.ShowQuest(14, 99);
    ASSERT_EQ(list.GetRows().size(), 2u);
    for (GuiAvatarStatusQuestlistEntry* row : list.GetRows())
    {
        // The row of quest 2 was clicked by the first call; its replacement must not inherit the
        // selection picture.
        EXPECT_FALSE(PictureShown(*row, u"selecteditem"));
    }
}

TEST_F(QuestListTest, AQuestThatWentAwayIsReportedAndKeepsItsTexts)
{
    AddQuest(3, 13, {u"a"});
    List().Show();
    GuiAvatarStatusQuestlistEntry& row = *Screen().GetRows()[0];
    // Empties the lookup table alone; the quest object lives on in the fixture. The row got its
    // texts when it was built, and they must survive the failed lookup.
    fakes.quests.found.clear();
    Screen().RefreshEntries();
    EXPECT_TRUE(log.HasConsole("Quest with id 3 doesn't exist!"));
    EXPECT_EQ(RowText(row, u"questtext_2lines"), "a");
}

TEST_F(QuestListTest, WithoutAQuestListTheListStaysEmpty)
{
    // Removes the variable itself, which goes further than an empty list: the screen must cope
    // with an avatar that has none.
    avatar->RemoveVariable<STDvector<uint32_t>>(QUESTIDLIST);
    List().Show();
    EXPECT_TRUE(Screen().GetRows().empty());
}

} // namespace
