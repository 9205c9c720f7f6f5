/*
 * Checks the goods panel, in which the player sets the fees of the goods a facility sells and
 * whether they are on offer. A fake item table supplies the limits, and the focused kiosk holds
 * parallel lists of goods, open flags and fees from which Show builds the rows. Steps and toggles
 * work on the rows; ok writes them to the kiosk, and apply all also to other facilities of the
 * same record. Holding a step button repeats the step over time, so that test moves the clock with
 * Tick between button events.
 */
#include "GoodsUpgradesFixture.h"

#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "tradescreens/trade/GuiGoods.h"
#include "tradescreens/trade/GuiGoodsEntry.h"

namespace {

using Entry = GuiGoods::GuiGoodsEntry;

class GuiGoodsTest : public goodstest::GoodsUpgradesTest
{
protected:
    void SetUp() override
    {
        GoodsUpgradesTest::SetUp();
        WriteTexts("item\tcola\tCola\t\t\nitem\tfries\tFries\t\t\nitem\ttea\tTea\t\t\n"
                   "item\tcake\tCake\t\t\n");
        // Between them the goods cover the cases: cola and cake have a maximum fee, fries and tea
        // have none, and tea's attractiveness of 3 lies above the park level of 2 set below.
        AddGood("item\\cola", u"cola", 30, 250, 1.0f);
        AddGood("item\\fries", u"fries", std::nullopt, 10, 1.0f);
        AddGood("item\\tea", u"tea", std::nullopt, 5, 3.0f);
        AddGood("item\\cake", u"cake", 40, 5, 1.0f);
        fakes.statistics.parkLevel = 2;
    }
    void TearDown() override
    {
        Singleton<GuiGoods>::Destroy();
        GoodsUpgradesTest::TearDown();
    }
    // Files the good under the key that facilities use in their lists; a key not added here, such
    // as the mystery item of the last test, gets no row. An empty maxFee means there is no upper
    // limit.
    void AddGood(const char* key, std::u16string_view text, std::optional<int32_t> maxFee,
                 int32_t maintenance, float attractiveness)
    {
        FakeItemTable::Item& item = fakes.itemTable.records[key];
        item.name = WString(text);
        item.maxFee = maxFee;
        item.maintenance = maintenance;
        item.attractiveness = attractiveness;
    }
    // A kiosk selling the goods at the fees, all open, focused.
    GameObjectPtr Kiosk(const std::vector<String>& goods, const std::vector<int32_t>& fees,
                        float attractiveness = 2.0f)
    {
        GameObjectPtr kiosk = Live(u"shops", u"kiosk");
        // Index i in all three lists describes the same good. The open list takes its length from
        // goods, so the caller has to pass as many fees as goods.
        Set(*kiosk, "provideitemlist", STDvector<String>(goods.begin(), goods.end()));
        Set(*kiosk, "provideitemopenlist", STDvector<bool>(goods.size(), true));
        Set(*kiosk, "provideitemfeelist", STDvector<int32_t>(fees.begin(), fees.end()));
        Set(*kiosk, "attractiveness", attractiveness);
        fakes.focus.focused = {kiosk->id};
        return kiosk;
    }
    GuiGoods& Shown()
    {
        GuiGoods& goods = LoadedScreen(GUIGOODS(), "goods", goodstest::kGoodsLayer);
        goods.Show();
        return goods;
    }
    static const STDvector<int32_t>& Fees(const GameObjectPtr& kiosk)
    {
        return kiosk->GetVariable<STDvector<int32_t>>(PROVIDEITEMFEELIST);
    }
    static const STDvector<bool>& Open(const GameObjectPtr& kiosk)
    {
        return kiosk->GetVariable<STDvector<bool>>(PROVIDEITEMOPENLIST);
    }
};

TEST_F(GuiGoodsTest, RowsShowTheGoodsOfTheFocusedFacility)
{
    Kiosk({"item\\cola", "item\\fries", "item\\tea", "item\\cake"}, {45, 3, 2, 5});
    GuiGoods& goods = Shown();
    ASSERT_EQ(goods.GetRows().size(), 4u);
    const Entry& cola = *goods.GetRows()[0];
    EXPECT_EQ(cola.GetFee(), 30) << "held to its maximum fee";
    EXPECT_EQ(cola.GetFeeText()->GetText(), u"30");
    EXPECT_EQ(goods.GetRows()[1]->GetMaxFee(), -1) << "no maximum";
    EXPECT_FLOAT_EQ(goods.GetRows()[2]->GetAttractiveness(), 3.0f);
    EXPECT_FALSE(goods.GetRows()[2]->GetEnableButton()->IsEnabled())
        << "attractiveness 3 above the facility's 2 and park level 2";
    EXPECT_TRUE(goods.GetRows()[1]->GetEnableButton()->IsEnabled());
    // The kiosk's own attractiveness stays at 2: a park level of 3 is enough by itself to make tea
    // available, once a refresh has read it.
    fakes.statistics.parkLevel = 3;
    goods.Refresh();
    EXPECT_TRUE(goods.GetRows()[2]->GetDisableButton()->IsEnabled());

    std::vector<size_t> children;
    for (const Entry* row : goods.GetRows())
    {
        children.push_back(row->GetChildren().size());
    }
    EXPECT_EQ(children[1], children[0] + 1) << "odd rows carry the background";
    EXPECT_EQ(children[3], children[2] + 1);
    EXPECT_EQ(children[2], children[0]);
}

TEST_F(GuiGoodsTest, HeldStepButtonsSpeedUpAndStopAtTheLimits)
{
    // The starting fees lead to different limits: fries has no maximum, tea is 3 above zero and
    // cola is 1 below its maximum of 30.
    Kiosk({"item\\fries", "item\\tea", "item\\cola"}, {10, 3, 29});
    GuiGoods& goods = Shown();
    ASSERT_EQ(goods.GetRows().size(), 3u);
    Entry& fries = *goods.GetRows()[0];
    Entry& tea = *goods.GetRows()[1];
    Entry& cola = *goods.GetRows()[2];

    Fire(fries.GetIncreaseButton(), gui::GuiEvent::Press);
    Fire(tea.GetDecreaseButton(), gui::GuiEvent::Press);
    Fire(cola.GetIncreaseButton(), gui::GuiEvent::Press);
    // Long enough for twelve steps, one for each 12 units. Fries goes 10 + 10 * 1 + 2 * 5 = 30,
    // tea stops at 0 after three steps down, and cola stops at 30 after one step up.
    Tick(12 * 12);
    EXPECT_EQ(fries.GetFee(), 30) << "ten steps of one, then two of five";
    EXPECT_EQ(tea.GetFee(), 0);
    EXPECT_EQ(cola.GetFee(), 30) << "never past the maximum";
    Fire(fries.GetIncreaseButton(), gui::GuiEvent::ButtonClicked);
    EXPECT_EQ(fries.GetFee(), 30) << "the click that ends a hold adds nothing";

    // A press and its click with no time between them make one step: 30 - 1 = 29.
    Fire(fries.GetDecreaseButton(), gui::GuiEvent::Press);
    Fire(fries.GetDecreaseButton(), gui::GuiEvent::ButtonClicked);
    EXPECT_EQ(fries.GetFee(), 29) << "a click is one step";
    Tick(48);
    EXPECT_EQ(fries.GetFee(), 29);

    // Released outside the button (no click) or left: the fee stops changing.
    Fire(fries.GetIncreaseButton(), gui::GuiEvent::Press);
    Fire(fries.GetIncreaseButton(), gui::GuiEvent::Release);
    Fire(tea.GetIncreaseButton(), gui::GuiEvent::Press);
    Fire(tea.GetIncreaseButton(), gui::GuiEvent::MouseLeave);
    // Time for four steps if a press still counted. Both presses were on increase buttons, so even
    // tea at 0 would show a change.
    Tick(48);
    EXPECT_EQ(fries.GetFee(), 29);
    EXPECT_EQ(tea.GetFee(), 0);
}

TEST_F(GuiGoodsTest, OkAndApplyAllWriteMatchingFacilitiesOnly)
{
    const GameObjectPtr kiosk = Kiosk({"item\\fries", "item\\tea"}, {4, 6});
    AddBlogComment(*kiosk);
    const GameObjectPtr sibling = Live(u"shops", u"kiosk");
    Set(*sibling, "provideitemlist", STDvector<String>{"item\\fries", "item\\tea"});
    Set(*sibling, "provideitemopenlist", STDvector<bool>{true, true});
    // Fees of 1 differ from both fees of the kiosk, so a write to this facility shows.
    Set(*sibling, "provideitemfeelist", STDvector<int32_t>{1, 1});
    // The same record but only one of the two goods, so a row has to be matched by its good and
    // not by equal lists.
    const GameObjectPtr shortList = Live(u"shops", u"kiosk");
    Set(*shortList, "provideitemlist", STDvector<String>{"item\\fries"});
    Set(*shortList, "provideitemopenlist", STDvector<bool>{true});
    Set(*shortList, "provideitemfeelist", STDvector<int32_t>{1});
    const GameObjectPtr otherRecord = Live(u"shops", u"stand");
    Set(*otherRecord, "provideitemlist", STDvector<String>{"item\\fries", "item\\tea"});
    Set(*otherRecord, "provideitemopenlist", STDvector<bool>{true, true});
    Set(*otherRecord, "provideitemfeelist", STDvector<int32_t>{1, 1});

    GuiGoods& goods = Shown();
    ASSERT_EQ(goods.GetRows().size(), 2u);
    Fire(goods.GetRows()[0]->GetIncreaseButton(), gui::GuiEvent::Press);
    Fire(goods.GetRows()[0]->GetIncreaseButton(), gui::GuiEvent::ButtonClicked);
    // On an open good the enable button is the one that closes it.
    Fire(goods.GetRows()[1]->GetEnableButton(), gui::GuiEvent::ButtonClicked);
    EXPECT_FALSE(goods.GetRows()[1]->IsOpen());

    Fire(goods.GetApplyAllButton(), gui::GuiEvent::ButtonClicked);
    EXPECT_TRUE(goods.IsShown()) << "apply all leaves the panel open";
    for (const GameObjectPtr& same : {kiosk, sibling})
    {
        // Fries went 4 + 1 = 5; the untouched tea fee of 6 is written as well, over the sibling's
        // 1.
        EXPECT_EQ(Fees(same), (STDvector<int32_t>{5, 6}));
        EXPECT_EQ(Open(same), (STDvector<bool>{true, false}));
    }
    EXPECT_EQ(BlogSize(*kiosk), 0u) << "the visitors' comments go";
    EXPECT_EQ(Fees(shortList), (STDvector<int32_t>{5})) << "each row finds its own good";
    EXPECT_EQ(Fees(otherRecord), (STDvector<int32_t>{1, 1})) << "another record";

    Fire(goods.GetRows()[0]->GetDecreaseButton(), gui::GuiEvent::Press);
    Fire(goods.GetRows()[0]->GetDecreaseButton(), gui::GuiEvent::ButtonClicked);
    Fire(goods.GetOkButton(), gui::GuiEvent::ButtonClicked);
    EXPECT_FALSE(goods.IsShown());
    EXPECT_EQ(Fees(kiosk), (STDvector<int32_t>{4, 6}));
    EXPECT_EQ(Fees(sibling), (STDvector<int32_t>{5, 6})) << "ok writes the facility only";
}

TEST_F(GuiGoodsTest, UnknownGoodsKeepTheirFeesAndMismatchedListsGiveNoRows)
{
    const GameObjectPtr kiosk = Kiosk({"item\\fries", "item\\mystery"}, {4, 6});
    GuiGoods& goods = Shown();
    ASSERT_EQ(goods.GetRows().size(), 1u) << "no row for a good the table does not know";
    Fire(goods.GetRows()[0]->GetIncreaseButton(), gui::GuiEvent::Press);
    Fire(goods.GetRows()[0]->GetIncreaseButton(), gui::GuiEvent::ButtonClicked);
    Fire(goods.GetOkButton(), gui::GuiEvent::ButtonClicked);
    // The good without a row keeps its place in the list, so its fee of 6 is neither lost nor
    // moved.
    EXPECT_EQ(Fees(kiosk), (STDvector<int32_t>{5, 6})) << "the shown good's change is kept";

    // Two goods and two open flags now face one fee, and showing the panel again reads the lists
    // anew.
    Set(*kiosk, "provideitemfeelist", STDvector<int32_t>{4});
    goods.Show();
    EXPECT_TRUE(goods.GetRows().empty()) << "vectors of different lengths: no rows";
}

} // namespace
