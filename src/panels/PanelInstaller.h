#pragma once
// The in-game panels in their start-up and hide slots: the front menus, the
// radar map, the pie menu and the command panel with the game's orders, the
// head-up bars with the game's session behind their saves, loads and
// restarts, and the status panels.
class Game;

class PanelInstaller
{
public:
    static void Install(Game& game);

private:
    static void InstallMenus();
    static void InstallObjectPanels();
    static void InstallHeadUpBars(Game& game);
    static void InstallStatusPanels();
};
