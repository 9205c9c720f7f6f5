#pragma once
// The screens and services of later areas that the front-end screens reach:
// the in-game panels, trade screens, chat and online bar by their accessor
// names ("GUICOMMAND"), and the few operations of those screens the front
// end calls. The composition root installs them, tests install fakes; an
// empty slot logs "<name> not available" once and the step goes on.

#include "core/Singleton.h"
#include "core/Strings.h"

#include <functional>
#include <map>
#include <set>
#include <string_view>

class DeveloperBrowserLink;
class GameLocationLink;
class GameObject;
class GuiAppContainer;

struct ScreenServices
{
    // Each slot returns its screen, creating it on first use.
    using ScreenSlot = std::function<GuiAppContainer*()>;
    std::map<String, ScreenSlot, std::less<>> screens;

    // The front end's quick-save name, set when the main menu starts a save.
    std::function<void(const WString& saveName)> setFrontEndSaveName;
    // The inventory's mode (7 colours objects).
    std::function<int32_t()> getInventoryMode;
    // The inventory forgets its selected item; the front menu's inventory bar
    // enables its buttons for the current state.
    std::function<void()> resetInventorySelection;
    std::function<void()> refreshFrontMenuInventory;
    // The application's quit, asking first or not, restarting, saving.
    std::function<void(bool ask, bool restart, bool save)> quitDialog;
    // The build menu rebuilds its categories from the level's hidden ones.
    std::function<void()> refreshBuildCategories;
    // The shown help screen explains the object the information panels show (null: none).
    std::function<void(const GameObject* object)> showHelpObject;
    // The animal list selects the animal the user picked in the park.
    std::function<void(uint32_t animalId)> selectAnimal;
    // The customise screen opens on the focused object.
    std::function<void()> openCustomize;

    // The program runs as an online client (set by InitGui).
    bool clientMode = false;

    DeveloperBrowserLink* developerBrowser = nullptr;
    GameLocationLink* gameLocation = nullptr;

    // The screen of the slot, or null after "<name> not available" was logged once.
    GuiAppContainer* Screen(std::string_view accessor);
    // Shows the screen of the slot; an empty slot is reported as Screen reports it.
    void ShowScreen(std::string_view accessor);
    // The game's location switch, or null after "GameLocationLink not available" was
    // logged once.
    GameLocationLink* GameLocation();
    // Logs "<name> not available" the first time for each name.
    void ReportMissing(std::string_view name);
    // Empties every slot and forgets what was reported.
    void Clear();

private:
    std::set<String, std::less<>> m_reported;
};

inline ScreenServices& SCREENSERVICES()
{
    return Singleton<ScreenServices>::Instance();
}
