/*
 * Drives the build and trade menu through its calls and through fired events, on a layout table
 * assembled by BuildMenuLayer. In trade modes the lists come from FakeBuildProvider, which hands
 * out fixed records and notes selections and purchases; in build mode they come from the fixture
 * records, with a build system and build tools installed whose state the tests read back. Menu
 * loads the screen and registers the fake for buying, and Shop goes on to set that mode and select
 * a category. The menu is a singleton, so a test that needs a second screen destroys the first one
 * in between.
 */
#include "TradeScreenFixture.h"

#include "ai/terrain/TerrainImpl.h"
#include "app/AppTestSupport.h"
#include "app/options/SpecialFlags.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildSystemImpl.h"
#include "buildmode/tools/CBuildToolsImpl.h"
#include "game/input/ObjectAction.h"
#include "gui/GuiKinds.h"
#include "gui/ScriptWidgets.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Text.h"
#include "panels/FakePanelLinks.h"
#include "support/FakeBuildModeServices.h"
#include "support/FakeParkServices.h"
#include "support/InstalledGraphicSystem.h"
#include "support/InstalledService.h"
#include "tradescreens/PanelSelectionHooks.h"
#include "tradescreens/buildmenu/BuildMenuStamp.h"
#include "tradescreens/buildmenu/GuiBuildoptions.h"
#include "tradescreens/buildmenu/GuiBuildoptionsSub.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The build menu's layer: a 4 x 2 item grid in the container "item", a 4 x 1 category row,
// 4 x 2 cell tables and sub-menu anchors; the names in dropped are left out.
std::string BuildMenuLayer(const std::vector<std::string>& dropped = {}, int cellColumns = 4,
                           int cellRows = 2)
{
    std::string table = "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY|"
                        "VecNumX|VecNumY|VecPixelOffsetX|VecPixelOffsetY\n";
    // Matches by name alone, so dropping item removes the scroll container and also the grid of
    // that name inside it; category works the same way.
    const auto keep = [&dropped](const std::string& name) {
        return std::find(dropped.begin(), dropped.end(), name) == dropped.end();
    };
    const auto row = [&](const std::string& type, const std::string& parent,
                         const std::string& name, int x, int y, int w, int h) {
        if (keep(name))
        {
            // The four empty fields at the end are the grid columns of the header, which a single
            // widget leaves blank.
            table += type + "|" + parent + "|" + name + "||" + std::to_string(x) + "|" +
                     std::to_string(y) + "|" + std::to_string(w) + "|" + std::to_string(h) +
                     "||||\n";
        }
    };
    const auto grid = [&](const std::string& parent, const std::string& name, int x, int y,
                          int columns, int rows) {
        if (keep(name))
        {
            // Cells of 50 pixels at steps of 60: with four columns from x = 110 the last one
            // starts at 110 + 3 * 60 = 290.
            table += "Picture_Vector|" + parent + "|" + name + "||" + std::to_string(x) + "|" +
                     std::to_string(y) + "|50|50|" + std::to_string(columns) + "|" +
                     std::to_string(rows) + "|60|60\n";
        }
    };
    row("Text", "buildoptions", "buildoption", 10, 10, 200, 20);
    // The sort names come in pairs of off and on. The tests reach the toggle made from a pair
    // under its off name.
    for (const char* button : {"buy",
                               "hire",
                               "use",
                               "exitbuildoptions",
                               "gridbased",
                               "gridfree",
                               "rotateleft",
                               "rotateright",
                               "increase",
                               "decrease",
                               "circle",
                               "rectangle",
                               "sort_attractiveness_off",
                               "sort_attractiveness_on",
                               "sort_alphabetical_off",
                               "sort_alphabetical_on",
                               "sort_value_off",
                               "sort_value_on",
                               "sort_status_off",
                               "sort_status_on"})
    {
        row("Button", "buildoptions", button, 10, 400, 30, 20);
    }
    for (const char* picture : {"anchor_buildoptions", "setposition_buildoptions",
                                "setposition_objectinfo", "scrollitem_top", "scrollitem_bottom",
                                "scrollitem_thumb", "scrollitem_back", "purchasedescription"})
    {
        row("Picture", "buildoptions", picture, 600, 10, 10, 10);
    }
    row("ScrollableContainer", "buildoptions", "item", 100, 100, 400, 200);
    grid("item", "item", 110, 110, 4, 2);
    grid("item", "selecteditem", 110, 110, 4, 2);
    // Same origin, step and size as the item grid, so the cell of a group has an anchor with the
    // same column and row.
    grid("buildoptions", "setposition_buildoptionssub", 110, 110, 4, 2);
    row("Container", "buildoptions", "category", 100, 40, 400, 50);
    grid("category", "category", 110, 40, 4, 1);
    grid("category", "selectedcategory", 110, 40, 4, 1);
    for (const char* cells : {"attractivenesslevel_empty", "attractivenesslevel_full",
                              "attractivenesslevelback", "customize"})
    {
        // Only these four tables take the caller's size. The item grid stays at 4 x 2, so 0, 0
        // empties the cell tables and nothing else.
        grid("buildoptions", cells, 110, 150, cellColumns, cellRows);
    }
    return table;
}

