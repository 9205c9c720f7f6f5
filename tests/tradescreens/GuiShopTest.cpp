/*
 * Plays through the shop screen: opening it for a shop object, choosing an offer and an amount,
 * buying, closing, reopening and refreshing. Opening fills the grid with item buttons, selecting
 * one fills the texts, and the amount decides price and button states; buying then changes the
 * deposit, the avatar's inventory and the grid together. Some tests call the screen directly and
 * others go through the quest services' shop link, which points to the same object. A second
 * fixture loads damaged layouts to see the screen refuse them.
 */
#include "TradeScreenFixture.h"

#include "economy/items/Inventory.h"
#include "economy/market/Kontor.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Text.h"
#include "quest/QuestServices.h"
#include "quest/ShopLink.h"
#include "screens/ScreenSingleton.h"
#include "support/FakeParkServices.h"
#include "support/InstalledBank.h"
#include "support/InstalledService.h"
#include "tradescreens/TradeScreenInstaller.h"
#include "tradescreens/trade/GuiShop.h"
#include "tradescreens/trade/GuiShopOpen.h"

#include <algorithm>
#include <string>

namespace {

// Used whole by the shop tests and cut line by line by the layer test. For the cutting, each entry
// needs its own line ending and its name between two bars.
constexpr char kShopLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
    "Text|shopping|captionname||10|10|200|20\n"
    "Text|shopping|itemname||10|30|200|20\n"
    "Text|shopping|count||10|50|50|20\n"
    "Text|shopping|amount||70|50|50|20\n"
    "Text|shopping|price||130|50|80|20\n"
    "ScrollableContainer|shopping|item||10|80|300|300\n"
    "ScrollableContainer|shopping|description||320|80|200|300\n"
    "Picture|shopping|inventoryitem_0_0||10|80|40|40\n"
    "Picture|shopping|inventoryitem_1_0||60|80|40|40\n"
    "Picture|shopping|selecteditem_0_0||10|80|40|40\n"
    "Button|shopping|buy||10|400|60|20\n"
    "Button|shopping|increase||80|400|20|20\n"
    "Button|shopping|decrease||110|400|20|20\n"
    "Button|shopping|closeshopping||140|400|60|20\n"
    "Button|shopping|exitshopping||210|400|60|20\n"
    "Button|shopping|exit||500|10|20|20\n"
    "Button|shopping|openshopping||500|40|20|20\n"
    "Picture|shopping|scrollitem_top||310|80|10|10\n"
    "Picture|shopping|scrollitem_bottom||310|370|10|10\n"
    "Picture|shopping|scrollitem_back||310|90|10|280\n"
    "Picture|shopping|scrollitem_thumb||310|90|10|20\n"
    "Picture|shopping|scrolldescription_top||520|80|10|10\n"
    "Picture|shopping|scrolldescription_bottom||520|370|10|10\n"
    "Picture|shopping|scrolldescription_back||520|90|10|280\n"
    "Picture|shopping|scrolldescription_thumb||520|90|10|20\n";

// Sets up one avatar with an empty inventory, one shop that offers the folder "goods" and a
// deposit of 1000, enough for exactly four lanterns at 250.
class GuiShopTest : public tradetest::TradeScreenTest
{
protected:
    void SetUp() override
    {
        TradeScreenTest::SetUp();
        WriteDescribedTexts("goods\tlantern\tLantern\tLights the way\n"
                            "goods\tcrown\tCrown\tOnly one\n"
                            "tools\temptystage\tStage shop\t\n"
                            "inventory\tnoitem\tNothing\t\n");
        WriteLayout("shopping", kShopLayout);
        avatar = Live(u"tools", u"statue");
        Set<bool>(*avatar, "avatar", true);
        Set<uint32_t>(*avatar, "userid", 0);
        // The list starts empty, so the unique crown isn't owned yet and can be offered.
        Set<STDvector<uint32_t>>(*avatar, "inventorylist", {});
        fakes.users.avatar = avatar;
        shop = Live(u"tools", u"emptystage");
        // The shop object names the folders it sells from. "goods" holds the lantern and the
        // crown, the two offers the tests expect.
        Set<STDvector<String>>(*shop, "kontor", {"goods"});
        bank.SetDeposit(1000);
        // The shop as the program installs it: quest commands, orders and the start-up
        // reach it through its slot.
        TradeScreenInstaller::InstallShop();
        screen = &ScreenSingleton<GuiShop>();
        // The link tests go through the slot and then check the screen, so both must be the same
        // object.
        ASSERT_EQ(QUESTSERVICES().shop, screen);
        ASSERT_TRUE(screen->LoadLayer(false));
    }
    // The slot is emptied before the shop is destroyed, so it doesn't keep a pointer to an object
    // that is gone.
    void TearDown() override
    {
        QUESTSERVICES().shop = nullptr;
        Singleton<GuiShop>::Destroy();
        Singleton<GuiShopOpen>::Destroy();
        TradeScreenTest::TearDown();
    }
    // Looks the button up by record each time, as buttons may be replaced when the grid is
    // rebuilt. Returns null when the record isn't offered.
    GuiShopItem* Offer(std::u16string_view record) const
    {
        for (GuiShopItem* button : screen->GetButtons())
        {
            if (button->recordName == record)
            {
                return button;
            }
        }
        return nullptr;
    }
    // The text with the line breaks of its word wrap as spaces.
    static WString Unwrapped(WString text)
    {
        std::replace(text.begin(), text.end(), u'\n', u' ');
        return text;
    }
    // Sorted, so the comparisons don't depend on the order of the buttons in the grid.
    std::vector<WString> Offers() const
    {
        std::vector<WString> records;
        for (const GuiShopItem* button : screen->GetButtons())
        {
            records.push_back(button->recordName);
        }
        std::sort(records.begin(), records.end());
        return records;
    }

