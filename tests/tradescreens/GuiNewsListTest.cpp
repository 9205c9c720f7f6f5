/*
 * Runs the news list from stored messages to visible rows and back: which messages get a row, what
 * selecting and deleting do, and when the list refreshes by itself. Messages go into an installed
 * message system, Refresh turns them into rows, and presses on a row come out as a recorded quest
 * or a logged camera order. The list, the quest services and the screen services are shared by all
 * tests, so SetUp connects them and TearDown undoes it.
 */
#include "TradeScreenFixture.h"

#include "economy/MessageSystem.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "panels/FakeGameOrders.h"
#include "park/ParkServices.h"
#include "quest/GuiAvatarStatusQuestListLink.h"
#include "quest/QuestServices.h"
#include "screens/ScreenFixture.h"
#include "support/FakeParkServices.h"
#include "support/InstalledService.h"
#include "tradescreens/parklists/GuiNewsList.h"
#include "tradescreens/parklists/GuiNewsListEntry.h"

namespace {

// The last entry describes a vector of row places, one across and six down with a step of 40
// pixels, so their tops run from 110 to 310.
constexpr char kNewsLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY|VecNumX|VecNumY|"
    "VecPixelOffsetX|VecPixelOffsetY\n"
    "Button|newslist|cancelbutton||400|60|20|20||||\n"
    "Button|newslist|delete||430|60|20|20||||\n"
    "Button|newslist|delete_all||460|60|20|20||||\n"
    "Text|newslist|captiontext||100|60|200|20||||\n"
    "ScrollableContainer|newslist|newslist||100|100|300|400||||\n"
    "Picture|newslist|scroll_top||400|100|10|10||||\n"
    "Picture|newslist|scroll_bottom||400|490|10|10||||\n"
    "Picture|newslist|scroll_back||400|110|10|380||||\n"
    "Picture|newslist|scroll_thumb||400|110|10|20||||\n"
    "Picture_Vector|newslist|newslistentry||110|110|280|30|1|6|0|40\n";

constexpr char kNewsRowLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
    "Text|newslistentry|news||5|5|270|20\n"
    "Picture|newslistentry|selectedentry||0|0|280|30\n"
    "Picture|newslistentry|newslistentry||0|0|280|30\n";

// Stands in for the quest list and keeps the pairs passed to ShowQuest in call order, kind first
// and quest id second. The other calls are ignored.
class RecordingQuestList final : public GuiAvatarStatusQuestListLink
{
public:
    std::vector<std::pair<int32_t, int32_t>> shown;
    void Refresh() override {}
    void ShowQuest(int32_t kind, int32_t questId) override { shown.emplace_back(kind, questId); }
    void RebuildList() override {}
    void SelectEntry(GuiAvatarStatusQuestlistEntry*) override {}
};

class GuiNewsListTest : public tradetest::TradeScreenTest
{
protected:
    // Texts and layouts are written before the layer is loaded, as loading builds the widgets from
    // them. The message "blank" has an empty text on purpose: it is the one that must not get a
    // row.
    void SetUp() override
    {
        TradeScreenTest::SetUp();
        WriteTexts("message\thello\tHello <value>\t\t\n"
                   "message\tblank\t\t\t\n"
                   "message\tquest\tA new quest\t\t\n"
                   "newslist\tnews\tNews\t\t\n");
        WriteLayout("newslist", kNewsLayout);
        WriteLayout("newslistentry", kNewsRowLayout);
        QUESTSERVICES().questList = &quests;
        list = &GUINEWSLIST();
        ASSERT_TRUE(list->LoadLayer(false));
        ASSERT_TRUE(list->IsInitialised());
    }
    // The list goes first, while the services it may use still stand. The quest pointer is cleared
    // because it refers to a member of this fixture, which ends with the test.
    void TearDown() override
    {
        Singleton<GuiNewsList>::Destroy();
        QUESTSERVICES().questList = nullptr;
        SCREENSERVICES().Clear();
        TradeScreenTest::TearDown();
    }
    static std::vector<WString> Texts(const GuiNewsList& news)
    {
        std::vector<WString> texts;
        for (const GuiNewsListEntry* row : news.GetRows())
        {
            texts.push_back(row->GetNewsText()->GetText());
        }
        return texts;
    }