// A provider of fixed items and categories that records what the menu tells it.
class FakeBuildProvider final : public GuiBuildoptionsDataProvider
{
public:
    std::vector<BuildItemRecord> items;
    std::set<WString> categories;
    // Selections and activations in the order they came. Category changes leave no entry, and
    // fetches are counted in rebuilds instead.
    std::vector<String> calls;
    GameObjectPtr selectedObject;
    // What ActivateItem reports as listChanged; true makes the menu fetch its lists again after a
    // purchase.
    bool changesList = false;

    void SelectItem(const BuildItemRecord& record) override
    {
        calls.push_back("SelectItem " + WideToNarrow(record.recordName));
    }
    bool ActivateItem(const BuildItemRecord& record, bool& listChanged) override
    {
        calls.push_back("ActivateItem " + WideToNarrow(record.recordName));
        listChanged = changesList;
        return true;
    }
    bool SetCategory(const WString& name, bool include, bool group) override
    {
        // Compared before m_category takes the new name. Only the name counts, so the same
        // category with other flags answers false.
        const bool changed = name != m_category;
        GuiBuildoptionsDataProvider::SetCategory(name, include, group);
        m_category = name;
        return changed;
    }
    void GetItems(std::vector<BuildItemRecord>& out, std::set<WString>& outCategories,
                  const String& /*selected*/, const StringList& /*hidden*/) override
    {
        // The tests read this as a difference before and after an action, since opening the menu
        // already fetches. The selected and hidden categories are ignored: the full lists go out
        // each time.
        ++rebuilds;
        out = items;
        outCategories = categories;
    }
    bool GetSelectedObject(GameObjectPtr& object) override
    {
        // Assigned even when empty, so the caller does not keep an object from an earlier call.
        object = selectedObject;
        return static_cast<bool>(object);
    }
    int rebuilds = 0;
};

BuildItemRecord Item(std::u16string_view record, uint32_t buildIndex,
                     std::u16string_view folder = u"deco")
{
    // The record text goes in twice, so the names on the buttons and the record names in the
    // provider's notes read the same. Tests vary the index and the folder; the rest is fixed.
    return BuildItemRecord(WString(record), WString(), WString(record), WString(folder), 0, false,
                           false, 2, false, buildIndex, 1.0f);
}

class GuiBuildoptionsTest : public tradetest::TradeScreenTest
{
protected:
    FakeParkServices park;
    FakeTradeShopInfo info;
    paneltest::FakePanelLinks links;
    FakeBuildProvider shop;
    // The tools and the build system are declared after the fake services, so they are made after
    // them and destroyed before them.
    InstalledService<CBuildToolsImpl, &BuildModeServices::tools> tools;
    InstalledService<BuildSystemImpl, &ParkServices::build> build;
    InstalledGraphicSystem graphics;

    void SetUp() override
    {
        TradeScreenTest::SetUp();
        park.statistics.parkLevel = 2;
        BUILDMODESERVICES().tradeShopInfo = &info;
    }
    void TearDown() override
    {
        // The sub-menu can hold a button of the menu as its opening item, so it goes first. Both
        // go while the provider, the info panel and the other services of the fixture still exist.
        Singleton<GuiBuildoptionsSub>::Destroy();
        Singleton<GuiBuildoptions>::Destroy();
        BUILDMODESERVICES().tradeShopInfo = nullptr;
        TradeScreenTest::TearDown();
    }
    GuiBuildoptions& Menu(const std::string& layer = BuildMenuLayer())
    {
        // The table has to be written before LoadLayer, which reads it.
        WriteLayout("buildoptions", layer);
        GuiBuildoptions& menu = GUIBUILDOPTIONS();
        menu.LoadLayer(false);
        // Registered for buying only: a test that sells must register the provider for that mode
        // too, and build mode does not use it.
        menu.SetTradeProvider(BuildMenuLink::kModeBuy, &shop);
        return menu;
    }
    // The menu open in buy mode on the category.
    GuiBuildoptions& Shop(std::u16string_view category = u"goods")
    {
        GuiBuildoptions& menu = Menu();
        // The mode picks the provider, so it is set before the category that the provider is asked
        // for.
        menu.SetMode(BuildMenuLink::kModeBuy, true);
        menu.SelectCategory(WString(category), false, false);
        return menu;
    }
    static std::vector<WString> Names(const GuiBuildoptions& menu)
    {
        std::vector<WString> names;
        for (const GuiBuildItem* button : menu.GetItemButtons())
        {
            names.push_back(button->GetName());
        }
        return names;
    }
    // Whether the widget (or the toggle made in place of the templates) is visible.
    static bool Visible(const GuiBuildoptions& menu, std::u16string_view name)
    {
        const gui::Component* toggle = menu.Toggle(name);
        const gui::Component* widget = toggle ? toggle : menu.Widget(name);
        // A name that is neither a toggle nor a widget gives false, so a check for false holds for
        // an absent widget as well as for a hidden one.
        return widget && widget->IsVisible();
    }
};

