#include "tradescreens/TradeScreenInstaller.h"

#include "buildmode/BuildModeServices.h"
#include "core/Singleton.h"
#include "game/input/GamePicking.h"
#include "game/input/ObjectSelection.h"
#include "game/links/GameServices.h"
#include "panels/GuiAnimalListLink.h"
#include "panels/PanelServices.h"
#include "panels/TradeShopLink.h"
#include "quest/QuestServices.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/settings/GuiColorSetting.h"
#include "tradescreens/PanelSelectionHooks.h"
#include "tradescreens/buildmenu/BuildMenuListing.h"
#include "tradescreens/buildmenu/BuildMenuStamp.h"
#include "tradescreens/buildmenu/GuiBuildoptions.h"
#include "tradescreens/buildmenu/GuiBuildoptionsSub.h"
#include "tradescreens/buildmenu/GuiCustomize.h"
#include "tradescreens/buildmenu/GuiFrontendBuildoptions.h"
#include "tradescreens/objectinfo/GuiObjectInfo.h"
#include "tradescreens/objectinfo/GuiTradeShopInfo.h"
#include "tradescreens/objectinfo/ObjectInfoCostLength.h"
#include "tradescreens/parklists/GuiAnimalList.h"
#include "tradescreens/parklists/GuiFacilityList.h"
#include "tradescreens/parklists/GuiNewsList.h"
#include "tradescreens/parklists/GuiPlantList.h"
#include "tradescreens/parklists/GuiStaffList.h"
#include "tradescreens/parklists/GuiVisitorList.h"
#include "tradescreens/trade/GuiGoods.h"
#include "tradescreens/trade/GuiInventory.h"
#include "tradescreens/trade/GuiShop.h"
#include "tradescreens/trade/GuiTradeShop.h"
#include "tradescreens/trade/GuiUpgrades.h"

void TradeScreenInstaller::Install()
{
    // The planned length the object information header prices: one for the program's life.
    BUILDMODESERVICES().quantity = &ObjectInfoCostLength::Instance();
    ScreenServices& screens = SCREENSERVICES();
    // The build category bar, made by the GUI start-up; the panels reach it as a link.
    screens.screens["GUIFRONTENDBUILDOPTIONS"] = [] {
        GuiFrontendBuildoptions& bar = GUIFRONTENDBUILDOPTIONS();
        PANELSERVICES().categoryBar = &bar;
        return &bar;
    };
    // The inventory and the shop as the front end reaches them: created on first use.
    screens.screens["GUIINVENTORY"] = [] { return &ScreenSingleton<GuiInventory>(); };
    screens.screens["GUISHOP"] = [] { return &ScreenSingleton<GuiShop>(); };
    // The park lists the front menu toggles, and the news list.
    screens.screens["GUIANIMALLIST"] = [] { return &GUIANIMALLIST(); };
    screens.screens["GUIFACILITYLIST"] = [] { return &GUIFACILITYLIST(); };
    screens.screens["GUIPLANTLIST"] = [] { return &GUIPLANTLIST(); };
    screens.screens["GUIVISITORLIST"] = [] { return &GUIVISITORLIST(); };
    screens.screens["GUINEWSLIST"] = [] { return &GUINEWSLIST(); };
    screens.getInventoryMode = [] { return ScreenSingleton<GuiInventory>().GetMode(); };
    screens.resetInventorySelection = [] { ScreenSingleton<GuiInventory>().ClearSelection(); };
    // The status windows ask the animal list, which is made when first asked.
    struct AnimalListForPanels final : GuiAnimalListLink
    {
        uint32_t GetSelectedAnimalId() const override
        {
            return GUIANIMALLIST().GetSelectedAnimalId();
        }
        void HideList() override { GUIANIMALLIST().HideList(); }
    };
    static AnimalListForPanels animalListForPanels;
    PANELSERVICES().animalList = &animalListForPanels;
    // The trade-shop bar is made on first use, once the GUI runs: made here, it would outlive
    // the textures of its layout at shutdown.
    struct TradeShopForPanels final : TradeShopLink
    {
        // Asking does not make the bar: one not made yet is in no shop mode.
        bool IsShopMode() const override
        {
            return Singleton<GuiTradeShop>::Exists() && GUITRADESHOP().IsShopMode();
        }
        void SelectShop(const WString& category) override { GUITRADESHOP().SelectShop(category); }
        void LeaveTradeShopMode() override { GUITRADESHOP().LeaveTradeShopMode(); }
    };
    static TradeShopForPanels tradeShop;
    PANELSERVICES().tradeShop = &tradeShop;
    // The park states show the trade-shop bar by its class name.
    screens.screens["GUITRADESHOP"] = [] { return &GUITRADESHOP(); };
    // The staff list the front menu toggles, the goods and upgrades panels the pie menu opens,
    // and the object panels following the park's selection.
    screens.screens["GUISTAFFLIST"] = [] { return &GUISTAFFLIST(); };
    screens.screens["GUIGOODS"] = [] { return &GUIGOODS(); };
    screens.screens["GUIUPGRADES"] = [] { return &GUIUPGRADES(); };
    PanelSelectionHooks::Install();
    // The input actions and the screens select through the object actions.
    static ObjectSelection objectSelection;
    GAMESERVICES().selection = &objectSelection;
    static GamePicking picking;
    GAMESERVICES().picking = &picking;
    screens.selectAnimal = [](uint32_t id) { GUIANIMALLIST().SelectPickedAnimal(id); };
    GAMESERVICES().refreshAnimalList = [] { GUIANIMALLIST().Refresh(); };
}

