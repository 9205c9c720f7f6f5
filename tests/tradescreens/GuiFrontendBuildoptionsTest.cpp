/*
 * Checks the build options bar, whose buttons open, switch and close the build menu, against a
 * fake menu and a fake trade shop that record the calls they get. LoadBar writes a layout and
 * loads the bar, Click fires a radio button's selection event, and the recorded calls show the
 * outcome. The selected look runs the other way: RefreshButtonStates takes it from the menu, so
 * tests call it before they look at the buttons. The services point at fixture members, so
 * TearDown destroys the bar and clears the services before those members go.
 */
#include "tradescreens/buildmenu/GuiFrontendBuildoptions.h"
#include "FakeTradeScreenLinks.h"
#include "gui/GuiKinds.h"
#include "gui/LayoutTestSupport.h"
#include "panels/PanelServices.h"
#include "support/ShippedRecords.h"
#include "tradescreens/buildmenu/GuiFrontendBuildoptionButton.h"

#include <gtest/gtest.h>

namespace {

// These are button names, which need not equal the menu category: "decoration" stands for "deco".
constexpr const char* kCategoryButtonNames[] = {
    "applicant", "bulldozer", "decoration", "entertainment", "guidance",
    "plant",     "ride",      "service",    "terraform",     "terrain"};

class GuiFrontendBuildoptionsTest : public guitest::LayoutTest
{
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        PANELSERVICES().buildMenu = &menu;
        PANELSERVICES().tradeShop = &shop;
    }
    void TearDown() override
    {
        Singleton<GuiFrontendBuildoptions>::Destroy();
        PANELSERVICES().Clear();
        LayoutTest::TearDown();
    }
    // The bar's layer with both templates of every button but the skipped one.
    GuiFrontendBuildoptions& LoadBar(const std::string& skipped = "")
    {
        std::string table = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n";
        float x = 0.0f;
        for (const char* name : kCategoryButtonNames)
        {
            // A skipped button still takes up its place, since x grows for it too; ten steps of
            // 0.1 fill the width from 0 to 1.
            if (name != skipped)
            {
                // A button needs two templates at the same place, for example "plant" and
                // "plant_selected"; the texture column stays empty.
                for (const std::string& look : {std::string(name), std::string(name) + "_selected"})
                {
                    table += "Button|frontend_buildoptions|" + look + "||" + std::to_string(x) +
                             "|0|0.1|1\n";
                }
            }
            x += 0.1f;
        }
        WriteLayout("frontend_buildoptions", table);
        GuiFrontendBuildoptions& bar = GUIFRONTENDBUILDOPTIONS();
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(bar.LoadLayer(false));
        return bar;
    }
    // Throws for an unknown name, so a mistyped one fails the test and callers can use the
    // reference unchecked.
    static GuiFrontendBuildoptionButton& Button(GuiFrontendBuildoptions& bar,
                                                std::u16string_view name)
    {
        for (const auto& button : bar.GetButtons())
        {
            if (button->GetButtonName() == name)
            {
                return *button;
            }
        }
        throw std::runtime_error("no such button");
    }
    static void Click(GuiFrontendBuildoptionButton& button)
    {
        // The button must have its templates: without them GetRadiobutton returns null.
        button.GetRadiobutton()->FireEvent(gui::EventOf(gui::GuiEvent::RadioSelectionChanged));
    }
    // The names of the selected buttons.
    static std::vector<std::string> Selected(GuiFrontendBuildoptions& bar)
    {
        std::vector<std::string> names;
        for (const auto& button : bar.GetButtons())
        {
            if (button->GetRadiobutton() && button->GetRadiobutton()->IsSelected())
            {
                names.push_back(platform::Utf16ToUtf8(button->GetButtonName()));
            }
        }
        return names;
    }

    FakeBuildMenu menu;
    FakeTradeShop shop;
};

