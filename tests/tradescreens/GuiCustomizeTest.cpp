/*
 * Drives the customise screen end to end against layouts built as text tables and a park made of
 * fakes. Before each test the fixture focuses one cart through the real focus and build systems,
 * so selection changes reach the screen by the installed hooks as well as by direct calls. A
 * typical test writes the layout, loads the layer, opens the screen, picks an entry by path, and
 * then compares buttons, frames and the cart's own variables. The later tests run the same screen
 * over the avatar's items and over layouts that must fail to load. The layout has to be written
 * before loading, and the focused object set up before opening, because the entries are built from
 * it.
 */
#include "TradeScreenFixture.h"

#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildSystemImpl.h"
#include "game/input/ObjectAction.h"
#include "game/links/BuildModeGraphics.h"
#include "graphics/focus/CFocusSystemImpl.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Text.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ParkServices.h"
#include "screens/ScreenServices.h"
#include "support/FakeParkServices.h"
#include "support/InstalledService.h"
#include "tradescreens/PanelSelectionHooks.h"
#include "tradescreens/buildmenu/FindLayoutWidget.h"
#include "tradescreens/buildmenu/GuiCustomize.h"
#include "tradescreens/items/ItemScreenModes.h"

#include <gtest/gtest.h>

namespace {

// The customise layer: a 4 x 2 grid in "item" with its frames and small customise buttons;
// the names in dropped are left out, and the grid container has the given size.
std::string CustomizeLayer(const std::vector<std::string>& dropped = {}, int gridSize = 300)
{
    // Twelve columns. The lambda below writes type, parent, name and an empty texture, so the rest
    // string must supply the last eight: "100|100|300|300||||" is four numbers and four empty
    // vector fields.
    std::string table = "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY|"
                        "VecNumX|VecNumY|VecPixelOffsetX|VecPixelOffsetY\n";
    const auto add = [&](const std::string& type, const std::string& parent,
                         const std::string& name, const std::string& rest) {
        // Rows are matched by name alone, so dropping "item" removes both the scrollable container
        // and the cell pictures that share that name.
        if (std::find(dropped.begin(), dropped.end(), name) == dropped.end())
        {
            table += type + "|" + parent + "|" + name + "||" + rest + "\n";
        }
    };
    const std::string size = std::to_string(gridSize);
    add("ScrollableContainer", "customize", "item", "100|100|" + size + "|" + size + "||||");
    // A vector row stands for a whole grid of widgets named by their indices; EmptyGridCustomize
    // below looks up the first of these as item_0_0.
    add("Picture_Vector", "item", "item", "110|110|50|50|4|2|60|60");
    add("Picture_Vector", "item", "selecteditem", "110|110|50|50|4|2|60|60");
    add("Picture_Vector", "item", "attacheditem", "110|110|10|10|4|2|60|60");
    add("Button_Vector", "item", "customize", "140|110|20|20|4|2|60|60");
    add("Text", "customize", "itemname", "10|10|200|20||||");
    add("Text", "customize", "caption", "10|40|200|20||||");
    // The spelling "dettach" is the widget's key: the tests ask GetButton for the same string, so
    // the two must change together.
    for (const char* button : {"attach", "dettach", "back", "exitcustomize", "customize_big"})
    {
        add("Button", "customize", button, "500|400|60|20||||");
    }
    for (const char* part :
         {"scrollitem_top", "scrollitem_bottom", "scrollitem_back", "scrollitem_thumb"})
    {
        add("Picture", "customize", part, "410|100|10|10||||");
    }
    return table;
}

// An inventory that knows the holders' default pieces by path.
class DefaultPiecesInventory : public FakeInventory
{
public:
    using FakeInventory::FakeInventory;
    // The holder is ignored, so a path put in the set counts as a default piece for whichever
    // object is focused.
    bool HasDefaultBaseAttachment(const WString& path, uint32_t /*holderId*/) const override
    {
        return defaultPaths.contains(path);
    }
    std::set<WString> defaultPaths;
};

// Owns the fakes, the cart and the real focus and build systems. The service tables hold plain
// pointers to some of these members, so they are valid just for the lifetime of one test.
class GuiCustomizeTest : public tradetest::TradeScreenTest
{
protected:
    void SetUp() override
    {
        TradeScreenTest::SetUp();
        // Rows are category, key and text separated by tabs. There are two "noitem" rows with
        // different texts so that a test can tell which category the screen read: clearing the
        // selection must show "Nothing", not "Pick one".
        WriteDescribedTexts("customize\tnoitem\tPick one\t\n"
                            "customize\tcart_saddle\tSaddle\t\n"
                            "customize\tblue\tBlue\t\n"
                            "inventory\tnoitem\tNothing\t\n");
        PARKSERVICES().inventory = &inventory;
        BUILDMODESERVICES().focus = &focusDisplay;
        PanelSelectionHooks::Install();
        // Makes the wheel a default piece while the saddle stays an ordinary one, which gives the
        // tests one entry of each kind.
        inventory.defaultPaths.insert(u"carts\\cart_wheel");
        cart = Live(u"carts", u"cart");
        Set<uint32_t>(*cart, "parentid", 0);
        Set<STDvector<uint32_t>>(*cart, "childidlist", {});
        Set<WString>(*cart, "objectname", u"Wagon");
        // The position in this list is the texture index: red is 0 and blue is 1. With
        // textureindex 0 and red as the default, the cart starts with its default texture applied
        // and blue free to attach.
        Set<STDvector<String>>(*cart, "texturelist", {"red", "blue"});
        Set<String>(*cart, "defaulttexture", "red");
        Set<int32_t>(*cart, "textureindex", 0);
        // Deliberately not white, so that a later check for white proves the attach wrote the
        // colour.
        Set<NiColorA>(*cart, "colorfortexset0", NiColorA(0.2f, 0.3f, 0.4f, 1.0f));
        // Focus comes last, once the cart has all its variables, since the screen reads them from
        // the focused object.
        ASSERT_TRUE(ObjectAction::FocusObject(cart->id));
    }
    void TearDown() override
    {
        // The hooks go before the screen is destroyed, so no selection change during the rest of
        // the teardown can call into a dead singleton.
        ObjectAction::SetSelectionHooks({});
        Singleton<GuiCustomize>::Destroy();
        // focusDisplay is a member of the fixture and is about to die, so the service table must
        // let go of it here.
        BUILDMODESERVICES().focus = nullptr;
        SCREENSERVICES().Clear();
        TradeScreenTest::TearDown();
    }
    GuiCustomize& Loaded(const std::string& layer = CustomizeLayer())
    {
        WriteLayout("customize", layer);
        GuiCustomize& screen = GUICUSTOMIZE();
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_TRUE(screen.LoadLayer(false));
        return screen;
    }
    static std::vector<WString> Paths(const GuiCustomize& screen)
    {
        std::vector<WString> paths;
        for (const GuiCustomizeItem* entry : screen.GetEntries())
        {
            paths.push_back(entry->path);
        }
        return paths;
    }
    // Returns the first entry with this path. When there is none it records a test failure and
    // returns null, so callers should ask for paths the current object is known to list.
    static GuiCustomizeItem* Entry(const GuiCustomize& screen, std::u16string_view path)
    {
        for (GuiCustomizeItem* entry : screen.GetEntries())
        {
            if (entry->path == path)
            {
                return entry;
            }
        }
        ADD_FAILURE() << "no entry " << WideToNarrow(WString(path));
        return nullptr;
    }
    // A saddle hanging on the cart.
    GameObjectPtr HangSaddle()
    {
        // Must be called before the screen opens or refreshes if the entry is to show the saddle
        // as applied. The focus stays on the cart.
        GameObjectPtr saddle = Live(u"carts", u"cart_saddle");
        Set<uint32_t>(*saddle, "parentid", 0);
        Set<String>(*saddle, "parentnodename", "saddle");
        EXPECT_TRUE(OBJECTSUBORDINATOR().Attach(cart->id, saddle->id));
        return saddle;
    }
    // Looks for the text as a substring in both the debug and the console log, so a caller need
    // not know which of them took the message.
    bool Logged(std::string_view text) const
    {
        for (const auto* entries : {&log.debugs, &log.console})
        {
            for (const std::string& entry : *entries)
            {
                if (entry.find(text) != std::string::npos)
                {
                    return true;
                }
            }
        }
        return false;
    }