TEST_F(GuiBuildoptionsTest, ItemsSortUnsignedWithoutIndexLastAndTheRowFollowsTheCategoryCount)
{
    // Loading makes the first blocks of item and category buttons with their icons,
    // placeholders in the tables.
    ASSERT_TRUE(Menu().IsInitialised());
    EXPECT_EQ(GUIBUILDOPTIONS().GetItemBlockCount(), 1u);
    const auto expectPlaceholders = [](const auto& buttons) {
        // A failed ASSERT leaves only this lambda, not the test, but it does keep front from being
        // called on an empty list.
        ASSERT_EQ(buttons.size(), GuiBuildoptions::kPoolBlockSize);
        EXPECT_EQ(buttons.front()->GetName(), u"test");
        EXPECT_NE(buttons.front()->GetStatePicture(0), nullptr);
        EXPECT_NE(buttons.front()->GetParent(), nullptr) << "laid into the table";
    };
    expectPlaceholders(GUIBUILDOPTIONS().GetItemButtons());
    expectPlaceholders(GUIBUILDOPTIONS().GetCategoryButtons());
    // Shop below writes and loads the layout again, which calls for a new screen.
    Singleton<GuiBuildoptions>::Destroy();

    // The indices come in as 5, unset, 2 and must show as 2, 5, unset: the unset value sorts after
    // the real ones, not before them as a negative number would.
    shop.items = {Item(u"b", 5), Item(u"none", BuildItemRecord::kNoBuildIndex), Item(u"a", 2)};
    GuiBuildoptions& menu = Shop();
    ASSERT_TRUE(menu.IsInitialised());
    EXPECT_TRUE(menu.IsShown());
    EXPECT_EQ(Names(menu), (std::vector<WString>{u"a", u"b", u"none"}));

    struct Case
    {
        std::set<WString> categories;
        bool rowVisible;
        size_t buttons;
    };
    // Two categories give two buttons. A single one offers no choice, so the row hides and gets no
    // button, while with none the row stays visible but empty.
    for (const Case& c :
         std::vector<Case>{{{}, true, 0}, {{u"wood"}, false, 0}, {{u"wood", u"seat"}, true, 2}})
    {
        shop.categories = c.categories;
        menu.RebuildLists(true);
        EXPECT_EQ(menu.GetCategoryRow()->IsVisible(), c.rowVisible) << c.categories.size();
        EXPECT_EQ(menu.GetCategoryButtons().size(), c.buttons);
    }
    // The first block was made with the screen and is reused by every rebuild.
    EXPECT_EQ(menu.GetItemBlockCount(), 1u);
    menu.RebuildLists(true);
    EXPECT_EQ(menu.GetItemBlockCount(), 1u);
}

TEST_F(GuiBuildoptionsTest, TheActionButtonsFollowTheModeAndTheFolder)
{
    shop.items = {Item(u"crown", 1, u"goods"), Item(u"vet", 2, u"staff")};
    GuiBuildoptions& menu = Shop();
    const auto* buy = static_cast<gui::Button*>(menu.Widget(u"buy"));
    const auto* hire = static_cast<gui::Button*>(menu.Widget(u"hire"));

    // The folder of the record decides which action is enabled: hire for staff, buy for goods. The
    // buy button stays visible when it does not apply.
    menu.SelectItemButton(menu.FindItemButton(u"vet"));
    EXPECT_TRUE(buy->IsVisible());
    EXPECT_FALSE(buy->IsEnabled());
    EXPECT_TRUE(hire->IsEnabled());
    menu.SelectItemButton(menu.FindItemButton(u"crown"));
    EXPECT_TRUE(buy->IsEnabled());
    EXPECT_FALSE(hire->IsEnabled());
    EXPECT_EQ(shop.calls.back(), "SelectItem crown");

    // A double click selects and buys at once; a provider whose list changed keeps the
    // selection through the rebuild.
    shop.changesList = true;
    const int rebuilds = shop.rebuilds;
    menu.FindItemButton(u"crown")->FireEvent(gui::EventOf(gui::GuiEvent::DoubleClick));
    // Read from the end: the purchase comes first, then the selection is made again on the rebuilt
    // list, which tells the provider once more.
    EXPECT_EQ(shop.calls.back(), "SelectItem crown");
    EXPECT_EQ(shop.calls[shop.calls.size() - 2], "ActivateItem crown");
    EXPECT_EQ(shop.rebuilds, rebuilds + 1);
    // Compared by name, since the rebuild fills the buttons anew and the earlier button need not
    // stand for the crown any more.
    ASSERT_NE(menu.GetSelectedButton(), nullptr);
    EXPECT_EQ(menu.GetSelectedButton()->GetName(), u"crown");

    // Selling never buys.
    GuiBuildoptions& seller = menu;
    // Must come before SetMode, as Menu gave the provider to buy mode only.
    seller.SetTradeProvider(BuildMenuLink::kModeSell, &shop);
    seller.SetMode(BuildMenuLink::kModeSell, true);
    seller.SelectItemButton(seller.FindItemButton(u"crown"));
    EXPECT_FALSE(buy->IsEnabled());
}

