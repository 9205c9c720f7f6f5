#pragma once
// The fixture of the in-game panels: the screens fixture with the park fakes,
// recording fakes of the trade screens and the object info panel, the panel
// singletons destroyed after each test, and log entries counted by text.

#include "FakePanelLinks.h"
#include "buildmode/BuildModeServices.h"
#include "gui/GuiKinds.h"
#include "panels/menus/GuiAchievementMenu.h"
#include "panels/menus/GuiFrontMenu.h"
#include "panels/menus/GuiFrontMenuBuildoptions.h"
#include "panels/menus/GuiFrontMenuInventory.h"
#include "panels/menus/GuiRadarMap.h"
#include "screens/ScreenFixture.h"
#include "support/FakeBuildModeServices.h"

#include <algorithm>
#include <string>

namespace paneltest {

class PanelTest : public screentest::SlotScreenTest
{
protected:
    FakePanelLinks links;
    FakeTradeShopInfo info;

    void SetUp() override
    {
        SlotScreenTest::SetUp();
        BUILDMODESERVICES().tradeShopInfo = &info;
    }
    void TearDown() override
    {
        Singleton<GuiAchievementMenu>::Destroy();
        Singleton<GuiFrontMenuBuildoptions>::Destroy();
        Singleton<GuiFrontMenuInventory>::Destroy();
        Singleton<GuiRadarMap>::Destroy();
        Singleton<GuiFrontMenu>::Destroy();
        BUILDMODESERVICES().tradeShopInfo = nullptr;
        SlotScreenTest::TearDown();
    }
    size_t ConsoleCount(const std::string& message) const
    {
        return static_cast<size_t>(std::count(log.console.begin(), log.console.end(), message));
    }
    // The layer written and the screen loaded from it.
    template <typename Screen> Screen& Loaded(Screen& screen, std::string_view layer)
    {
        WriteLayout(platform::Utf16ToUtf8(screen.GetLayerName()), layer);
        screen.LoadLayer(false);
        return screen;
    }
    static void Click(gui::Component* widget)
    {
        widget->FireEvent(gui::EventOf(gui::GuiEvent::ButtonClicked));
    }
};

} // namespace paneltest