    // Declared before inventory, whose initialiser uses its log; members are constructed in
    // declaration order.
    FakeParkServices fakes;
    DefaultPiecesInventory inventory{fakes.log};
    GameObjectPtr cart;
    // The selection moves the real focus through build mode, and the screen reads it.
    InstalledService<CFocusSystemImpl, &ParkServices::focus> focus;
    InstalledService<BuildSystemImpl, &ParkServices::build> build;
    BuildModeGraphics focusDisplay;
};

TEST_F(GuiCustomizeTest, ListsTheFocusedObjectsAttachmentsAndTexturesOnce)
{
    GuiCustomize& screen = Loaded();
    screen.Open();
    ASSERT_TRUE(screen.IsShown());
    EXPECT_EQ(screen.GetMode(), kItemScreenCustomizeMode);
    EXPECT_EQ(screen.GetCaptionText()->GetText(), u"Wagon");
    // Not customisable, a blossom and an unreached achievement are left out.
    EXPECT_EQ(Paths(screen), (std::vector<WString>{u"carts\\cart_saddle", u"carts\\cart_wheel",
                                                   u"carts\\red", u"carts\\blue"}));
    EXPECT_TRUE(Entry(screen, u"carts\\cart_wheel")->isDefault);
    EXPECT_FALSE(Entry(screen, u"carts\\cart_saddle")->isDefault);
    EXPECT_TRUE(Entry(screen, u"carts\\red")->isDefault) << "the default texture";
    // Blue is second in the texturelist, hence index 1.
    EXPECT_EQ(Entry(screen, u"carts\\blue")->textureIndex, 1);
    for (const GuiCustomizeItem* entry : screen.GetEntries())
    {
        // An entry is named after the id of its applied object, so with nothing hanging on the
        // cart all of them share the name "0".
        EXPECT_EQ(entry->GetName(), u"0");
    }

    // This achievement unlocks the bell. The refresh must rebuild the list instead of adding to
    // it: four entries become five, where appending would give nine and list the saddle twice.
    fakes.users.achievements.insert(12);
    screen.Refresh();
    const std::vector<WString> paths = Paths(screen);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), u"carts\\cart_bell"), 1);
    EXPECT_EQ(paths.size(), 5u);
    EXPECT_FALSE(Logged("Inventory button")) << "no console line for an entry the grid took";
}

