#include "PanelFixture.h"
#include "economy/EcoSimImpl.h"
#include "panels/GuiAnimalStatus.h"
#include "panels/GuiAnimalStatusCare.h"
#include "panels/GuiAnimalStatusFeat.h"
#include "panels/GuiAvatarStatus.h"
#include "panels/GuiAvatarStatusExperience.h"
#include "panels/GuiDeposit.h"
#include "panels/GuiFrontMenuInventoryButton.h"
#include "panels/GuiFrontMenuMMO.h"
#include "panels/GuiFrontend.h"
#include "panels/GuiIngameOptions.h"
#include "panels/GuiNeedStatus.h"
#include "panels/GuiNewsMenu.h"
#include "panels/GuiSkills.h"
#include "support/ShippedRecords.h"

namespace {

// The game's own layers, texts and menu controller records.
class ShippedPanelsTest : public paneltest::PanelTest
{
protected:
    std::unique_ptr<ShippedRecords> records;

    void SetUp() override
    {
        PanelTest::SetUp();
        records = std::make_unique<ShippedRecords>();
        ASSERT_TRUE(records->IsLoaded());
        application.index.m_roots.push_back(ShippedWidePath("init/menu"));
        application.index.Rebuild();
    }
    void TearDown() override
    {
        Singleton<GuiDeposit>::Destroy();
        Singleton<GuiFrontend>::Destroy();
        Singleton<GuiIngameOptions>::Destroy();
        Singleton<GuiFrontMenuMMO>::Destroy();
        Singleton<GuiSkills>::Destroy();
        Singleton<EcoSimImpl>::Destroy();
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
                                 &GUIRADARMAP(),           &GUIDEPOSIT(),
                                 &GUIFRONTEND(),           &GUIINGAMEOPTIONS(),
                                 &GUIFRONTMENUMMO(),       &GUISKILLS(),
                                 &GUINEWSMENU(),           &GUINEEDSTATUS(),
                                 &GUIAVATARSTATUS(),       &GUIAVATARSTATUSEXPERIENCE(),
                                 &GUIANIMALSTATUS(),       &GUIANIMALSTATUSCARE(),
                                 &GUIANIMALSTATUSFEAT()};
    for (GuiAppContainer* panel : panels)
    {
        EXPECT_TRUE(panel->LoadLayer(false)) << platform::Utf16ToUtf8(panel->GetLayerName());
    }
    for (const auto& button : GUIFRONTMENUINVENTORY().GetButtons())
    {
        EXPECT_FALSE(button->GetActiveStates().empty()) << platform::Utf16ToUtf8(button->GetName());
    }
    EXPECT_TRUE(log.console.empty()) << log.console.front();
}

} // namespace
