/*
 * Loads the radar map from a layout without widgets and checks that repeated Show and Hide calls
 * neither display it nor add children to the GUI root.
 */
#include "panels/menus/GuiRadarMap.h"
#include "PanelFixture.h"
#include "gui/Manager.h"

namespace {

using RadarMapTest = paneltest::PanelTest;

TEST_F(RadarMapTest, ShowingAndHidingChangeNothingOnScreen)
{
    GuiRadarMap& map =
        Loaded(GUIRADARMAP(), "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n");
    EXPECT_TRUE(map.IsLoaded());
    const size_t children = Gui().GetChildren().size();
    map.Show();
    map.Show();
    EXPECT_FALSE(map.IsShown());
    EXPECT_EQ(Gui().GetChildren().size(), children);
    map.Hide();
    EXPECT_FALSE(map.IsHiding());
}

} // namespace
