#pragma once
// The application's own settings, taken from the options by the start-up
// configuration pass.

#include "core/Strings.h"

#include <cstdint>

struct ApplicationSettings
{
    bool logging = false;
    bool fullscreen = false;
    bool debug = false;
    bool taskSwitchLocked = false;
    WString textureQuality;
    // Names of the event files in the log folder; "none" or empty for none.
    WString eventLog;
    WString record;
    WString replay;
    bool manEnabled = false;
    bool noNPC = false;
    bool noPreload = false;
    int32_t resolutionWidth = 1024;
    int32_t resolutionHeight = 768;
    uint32_t multisample = 0;
};
