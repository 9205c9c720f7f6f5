#pragma once
// The in-game console.

#include "core/Strings.h"

class GuiConsole
{
public:
    virtual ~GuiConsole() = default;

    // Appends the text as the newest line.
    virtual void AddLine(const WString& text) = 0;
};
