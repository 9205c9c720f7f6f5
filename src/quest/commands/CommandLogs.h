#pragma once
// The log entries of the game's GUI and system commands name their source files.

#include "core/ErrorImpl.h"

#include <cstdint>

inline ErrorImpl& GuiCommandsLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\GuiCommands", line);
}

inline ErrorImpl& SystemCommandsLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\SystemCommands", line);
}
