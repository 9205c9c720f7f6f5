#pragma once
// A tab of a status window that refreshes its values every 0.2 s while it is
// shown, through a timer callback under the tab's own name.

#include "app/events/ShownTimer.h"
#include "screens/GuiAppContainer.h"

#include <string_view>

struct EventData;

class GuiStatusTab : public GuiAppContainer
{
public:
    // The tab slides in from the left like its window.
    GuiStatusTab(std::u16string_view layerName, std::string_view timerName);

    void OnShow() override;
    void OnHide() override;

    // The timed callback: refreshes the values; always false.
    virtual bool UpdateValues(const EventData& event) = 0;

private:
    ShownTimer m_update;
};
