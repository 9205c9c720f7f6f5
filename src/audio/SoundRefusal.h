#pragma once
// The one log line of a sound file that is not played: the file and why.

#include "core/Strings.h"

// Logs "sound file "<path>" refused: <reason>" and returns false, for the caller to pass on.
bool RefuseSoundFile(const WString& path, const char16_t* reason);