TEST_F(GuiBuildoptionsTest, TheSelectedItemAndCategoryTakeTheSelectedStateAndLook)
{
    shop.items = {Item(u"crown", 1, u"goods"), Item(u"vet", 2, u"staff")};
    shop.categories = {u"wood", u"seat"};
    GuiBuildoptions& menu = Shop();
    GuiBuildItem* crown = menu.FindItemButton(u"crown");
    GuiBuildItem* vet = menu.FindItemButton(u"vet");
    ASSERT_TRUE(crown && vet);
    EXPECT_FALSE(crown->GetControllers().empty()) << "the item buttons' default controllers";

    // Two selections in turn show that the earlier button gives its selected state back.
    menu.SelectItemButton(vet);
    menu.SelectItemButton(crown);
    EXPECT_EQ(crown->GetItemState(), GuiItem::kStateSelected);
    EXPECT_EQ(vet->GetItemState(), GuiItem::kStateNormal);
    // The controllers keep the selected button at its size.
    EXPECT_TRUE(crown->MatchesLinked());
    EXPECT_FALSE(vet->MatchesLinked());
    menu.DeselectItem();
    EXPECT_EQ(crown->GetItemState(), GuiItem::kStateNormal);
    EXPECT_FALSE(crown->MatchesLinked());
    // Clearing the park's selection drops the menu's selection as well.
    PanelSelectionHooks::Install();
    menu.SelectItemButton(crown);
    ObjectAction::Deselect(false);
    // The hooks are static state of ObjectAction and would outlast this test, so they are emptied
    // right after the one call that needs them.
    ObjectAction::SetSelectionHooks({});
    EXPECT_EQ(menu.GetSelectedButton(), nullptr);
    EXPECT_EQ(crown->GetItemState(), GuiItem::kStateNormal);

    ASSERT_EQ(menu.GetCategoryButtons().size(), 2u);
    GuiItem* first = menu.GetCategoryButtons()[0];
    GuiItem* second = menu.GetCategoryButtons()[1];
    // Category buttons keep a single selection of their own in the same way: choosing the second
    // returns the first to normal.
    menu.SelectCategoryButton(first);
    menu.SelectCategoryButton(second);
    EXPECT_EQ(first->GetItemState(), GuiItem::kStateNormal);
    EXPECT_EQ(second->GetItemState(), GuiItem::kStateSelected);
    EXPECT_TRUE(second->MatchesLinked());
    EXPECT_FALSE(first->MatchesLinked());
}

TEST_F(GuiBuildoptionsTest, SortTogglesOfAnimalListsRebuildOncePerChangedOrderAndKeepTheSelection)
{
    // The index order is zebra, ant and the alphabetical one ant, zebra, so the two orders differ.
    shop.items = {Item(u"zebra", 1), Item(u"ant", 2)};
    GuiBuildoptions& menu = Shop(u"animal");
    // Animal lists show the toggles and are not forced into build-index order.
    EXPECT_TRUE(Visible(menu, u"sort_alphabetical_off"));

    gui::Radiobutton* alphabetical = menu.Toggle(u"sort_alphabetical_off");
    gui::Radiobutton* value = menu.Toggle(u"sort_value_off");
    ASSERT_TRUE(alphabetical && value);
    // The toggle is marked first and its handler then called directly, without a fired event.
    alphabetical->SetSelected(true);
    menu.OnSortToggle(alphabetical);
    EXPECT_EQ(menu.GetItemOrder(), BuildItemOrder::LocalisedName);
    menu.SelectItemButton(menu.FindItemButton(u"ant"));

    const int rebuilds = shop.rebuilds;
    value->SetSelected(true);
    menu.OnSortToggle(value);
    // One toggle changes two orders, that of the items and that of the categories, and each change
    // fetches the lists once: hence 2 and not 1.
    EXPECT_EQ(shop.rebuilds, rebuilds + 2);
    EXPECT_EQ(menu.GetCategoryOrder(), BuildItemOrder::Value);
    ASSERT_NE(menu.GetSelectedButton(), nullptr);
    EXPECT_EQ(menu.GetSelectedButton()->GetName(), u"ant");

    // Other trade lists sort on the build index with the toggles hidden.
    menu.SelectCategory(u"goods", false, false);
    EXPECT_FALSE(Visible(menu, u"sort_alphabetical_off"));
    EXPECT_EQ(menu.GetItemOrder(), BuildItemOrder::BuildIndex);
}

