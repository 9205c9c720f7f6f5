/*
 * Drives the pie menu singleton through its target, its visible items and its update. A test
 * creates objects, names the target through the faked focus or a terrain cell, calls Show and then
 * compares the button names of the visible items. The menu picks its items from the target's
 * properties and checks the target again on each refresh. SetUp writes and loads the layout before
 * any test touches the items.
 */
#include "panels/piemenu/GuiPieMenu.h"
#include "CommandPanelFixture.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "panels/command/GuiCommandItem.h"

#include <algorithm>

using commandtest::CommandPanelTest;

namespace {

class GuiPieMenuTest : public CommandPanelTest
{
protected:
    void SetUp() override
    {
        CommandPanelTest::SetUp();
        std::string rows = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                           "Picture|piemenu|piemenuback||0|0|1|1\n"
                           "Picture|piemenu|lineanchor||0.4|0|0.2|0.1\n";
        // One button row is written for each name, layoff included, although two items use that
        // name. The menu has to provide the second button itself.
        for (const char* name :
             {"button1", "button2",       "button3",       "button4", "button5", "button6",
              "stamp",   "observe",       "open",          "close",   "take",    "customize",
              "educate", "addrail",       "increasefield", "goods",   "clean",   "water",
              "upgrade", "decreasefield", "sell",          "layoff"})
        {
            rows += std::string("Button|piemenu|") + name + "||0|0|0.1|0.1\n";
        }
        WriteLayout("piemenu", rows);
        ASSERT_TRUE(GUIPIEMENU().LoadLayer(false));
        ASSERT_TRUE(GUIPIEMENU().IsInitialised());
    }
    void TearDown() override
    {
        // Destroyed so that the next test builds its menu, items and handlers anew.
        Singleton<GuiPieMenu>::Destroy();
        CommandPanelTest::TearDown();
    }
    // The button names of the items shown now.
    static std::vector<std::u16string> Shown()
    {
        std::vector<std::u16string> names;
        for (GuiCommandItem* item : GUIPIEMENU().GetItems())
        {
            if (item->IsVisible())
            {
                const WString& name = item->GetButton()->GetName();
                names.emplace_back(name.begin(), name.end());
            }
        }
        return names;
    }
    // Finds an item by button name, where skip passes over earlier matches. The counter drops on a
    // name match alone, so skip 1 gives the second layoff item; null means there are too few.
    GuiCommandItem* ItemOf(std::u16string_view button, size_t skip = 0)
    {
        for (GuiCommandItem* item : GUIPIEMENU().GetItems())
        {
            if (item->GetButton()->GetName() == button && skip-- == 0)
            {
                return item;
            }
        }
        return nullptr;
    }
};

TEST_F(GuiPieMenuTest, AGroundCellShowsOnlyStamp)
{
    // The cell leads to the object through the faked terrain, so nothing needs to be in focus.
    fakes.appTerrain.cellObjects[12] = MakeObject(900, {"ground"});
    GUIPIEMENU().SetCell(12);
    GUIPIEMENU().Show();
    EXPECT_EQ(Shown(), std::vector<std::u16string>{u"stamp"});
}

TEST_F(GuiPieMenuTest, AnOutdoorStaffHomeTargetsItsStaffMember)
{
    const GameObjectPtr staff = MakeObject(2, {"staff"});
    const GameObjectPtr home = MakeObject(1, {}, u"staffhome");
    // The home has the focus, but its link to object 2 redirects the menu to the staff member.
    home->AddVariable<STDvector<uint32_t>>("linkedobjects", {2});
    fakes.focus.focused = {1};
    GUIPIEMENU().Show();
    ASSERT_TRUE(GUIPIEMENU().GetObject());
    EXPECT_EQ(GUIPIEMENU().GetObject()->id, 2u);

    home->AddVariable<bool>("indoor", true);
    // Resolves again without a new Show, so the changed indoor flag is what moves the target back
    // to the home.
    GUIPIEMENU().ResolveTarget();
    EXPECT_EQ(GUIPIEMENU().GetObject()->id, 1u) << "an indoor home stays the target";
}

TEST_F(GuiPieMenuTest, ARemovedTargetHidesTheMenuAtTheNextUpdate)
{
    MakeObject(1, {"plant"});
    fakes.focus.focused = {1};
    GUIPIEMENU().Show();
    ASSERT_TRUE(GUIPIEMENU().IsVisible());
    GAMEOBJECTMANAGER().RemoveObject(1);
    // Removing the object does not tell the menu. The refresh finds the target gone, hides the
    // menu and resets the cell to -1.
    GUIPIEMENU().Refresh();
    EXPECT_FALSE(GUIPIEMENU().IsVisible());
    EXPECT_EQ(GUIPIEMENU().GetCell(), -1);
    GUIPIEMENU().Hide();
    EXPECT_FALSE(GUIPIEMENU().IsUpdateRegistered()) << "a second hide is harmless";
}

TEST_F(GuiPieMenuTest, AClickTurnsOpenIntoCloseAtOnce)
{
    const GameObjectPtr shop = MakeObject(1, {});
    shop->AddVariable<bool>("open", false);
    fakes.focus.focused = {1};
    GUIPIEMENU().Show();
    EXPECT_EQ(Shown(), std::vector<std::u16string>{u"open"});
    // No refresh or tick follows, so the click itself has to choose the items again.
    ItemOf(u"open")->GetButton()->FireEvent(gui::EventOf(gui::GuiEvent::ButtonClicked));
    EXPECT_EQ(Shown(), std::vector<std::u16string>{u"close"});
}

TEST_F(GuiPieMenuTest, TheTwoLayoffItemsHaveOneButtonAndOneHandlerEach)
{
    // The items exist from loading on, so they can be looked up before the menu has a target.
    GuiCommandItem* staffItem = ItemOf(u"layoff");
    GuiCommandItem* visitorItem = ItemOf(u"layoff", 1);
    ASSERT_TRUE(staffItem && visitorItem);
    EXPECT_NE(staffItem->GetButton(), visitorItem->GetButton());
    EXPECT_EQ(staffItem->GetButton()->GetParent(), staffItem) << "staff keep their button";
    // A button's own click handler plus the one of its item.
    const size_t handlers = gui::Button().CountHandlers() + 1;
    // The expected number is one more than a new button has. A handler attached twice would run
    // the command twice for one click.
    EXPECT_EQ(staffItem->GetButton()->CountHandlers(), handlers);
    EXPECT_EQ(visitorItem->GetButton()->CountHandlers(), handlers);

    // With a staff target the first layoff item appears and the visitors' one stays hidden, though
    // both carry the same button name.
    MakeObject(1, {"staff"});
    fakes.focus.focused = {1};
    GUIPIEMENU().Show();
    EXPECT_TRUE(staffItem->IsVisible());
    EXPECT_FALSE(visitorItem->IsVisible());
}

TEST_F(GuiPieMenuTest, ShowingRegistersTheSecondlyUpdateOnce)
{
    MakeObject(1, {"plant"});
    fakes.focus.focused = {1};
    GUIPIEMENU().Show();
    // The second Show comes while the menu is already up and must leave the update registered.
    // Drawing the connector once afterwards logs one call.
    GUIPIEMENU().Show();
    EXPECT_TRUE(GUIPIEMENU().IsUpdateRegistered());
    GUIPIEMENU().DrawConnector();
    EXPECT_EQ(fakes.log.Starting("DrawObjectConnector").size(), 1u);
}

} // namespace
