#pragma once
// The build menu, the object information panels, the inventory, the shop, the
// goods and upgrades panels and the park lists, in their start-up and hide
// slots, and as the panels, the build mode and the game reach them.
class TradeScreenInstaller
{
public:
    static void Install();
    // The two object information panels, whose slots the GUI's start-up fills first.
    static void InstallObjectInfoPanels();
    // The shop, made once the GUI runs.
    static void InstallShop();
    static void InstallBuildMenu();
};