TEST_F(GuiBuildoptionsTest, BuildModeStartsUnlockedItemsAndOnlyShowsLockedOnes)
{
    // The fake provider is registered for buying only, so the trees in this test come from the
    // fixture records.
    GuiBuildoptions& menu = Menu();
    menu.SetMode(BuildMenuLink::kModeBuild, true);
    menu.SelectCategory(u"plant\\trees", false, false);
    EXPECT_FALSE(Visible(menu, u"buy"));
    EXPECT_EQ(menu.GetItemOrder(), BuildItemOrder::BuildAttractiveness);

    // birch's attractiveness 4 is above the park's level 2.
    menu.FindItemButton(u"birch")->FireEvent(gui::EventOf(gui::GuiEvent::ButtonClicked));
    // The locked birch still reaches the info panel, but the build folder stays empty, so nothing
    // was started.
    ASSERT_TRUE(info.mainObject);
    EXPECT_EQ(info.mainObject->recordName, u"birch");
    EXPECT_TRUE(build.GetBuildFolder().empty());
    EXPECT_FALSE(Visible(menu, u"buy"));

    // Oak is not locked at level 2, so the same click sets the build folder, which is the sign
    // that building began.
    menu.FindItemButton(u"oak")->FireEvent(gui::EventOf(gui::GuiEvent::ButtonClicked));
    EXPECT_EQ(build.GetBuildFolder(), u"plant\\trees");
}

TEST_F(GuiBuildoptionsTest, ACategoryWithoutItemsShowsNoneOfThePreviousOnes)
{
    // The provider reports no change for a category without records; the grid
    // still drops what the category before showed, and shows it again on return.
    GuiBuildoptions& menu = Menu();
    menu.SetMode(BuildMenuLink::kModeBuild, true);
    menu.SelectCategory(u"plant\\trees", true, true);
    // Asserted first, because the empty list expected below would prove nothing if this category
    // had been empty too.
    ASSERT_FALSE(Names(menu).empty());
    menu.SelectCategory(u"entertainment", true, true);
    EXPECT_TRUE(Names(menu).empty());
    menu.SelectCategory(u"plant\\trees", true, true);
    EXPECT_FALSE(Names(menu).empty());
}

TEST_F(GuiBuildoptionsTest, StampingPicksTheRecordAmongTheFoldersItemsAsAPlayerWould)
{
    // The pointer is on the ground, so that an offered record goes into the hand.
    FakeBuildPicks picks;
    // The services hold a plain pointer to this local, so the last line of the test has to take it
    // out before the fake goes out of scope.
    BUILDMODESERVICES().picks = &picks;
    BuildMenuStamp stamp;
    // No menu layout has been loaded at this point, so finding the record cannot depend on a menu
    // being shown.
    EXPECT_FALSE(stamp.SelectBuildItem(u"plant\\trees", u"palm")) << "not in the folder";
    EXPECT_TRUE(build.GetBuildFolder().empty());
    // birch is still locked for the park's level: refused, nothing is built.
    EXPECT_FALSE(stamp.SelectBuildItem(u"plant\\trees", u"birch"));
    EXPECT_TRUE(build.GetBuildFolder().empty());
    EXPECT_TRUE(stamp.SelectBuildItem(u"plant\\trees", u"oak"));
    EXPECT_EQ(build.GetBuildFolder(), u"plant\\trees");
    // Stamping is no menu choice: the info panel keeps its object and nothing is registered
    // beyond the build system's own preview.
    EXPECT_FALSE(info.mainObject);

    // The shown menu lets go of its own choice for the stamped one.
    GuiBuildoptions& menu = Menu();
    menu.SetMode(BuildMenuLink::kModeBuild, true);
    menu.SelectCategory(u"plant\\trees", false, false);
    // A locked record can be chosen in the menu, which gives the stamp a choice to clear.
    menu.SelectItemButton(menu.FindItemButton(u"birch"));
    ASSERT_NE(menu.GetSelectedButton(), nullptr);
    EXPECT_TRUE(stamp.SelectBuildItem(u"plant\\trees", u"oak"));
    EXPECT_EQ(menu.GetSelectedButton(), nullptr);
    EXPECT_EQ(build.GetBuildFolder(), u"plant\\trees");
    // An id other than 0 means that the build system holds an object, here the oak's preview.
    EXPECT_NE(build.GetCurrentObjectId(), 0u);
    BUILDMODESERVICES().picks = nullptr;
}

TEST_F(GuiBuildoptionsTest, SelectingInTheParkClosesTheMenuWhileItBuildsButNotTheShop)
{
    // The shop selects the animal it just sold, its menu staying open for the next sale.
    GuiBuildoptions& menu = Shop();
    ASSERT_TRUE(menu.IsShown());
    // Called directly, without installing the hooks. The mode alone makes the difference: the same
    // call leaves the buy menu open and closes the build menu below.
    PanelSelectionHooks::OnSelecting();
    EXPECT_TRUE(menu.IsShown());
    EXPECT_EQ(menu.GetMode(), BuildMenuLink::kModeBuy);

    menu.SetMode(BuildMenuLink::kModeBuild, true);
    menu.SelectCategory(u"plant\\trees", false, false);
    ASSERT_TRUE(menu.IsShown());
    PanelSelectionHooks::OnSelecting();
    EXPECT_FALSE(menu.IsShown());
}

