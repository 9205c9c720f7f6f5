/*
 * Checks the inventory screen: which items a mode lists, what selecting one shows and allows, and
 * what attaching, customizing and selling do to it. SetUp gives a live avatar two items in a fake
 * inventory and then loads the screen. SetMode fills the buttons, Select picks one and the actions
 * work on that selection, so the tests call them in this order. Results are read from the widgets,
 * the fakes and their log. In the customize mode the screen lists texture variants of the focused
 * object instead of the avatar's items.
 */
#include "TradeScreenFixture.h"

#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildSystemImpl.h"
#include "core/Singleton.h"
#include "game/links/BuildModeGraphics.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Text.h"
#include "objects/Keywords.h"
#include "park/ui/GuiManager.h"
#include "screens/ScreenSingleton.h"
#include "support/FakeParkServices.h"
#include "support/InstalledService.h"
#include "tradescreens/items/ItemScreenModes.h"
#include "tradescreens/trade/GuiInventory.h"
#include "tradescreens/trade/GuiInventoryItem.h"

namespace {

// The cells inventoryitem_0_0 and inventoryitem_1_0 start 60 - 10 = 50 pixels apart, 10 more than
// a cell is wide, and the selected and attached pictures start at the corner of the first cell.
// Scroll bar pictures carry the name of their container, item or description, after "scroll".
constexpr char kInventoryLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
    "Text|inventory|itemname||10|10|200|20\n"
    "Text|inventory|value||10|30|200|20\n"
    "ScrollableContainer|inventory|item||10|60|300|300\n"
    "ScrollableContainer|inventory|description||320|60|200|300\n"
    "Picture|inventory|inventoryitem_0_0||10|60|40|40\n"
    "Picture|inventory|inventoryitem_1_0||60|60|40|40\n"
    "Picture|inventory|selecteditem_0_0||10|60|40|40\n"
    "Picture|inventory|attacheditem_0_0||10|60|10|10\n"
    "Button|inventory|sell||10|400|60|20\n"
    "Button|inventory|attach||80|400|60|20\n"
    "Button|inventory|dettach||150|400|60|20\n"
    "Button|inventory|customize||220|400|60|20\n"
    "Button|inventory|exit||500|10|20|20\n"
    "Button|inventory|exitinventory||500|40|20|20\n"
    "Picture|inventory|scrollitem_top||310|60|10|10\n"
    "Picture|inventory|scrollitem_bottom||310|350|10|10\n"
    "Picture|inventory|scrollitem_back||310|70|10|280\n"
    "Picture|inventory|scrollitem_thumb||310|70|10|20\n"
    "Picture|inventory|scrolldescription_top||520|60|10|10\n"
    "Picture|inventory|scrolldescription_bottom||520|350|10|10\n"
    "Picture|inventory|scrolldescription_back||520|70|10|280\n"
    "Picture|inventory|scrolldescription_thumb||520|70|10|20\n";

// An inventory whose items fit the avatar unless listed as fitting another target only.
class TargetedInventory : public FakeInventory
{
public:
    using FakeInventory::FakeInventory;
    // Refuses just one case, an item in actorOnly asked about for the avatar; the same item fits a
    // target with another id.
    bool CanEquip(uint32_t targetId, uint32_t itemId) const override
    {
        return !actorOnly.contains(itemId) || targetId != avatarId;
    }
    std::set<uint32_t> actorOnly;
    // Set once the avatar exists; until it holds the avatar's id, entries in actorOnly do not
    // restrict the avatar.
    uint32_t avatarId = 0;
};

class GuiInventoryTest : public tradetest::TradeScreenTest
{
protected:
    void SetUp() override
    {
        TradeScreenTest::SetUp();
        // The sell text holds two placeholders, filled in order with the item's name and its
        // value: "Sell Hammer for 80?".
        WriteDescribedTexts("tools\thammer\tHammer\tHits nails\n"
                            "tools\tstatue\tStatue\tStands\n"
                            "inventory\tnoitem\tNothing\t\n"
                            "inventory\tcaptionsell\tSell?\t\n"
                            "inventory\ttextsell\tSell <value> for <value>?\t\n");
        WriteLayout("inventory", kInventoryLayout);
        PARKSERVICES().inventory = &inventory;
        avatar = Live(u"tools", u"statue");
        fakes.users.avatar = avatar;
        inventory.avatarId = avatar->id;
        hammer = AddItem(u"hammer");
        statue = AddItem(u"statue");
        // Leaves the hammer as the one item of mode 3, while mode 0 lists both.
        Set<bool>(*statue, "tool", false);
        screen = &ScreenSingleton<GuiInventory>();
        ASSERT_TRUE(screen->LoadLayer(false));
    }
    void TearDown() override
    {
        Singleton<GuiInventory>::Destroy();
        TradeScreenTest::TearDown();
    }
    // Needs the avatar, whose id is the key the items are filed under. They are listed in the
    // order they are added, so the hammer gets the first button.
    GameObjectPtr AddItem(std::u16string_view record)
    {
        GameObjectPtr item = Live(u"tools", record);
        inventory.items[avatar->id].push_back(item->id);
        return item;
    }
    std::vector<uint32_t> Listed() const
    {
        std::vector<uint32_t> ids;
        for (const GuiInventoryItem* button : screen->GetButtons())
        {
            ids.push_back(button->objectId);
        }
        return ids;
    }

