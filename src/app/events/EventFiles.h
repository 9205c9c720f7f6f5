#pragma once
// Opens the event log, recording and replay named by the settings, in the log
// folder. Names come from the user's configuration; one that would leave the
// log folder is refused.

#include "core/Strings.h"

#include <string_view>

class EventSystem;
struct ApplicationSettings;

// Whether a setting names a file: neither empty nor "none".
bool NamesEventFile(std::u16string_view name);

// The recording is not opened when a replay of the same name is set up, so a
// replay never overwrites itself.
void OpenEventFiles(EventSystem& events, const ApplicationSettings& settings,
                    std::u16string_view logFolder);
