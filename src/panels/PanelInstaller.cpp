#include "panels/PanelInstaller.h"

#include "buildmode/BuildModeServices.h"
#include "core/Singleton.h"
#include "game/Game.h"
#include "game/level/LevelLists.h"
#include "game/level/LevelSettings.h"
#include "game/level/LoadSaveImpl.h"
#include "game/links/GameServices.h"
#include "game/screenshots/ScreenshotHandler.h"
#include "graphics/GraphicsServices.h"
#include "graphics/screenshot/ScreenshotWriter.h"
#include "graphics/screenshot/ScreenshotWriterLink.h"
#include "panels/GameOrders.h"
#include "panels/GameSessionLink.h"
#include "panels/PanelServices.h"
#include "panels/command/GuiCommand.h"
#include "panels/menus/GuiAchievementMenu.h"
#include "panels/menus/GuiCampaignMenu.h"
#include "panels/menus/GuiDeposit.h"
#include "panels/menus/GuiFrontMenu.h"
#include "panels/menus/GuiFrontMenuBuildoptions.h"
#include "panels/menus/GuiFrontMenuInventory.h"
#include "panels/menus/GuiFrontMenuMMO.h"
#include "panels/menus/GuiFrontend.h"
#include "panels/menus/GuiHelpMenu.h"
#include "panels/menus/GuiIngameOptions.h"
#include "panels/menus/GuiNewsMenu.h"
#include "panels/menus/GuiRadarMap.h"
#include "panels/menus/GuiUserManager.h"
#include "panels/piemenu/GuiPieMenu.h"
#include "panels/piemenu/PieMenuAddRailOrder.h"
#include "panels/statistics/GuiStatistics.h"
#include "panels/status/GuiAnimalStatus.h"
#include "panels/status/GuiAvatarStatus.h"
#include "panels/status/GuiAvatarStatusQuestlist.h"
#include "panels/status/GuiNeedStatus.h"
#include "panels/status/GuiSkills.h"
#include "park/ParkServices.h"
#include "park/level/LevelSettingsLink.h"
#include "quest/QuestPanelsLink.h"
#include "quest/QuestServices.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"

void PanelInstaller::Install(Game& game)
{
    InstallMenus();
    InstallObjectPanels();
    InstallHeadUpBars(game);
    InstallStatusPanels();
}

// The front menus in their start-up and hide slots, and the radar map as the
// quest commands make it.
void PanelInstaller::InstallMenus()
{
    struct RadarMapForQuests final : QuestPanelsLink
    {
        void EnsureRadarMap() override { GUIRADARMAP(); }
    };
    static RadarMapForQuests radarMapForQuests;
    QUESTSERVICES().panels = &radarMapForQuests;
    auto& slots = SCREENSERVICES().screens;
    slots["GUIFRONTMENU"] = [] { return &GUIFRONTMENU(); };
    slots["GUIFRONTMENUBUILDOPTIONS"] = [] { return &GUIFRONTMENUBUILDOPTIONS(); };
    slots["GUIFRONTMENUINVENTORY"] = [] { return &GUIFRONTMENUINVENTORY(); };
    slots["GUIACHIEVEMENTMENU"] = [] { return &GUIACHIEVEMENTMENU(); };
    slots["GUIRADARMAP"] = [] { return &GUIRADARMAP(); };
    slots["GUIUSERMANAGER"] = [] { return &GUIUSERMANAGER(); };
    slots["GUICAMPAIGNMENU"] = [] { return &GUICAMPAIGNMENU(); };
    SCREENSERVICES().refreshFrontMenuInventory = [] {
        GUIFRONTMENUINVENTORY().UpdateActiveStates();
    };
}

// The pie menu and the command panel, created on first use through their slots,
// with the game's own orders behind their command items. Build mode runs the
// add-rail order itself. The pie menu's connector is drawn after the scene,
// before the GUI.
void PanelInstaller::InstallObjectPanels()
{
    static GameOrders orders;
    GameOrdersLink::Install(&orders);
    static PieMenuAddRailOrder addRail;
    BUILDMODESERVICES().pieMenu = &addRail;
    SCREENSERVICES().screens["GUIPIEMENU"] = []() -> GuiAppContainer* { return &GUIPIEMENU(); };
    SCREENSERVICES().screens["GUICOMMAND"] = []() -> GuiAppContainer* { return &GUICOMMAND(); };
    GAMESERVICES().placePieMenu = [](NiCamera& /*camera*/) {
        if (Singleton<GuiPieMenu>::Exists())
        {
            GUIPIEMENU().DrawConnector();
        }
    };
}