TEST_F(GuiFrontendBuildoptionsTest, ButtonsOpenSwitchAndCloseTheBuildMenuWithOneSelectedLook)
{
    using Names = std::vector<std::string>;
    GuiFrontendBuildoptions& bar = LoadBar();
    ASSERT_EQ(bar.GetButtons().size(), 10u);
    EXPECT_EQ(Button(bar, u"decoration").GetCategory(), u"deco");

    Click(Button(bar, u"plant"));
    EXPECT_EQ(menu.calls, (Names{"SetMode 1 refresh", "SelectCategory plant 11"}));
    bar.RefreshButtonStates();
    EXPECT_EQ(Selected(bar), Names{"plant"});

    Click(Button(bar, u"service"));
    bar.RefreshButtonStates();
    EXPECT_EQ(menu.category, u"service");
    EXPECT_EQ(Selected(bar), Names{"service"});

    menu.calls.clear();
    // A click on the category already shown closes the menu; the log was emptied so that Hide
    // stands alone.
    Click(Button(bar, u"service"));
    EXPECT_EQ(menu.calls, Names{"Hide"});
    bar.RefreshButtonStates();
    EXPECT_TRUE(Selected(bar).empty());

    // While the menu hides, no button shows the selected look.
    menu.shown = true;
    menu.hiding = true;
    bar.RefreshButtonStates();
    EXPECT_TRUE(Selected(bar).empty());
}

TEST_F(GuiFrontendBuildoptionsTest, DisabledButtonKeepsItsLookWhileItsSelectionFollows)
{
    GuiFrontendBuildoptions& bar = LoadBar();
    gui::Radiobutton* plant = Button(bar, u"plant").GetRadiobutton();
    // A refresh may move the button between the two disabled states but must not enable it.
    plant->SetEnabled(false);
    menu.shown = true;
    menu.category = u"plant";
    bar.RefreshButtonStates();
    EXPECT_EQ(plant->GetState(), gui::Radiobutton::SelectedDisabled);
    menu.category = u"deco";
    bar.RefreshButtonStates();
    EXPECT_EQ(plant->GetState(), gui::Radiobutton::UnselectedDisabled);
}

TEST_F(GuiFrontendBuildoptionsTest, ButtonWithoutTemplatesIsSkippedWithOneLogEntry)
{
    GuiFrontendBuildoptions& bar = LoadBar("ride");
    EXPECT_EQ(Button(bar, u"ride").GetRadiobutton(), nullptr);
    // Both looks of the button are missing, yet just one entry is logged.
    EXPECT_EQ(log.console,
              std::vector<std::string>{"GuiFrontendBuildoptions: no template buttons for ride"});
    // Called directly, as there is no radio button to fire an event on; the menu must get no call
    // from it.
    Button(bar, u"ride").OnClick();
    menu.shown = true;
    menu.category = u"ridedevices";
    bar.RefreshButtonStates();
    EXPECT_TRUE(menu.calls.empty());
    EXPECT_NE(Button(bar, u"plant").GetRadiobutton(), nullptr);
}

TEST_F(GuiFrontendBuildoptionsTest, LeavingTheTradeStateEndsTheShopModeOnlyWhileTheBarIsUp)
{
    GuiFrontendBuildoptions& bar = LoadBar();
    shop.shopMode = true;
    bar.LeaveTradeState();
    EXPECT_TRUE(shop.calls.empty()) << "the bar is hidden";

    bar.ShowImmediately();
    bar.LeaveTradeState();
    EXPECT_EQ(shop.calls, std::vector<std::string>{"LeaveTradeShopMode"});
    // The first call ended the mode, so this one finds nothing to leave and the count stays at 1.
    bar.LeaveTradeState();
    EXPECT_EQ(shop.calls.size(), 1u) << "the shop mode is over";
}

TEST_F(GuiFrontendBuildoptionsTest, ShippedLayerHoldsEveryCategoryButton)
{
    ShippedRecords records;
    ASSERT_TRUE(records.IsLoaded());
    application.index.m_roots.push_back(ShippedWidePath("init/menu"));
    // The added root counts only once the index is rebuilt, so both steps come before the layer is
    // loaded.
    application.index.Rebuild();
    GuiFrontendBuildoptions& bar = GUIFRONTENDBUILDOPTIONS();
    ASSERT_TRUE(bar.LoadLayer(false));
    for (const auto& button : bar.GetButtons())
    {
        EXPECT_NE(button->GetRadiobutton(), nullptr)
            << platform::Utf16ToUtf8(button->GetButtonName());
    }
    EXPECT_TRUE(log.console.empty());
}

} // namespace
