/*
 * Checks how the trade shop bar opens, switches and closes the buy menu and the info panel beside
 * it. A small layout supplies the shop buttons and two locators; clicks or SelectShop calls then
 * drive the shop, and the fakes record the calls it makes to the other panels. Tests compare those
 * records in full and in order, so an extra or reordered call fails them. They clear the records
 * before a step they want to look at alone.
 */
#include "tradescreens/trade/GuiTradeShop.h"
#include "TradeScreenFixture.h"
#include "buildmode/BuildModeServices.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "panels/FakePanelLinks.h"
#include "panels/menus/GuiFrontMenu.h"
#include "panels/menus/GuiFrontMenuBuildoptions.h"
#include "panels/menus/GuiRadarMap.h"
#include "support/FakeBuildModeServices.h"

namespace {

// A button and its "_selected" twin form one shop entry, named after the plain button, so four
// buttons give two shops. The setposition pictures are the locators: their positions, 0.25 0.5 and
// 0.75 0.5, come back in the calls that place the buy menu and the info panel.
constexpr char kShopLayer[] = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                              "Button|shop|animal||0.3|0.9|0.1|0.08\n"
                              "Button|shop|animal_selected||0.3|0.9|0.1|0.08\n"
                              "Button|shop|staff||0.4|0.9|0.1|0.08\n"
                              "Button|shop|staff_selected||0.4|0.9|0.1|0.08\n"
                              "Picture|shop|setposition_buildoptions||0.25|0.5|0.5|0.38\n"
                              "Picture|shop|setposition_objectinfo||0.75|0.5|0.25|0.38\n";

class TradeShopTest : public tradetest::TradeScreenTest
{
protected:
    paneltest::FakePanelLinks links;
    FakeTradeShopInfo info;

    void SetUp() override
    {
        TradeScreenTest::SetUp();
        BUILDMODESERVICES().tradeShopInfo = &info;
    }
    void TearDown() override
    {
        Singleton<GuiTradeShop>::Destroy();
        Singleton<GuiFrontMenuBuildoptions>::Destroy();
        Singleton<GuiRadarMap>::Destroy();
        Singleton<GuiFrontMenu>::Destroy();
        // Unlinked after the panels are destroyed, so the fake can be reached until the last of
        // them is gone.
        BUILDMODESERVICES().tradeShopInfo = nullptr;
        TradeScreenTest::TearDown();
    }
    // The layout has to be written before the shop loads it. A test can pass one with parts left
    // out.
    GuiTradeShop& Shop(std::string_view layer = kShopLayer)
    {
        WriteLayout("shop", layer);
        GuiTradeShop& shop = GUITRADESHOP();
        shop.LoadLayer(false);
        return shop;
    }
    // The shops that wear their selected look.
    static std::vector<WString> SelectedShops()
    {
        std::vector<WString> names;
        for (const GuiTradeShop::ShopEntry& entry : GUITRADESHOP().GetEntries())
        {
            // Exactly one of the two looks must be visible, and each entry is checked on each
            // call, even when the result is empty.
            EXPECT_NE(entry.selected->IsVisible(), entry.normal->IsVisible());
            if (entry.selected->IsVisible())
            {
                names.push_back(entry.category);
            }
        }
        return names;
    }
};

TEST_F(TradeShopTest, AShopOpensTheBuyMenuOnItsLocatorsAndASecondClickClosesIt)
{
    GuiTradeShop& shop = Shop();
    ASSERT_EQ(shop.GetEntries().size(), 2u);
    shop.GetEntries()[0].normal->FireEvent(gui::EventOf(gui::GuiEvent::ButtonClicked));
    EXPECT_TRUE(shop.IsShopMode());
    // The menu gets its mode before it is shown, and its category comes last.
    EXPECT_EQ(links.journal, (paneltest::Journal{"BuildMenu::SetMode 2 1", "BuildMenu::Show",
                                                 "BuildMenu::PlaceAnchorOn 0.25 0.5",
                                                 "BuildMenu::SelectCategory animal 1 0"}));
    EXPECT_EQ(info.calls, (std::vector<std::string>{"SetMode 2", "Refresh 0", "Show",
                                                    "PlaceAnchorAt 0.75 0.5"}));
    EXPECT_EQ(SelectedShops(), std::vector<WString>{u"animal"});

    links.journal.clear();
    info.calls.clear();
    // Choosing the open shop again closes it, so the same call works as a toggle.
    shop.SelectShop(u"animal");
    EXPECT_FALSE(shop.IsShopMode());
    EXPECT_EQ(links.journal, paneltest::Journal{"BuildMenu::Hide"});
    EXPECT_EQ(info.calls, std::vector<std::string>{"Hide"});
    EXPECT_TRUE(SelectedShops().empty());
}

TEST_F(TradeShopTest, SwitchingShopsKeepsTheModeAndSelectsTheFirstOffer)
{
    GuiTradeShop& shop = Shop();
    shop.SelectShop(u"animal");
    links.journal.clear();
    shop.SelectShop(u"staff");
    EXPECT_TRUE(shop.IsShopMode());
    // The menu is already open, so it gets no new mode, Show or anchor, only the other category
    // and then its first item.
    EXPECT_EQ(links.journal, (paneltest::Journal{"BuildMenu::SelectCategory staff 0 0",
                                                 "BuildMenu::SelectFirstItem"}));
    EXPECT_EQ(SelectedShops(), std::vector<WString>{u"staff"});
}

TEST_F(TradeShopTest, LeavingEndsTheModeOnceEvenWhenTheMenusOwnHideAsksAgain)
{
    GuiTradeShop& shop = Shop();
    // An empty name matches no shop and must not reach any panel.
    shop.SelectShop(u"");
    EXPECT_TRUE(links.journal.empty());
    shop.SelectShop(u"staff");
    // Hiding the menu calls straight back into LeaveTradeShopMode while the outer call is still
    // running. The inner call has to find the mode already ended; otherwise the info panel would
    // be hidden twice and the record below would hold two entries.
    links.buildMenu.onHide = [] { GUITRADESHOP().LeaveTradeShopMode(); };
    info.calls.clear();
    shop.LeaveTradeShopMode();
    EXPECT_FALSE(shop.IsShopMode());
    EXPECT_EQ(info.calls, std::vector<std::string>{"Hide"});
    EXPECT_TRUE(SelectedShops().empty());
}

TEST_F(TradeShopTest, WithoutALocatorTheShopStaysClosed)
{
    // Only the locator of the buy menu is left out. The buttons and the other locator are there,
    // yet the shop does not count as loaded and choosing it calls no panel.
    GuiTradeShop& shop = Shop("Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                              "Button|shop|animal||0.3|0.9|0.1|0.08\n"
                              "Button|shop|animal_selected||0.3|0.9|0.1|0.08\n"
                              "Picture|shop|setposition_objectinfo||0.75|0.5|0.25|0.38\n");
    EXPECT_FALSE(shop.IsLoaded());
    shop.SelectShop(u"animal");
    EXPECT_FALSE(shop.IsShopMode());
    EXPECT_TRUE(links.journal.empty());
}

} // namespace