TEST_F(GuiCustomizeTest, ATextureAttachesWhitensItsColourAndDetachesToNone)
{
    GuiCustomize& screen = Loaded();
    screen.Open();
    gui::Button* attach = screen.GetButton(u"attach");
    gui::Button* detach = screen.GetButton(u"dettach");

    // The applied default texture: nothing to attach, and a default is never taken off.
    screen.SelectItem(Entry(screen, u"carts\\red"));
    EXPECT_FALSE(attach->IsVisible());
    EXPECT_FALSE(detach->IsVisible());
    EXPECT_FALSE(detach->IsEnabled());
    // The handler is called directly although its button is hidden, so the refusal to remove a
    // default has to be in OnDetach itself; the index stays 0.
    screen.OnDetach();
    EXPECT_EQ(cart->GetVariable<int32_t>(TEXTUREINDEX), 0);

    screen.SelectItem(Entry(screen, u"carts\\blue"));
    EXPECT_EQ(screen.GetItemNameText()->GetText(), u"Blue");
    EXPECT_TRUE(attach->IsVisible());
    EXPECT_TRUE(attach->IsEnabled());
    screen.OnAttach();
    EXPECT_EQ(cart->GetVariable<int32_t>(TEXTUREINDEX), 1);
    const NiColorA& colour = cart->GetVariable<NiColorA>(COLORFORTEXSET0);
    // The cart started at 0.2 + 0.3 + 0.4 + 1.0 = 1.9; a sum of 4 means that all four channels
    // were set to one.
    EXPECT_EQ(colour.r + colour.g + colour.b + colour.a, 4.0f);
    ASSERT_NE(screen.GetSelected(), nullptr);
    EXPECT_EQ(screen.GetSelected()->textureIndex, 1) << "the attached texture stays chosen";
    EXPECT_EQ(screen.GetSelected()->GetItemState(), GuiItem::kStateSelected);
    EXPECT_TRUE(screen.GetSelected()->selectionOverlay->IsVisible());
    EXPECT_TRUE(screen.GetSelected()->appliedFrame->IsVisible());
    EXPECT_TRUE(detach->IsVisible());

    // Blue is applied but is not the default, so this time detaching goes through. It leaves no
    // texture, -1, and does not fall back to the default at index 0.
    screen.OnDetach();
    EXPECT_EQ(cart->GetVariable<int32_t>(TEXTUREINDEX), -1);
}