void TradeScreenInstaller::InstallObjectInfoPanels()
{
    // Screens by accessor, the selection's panel for the game's selection and the
    // trade-shop panel for the build tools' refusals.
    ScreenServices& screens = SCREENSERVICES();
    screens.screens["GUIOBJECTINFO"] = [] { return &ScreenSingleton<GuiObjectInfo>(); };
    screens.screens["GUITRADESHOPINFO"] = [] { return &ScreenSingleton<GuiTradeShopInfo>(); };
    GAMESERVICES().objectInfo = &ScreenSingleton<GuiObjectInfo>();
    BUILDMODESERVICES().tradeShopInfo = &ScreenSingleton<GuiTradeShopInfo>();
}

void TradeScreenInstaller::InstallShop()
{
    // Quest commands, the panels' talk order and the GUI's start-up reach the shop through its
    // slot; made once the GUI runs, so that it goes before the textures of its layout.
    QUESTSERVICES().shop = &ScreenSingleton<GuiShop>();
}

void TradeScreenInstaller::InstallBuildMenu()
{
    // Build mode stamps an object through the build menu.
    static BuildMenuStamp stamp;
    BUILDMODESERVICES().buildMenu = &stamp;
    // The build menu and its item-grid sub-menu; the panels and bars reach the menu
    // as their build-menu link once it is made.
    auto& slots = SCREENSERVICES().screens;
    slots["GUIBUILDOPTIONS"] = [] {
        GuiBuildoptions& menu = GUIBUILDOPTIONS();
        PANELSERVICES().buildMenu = &menu;
        return &menu;
    };
    slots["GUIBUILDOPTIONSSUB"] = [] { return &GUIBUILDOPTIONSSUB(); };
    GAMESERVICES().refreshBuildMenu = [] { GUIBUILDOPTIONS().ReselectAfterChange(true); };
    GAMESERVICES().buildMenuItems = [] { return DescribeBuildMenuItems(GUIBUILDOPTIONS()); };
    // The quest command that hides build categories has the build menu list its categories again.
    SCREENSERVICES().refreshBuildCategories = GAMESERVICES().refreshBuildMenu;
    slots["GUICUSTOMIZE"] = [] { return &GUICUSTOMIZE(); };
    // The colour panel that the customise and inventory screens show and hide.
    slots["GUICOLORSETTING"] = [] { return &GUICOLORSETTING(); };
    SCREENSERVICES().openCustomize = [] { GUICUSTOMIZE().Open(); };
}
