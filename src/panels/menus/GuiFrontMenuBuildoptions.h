#pragma once
// The front menu's build-option bar: one button per main build category that
// opens the build menu in build mode on it, or closes the menu when it
// already shows that category. The button of the shown category wears its
// selected look.

#include "screens/GuiAppContainer.h"

#include <memory>
#include <vector>

class GuiFrontMenuBuildoptionButton;

class GuiFrontMenuBuildoptions : public GuiAppContainer
{
public:
    GuiFrontMenuBuildoptions();
    ~GuiFrontMenuBuildoptions() override;

    bool Init() override;

    // Gives every button the look of whether the build menu shows its category.
    void UpdateButtons();
    void OnButtonClicked(const GuiFrontMenuBuildoptionButton& button);

    const std::vector<std::unique_ptr<GuiFrontMenuBuildoptionButton>>& GetButtons() const
    {
        return m_buttons;
    }

private:
    std::vector<std::unique_ptr<GuiFrontMenuBuildoptionButton>> m_buttons;
};

GuiFrontMenuBuildoptions& GUIFRONTMENUBUILDOPTIONS();