TEST_F(GuiCustomizeTest, ReopeningSelectsOnlyTheEntryOfTheSameNamePathAndIndex)
{
    GuiCustomize& screen = Loaded();
    // Every one of these is named "0": the name alone would pick the first of them.
    for (const char16_t* path : {u"carts\\blue", u"carts\\cart_wheel", u"carts\\red"})
    {
        SCOPED_TRACE(WideToNarrow(WString(path)));
        screen.Open();
        screen.SelectItem(Entry(screen, path));
        // Hiding with a selection in place is what makes the screen remember it; the next Open has
        // to find the matching entry in a freshly built list.
        screen.Hide();
        screen.Open();
        ASSERT_NE(screen.GetSelected(), nullptr);
        EXPECT_EQ(screen.GetSelected()->path, path);
        EXPECT_EQ(screen.GetSelected()->GetItemState(), GuiItem::kStateSelected);
        screen.Hide();
    }
    // No entry of the remembered texture index: nothing is selected, not the first "0".
    screen.Open();
    screen.SelectItem(Entry(screen, u"carts\\blue"));
    screen.Hide();
    // Removes index 1 while the cart is unfocused by nobody: saddle, wheel and red are still
    // listed and still named "0", so a match on the name alone would wrongly pick the saddle.
    Set<STDvector<String>>(*cart, "texturelist", {"red"});
    screen.Open();
    EXPECT_EQ(screen.GetSelected(), nullptr);
}

TEST_F(GuiCustomizeTest, OnlyTheSelectedOfTheEntriesNamedZeroLooksSelected)
{
    GuiCustomize& screen = Loaded();
    screen.Open();
    GuiCustomizeItem* red = Entry(screen, u"carts\\red");
    GuiCustomizeItem* blue = Entry(screen, u"carts\\blue");
    GuiCustomizeItem* wheel = Entry(screen, u"carts\\cart_wheel");
    // Guards the premise of the test: the names are equal, so MatchesLinked has to compare more
    // than the name.
    ASSERT_EQ(blue->GetName(), red->GetName());
    screen.SelectItem(blue);
    // The item-button look holds an entry's parts while it matches the selection.
    EXPECT_TRUE(blue->MatchesLinked());
    EXPECT_FALSE(red->MatchesLinked());
    EXPECT_FALSE(wheel->MatchesLinked());
    screen.ClearSelection();
    EXPECT_FALSE(blue->MatchesLinked());
}

TEST_F(GuiCustomizeTest, AnObjectWithoutParentIdIsCustomisedLikeAnyOther)
{
    // Unlike the cart from SetUp, this one is given no parentid. The screen must treat that as
    // having no parent, which is why the exit button shows and the back button does not.
    const GameObjectPtr loose = Live(u"carts", u"cart");
    Set<STDvector<String>>(*loose, "texturelist", {"red", "blue"});
    Set<int32_t>(*loose, "textureindex", 0);
    // Moves the focus away from the fixture's cart, so the attach below must write to this object.
    ASSERT_TRUE(ObjectAction::FocusObject(loose->id));
    GuiCustomize& screen = Loaded();
    screen.Open();
    screen.SelectItem(Entry(screen, u"carts\\blue"));
    EXPECT_TRUE(screen.GetButton(u"attach")->IsEnabled());
    EXPECT_TRUE(screen.GetButton(u"attach")->IsVisible());
    EXPECT_TRUE(screen.GetButton(u"exitcustomize")->IsVisible());
    EXPECT_FALSE(screen.GetButton(u"back")->IsVisible());
    screen.OnAttach();
    EXPECT_EQ(loose->GetVariable<int32_t>(TEXTUREINDEX), 1);
}

TEST_F(GuiCustomizeTest, SelectionMovesTheItemStateAndTheFrames)
{
    GuiCustomize& screen = Loaded();
    screen.Open();
    GuiCustomizeItem* saddle = Entry(screen, u"carts\\cart_saddle");
    GuiCustomizeItem* blue = Entry(screen, u"carts\\blue");
    screen.SelectItem(saddle);
    screen.SelectItem(blue);
    EXPECT_EQ(saddle->GetItemState(), GuiItem::kStateNormal);
    EXPECT_FALSE(saddle->selectionOverlay->IsVisible());
    EXPECT_EQ(blue->GetItemState(), GuiItem::kStateSelected);
    EXPECT_TRUE(blue->selectionOverlay->IsVisible());
    // The applied frame follows the cart's textureindex, still 0, and not the selection: red keeps
    // it while blue is merely selected.
    EXPECT_TRUE(Entry(screen, u"carts\\red")->appliedFrame->IsVisible());
    EXPECT_FALSE(blue->appliedFrame->IsVisible());
    EXPECT_FALSE(blue->GetControllers().empty()) << "the item-button look";

    screen.ClearSelection();
    EXPECT_EQ(blue->GetItemState(), GuiItem::kStateNormal);
    EXPECT_EQ(screen.GetItemNameText()->GetText(), u"Nothing");
    EXPECT_FALSE(screen.GetButton(u"attach")->IsEnabled());
}