    // Members are built in the order they are declared, and inventory below takes this object's
    // log, so fakes has to come first.
    FakeParkServices fakes;
    // Customizing focuses the item through build mode.
    InstalledService<BuildSystemImpl, &ParkServices::build> build;
    TargetedInventory inventory{fakes.log};
    GameObjectPtr avatar;
    GameObjectPtr hammer;
    GameObjectPtr statue;
    GuiInventory* screen = nullptr;
};

TEST_F(GuiInventoryTest, ModesFilterByCategoryAndTarget)
{
    // Made from the same record as the hammer, which both modes list, so its absence comes from
    // CanEquip alone.
    const GameObjectPtr saddle = AddItem(u"hammer");
    inventory.actorOnly.insert(saddle->id);
    screen->SetMode(0);
    EXPECT_EQ(Listed(), (std::vector<uint32_t>{hammer->id, statue->id}))
        << "an item that fits only the active actor is not listed";
    screen->SetMode(3);
    EXPECT_EQ(Listed(), (std::vector<uint32_t>{hammer->id}));
    EXPECT_EQ(screen->GetButtons()[0]->GetName(), ToWString(hammer->id));

    fakes.users.avatar = nullptr;
    // Emptied so that the message found below comes from this refresh.
    log.debugs.clear();
    screen->Refresh();
    EXPECT_TRUE(Listed().empty());
    EXPECT_NE(std::find(log.debugs.begin(), log.debugs.end(), "Could not get avatar"),
              log.debugs.end());
}

TEST_F(GuiInventoryTest, SelectionShowsTheItemAndGatesTheButtons)
{
    fakes.locationStates.currentState = "outdoor";
    screen->SetMode(3);
    ASSERT_EQ(screen->GetButtons().size(), 1u);
    EXPECT_FALSE(screen->GetAttachButton()->IsEnabled()) << "nothing selected";
    screen->Select(screen->GetButtons()[0]);
    EXPECT_EQ(screen->GetItemNameText()->GetText(), u"Hammer");
    EXPECT_EQ(screen->GetValueText()->GetText(), u"80");
    EXPECT_EQ(screen->GetDescriptionText()->GetText(), u"Hits nails");
    EXPECT_TRUE(screen->GetSellButton()->IsEnabled());
    EXPECT_TRUE(screen->GetAttachButton()->IsEnabled());

    // Outside the states listed under "equippablestates_tool" nothing may be equipped.
    fakes.locationStates.currentState = "stabling";
    // Selected again so that the buttons are worked out for the new state.
    screen->Select(screen->GetButtons()[0]);
    EXPECT_FALSE(screen->GetAttachButton()->IsEnabled());
    EXPECT_FALSE(screen->GetCustomizeButton()->IsEnabled());

    // With this flag the hammer is listed in mode 6, and the sell button that was enabled for it
    // above is now off.
    Set<bool>(*hammer, "traintool", true);
    screen->SetMode(6);
    ASSERT_EQ(screen->GetButtons().size(), 1u);
    screen->Select(screen->GetButtons()[0]);
    EXPECT_FALSE(screen->GetSellButton()->IsEnabled()) << "training tools are not sold";

    screen->ClearSelection();
    EXPECT_EQ(screen->GetItemNameText()->GetText(), u"Nothing");
    EXPECT_TRUE(screen->GetValueText()->GetText().empty());
}

TEST_F(GuiInventoryTest, AttachEquipsOnTheAvatarAndRefreshKeepsTheSelection)
{
    fakes.locationStates.currentState = "outdoor";
    screen->SetMode(3);
    screen->Select(screen->GetButtons()[0]);
    screen->Attach();
    EXPECT_EQ(inventory.equipped[avatar->id], (std::vector<uint32_t>{hammer->id}));
    // The selection is compared by object id and not by button, since a refresh may build new
    // buttons.
    screen->Refresh();
    ASSERT_NE(screen->GetSelectedButton(), nullptr);
    EXPECT_EQ(screen->GetSelectedButton()->objectId, hammer->id);

    // Mode 0 has no category flag: a refresh clears the selection.
    screen->SetMode(0);
    screen->Select(screen->GetButtons()[0]);
    screen->Refresh();
    EXPECT_EQ(screen->GetSelectedButton(), nullptr);
}

TEST_F(GuiInventoryTest, CustomizeFocusesTheItemEvenWhereItHangs)
{
    // Equipped, the hammer hangs on the avatar: no pick would select it.
    Set<uint32_t>(*hammer, "parentid", avatar->id);
    // The build system focuses it through the game's focus display.
    BuildModeGraphics focusDisplay;
    // Points at a local object, so it is set back to null at the end of the test, before
    // focusDisplay goes out of scope.
    BUILDMODESERVICES().focus = &focusDisplay;
    screen->SetMode(3);
    screen->Select(screen->GetButtons()[0]);
    screen->Customize();
    EXPECT_EQ(fakes.focus.GetFirstSelectedId(), hammer->id);
    EXPECT_EQ(screen->GetSelectedButton(), nullptr);
    BUILDMODESERVICES().focus = nullptr;
}

TEST_F(GuiInventoryTest, SellAsksFirstAndBooksTheSaleValue)
{
    screen->SetMode(0);
    screen->Select(screen->GetButtons()[0]);
    fakes.gui.answer = GuiManager::kNo;
    screen->Sell();
    EXPECT_NE(GAMEOBJECTMANAGER().FindObject(hammer->id), nullptr) << "declined: nothing changes";
    EXPECT_TRUE(fakes.log.Has("GuiManager::ShowMessageBox Sell? Sell Hammer for 80? 3 11 4"));

    fakes.gui.answer = GuiManager::kYes;
    // No new Select is needed: the declined sale has left the selection in place.
    screen->Sell();
    EXPECT_EQ(GAMEOBJECTMANAGER().FindObject(hammer->id), nullptr);
    EXPECT_EQ(screen->GetSelectedButton(), nullptr);
    EXPECT_FALSE(fakes.log.Starting("EcoSim::Book facilitysale 80").empty())
        << "the sale value is booked, never 0";
}

} // namespace

