#pragma once
// Brings every game screen into existence at game start, in one fixed order:
// some loaded now, the others registered to load at their first showing; and
// hides the in-game screens when the application changes state.

#include "core/Strings.h"

#include <string_view>

class GuiAppContainer;

struct GuiStartMode
{
    // The application's start state; "dseditor" sets up no screen at all.
    String startState;
    bool client = false;
    // The location-service (server) mode sets up the icons and the notice only.
    bool server = false;
};

void InitGui(const GuiStartMode& mode);
// The screen of an accessor name ("GUIMAINMENU"): this area's screens directly, the
// others from their ScreenServices slot (null after "<name> not available" was logged).
GuiAppContainer* ScreenByAccessor(std::string_view accessor);
void HideAllScreens();
