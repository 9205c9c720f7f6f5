#pragma once
// The campaign's mission list on the map selection's layer: missions in the
// campaign's order with their state, the first unsolved one selected when it
// opens. A started mission continues the player's saved game; others start
// by a fresh copy with the chosen settings. Start credits are not offered.

#include "screens/ScreenSingleton.h"
#include "screens/maps/GuiBaseMapSelection.h"

class GuiCampaignMenu final : public GuiBaseMapSelection
{
public:
    GuiCampaignMenu();

    void OnShow() override;
    void Continue() override;
    // Asks first; removes the player's save, quests and level shot of the mission.
    void Restart() override;
    void ReloadMaps() override;
};

inline GuiCampaignMenu& GUICAMPAIGNMENU()
{
    return ScreenSingleton<GuiCampaignMenu>();
}
