#pragma once
// The status of the animal selected in the animal list: its name as the
// caption and the care tab. Opening it closes the animal list and the avatar
// status window.

#include "screens/GuiAppContainer.h"

namespace gui {
class Text;
} // namespace gui

class GuiAnimalStatus : public GuiAppContainer
{
public:
    GuiAnimalStatus();

    bool Init() override;
    void OnShow() override;
    void OnHide() override;

    void ToggleCare();

private:
    gui::Text* m_caption = nullptr;
};

GuiAnimalStatus& GUIANIMALSTATUS();