TEST_F(GuiBuildoptionsTest, HoveringAGroupOpensTheSubMenuAtItsCellAndAPlainItemClosesIt)
{
    // Just the item and selecteditem templates in a 2 x 2 grid, without bars or anchors of its
    // own: the anchor comes from the menu's layer.
    WriteLayout("buildoptionssub", "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|"
                                   "PixelSizeY|VecNumX|VecNumY|VecPixelOffsetX|VecPixelOffsetY\n"
                                   "Picture_Vector|buildoptionssub|item||0|0|40|40|2|2|50|50\n"
                                   "Picture_Vector|buildoptionssub|selecteditem||0|0|40|40|2|2|"
                                   "50|50\n");
    // Loaded before the hover, since opening the sub-menu needs its grid.
    GUIBUILDOPTIONSSUB().LoadLayer(false);
    GuiBuildoptions& menu = Menu();
    // No mode was set, so this lists the fixture records and not those of the fake provider. Both
    // flags are true, which turns the sub-folder into one group entry.
    menu.SelectCategory(u"garden", true, true);
    // Six records with indices 1 to 6, then the group of "garden\beds" shown by its first
    // record (index 7).
    ASSERT_EQ(menu.GetItemButtons().size(), 7u);
    GuiBuildItem* group = menu.GetItemButtons()[6];
    ASSERT_TRUE(group->HasSubItems());

    group->FireEvent(gui::EventOf(gui::GuiEvent::MouseEnter));
    GuiBuildoptionsSub& sub = GUIBUILDOPTIONSSUB();
    EXPECT_TRUE(sub.IsShown());
    EXPECT_EQ(sub.GetOpeningItem(), group);
    // The group is at index 6 of a grid with four columns: column 6 % 4 = 2 and row 6 / 4 = 1, so
    // its anchor ends in _2_1.
    EXPECT_EQ(sub.GetPixelX(), menu.Widget(u"setposition_buildoptionssub_2_1")->GetPixelX());
    EXPECT_EQ(sub.GetPixelY(), menu.Widget(u"setposition_buildoptionssub_2_1")->GetPixelY());
    ASSERT_EQ(sub.GetButtons().size(), 2u);
    EXPECT_EQ(sub.GetButtons()[0]->recordName, u"rose");

    // A click in the sub-menu selects through the menu.
    sub.GetButtons()[0]->FireEvent(gui::EventOf(gui::GuiEvent::ButtonClicked));
    EXPECT_EQ(build.GetBuildFolder(), u"garden\\beds");

    menu.GetItemButtons()[0]->FireEvent(gui::EventOf(gui::GuiEvent::MouseEnter));
    EXPECT_FALSE(sub.IsShown());
}

TEST_F(GuiBuildoptionsTest, WithoutSubMenuAnchorsAGroupOpensNothingAndLogsOnce)
{
    GuiBuildoptions& menu = Menu(BuildMenuLayer({"setposition_buildoptionssub"}));
    ASSERT_TRUE(menu.IsInitialised());
    menu.SelectCategory(u"garden", true, true);
    ASSERT_EQ(menu.GetItemButtons().size(), 7u);
    // Drops the messages of loading and selecting, so that only those of the hovers are counted.
    log.Clear();
    // Two hovers against one expected message: the second hover must find the lack already
    // reported.
    for (int hover = 0; hover < 2; ++hover)
    {
        menu.GetItemButtons()[6]->FireEvent(gui::EventOf(gui::GuiEvent::MouseEnter));
    }
    // Exists is asked first because the accessor would create the screen just by being called.
    EXPECT_FALSE(Singleton<GuiBuildoptionsSub>::Exists() && GUIBUILDOPTIONSSUB().IsShown());
    const auto reported =
        std::count_if(log.debugs.begin(), log.debugs.end(), [](const auto& entry) {
            return entry.find("no sub-menu anchors") != std::string::npos;
        });
    EXPECT_EQ(reported, 1);
}

