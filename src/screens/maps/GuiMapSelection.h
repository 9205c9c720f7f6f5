#pragma once
// The free-play screen: lists the free-play levels of the active user and
// starts the selected one with the start credits, park level and settings
// the player chose; a level with the player's saved game continues it.

#include "screens/ScreenSingleton.h"
#include "screens/maps/GuiBaseMapSelection.h"

struct EventData;

class GuiMapSelection final : public GuiBaseMapSelection
{
public:
    static constexpr char kUpdateCredits[] = "GuiMapSelection::UpdateCredits";

    ~GuiMapSelection() override;

    void OnShow() override;
    void OnHide() override;
    void Continue() override;
    void Restart() override;
    void IncreaseParkLevel() override;
    void DecreaseParkLevel() override;
    void ReloadMaps() override;

    // The credits spin control's step while one of its buttons is held.
    bool UpdateCredits(const EventData& event);

private:
    void SetParkLevel(int32_t level);
    // One step of the credits spin control on the selected map; true when the credits changed.
    bool StepCredits();
};

inline GuiMapSelection& GUIMAPSELECTION()
{
    return ScreenSingleton<GuiMapSelection>();
}
