/*
 * Checks the inventory bar, whose six buttons are enabled by the current location state and toggle
 * categories of the inventory screen. The tests load a layer, set fields of the fakes directly,
 * then click or call UpdateActiveStates() and compare button states, the fake's log and the
 * console. Buttons are addressed by index, which relies on the fixed order that the first test
 * pins down.
 */
#include "panels/menus/GuiFrontMenuInventory.h"
#include "PanelFixture.h"
#include "gui/widgets/Button.h"
#include "panels/menus/GuiFrontMenuInventoryButton.h"

namespace {

constexpr char kInventoryBarLayer[] = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                      "Button|frontmenu_inventory|tool||0|0|0.1|0.1\n"
                                      "Button|frontmenu_inventory|clothes||0|0.1|0.1|0.1\n"
                                      "Button|frontmenu_inventory|cure||0|0.2|0.1|0.1\n"
                                      "Button|frontmenu_inventory|fodder||0|0.3|0.1|0.1\n"
                                      "Button|frontmenu_inventory|traintool||0|0.4|0.1|0.1\n"
                                      "Button|frontmenu_inventory|treasure||0|0.5|0.1|0.1\n";

class InventoryBarTest : public paneltest::PanelTest
{
protected:
    GuiFrontMenuInventory& Bar(std::string_view layer = kInventoryBarLayer)
    {
        return Loaded(GUIFRONTMENUINVENTORY(), layer);
    }
    // Index 0 is tool, 3 is fodder and 5 is treasure. The result is null when the layer has no
    // widget for that entry.
    static gui::Button* ButtonOf(GuiFrontMenuInventory& bar, size_t index)
    {
        return bar.GetButtons()[index]->GetButton();
    }
};

TEST_F(InventoryBarTest, ButtonsFollowTheStatesListedForThemExactly)
{
    GuiFrontMenuInventory& bar = Bar();
    ASSERT_EQ(bar.GetButtons().size(), 6u);
    const char16_t* order[] = {u"tool", u"clothes", u"cure", u"fodder", u"traintool", u"treasure"};
    for (size_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ(bar.GetButtons()[i]->GetName(), order[i]);
    }
    EXPECT_FALSE(ButtonOf(bar, 5)->IsVisible()) << "treasure starts hidden";
    EXPECT_EQ(bar.GetButtons()[5]->GetActiveStates(), std::vector<String>{"outdoor"});
    EXPECT_EQ(ConsoleCount("GuiFrontMenuInventoryButton: No active states for button fodder found"),
              1u);

    // "Outdoor" with a capital differs from the listed "outdoor" and leaves the button disabled,
    // so states are compared with regard to case.
    const struct
    {
        const char* state;
        bool toolEnabled;
    } cases[] = {{"outdoor", true}, {"room", false}, {"camp", true}, {"Outdoor", false}};
    for (const auto& step : cases)
    {
        fakes.locationStates.currentState = step.state;
        bar.UpdateActiveStates();
        EXPECT_EQ(ButtonOf(bar, 0)->IsEnabled(), step.toolEnabled) << step.state;
        EXPECT_FALSE(ButtonOf(bar, 3)->IsEnabled()) << "fodder has no states; " << step.state;
    }
}

TEST_F(InventoryBarTest, AClickOpensSwitchesAndClosesTheInventoryCategory)
{
    GuiFrontMenuInventory& bar = Bar();
    fakes.inventoryScreen.shown = true;
    // The screen starts open on category 2, fodder, while the click asks for tools, category 3. A
    // different category switches and keeps the screen open; the same category again closes it.
    fakes.inventoryScreen.category = 2;
    Click(ButtonOf(bar, 0));
    EXPECT_TRUE(fakes.inventoryScreen.shown) << "fodder switches to tools";
    EXPECT_EQ(fakes.inventoryScreen.category, 3);
    Click(ButtonOf(bar, 0));
    EXPECT_FALSE(fakes.inventoryScreen.shown);
    // The exact list also proves that no Hide came between the two clicks.
    EXPECT_EQ(fakes.log.Starting("GuiInventory::"),
              (std::vector<std::string>{"GuiInventory::ShowCategory 3", "GuiInventory::Hide"}));
}

TEST_F(InventoryBarTest, WithoutTheInventoryAClickIsReportedOnce)
{
    GuiFrontMenuInventory& bar = Bar();
    // Taken away after loading, so the absence first shows when a click needs the screen.
    PARKSERVICES().inventoryScreen = nullptr;
    Click(ButtonOf(bar, 1));
    Click(ButtonOf(bar, 1));
    EXPECT_EQ(ConsoleCount("GUIINVENTORY not available"), 1u);
}

TEST_F(InventoryBarTest, MissingButtonsAreSkippedWithOneEntry)
{
    GuiFrontMenuInventory& bar = Bar("Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                     "Button|frontmenu_inventory|tool||0|0|0.1|0.1\n");
    // The entry keeps its place in the list with a null button, so index 5 remains valid.
    EXPECT_EQ(ButtonOf(bar, 5), nullptr);
    EXPECT_EQ(ConsoleCount("GuiFrontMenuInventory: button treasure not found"), 1u);
    fakes.locationStates.currentState = "outdoor";
    // The refresh has to pass over the five entries without a widget and still reach the tool
    // button.
    bar.UpdateActiveStates();
    EXPECT_TRUE(ButtonOf(bar, 0)->IsEnabled());
}

} // namespace
