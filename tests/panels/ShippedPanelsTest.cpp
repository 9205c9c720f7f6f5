/*
 * Loads the layers of seventeen menu and status panels from the shipped data and expects no
 * console message from any of them. SetUp adds the shipped menu folder to the application's index
 * and rebuilds it, since the panels find their layers through it. The test then walks the panels
 * through their common base class, so a further panel is covered by adding it to the array.
 */
#include "PanelFixture.h"
#include "panels/menus/GuiDeposit.h"
#include "panels/menus/GuiFrontMenuInventoryButton.h"
#include "panels/menus/GuiFrontMenuMMO.h"
#include "panels/menus/GuiFrontend.h"
#include "panels/menus/GuiIngameOptions.h"
#include "panels/menus/GuiNewsMenu.h"
#include "panels/status/GuiAnimalStatus.h"
#include "panels/status/GuiAnimalStatusCare.h"
#include "panels/status/GuiAnimalStatusFeat.h"
#include "panels/status/GuiAvatarStatus.h"
#include "panels/status/GuiAvatarStatusExperience.h"
#include "panels/status/GuiNeedStatus.h"
#include "panels/status/GuiSkills.h"
#include "screens/ScreenSingleton.h"
#include "support/InstalledBank.h"
#include "support/ShippedRecords.h"

namespace {

// The game's own layers, texts and menu controller records.
class ShippedPanelsTest : public paneltest::PanelTest
{
protected:
    std::unique_ptr<ShippedRecords> records;
    InstalledBank bank;

    void SetUp() override
    {
        PanelTest::SetUp();
        records = std::make_unique<ShippedRecords>();
        // A fatal failure here skips the test body, but TearDown still runs, so it must cope with
        // a half-finished SetUp.
        ASSERT_TRUE(records->IsLoaded());
        application.index.m_roots.push_back(ShippedWidePath("init/menu"));
        application.index.Rebuild();
    }
    void TearDown() override
    {
        // The panels are singletons that would otherwise outlive the test and carry their loaded
        // layers into the next one.
        Singleton<GuiDeposit>::Destroy();
        Singleton<GuiFrontend>::Destroy();
        Singleton<GuiIngameOptions>::Destroy();
        Singleton<GuiFrontMenuMMO>::Destroy();
        Singleton<GuiSkills>::Destroy();
        Singleton<GuiNewsMenu>::Destroy();
        Singleton<GuiNeedStatus>::Destroy();
        Singleton<GuiAvatarStatus>::Destroy();
        Singleton<GuiAvatarStatusExperience>::Destroy();
        Singleton<GuiAnimalStatus>::Destroy();
        Singleton<GuiAnimalStatusCare>::Destroy();
        Singleton<GuiAnimalStatusFeat>::Destroy();
        PanelTest::TearDown();
        records.reset();
    }
};

TEST_F(ShippedPanelsTest, TheShippedLayersHoldEveryWidgetThePanelsNeed)
{
    GuiAppContainer* panels[] = {&GUIFRONTMENU(),          &GUIFRONTMENUBUILDOPTIONS(),
                                 &GUIFRONTMENUINVENTORY(), &GUIACHIEVEMENTMENU(),
                                 &GUIRADARMAP(),           &ScreenSingleton<GuiDeposit>(),
                                 &GUIFRONTEND(),           &GUIINGAMEOPTIONS(),
                                 &GUIFRONTMENUMMO(),       &GUISKILLS(),
                                 &GUINEWSMENU(),           &GUINEEDSTATUS(),
                                 &GUIAVATARSTATUS(),       &GUIAVATARSTATUSEXPERIENCE(),
                                 &GUIANIMALSTATUS(),       &GUIANIMALSTATUSCARE(),
                                 &GUIANIMALSTATUSFEAT()};
    for (GuiAppContainer* panel : panels)
    {
        // EXPECT rather than ASSERT lets the loop go on after a failure, so one run names every
        // layer that does not load.
        EXPECT_TRUE(panel->LoadLayer(false)) << platform::Utf16ToUtf8(panel->GetLayerName());
    }
    for (const auto& button : GUIFRONTMENUINVENTORY().GetButtons())
    {
        EXPECT_FALSE(button->GetActiveStates().empty()) << platform::Utf16ToUtf8(button->GetName());
    }
    // The streamed operand is evaluated only when the expectation fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(log.console.empty()) << log.console.front();
}

} // namespace
