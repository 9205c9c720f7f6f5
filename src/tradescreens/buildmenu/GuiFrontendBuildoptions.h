#pragma once
// The build category bar of the running game: one toggling button per build
// category that opens the build menu in build mode on its category; the
// button of the category the build menu shows is selected, the others not.

#include "gui/widgets/Radiobutton.h"
#include "panels/CategoryBarLink.h"
#include "screens/GuiAppContainer.h"

#include <memory>
#include <vector>

class GuiFrontendBuildoptionButton;

class GuiFrontendBuildoptions : public GuiAppContainer, public CategoryBarLink
{
public:
    GuiFrontendBuildoptions();
    ~GuiFrontendBuildoptions() override;

    bool Init() override;

    void RefreshButtonStates() override;
    // The build menu left a trade mode: the trade shop ends its shop mode too, so that the
    // object info panel closes and the next shop click opens the shop again.
    void LeaveTradeState() override;

    const std::vector<std::unique_ptr<GuiFrontendBuildoptionButton>>& GetButtons() const
    {
        return m_buttons;
    }

private:
    gui::RadioGroup m_group;
    std::vector<std::unique_ptr<GuiFrontendBuildoptionButton>> m_buttons;
};

GuiFrontendBuildoptions& GUIFRONTENDBUILDOPTIONS();