    FakeParkServices fakes;
    // Writes into the log owned by the fakes, so the fakes must be declared above it: members are
    // built in the order of their declaration.
    FakeGameOrders orders{fakes.log};
    RecordingQuestList quests;
    InstalledService<MessageSystem, &ParkServices::messages> messages;
    GuiNewsList* list = nullptr;
};

TEST_F(GuiNewsListTest, ShowsTheNewestThirtyMessagesWithText)
{
    EXPECT_EQ(list->GetCaption()->GetText(), u"News");
    // Messages 0 to 30 are one more than fit. The newest 30 stay, so "Hello 0" is the one without
    // a row. The third argument takes the place of <value> in the text.
    for (int i = 0; i < 31; ++i)
    {
        messages.AddMessage(u"hello", 7, ToWString(i));
    }
    list->Refresh();
    ASSERT_EQ(list->GetRows().size(), 30u);
    EXPECT_EQ(Texts(*list).front(), u"Hello 30") << "the newest first";

    // Emptying the store first makes the two new messages the whole input, so a single row means
    // the blank one was passed over.
    messages.ClearMessages();
    messages.AddMessage(u"blank");
    messages.AddMessage(u"hello", 7, u"only");
    list->Refresh();
    EXPECT_EQ(Texts(*list), std::vector<WString>{u"Hello only"});
}

TEST_F(GuiNewsListTest, SelectingFollowsTheObjectOrOpensTheQuest)
{
    messages.AddMessage(u"hello", 42, u"there");
    messages.AddQuestMessage(u"quest", 9, 3);
    list->Refresh();
    ASSERT_EQ(list->GetRows().size(), 2u);
    EXPECT_FALSE(list->GetDeleteButton()->IsEnabled()) << "nothing selected yet";

    // The quest message was added last and the newest comes first, so it is row 0 and the object
    // message is row 1.
    GuiNewsListEntry* quest = list->GetRows()[0];
    quest->GetHitButton()->FireEvent(gui::EventOf(gui::GuiEvent::Press));
    // The message was added with quest id 9 and kind 3; the link takes the kind first, hence {3,
    // 9}.
    EXPECT_EQ(quests.shown, (std::vector<std::pair<int32_t, int32_t>>{{3, 9}}));
    EXPECT_TRUE(quest->GetMarker()->IsVisible());
    EXPECT_TRUE(list->GetDeleteButton()->IsEnabled());

    GuiNewsListEntry* object = list->GetRows()[1];
    object->GetHitButton()->FireEvent(gui::EventOf(gui::GuiEvent::Press));
    // Choosing another row takes the marker off the old one, so one row at a time is marked.
    EXPECT_FALSE(quest->GetMarker()->IsVisible());
    EXPECT_EQ(fakes.log.Starting("FollowObjectWithCamera"),
              std::vector<std::string>{"FollowObjectWithCamera 42"});

    // A refresh may replace the row objects. The selected row is therefore asked for again, and
    // the pointers from above are not used any further.
    list->Refresh();
    ASSERT_NE(list->GetSelectedRow(), nullptr) << "the selection survives a refresh";
    EXPECT_TRUE(list->GetSelectedRow()->GetMarker()->IsVisible());
}

TEST_F(GuiNewsListTest, DeletingTakesOnlyTheSelectedMessage)
{
    messages.AddMessage(u"hello", 1, u"old");
    messages.AddMessage(u"hello", 2, u"new");
    list->Refresh();
    // Row 1 is the older message, the one for object 1, so object 2 must be the one that remains.
    list->SelectEntry(list->GetRows()[1]);
    list->DeleteSelected();
    ASSERT_EQ(messages.GetMessageCount(), 1u);
    EXPECT_EQ(messages.GetMessage(0).objectId, 2u);

    // The selected message is gone already: nothing else is erased.
    list->DeleteSelected();
    EXPECT_EQ(messages.GetMessageCount(), 1u);

    list->DeleteAll();
    EXPECT_EQ(messages.GetMessageCount(), 0u);
    EXPECT_TRUE(list->GetRows().empty());
}

TEST_F(GuiNewsListTest, ShowingHidesTheTickerAndRefreshesEverySecond)
{
    auto ticker = std::make_unique<screentest::SlotScreen>(u"newsmenu");
    ticker->LoadLayer(false);
    ticker->Show();
    // The lambda refers to a local variable that is gone by the time TearDown runs. That is why
    // the test clears the screen services itself in its last line.
    SCREENSERVICES().screens["GUINEWSMENU"] = [&ticker] { return ticker.get(); };
    // At 0.02 seconds a tick, the 50 ticks used below make up one second, the refresh interval of
    // the list.
    EVENTSYSTEM().SetTimerInterval(0.02f);
    list->Show();
    EXPECT_EQ(ticker->hides, 1);

    messages.AddMessage(u"hello", 1, u"late");
    // A new message doesn't show up at once; it waits for the timer.
    EXPECT_TRUE(list->GetRows().empty());
    Ticks(50);
    ASSERT_EQ(list->GetRows().size(), 1u);
    // Without new messages a second keeps the rows it built.
    const GuiNewsListEntry* row = list->GetRows().front();
    Ticks(50);
    ASSERT_EQ(list->GetRows().size(), 1u);
    // Comparing the pointers shows that the row was kept, not replaced by an equal one.
    EXPECT_EQ(list->GetRows().front(), row);

    list->Hide();
    messages.AddMessage(u"hello", 1, u"later");
    Ticks(50);
    EXPECT_EQ(list->GetRows().size(), 1u) << "the timer went with the list";
    SCREENSERVICES().Clear();
}

} // namespace