    FakeParkServices fakes;
    InstalledBank bank;
    InstalledService<Inventory, &ParkServices::inventory> inventory;
    InstalledService<Kontor, &ParkServices::kontor> kontor;
    GameObjectPtr avatar;
    GameObjectPtr shop;
    GuiShop* screen = nullptr;
};

TEST_F(GuiShopTest, OpeningListsTheOffersWithTheShopsCaption)
{
    screen->Open(shop->id, 7);
    ASSERT_TRUE(screen->IsShown());
    EXPECT_EQ(Offers(), (std::vector<WString>{u"crown", u"lantern"}));
    // The caption is the display name of the shop object's own record. With nothing selected, the
    // item name comes from the text "noitem".
    EXPECT_EQ(screen->GetCaptionText()->GetText(), u"Stage shop");
    EXPECT_EQ(screen->GetItemNameText()->GetText(), u"Nothing");
    EXPECT_EQ(Unwrapped(screen->GetDescriptionText()->GetText()),
              u"No item selected therefore no description");
    EXPECT_FALSE(screen->GetBuyButton()->IsEnabled());

    // Opening the shown shop again keeps the selection.
    screen->Select(Offer(u"lantern"));
    screen->Open(shop->id, 7);
    EXPECT_EQ(screen->GetSelectedButton(), Offer(u"lantern"));

    // The key changes from 7 to 8 along with the missing avatar, so this is not the repeated
    // opening checked just before.
    fakes.users.avatar = nullptr;
    screen->Open(shop->id, 8);
    EXPECT_TRUE(screen->GetButtons().empty()) << "without an avatar the grid stays empty";
}

TEST_F(GuiShopTest, TheAmountSetsThePriceAndWhetherItCanBeBought)
{
    screen->Open(shop->id, 0);
    screen->Select(Offer(u"lantern"));
    EXPECT_EQ(screen->GetItemNameText()->GetText(), u"Lantern");
    EXPECT_EQ(screen->GetDescriptionText()->GetText(), u"Lights the way");
    EXPECT_EQ(screen->GetPriceText()->GetText(), u"250");
    EXPECT_EQ(screen->GetOwnedText()->GetText(), u"0");
    // The amount starts at 1, so three steps lead to 4.
    for (int i = 0; i < 3; ++i)
    {
        screen->IncreaseAmount();
    }
    EXPECT_EQ(screen->GetCountText()->GetText(), u"4");
    EXPECT_EQ(screen->GetPriceText()->GetText(), u"1000");
    EXPECT_TRUE(screen->GetBuyButton()->IsEnabled()) << "4 x 250 fits a deposit of 1000";
    // The amount may grow beyond what the deposit covers: 5 x 250 = 1250 is still shown, and it is
    // the buy button that closes.
    screen->IncreaseAmount();
    EXPECT_EQ(screen->GetPriceText()->GetText(), u"1250");
    EXPECT_FALSE(screen->GetBuyButton()->IsEnabled());
    // Called directly, past the disabled button, so the refusal has to come from Buy itself.
    screen->Buy();
    EXPECT_EQ(bank.GetDeposit(), 1000) << "an unaffordable purchase is not attempted";

    // Ten steps down from 5 would end at -5; the amount stops at 1 instead.
    for (int i = 0; i < 10; ++i)
    {
        screen->DecreaseAmount();
    }
    EXPECT_EQ(screen->GetAmount(), 1);

    screen->Select(Offer(u"crown"));
    EXPECT_FALSE(screen->GetIncreaseButton()->IsEnabled()) << "one of a unique item at most";
    EXPECT_FALSE(screen->GetDecreaseButton()->IsEnabled());
}

TEST_F(GuiShopTest, BuyingBooksTheItemsAndAUniqueOfferLeaves)
{
    screen->Open(shop->id, 0);
    screen->Select(Offer(u"lantern"));
    // Two lanterns cost 500, which leaves 500 of the 1000. After the purchase the amount returns
    // to 1.
    screen->IncreaseAmount();
    screen->Buy();
    EXPECT_EQ(bank.GetDeposit(), 500);
    EXPECT_EQ(inventory.CountItems(avatar->id, u"lantern", u"goods"), 2u);
    EXPECT_EQ(screen->GetOwnedText()->GetText(), u"2");
    EXPECT_EQ(screen->GetAmount(), 1);
    EXPECT_EQ(screen->GetSelectedButton(), Offer(u"lantern")) << "a plain purchase keeps it";

    screen->Select(Offer(u"crown"));
    // The crown costs 300, so 200 remain. Being unique and now owned, it leaves the grid, and the
    // selection goes with it.
    screen->Buy();
    EXPECT_EQ(bank.GetDeposit(), 200);
    EXPECT_EQ(Offers(), (std::vector<WString>{u"lantern"}));
    EXPECT_EQ(screen->GetSelectedButton(), nullptr);
}

TEST_F(GuiShopTest, ClosingKeepsTheShopForReopeningUnlessDismissed)
{
    ShopLink& link = *QUESTSERVICES().shop;
    link.Open(shop->id, 3);
    // The notice bears the record name of the shop. Close(false) must leave it standing and
    // Close(true) must take it away, so it is set once for both.
    fakes.notices.showing = "emptystage";
    link.Close(false);
    EXPECT_FALSE(screen->IsShown());
    EXPECT_TRUE(GUISHOPOPEN().IsVisible());
    EXPECT_EQ(fakes.notices.showing, "emptystage");

    // Show takes no arguments. Shop id and key come from what the screen kept when it was closed
    // without being dismissed.
    screen->Show();
    EXPECT_TRUE(screen->IsShown());
    EXPECT_EQ(screen->GetShopId(), shop->id);
    EXPECT_EQ(screen->GetShopKey(), 3);
    EXPECT_EQ(Offers().size(), 2u);
    EXPECT_FALSE(GUISHOPOPEN().IsVisible());

    link.Close(true);
    EXPECT_TRUE(fakes.notices.showing.empty()) << "the shop's notice closes with it";
    // Id 0 means that no shop is kept, so the button for reopening has nothing to offer and stays
    // hidden.
    EXPECT_EQ(screen->GetShopId(), 0u);
    EXPECT_FALSE(GUISHOPOPEN().IsVisible());
}

TEST_F(GuiShopTest, AQuestRefreshRebuildsTheOpenShop)
{
    ShopLink& link = *QUESTSERVICES().shop;
    // Sent before anything has been opened; a refresh must not open the shop or fill its grid.
    link.RefreshOpenShop();
    EXPECT_TRUE(screen->GetButtons().empty()) << "a closed shop stays closed";

    screen->Open(shop->id, 0);
    // Selected before it disappears, so that the refresh also has to drop a selection whose offer
    // is gone.
    screen->Select(Offer(u"crown"));
    // A quest hands the avatar the unique crown: the shop no longer offers it.
    const GameObjectPtr crown = Live(u"goods", u"crown");
    Set<bool>(*crown, "unique", true);
    ASSERT_TRUE(inventory.AddItem(avatar->id, crown->id, false));
    link.RefreshOpenShop();
    EXPECT_EQ(Offers(), (std::vector<WString>{u"lantern"}));
    EXPECT_EQ(screen->GetSelectedButton(), nullptr);
}

} // namespace