TEST_F(GuiCustomizeTest, AnAppliedAttachmentIsCustomisedInTurnAndBackReturns)
{
    const GameObjectPtr saddle = HangSaddle();
    GuiCustomize& screen = Loaded();
    screen.Open();
    GuiCustomizeItem* entry = Entry(screen, u"carts\\cart_saddle");
    ASSERT_EQ(entry->objectId, saddle->id);
    EXPECT_EQ(entry->GetName(), ToWString(saddle->id));
    EXPECT_TRUE(entry->appliedFrame->IsVisible());
    // Counts the children that are buttons; the cast gives null for the cell's pictures, which
    // counts as false.
    const auto smallButtons = std::count_if(
        entry->GetChildren().begin(), entry->GetChildren().end(),
        [](const gui::Component* child) { return dynamic_cast<const gui::Button*>(child); });
    EXPECT_EQ(smallButtons, 1) << "an applied attachment can be opened from its cell";
    // The unapplied wheel has exactly one child fewer, the small customise button.
    EXPECT_EQ(Entry(screen, u"carts\\cart_wheel")->GetChildren().size(),
              entry->GetChildren().size() - 1);

    screen.SelectItem(entry);
    EXPECT_TRUE(screen.GetButton(u"customize_big")->IsVisible());
    EXPECT_TRUE(screen.GetButton(u"dettach")->IsVisible());
    EXPECT_FALSE(screen.GetButton(u"attach")->IsVisible());
    // Moves the park's focus to the saddle. That object has a parent, so back takes the place of
    // exit; OnBack then returns the focus to the cart.
    screen.OnCustomizeSelected();
    EXPECT_EQ(focus.GetFirstSelectedId(), saddle->id);
    EXPECT_TRUE(screen.GetButton(u"back")->IsVisible());
    EXPECT_FALSE(screen.GetButton(u"exitcustomize")->IsVisible());

    screen.OnBack();
    EXPECT_EQ(focus.GetFirstSelectedId(), cart->id);
    EXPECT_TRUE(screen.GetButton(u"exitcustomize")->IsVisible());
    EXPECT_FALSE(screen.GetButton(u"back")->IsVisible());
    EXPECT_EQ(screen.GetCaptionText()->GetText(), u"Wagon");
}

TEST_F(GuiCustomizeTest, ClearingTheParksSelectionClosesTheScreenAndANewOneRelistsIt)
{
    GuiCustomize& screen = Loaded();
    screen.Open();
    const GameObjectPtr other = Live(u"carts", u"cart");
    Set<uint32_t>(*other, "parentid", 0);
    Set<STDvector<String>>(*other, "texturelist", {"gold"});
    // The screen is not called here: the focus change alone has to reach it through the selection
    // hooks and replace red and blue with gold.
    ASSERT_TRUE(ObjectAction::FocusObject(other->id));
    EXPECT_TRUE(screen.IsShown());
    EXPECT_EQ(Paths(screen),
              (std::vector<WString>{u"carts\\cart_saddle", u"carts\\cart_wheel", u"carts\\gold"}));
    ObjectAction::Deselect(false);
    EXPECT_FALSE(screen.IsShown());
    EXPECT_FALSE(screen.IsOpen());
}