// The head-up bars, the options screen and the staff skills panel: the deposit
// bar refreshed by the economy, the front-end bar keeping the save name, the
// online bar, and the game's session behind their saves, loads and restarts.
void PanelInstaller::InstallHeadUpBars(Game& game)
{
    struct GameSession final : GameSessionLink
    {
        explicit GameSession(Game& running) : game(running) {}
        SaveOutcome SaveGame(WString& name) override { return game.SaveGameWithOutcome(name); }
        WString GetSaveFolder() const override
        {
            return game.m_savePathList.empty() ? WString() : game.m_savePathList.front();
        }
        bool SaveLocation(const WString& folder, const WString& name) override
        {
            return LOADSAVE().SaveLocation(folder, name, true);
        }
        void StoreSavedLocation(const WString& path) override { game.StoreSavedLocation(path); }
        void SetLocationState(std::string_view state, const WString& location) override
        {
            game.SetLocationState(location, WString(), state, false);
        }
        int32_t RestartLevel(const String& fileName) override
        {
            StartSettings settings;
            settings.options = PARKSERVICES().levelSettings->Rules().options;
            LevelLists& lists = LEVELLISTS();
            if (lists.IsCampaignMission(fileName))
            {
                return lists.StartCampaignMission(fileName, settings);
            }
            return lists.FreeMaps().Find(fileName) ? lists.StartFreeGameMap(fileName, settings)
                                                   : LevelLists::kNotStarted;
        }
        void TakeScreenshot() override { SCREENSHOTHANDLER().TakeScreenshot(); }
        bool IsScreenshotWriterIdle() override
        {
            const ScreenshotWriterLink* link = InstalledGraphicSlots().screenshots;
            ScreenshotWriter* writer = link ? link->GetWriter() : nullptr;
            return !writer || writer->IsWriteDone();
        }
        Game& game;
    };
    static GameSession session(game);
    PANELSERVICES().gameSession = &session;
    auto& slots = SCREENSERVICES().screens;
    slots["GUIDEPOSIT"] = [] {
        GuiDeposit& deposit = ScreenSingleton<GuiDeposit>();
        PARKSERVICES().deposit = &deposit;
        return &deposit;
    };
    slots["GUIFRONTEND"] = [] { return &GUIFRONTEND(); };
    slots["GUIINGAMEOPTIONS"] = [] { return &GUIINGAMEOPTIONS(); };
    slots["GUIFRONTMENUMMO"] = [] { return &GUIFRONTMENUMMO(); };
    slots["GUISKILLS"] = [] { return &GUISKILLS(); };
    SCREENSERVICES().setFrontEndSaveName = [](const WString& saveName) {
        GUIFRONTEND().currentSaveName = saveName;
    };
    // The save dialog offers the front end's current save name.
    GAMESERVICES().parkName = [] { return GUIFRONTEND().currentSaveName; };
}

// The status panels in their start-up and hide slots; the need status
// follows the avatar from the entry into a location state to its exit.
void PanelInstaller::InstallStatusPanels()
{
    auto& slots = SCREENSERVICES().screens;
    slots["GUINEWSMENU"] = [] { return &GUINEWSMENU(); };
    slots["GUINEEDSTATUS"] = [] { return &GUINEEDSTATUS(); };
    slots["GUIAVATARSTATUS"] = [] { return &GUIAVATARSTATUS(); };
    slots["GUIANIMALSTATUS"] = [] { return &GUIANIMALSTATUS(); };
    slots["GUIAVATARSTATUSQUESTLIST"] = [] { return &ScreenSingleton<GuiAvatarStatusQuestlist>(); };
    slots["GUIHELPMENU"] = [] { return &GUIHELPMENU(); };
    // The object information panel keeps a shown help screen on the object it displays.
    SCREENSERVICES().showHelpObject = [](const GameObject* object) {
        if (object)
        {
            GUIHELPMENU().ShowObject(*object);
        }
    };
    slots["GUISTATISTICS"] = [] {
        GuiStatistics& statistics = GUISTATISTICS();
        PANELSERVICES().statistics = &statistics;
        return &statistics;
    };
    // The quest system, the game's users and the list's rows reach the list through its slot.
    QUESTSERVICES().questList = &ScreenSingleton<GuiAvatarStatusQuestlist>();
    GAMESERVICES().locationStateEntered = [] { GUINEEDSTATUS().StartWatching(); };
    GAMESERVICES().locationStateLeft = [] { GUINEEDSTATUS().StopWatching(); };
}
