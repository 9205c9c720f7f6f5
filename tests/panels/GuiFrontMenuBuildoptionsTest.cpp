/*
 * Checks the build option bar through its two looks per category: a plain button and a "_selected"
 * button on the same spot. The tests load the bar from a text layer, click one of the looks and
 * then read two results, the journal of calls that reached the linked screens and the names whose
 * selected look is visible. The bar is reached through a global accessor, so the static helpers
 * see whichever layer Bar() loaded last and need that call first.
 */
#include "PanelFixture.h"
#include "gui/widgets/Button.h"
#include "panels/menus/GuiFrontMenuBuildoptionButton.h"

namespace {

constexpr char kBuildOptionLayer[] =
    "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
    "Button|frontmenu_buildoptions|decoration||0.9|0|0.1|0.1\n"
    "Button|frontmenu_buildoptions|decoration_selected||0.9|0|0.1|0.1\n"
    "Button|frontmenu_buildoptions|device||0.9|0.1|0.1|0.1\n"
    "Button|frontmenu_buildoptions|device_selected||0.9|0.1|0.1|0.1\n"
    "Button|frontmenu_buildoptions|plant||0.9|0.2|0.1|0.1\n"
    "Button|frontmenu_buildoptions|plant_selected||0.9|0.2|0.1|0.1\n"
    "Button|frontmenu_buildoptions|service||0.9|0.3|0.1|0.1\n"
    "Button|frontmenu_buildoptions|service_selected||0.9|0.3|0.1|0.1\n"
    "Button|frontmenu_buildoptions|terraform||0.9|0.4|0.1|0.1\n"
    "Button|frontmenu_buildoptions|terraform_selected||0.9|0.4|0.1|0.1\n";

class BuildOptionBarTest : public paneltest::PanelTest
{
protected:
    GuiFrontMenuBuildoptions& Bar(std::string_view layer = kBuildOptionLayer)
    {
        return Loaded(GUIFRONTMENUBUILDOPTIONS(), layer);
    }
    // Searches the bar's own list and not the layer, so an entry is found even when its widgets
    // are missing; GetButton() is then null. Throwing on an unknown name ends the test instead of
    // handing out a bad reference.
    static const GuiFrontMenuBuildoptionButton& Button(const char16_t* name)
    {
        for (const auto& button : GUIFRONTMENUBUILDOPTIONS().GetButtons())
        {
            if (button->GetName() == name)
            {
                return *button;
            }
        }
        throw std::out_of_range("no such button");
    }
    // The names of the buttons that show their selected look.
    static std::vector<std::string> SelectedLooks()
    {
        std::vector<std::string> names;
        for (const auto& button : GUIFRONTMENUBUILDOPTIONS().GetButtons())
        {
            // Both looks are dereferenced, so this helper needs a layer that defines the pair for
            // each category.
            const bool selected = button->GetSelectedButton()->IsVisible();
            EXPECT_NE(selected, button->GetButton()->IsVisible()) << "exactly one look shows";
            if (selected)
            {
                names.push_back(platform::Utf16ToUtf8(button->GetName()));
            }
        }
        return names;
    }
};

TEST_F(BuildOptionBarTest, AButtonOpensSwitchesAndClosesItsCategoryWithOneSelectedLook)
{
    Bar();
    EXPECT_TRUE(SelectedLooks().empty());
    Click(Button(u"plant").GetButton());
    EXPECT_EQ(links.journal, (paneltest::Journal{"BuildMenu::SetMode 1 1",
                                                 "BuildMenu::SelectCategory plant 1 1"}));
    EXPECT_EQ(SelectedLooks(), std::vector<std::string>{"plant"});

    links.journal.clear();
    Click(Button(u"service").GetButton());
    EXPECT_EQ(links.journal, (paneltest::Journal{"BuildMenu::SetMode 1 1",
                                                 "BuildMenu::SelectCategory service 1 1"}))
        << "switching does not close the menu";
    EXPECT_EQ(SelectedLooks(), std::vector<std::string>{"service"});

    links.journal.clear();
    // The selected look is the visible one by now, so the closing click has to go to that widget.
    Click(Button(u"service").GetSelectedButton());
    EXPECT_EQ(links.journal, paneltest::Journal{"BuildMenu::Hide"});
    EXPECT_TRUE(SelectedLooks().empty());
}

TEST_F(BuildOptionBarTest, AClickEndsTheShopModeFirstAndNoLookIsSelectedWhileTheMenuHides)
{
    Bar();
    links.tradeShop.shopMode = true;
    Click(Button(u"decoration").GetButton());
    ASSERT_FALSE(links.journal.empty());
    // Only the first entry matters here: the shop mode must end before the build menu is touched.
    EXPECT_EQ(links.journal.front(), "TradeShop::LeaveTradeShopMode");
    EXPECT_EQ(SelectedLooks(), std::vector<std::string>{"decoration"});

    links.buildMenu.hiding = true;
    // No click follows the change of the flag, so the refresh is called by hand.
    GUIFRONTMENUBUILDOPTIONS().UpdateButtons();
    EXPECT_TRUE(SelectedLooks().empty());
}

TEST_F(BuildOptionBarTest, AMissingLookIsLoggedOnceAndTheOtherLookStillWorks)
{
    Bar("Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
        "Button|frontmenu_buildoptions|plant||0.9|0.2|0.1|0.1\n");
    EXPECT_EQ(ConsoleCount("GuiFrontMenuBuildoptions: button plant_selected not found"), 1u);
    EXPECT_EQ(Button(u"decoration").GetButton(), nullptr);
    Click(Button(u"plant").GetButton());
    EXPECT_EQ(links.buildMenu.category, u"plant");
    GUIFRONTMENUBUILDOPTIONS().UpdateButtons();
    // Plant is the open category, yet its plain look stays visible because there is no selected
    // look to swap in. Hiding it would leave the player nothing to click.
    EXPECT_TRUE(Button(u"plant").GetButton()->IsVisible());
}

} // namespace
