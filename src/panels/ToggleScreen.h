#pragma once
// The toggles of the head-up bars: a screen that is shown or being shown is
// hidden, otherwise shown; nothing for a missing screen.

#include "screens/GuiAppContainer.h"
#include "screens/ScreenServices.h"

#include <optional>

inline void ToggleScreen(GuiAppContainer* screen)
{
    if (!screen)
    {
        return;
    }
    if (screen->IsShown())
    {
        screen->Hide();
    }
    else
    {
        screen->Show();
    }
}

// The statistics screen counts as open only when fully shown. Whether it is
// open now; none when the slot is empty.
inline std::optional<bool> ToggleStatisticsScreen()
{
    GuiAppContainer* statistics = SCREENSERVICES().Screen("GUISTATISTICS");
    if (!statistics)
    {
        return std::nullopt;
    }
    if (statistics->IsShownAtOnce())
    {
        statistics->Hide();
        return false;
    }
    statistics->Show();
    return true;
}