TEST_F(GuiBuildoptionsTest, ToolButtonsFollowTheSelectedRecordsBuildTool)
{
    GuiBuildoptions& menu = Shop();
    shop.items = {Item(u"crown", 1, u"goods")};
    // Shop fetched its lists while the provider was still empty, so they are fetched again to get
    // a button for the crown.
    menu.RebuildLists(false);
    struct Case
    {
        const char* tool;
        // Name of a bool property set to true on the object, or null to set none.
        const char* flag;
        bool size;
        bool shape;
    };
    // Size buttons come with raise and waytool, shape buttons with raise alone. A plant or animal
    // flag takes both away even from raise, and without a tool neither shows.
    for (const Case& c : std::vector<Case>{{"raise", nullptr, true, true},
                                           {"waytool", nullptr, true, false},
                                           {"fencetool", nullptr, false, false},
                                           {"raise", "plant", false, false},
                                           {"raise", "animal", false, false},
                                           {nullptr, nullptr, false, false}})
    {
        // Taken once per round, as the last case needs an object without the tool and flags of the
        // rounds before. It has to be in place before the selection below, when the menu looks at
        // it.
        shop.selectedObject = Live(u"goods", u"crown");
        if (c.tool)
        {
            Set<String>(*shop.selectedObject, "buildtool", c.tool);
        }
        if (c.flag)
        {
            Set<bool>(*shop.selectedObject, c.flag, true);
        }
        menu.SelectItemButton(menu.FindItemButton(u"crown"));
        SCOPED_TRACE(c.tool ? c.tool : "no tool");
        EXPECT_EQ(Visible(menu, u"increase"), c.size);
        EXPECT_EQ(Visible(menu, u"decrease"), c.size);
        EXPECT_EQ(Visible(menu, u"circle"), c.shape);
        // None of the cases, whatever the tool or flag, brings up the rotate buttons.
        EXPECT_FALSE(Visible(menu, u"rotateleft"));
    }
}

TEST_F(GuiBuildoptionsTest, TheGridSwitchShowsTheCategorysGridAndTheShapeSwitchTheBrush)
{
    GuiBuildoptions& menu = Menu();
    // Marks the toggle and then fires its event, so that the menu's handler runs through its own
    // wiring and finds the new state.
    const auto choose = [&menu](std::u16string_view name) {
        gui::Radiobutton* toggle = menu.Toggle(name);
        ASSERT_NE(toggle, nullptr);
        toggle->SetSelected(true);
        toggle->FireEvent(gui::EventOf(gui::GuiEvent::RadioSelectionChanged));
    };
    menu.SelectCategory(u"fencetool", false, false);
    choose(u"gridbased");
    EXPECT_EQ(graphics.GetGridType(), GuiBuildoptions::kGridFence);
    // Snapping is kept in three places that must agree: the grid drawn, the terraform flag and the
    // default of the build system. Going free below has to clear all three.
    EXPECT_TRUE(park.terraform.gridSnap);
    EXPECT_TRUE(build.IsGridSnapDefault());
    // Another category while snapping shows its own grid.
    menu.SelectCategory(u"terrain", false, false);
    EXPECT_EQ(graphics.GetGridType(), GuiBuildoptions::kGridTerrain);
    choose(u"gridfree");
    EXPECT_EQ(graphics.GetGridType(), GuiBuildoptions::kGridNone);
    EXPECT_FALSE(park.terraform.gridSnap);
    EXPECT_FALSE(build.IsGridSnapDefault());

    // Both shapes are one flag of the terrain tool: rectangle sets it and circle clears it.
    choose(u"rectangle");
    EXPECT_TRUE(TERRAIN().GetCurrentTool().rectangle);
    choose(u"circle");
    EXPECT_FALSE(TERRAIN().GetCurrentTool().rectangle);
}

TEST_F(GuiBuildoptionsTest, HidingInAShopModeEndsTheShopAndTheInfoPanel)
{
    GuiBuildoptions& menu = Shop();
    links.tradeShop.shopMode = true;
    // Opening the menu may have left entries of its own; emptied here, the journal holds just the
    // steps of Hide.
    links.journal.clear();
    info.calls.clear();
    menu.Hide();
    EXPECT_FALSE(menu.IsShown());
    EXPECT_FALSE(links.tradeShop.shopMode);
    // The whole journal is compared, so the order counts: the shop is left before the bar
    // refreshes its buttons.
    EXPECT_EQ(links.journal, (paneltest::Journal{"TradeShop::LeaveTradeShopMode",
                                                 "CategoryBar::RefreshButtonStates"}));
    EXPECT_FALSE(info.shown);

    // Opened from the category bar instead: the bar leaves its trade state.
    menu.Show();
    // The first Hide has already cleared shopMode, and that is what sends the second one down the
    // other path.
    links.journal.clear();
    menu.Hide();
    EXPECT_EQ(links.journal, (paneltest::Journal{"CategoryBar::LeaveTradeState",
                                                 "CategoryBar::RefreshButtonStates"}));
}

TEST_F(GuiBuildoptionsTest, ShownAtOnceTheMenuStandsAtItsHomePlaceNotAtItsSlideStart)
{
    GuiBuildoptions& menu = Menu();
    menu.SetMode(BuildMenuLink::kModeBuild, true);
    // Selecting the category shows the menu. No time passes before the checks, so they see the
    // place it takes at the very first moment.
    menu.SelectCategory(u"deco", false, false);
    ASSERT_TRUE(menu.IsShown());
    // Home is the offset 0, 0 from the parent; a slide still at its start would show another
    // offset.
    EXPECT_EQ(menu.GetRelativeX(), 0.0f);
    EXPECT_EQ(menu.GetRelativeY(), 0.0f);
}

