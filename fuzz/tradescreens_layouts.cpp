// The trade screens over arbitrary layers: the input is the layout table of
// each screen's layer in turn, loaded by the screen itself, which then sets up
// its widgets and refreshes them against a build menu that shows a category;
// the goods and upgrades panels, the staff list and the customise screen show
// and hide.
#include "FuzzGui.h"
#include "FuzzSupport.h"
#include "app/FrameServices.h"
#include "app/events/EventSystem.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildSystemImpl.h"
#include "core/LanguageImpl.h"
#include "core/files/FileIndex.h"
#include "core/files/FolderRelations.h"
#include "core/records/DataImpl.h"
#include "game/level/LevelSettings.h"
#include "graphics/GraphicsServices.h"
#include "gui/IGuiApplication.h"
#include "gui/Manager.h"
#include "gui/dialogs/Console.h"
#include "gui/style/StdValues.h"
#include "gui/widgets/ToolTip.h"
#include "objects/GameObjectManager.h"
#include "panels/BuildMenuLink.h"
#include "panels/PanelServices.h"
#include "panels/menus/GuiFrontMenu.h"
#include "park/ParkServices.h"
#include "platform/win32/FileSystem.h"
#include "screens/ScreenServices.h"
#include "tradescreens/buildmenu/GuiBuildoptions.h"
#include "tradescreens/buildmenu/GuiBuildoptionsSub.h"
#include "tradescreens/buildmenu/GuiCustomize.h"
#include "tradescreens/buildmenu/GuiFrontendBuildoptions.h"
#include "tradescreens/parklists/GuiStaffList.h"
#include "tradescreens/trade/GuiGoods.h"
#include "tradescreens/trade/GuiUpgrades.h"

#include <cstddef>
#include <cstdint>

namespace {

class LayerApplication final : public gui::IGuiApplication
{
public:
    explicit LayerApplication(const WString& folder)
    {
        m_index.m_roots.push_back(folder);
        m_index.Rebuild();
        Install(this);
    }
    ~LayerApplication() override { Install(nullptr); }
    int32_t GetScreenWidth() const override { return 800; }
    int32_t GetScreenHeight() const override { return 600; }
    const FileIndex& GetFileIndex() const override { return m_index; }
    const WStringList& GetCastFolders() const override { return m_cast; }

private:
    FileIndex m_index;
    WStringList m_cast;
};

// A build menu that is open on the plant category.
class OpenBuildMenu final : public BuildMenuLink
{
public:
    bool IsShown() const override { return true; }
    bool IsHiding() const override { return false; }
    void Show() override {}
    void Hide() override {}
    WString GetCategory() const override { return u"plant"; }
    int32_t GetMode() const override { return kModeBuild; }
    void SetMode(int32_t, bool) override {}
    void SelectCategory(const WString&, bool, bool) override {}
    void SelectFirstItem() override {}
    void PlaceAnchorOn(const gui::Component&) override {}
};

// Loads the screen's layer; a screen that sets up shows and hides once.
template <typename Screen> void ShowAndHide(Screen& screen)
{
    if (screen.LoadLayer(false))
    {
        screen.Show();
        screen.Hide();
    }
    Singleton<Screen>::Destroy();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static gui::Manager manager;
    fuzzing::QuietServices<EventSystem, LanguageImpl, gui::StdValues, DataImpl, FolderRelations,
                           PanelServices, gui::Console, ParkServices, FrameServices,
                           BuildModeServices, ScreenServices, gui::ToolTip, GuiFrontMenu,
                           GameObjectManager, GraphicsServices>();
    static const bool installed = fuzzing::InstallGui(manager);
    (void)installed;
    const fuzzing::InputPath layers("layers");
    for (const char* layer :
         {"frontend_buildoptions.txt", "buildoptions.txt", "buildoptionssub.txt", "goods.txt",
          "upgrades.txt", "stafflist.txt", "stafflistentry.txt", "customize.txt"})
    {
        layers.Write(data, size, layer);
    }
    LayerApplication application(WString(platform::FromHostPath(layers.String())));
    OpenBuildMenu menu;
    PANELSERVICES().buildMenu = &menu;
    // The build menus read the level's hidden categories and unlocked facilities.
    LevelSettings levelSettings;
    PARKSERVICES().levelSettings = &levelSettings;
    // The build menu follows build mode's grid snap and cancels its build action on hiding.
    BuildSystemImpl build;
    PARKSERVICES().build = &build;

    GuiFrontendBuildoptions& bar = GUIFRONTENDBUILDOPTIONS();
    if (bar.LoadLayer(false))
    {
        bar.RefreshButtonStates();
    }
    Singleton<GuiFrontendBuildoptions>::Destroy();

    GuiBuildoptions& buildMenu = GUIBUILDOPTIONS();
    if (buildMenu.LoadLayer(false))
    {
        buildMenu.SelectCategory(u"plant", true, true);
        buildMenu.RebuildLists(true);
        buildMenu.SelectFirstItem();
        buildMenu.Hide();
    }
    Singleton<GuiBuildoptions>::Destroy();
    GuiBuildoptionsSub& subMenu = GUIBUILDOPTIONSSUB();
    if (subMenu.LoadLayer(false))
    {
        subMenu.Refill();
        subMenu.OnHide();
    }
    Singleton<GuiBuildoptionsSub>::Destroy();
    ShowAndHide(GUIGOODS());
    ShowAndHide(GUIUPGRADES());
    ShowAndHide(GUISTAFFLIST());
    GuiCustomize& customize = GUICUSTOMIZE();
    customize.Open();
    customize.Refresh();
    ShowAndHide(customize);
    PANELSERVICES().Clear();
    PARKSERVICES().levelSettings = nullptr;
    PARKSERVICES().build = nullptr;
    return 0;
}
