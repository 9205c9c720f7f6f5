// The in-game panels built from arbitrary layers: the first byte picks the
// front menu, its build-option or inventory bar, the inventory frame, the
// deposit bar, the front-end bar, the in-game options, the online bar or the
// staff skills panel; the rest is the panel's layer table. Each panel is
// made, loaded, refreshed and shown, then destroyed again.
#include "FuzzGui.h"
#include "FuzzSupport.h"
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "app/FrameServices.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "buildmode/BuildModeServices.h"
#include "core/LanguageImpl.h"
#include "core/files/FileIndex.h"
#include "core/files/FolderRelations.h"
#include "core/records/DataImpl.h"
#include "economy/EcoSimImpl.h"
#include "economy/Statistic.h"
#include "gui/IGuiApplication.h"
#include "gui/Manager.h"
#include "gui/dialogs/Console.h"
#include "gui/style/StdValues.h"
#include "gui/widgets/ToolTip.h"
#include "panels/PanelServices.h"
#include "panels/menus/GuiAchievementMenu.h"
#include "panels/menus/GuiDeposit.h"
#include "panels/menus/GuiFrontMenu.h"
#include "panels/menus/GuiFrontMenuBuildoptions.h"
#include "panels/menus/GuiFrontMenuInventory.h"
#include "panels/menus/GuiFrontMenuMMO.h"
#include "panels/menus/GuiFrontend.h"
#include "panels/menus/GuiIngameOptions.h"
#include "panels/status/GuiSkills.h"
#include "park/ParkServices.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"

#include <cstddef>
#include <cstdint>

namespace {

// The layers the panels load, found through the file index.
class LayerFolder final : public gui::IGuiApplication
{
public:
    // The sole instance is a function-local static of the entry point, so the pointer handed to
    // Install stays usable from one input to the next.
    LayerFolder() { Install(this); }
    int32_t GetScreenWidth() const override { return 800; }
    int32_t GetScreenHeight() const override { return 600; }
    const FileIndex& GetFileIndex() const override { return index; }
    const WStringList& GetCastFolders() const override { return casts; }

    // Public so that the entry point can point the roots at each input's folder and rebuild.
    FileIndex index;
    // Stays empty: nothing here fills it.
    WStringList casts;
};

// Each optional block is chosen at compile time: where a panel type lacks the tested member, its
// block is discarded and never instantiated. Only the call in the condition is tested, so a type
// with UpdateBarValues must also have ToggleParkRating or the build fails.
template <typename Panel> void Exercise(Panel& panel)
{
    // The result is dropped, so the calls below also run on a panel whose layer did not load.
    panel.LoadLayer(false);
    panel.Show();
    panel.ShowImmediately();
    if constexpr (requires { panel.UpdateBarValues(EventData()); })
    {
        panel.UpdateBarValues(EventData());
        panel.ToggleParkRating();
    }
    if constexpr (requires { panel.UpdateButtons(); })
    {
        panel.UpdateButtons();
    }
    if constexpr (requires { panel.UpdateData(EventData()); })
    {
        panel.UpdateData(EventData());
        panel.UpdateMoney();
        panel.ToggleStatistics();
    }
    if constexpr (requires { panel.CheckIfScreenshotsCanBeMade(EventData()); })
    {
        panel.OnScreenshot();
        panel.CheckIfScreenshotsCanBeMade(EventData());
    }
    if constexpr (requires { panel.ToggleChat(); })
    {
        panel.ToggleChat();
    }
    // OnLayOff is never called; its presence only picks out the panel type that gets Refresh and
    // OnOk.
    if constexpr (requires { panel.OnLayOff(); })
    {
        panel.Refresh();
        panel.OnOk();
    }
    if constexpr (requires { panel.OnContinue(); })
    {
        panel.OnContinue();
    }
    if constexpr (requires { panel.UpdateActiveStates(); })
    {
        panel.UpdateActiveStates();
    }
    panel.Hide();
    // Comes last, as the panel reference must not be used once its singleton is destroyed. The
    // next input that picks this type then starts from a new panel instead of one left in the
    // state of an earlier layer.
    Singleton<Panel>::Destroy();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static gui::Manager manager;
    fuzzing::QuietServices<EventSystem, LanguageImpl, gui::StdValues, DataImpl, FolderRelations,
                           FrameServices, ParkServices, BuildModeServices, PanelServices,
                           ScreenServices, CDateImpl, EcoSimImpl, AITime, CAIWeatherSystemImpl,
                           gui::ToolTip, gui::Console>();
    // The front menu's bars and the deposit's adrenaline read the statistics, as in the program.
    static Statistic statistics;
    PARKSERVICES().statistics = &statistics;
    static LayerFolder folder;
    static const bool installed = fuzzing::InstallGui(manager);
    (void)installed;
    // Must precede the reads below: with no bytes, data[0] would be out of bounds and size - 1
    // would wrap to the largest size_t.
    if (size == 0)
    {
        return 0;
    }
    // The order is tied to the case numbers of the switch below; moving a name without its case
    // would give a panel another panel's layer file.
    static const char* const kLayers[] = {"frontmenu.txt",
                                          "frontmenu_buildoptions.txt",
                                          "frontmenu_inventory.txt",
                                          "inventoryframe.txt",
                                          "deposit.txt",
                                          "frontend.txt",
                                          "ingameoptions.txt",
                                          "frontmenu_mmo.txt",
                                          "skills.txt"};
    // Nine names give a pick from 0 to 8: a first byte of 13 gives 4, which writes deposit.txt and
    // exercises GuiDeposit.
    const uint8_t pick = data[0] % std::size(kLayers);
    const fuzzing::InputPath layers("layers");
    // An input of one byte gives an empty layer file.
    layers.Write(data + 1, size - 1, kLayers[pick]);
    // Assigning the list drops the folder of the previous input. The rebuild has to follow both
    // this and the write, so that the index sees the new file.
    folder.index.m_roots = {layers.Wide()};
    folder.index.Rebuild();
    switch (pick)
    {
    case 0:
        Exercise(GUIFRONTMENU());
        break;
    case 1:
        Exercise(GUIFRONTMENUBUILDOPTIONS());
        break;
    case 2:
        Exercise(GUIFRONTMENUINVENTORY());
        break;
    case 3:
        Exercise(GUIACHIEVEMENTMENU());
        break;
    case 4:
        Exercise(ScreenSingleton<GuiDeposit>());
        break;
    case 5:
        Exercise(GUIFRONTEND());
        break;
    case 6:
        Exercise(GUIINGAMEOPTIONS());
        break;
    case 7:
        Exercise(GUIFRONTMENUMMO());
        break;
    // Reached only with pick 8, skills.txt. A tenth name without its own case would also land
    // here.
    default:
        Exercise(GUISKILLS());
        break;
    }
    // The frame and the trade shop make the front menu as a side effect.
    Singleton<GuiFrontMenu>::Destroy();
    return 0;
}