TEST_F(GuiBuildoptionsTest, ABrokenLayerLeavesTheMenuInertAndEmptyCellTablesFail)
{
    // Each name is dropped alone, so a single missing caption, button, anchor, container, toggle
    // half or cell table must be enough to stop the menu.
    for (const char* dropped :
         {"buildoption", "buy", "anchor_buildoptions", "item", "category", "sort_value_on",
          "rotateleft", "circle", "attractivenesslevel_empty"})
    {
        SCOPED_TRACE(dropped);
        GuiBuildoptions& menu = Menu(BuildMenuLayer({dropped}));
        EXPECT_FALSE(menu.IsInitialised());
        // An inert menu is asked to select, rebuild and pick a first item, and must come back from
        // each call without showing itself or making buttons.
        menu.SelectCategory(u"goods", false, false);
        menu.RebuildLists(true);
        menu.SelectFirstItem();
        EXPECT_FALSE(menu.IsShown());
        EXPECT_TRUE(menu.GetItemButtons().empty());
        // The next round drops another name and needs a screen that has not been loaded yet.
        Singleton<GuiBuildoptions>::Destroy();
    }
    log.Clear();
    GuiBuildoptions& menu = Menu(BuildMenuLayer({}, 0, 0));
    // All the names are present here, but the four cell tables have 0 x 0 cells, which is refused
    // just like a missing one.
    EXPECT_FALSE(menu.IsInitialised());
}

TEST_F(GuiBuildoptionsTest, PositionsPastTheCellTablesGetNoBarOrSign)
{
    std::vector<BuildItemRecord> items;
    for (uint32_t i = 0; i < 12; ++i)
    {
        BuildItemRecord item = Item(u"lamp", i);
        item.name = item.recordName = u"lamp";
        // Marked as a group so that the cell's sign is called for along with the bar.
        item.hasSubItems = true;
        items.push_back(item);
    }
    shop.items = items;
    GuiBuildoptions& menu = Shop();
    // All twelve records get a button. The tables have 4 * 2 = 8 cells, so positions 8 to 11 lie
    // past them and only the parts taken from a cell are lacking there.
    ASSERT_EQ(menu.GetItemButtons().size(), 12u);
    size_t withCellParts = 0;
    size_t bars = 0;
    for (const GuiBuildItem* button : menu.GetItemButtons())
    {
        // Icon, highlight and caption, then the sign, bar and background of the cell.
        withCellParts += button->GetChildren().size() == 6;
        bars += button->attractivenessBar != nullptr;
    }
    // Lamp has an attractiveness: the 4 x 2 cells carry bars and signs, the rest none.
    EXPECT_EQ(bars, 8u);
    EXPECT_EQ(withCellParts, 8u);
}

TEST_F(GuiBuildoptionsTest, OnlyTheDeveloperGamesCaptionsNameTheRecordsAndNoneShowsAKey)
{
    // The record names are labels of the text database: the tooltips show their texts.
    WriteTexts("goods\tcrown\tCrown\t\t\ngoods\tlamp\tLamp\t\t\n"
               "frontend_buildoptions\tgoods\tGoods\t\t\n");
    shop.items = {Item(u"crown", 1, u"goods"), Item(u"lamp", 2, u"goods")};
    for (const bool developer : {false, true})
    {
        SCOPED_TRACE(developer ? "developer game" : "game");
        // Lives for one round: it is destroyed at the end of the loop body, so the flags set on it
        // go with it. The plain game runs without an application.
        std::optional<TestApplication> application;
        if (developer)
        {
            application.emplace();
            application->AddSpecialFlags(kFlagDeveloperA | kFlagDeveloperB);
        }
        GuiBuildoptions& menu = Shop();
        ASSERT_EQ(menu.GetItemButtons().size(), 2u);
        const GuiBuildItem& crown = *menu.GetItemButtons().front();
        const gui::Text* caption = crown.GetStateCaption(0);
        ASSERT_NE(caption, nullptr);
        // The caption exists in both games. In the plain one it is empty, which is why the tooltip
        // has to carry the readable name.
        EXPECT_EQ(caption->GetText(), developer ? u"crown" : u"");
        EXPECT_EQ(caption->NamesRecord(), developer);
        EXPECT_EQ(crown.GetTooltip(), u"Crown");

        WString widget;
        WString key;
        // This must hold in the developer game too, where the caption shows the bare label crown:
        // NamesRecord marks that text as a record name and not as an untranslated key.
        EXPECT_FALSE(gui::ScriptWidgets().FindShownKey(widget, key)) << WideToNarrow(key);
        // The next round has to build its buttons anew under the other flags.
        Singleton<GuiBuildoptions>::Destroy();
    }
}

} // namespace
