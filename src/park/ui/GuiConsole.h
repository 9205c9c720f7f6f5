#pragma once
// The in-game console, as park services log to it and the developer keys toggle it.

#include "core/Strings.h"

class GuiConsole
{
public:
    virtual ~GuiConsole() = default;

    // Appends the text as the newest line.
    virtual void AddLine(const WString& text) = 0;
    // Hides the shown console and shows the hidden one.
    virtual void ToggleShown() = 0;
};