namespace {

// The item grid the shop shares with the inventory: every part of it must be in the layer,
// and the layer's template copies stay out of sight.
TEST_F(GuiShopTest, TheItemGridHidesItsTemplateCopies)
{
    for (const char16_t* copy : {u"inventoryitem_0_0", u"inventoryitem_1_0", u"selecteditem_0_0"})
    {
        gui::Component* picture =
            screen->FindComponent(copy, gui::KindOf(gui::WidgetKind::Picture), false, false);
        // An assertion that ends the test, because the next line uses the pointer.
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->IsVisible());
    }
}

// Writes no layout and loads nothing in advance, since each pass of its test needs a layout of its
// own. It doesn't install the shop into the quest services either, so there is no slot to empty.
class GuiShopLayerTest : public tradetest::TradeScreenTest
{
protected:
    void TearDown() override
    {
        Singleton<GuiShop>::Destroy();
        Singleton<GuiShopOpen>::Destroy();
        TradeScreenTest::TearDown();
    }
};

TEST_F(GuiShopLayerTest, AShopLayerWithoutAPartOfItsItemGridStaysUnloaded)
{
    for (const char* part :
         {"|itemname|", "|item|", "|description|", "|inventoryitem_0_0|", "|selecteditem_0_0|"})
    {
        // Starts from the whole layout in each pass, so that one part at a time is missing.
        std::string layout = kShopLayout;
        // The bars on both sides make the name match as a whole: a search for "item" alone would
        // already stop at "itemname".
        const size_t at = layout.find(part);
        ASSERT_NE(at, std::string::npos) << part;
        // Cuts from just after the previous line break up to and including the line's own, so the
        // neighbouring entries stay intact and no empty line is left.
        const size_t start = layout.rfind('\n', at) + 1;
        layout.erase(start, layout.find('\n', at) + 1 - start);
        WriteLayout("shopping", layout);
        EXPECT_FALSE(ScreenSingleton<GuiShop>().LoadLayer(false)) << part;
        // The next pass has to begin with a new screen, not with one that has already been through
        // a failed load.
        Singleton<GuiShop>::Destroy();
    }
}

} // namespace
