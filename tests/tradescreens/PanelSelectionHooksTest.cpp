#include "GoodsUpgradesFixture.h"

#include "game/ObjectAction.h"
#include "graphics/CFocusSystemImpl.h"
#include "objects/GameObject.h"
#include "tradescreens/GuiGoods.h"
#include "tradescreens/GuiUpgrades.h"
#include "tradescreens/PanelSelectionHooks.h"

namespace {

class PanelSelectionHooksTest : public goodstest::GoodsUpgradesTest
{
protected:
    void SetUp() override
    {
        GoodsUpgradesTest::SetUp();
        PanelSelectionHooks::Install();
        // The panels read the focus the selection sets.
        PARKSERVICES().focus = &FOCUSSYSTEM();
        FakeItemTable::Item& fries = fakes.itemTable.records["item\\fries"];
        fries.attractiveness = 1.0f;
        fries.maintenance = 2;
        fries.name = u"fries";
    }
    void TearDown() override
    {
        ObjectAction::SetSelectionHooks({});
        Singleton<GuiGoods>::Destroy();
        Singleton<GuiUpgrades>::Destroy();
        PARKSERVICES().focus = &fakes.focus;
        Singleton<CFocusSystemImpl>::Destroy();
        GoodsUpgradesTest::TearDown();
    }
    GameObjectPtr Kiosk(size_t goods)
    {
        GameObjectPtr kiosk = Live(u"shops", u"kiosk");
        Set(*kiosk, "provideitemlist", STDvector<String>(goods, "item\\fries"));
        Set(*kiosk, "provideitemopenlist", STDvector<bool>(goods, true));
        Set(*kiosk, "provideitemfeelist", STDvector<int32_t>(goods, 1));
        return kiosk;
    }
};

TEST_F(PanelSelectionHooksTest, SelectionRefreshesGoodsAndClosesUpgrades)
{
    const GameObjectPtr one = Kiosk(1);
    const GameObjectPtr two = Kiosk(2);
    GuiGoods& goods = LoadedScreen(GUIGOODS(), "goods", goodstest::kGoodsLayer);
    GuiUpgrades& upgrades = LoadedScreen(GUIUPGRADES(), "upgrades", goodstest::kUpgradesLayer);
    EXPECT_FALSE(ObjectAction::SelectObject(9999, false)) << "no such object";

    ASSERT_TRUE(ObjectAction::SelectObject(one->id, false));
    goods.Show();
    upgrades.Show();
    EXPECT_EQ(goods.GetRows().size(), 1u);

    ASSERT_TRUE(ObjectAction::SelectObject(two->id, false));
    EXPECT_EQ(FOCUSSYSTEM().GetFirstSelectedId(), two->id);
    EXPECT_TRUE(goods.IsShown()) << "a replaced selection keeps the goods panel";
    EXPECT_EQ(goods.GetFacilityId(), two->id);
    EXPECT_EQ(goods.GetRows().size(), 2u);
    EXPECT_FALSE(upgrades.IsShown());

    ObjectAction::Deselect(false);
    EXPECT_FALSE(goods.IsShown());
    EXPECT_TRUE(FOCUSSYSTEM().GetFocusList().empty());
    ObjectAction::Deselect(false);
}

} // namespace