// Stands after the end of the unnamed namespace and can still use the fixture, whose name stays
// visible to the end of the translation unit.
TEST_F(GuiInventoryTest, CustomizeModeListsTheFocusedObjectsTextureVariants)
{
    screen->SetMode(kItemScreenCustomizeMode);
    EXPECT_TRUE(Listed().empty()) << "nothing has the focus";

    const GameObjectPtr coach = Live(u"tools", u"stagecoach");
    // Two variants in the first list and one in the second give the 2 + 1 = 3 buttons checked
    // below.
    Set<STDvector<String>>(*coach, "texturelist", {"red", "blue"});
    Set<STDvector<String>>(*coach, "furtexturelist", {"plain"});
    fakes.focus.focused = {coach->id};
    screen->Refresh();
    ASSERT_EQ(screen->GetButtons().size(), 3u);
    struct Slot
    {
        const char16_t* record;
        int32_t first;
        int32_t second;
    };
    // A variant has its index in the list it comes from and -1 for the other list. Counting starts
    // at 0 again for the second list, so plain is (-1, 0) and not (-1, 2).
    const Slot expected[] = {{u"red", 0, -1}, {u"blue", 1, -1}, {u"plain", -1, 0}};
    for (size_t i = 0; i < 3; ++i)
    {
        const GuiInventoryItem* button = screen->GetButtons()[i];
        EXPECT_EQ(button->recordName, expected[i].record);
        EXPECT_EQ(button->folderName, u"tools");
        // The id is 0 because no object stands behind a variant, which is also why the sell button
        // stays off below.
        EXPECT_EQ(button->objectId, 0u);
        EXPECT_EQ(button->firstSlot, expected[i].first);
        EXPECT_EQ(button->secondSlot, expected[i].second);
    }
    screen->Select(screen->GetButtons()[0]);
    EXPECT_FALSE(screen->GetSellButton()->IsEnabled()) << "a variant without an object";
}