TEST_F(GuiCustomizeTest, InventoryModeEquipsTheAvatarsItemsOnlyInItsStates)
{
    const GameObjectPtr avatar = Live(u"tools", u"statue");
    Set<int32_t>(*avatar, "aistatetarget", 0);
    Set<bool>(*avatar, "aistatechange", false);
    fakes.users.avatar = avatar;
    const GameObjectPtr hammer = Live(u"tools", u"hammer");
    const GameObjectPtr statue = Live(u"tools", u"statue");
    // The tool flag decides what is listed: the avatar holds both objects, but the statue's flag
    // is false, so one entry remains.
    Set<bool>(*hammer, "tool", true);
    Set<bool>(*statue, "tool", false);
    inventory.items[avatar->id] = {hammer->id, statue->id};
    GuiCustomize& screen = Loaded();
    screen.OpenInventory(3);
    ASSERT_EQ(screen.GetEntries().size(), 1u) << "only tools";
    GuiCustomizeItem* entry = screen.GetEntries().front();
    EXPECT_EQ(entry->objectId, hammer->id);

    fakes.locationStates.currentState = "stabling";
    screen.SelectItem(entry);
    EXPECT_FALSE(screen.GetButton(u"attach")->IsEnabled()) << "not an equipping state";
    // Called past the disabled button to show that OnAttach checks the state as well; no equip
    // call may be logged.
    screen.OnAttach();
    EXPECT_TRUE(fakes.log.Starting("Inventory::EquipItem").empty());

    fakes.locationStates.currentState = "outdoor";
    // Selecting again makes the screen judge the buttons under the new state.
    screen.SelectItem(entry);
    screen.OnAttach();
    EXPECT_EQ(fakes.log.Starting("Inventory::EquipItem").size(), 1u);
    EXPECT_TRUE(inventory.IsEquipped(avatar->id, hammer->id, avatar->id));
    EXPECT_EQ(avatar->GetVariable<int32_t>(AISTATETARGET), 2) << "the avatar stops to equip";
    // The selection survives the item's own refresh.
    screen.OnSelectionChanged();
    ASSERT_NE(screen.GetSelected(), nullptr);
    EXPECT_EQ(screen.GetSelected()->objectId, hammer->id);

    fakes.users.avatar = nullptr;
    // Without an avatar the refresh must empty the list and log the reason, leaving no entries
    // from the previous avatar.
    screen.Refresh();
    EXPECT_TRUE(screen.GetEntries().empty());
    EXPECT_TRUE(Logged("Could not get avatar"));
}

// A grid the layer gives no cells for, in either direction.
class EmptyGridCustomize : public GuiCustomize
{
public:
    // The grid is zeroed before the base Init runs, because that is where the dimensions are read
    // and rejected.
    bool Init() override
    {
        if (gui::Component* cell = FindLayoutWidget(*this, u"item_0_0"))
        {
            cell->SetGrid(0, 0, 0, 0);
        }
        return GuiCustomize::Init();
    }
};

TEST_F(GuiCustomizeTest, AGridWithoutCellsOrPixelsFailsWithALog)
{
    WriteLayout("customize", CustomizeLayer());
    {
        EmptyGridCustomize screen;
        EXPECT_FALSE(screen.LoadLayer(false));
        EXPECT_TRUE(Logged("dim in both directions smaller than 1"));
    }
    // A size of 0 goes to the container row alone; the cells keep their 4 x 2 grid, so this load
    // gets past the cell check and fails on pixels.
    WriteLayout("customize", CustomizeLayer({}, 0));
    GuiCustomize screen;
    EXPECT_FALSE(screen.LoadLayer(false));
    EXPECT_TRUE(Logged("has no pixel size"));
}

TEST_F(GuiCustomizeTest, AScreenMissingARequiredWidgetStaysInert)
{
    // Each pass leaves out one name and uses a fresh local screen, so no state carries over from
    // the previous failed load.
    for (const char* dropped : {"itemname", "caption", "attach", "dettach", "back", "exitcustomize",
                                "customize_big", "item", "selecteditem", "attacheditem"})
    {
        SCOPED_TRACE(dropped);
        WriteLayout("customize", CustomizeLayer({dropped}));
        GuiCustomize screen;
        EXPECT_FALSE(screen.LoadLayer(false));
        // After a failed load every call here must return without effect, even though the cart is
        // still focused. The index at the end shows it: an attach or detach that got through could
        // have changed the 0, as a detach does when it writes -1.
        screen.Open();
        screen.OnSelectionChanged();
        screen.Refresh();
        screen.SelectItem(nullptr);
        screen.OnAttach();
        screen.OnDetach();
        screen.OnBack();
        screen.OnCustomizeSelected();
        EXPECT_FALSE(screen.IsShown());
        EXPECT_TRUE(screen.GetEntries().empty());
        EXPECT_EQ(cart->GetVariable<int32_t>(TEXTUREINDEX), 0);
    }
}

} // namespace
