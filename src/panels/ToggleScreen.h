#pragma once
// A toggle of the head-up bars: hides a screen that is shown or being shown,
// shows it otherwise; nothing for a missing screen.

#include "screens/GuiAppContainer.h"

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
