#pragma once
// The status of the animal selected in the animal list: its name as the
// caption, the care tab and the feats tab, which exclude each other. Opening
// it closes the animal list and the avatar status window; closing it closes
// both tabs.

#include "panels/status/GuiStatusWindow.h"

class GuiAnimalStatus : public GuiStatusWindow
{
public:
    GuiAnimalStatus();

    bool Init() override;
    void OnShow() override;
    void OnHide() override;

    void ToggleCare();
    void ToggleFeats();

private:
    // Opens the tab when it is closed and closes it otherwise; the other tab closes.
    void ToggleTab(GuiAppContainer& tab, GuiAppContainer& other);
};

GuiAnimalStatus& GUIANIMALSTATUS();
