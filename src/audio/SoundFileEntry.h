#pragma once
// One file of the sound-file index: its extension ("ogg" or "wav") and full path.

#include "core/Strings.h"

struct SoundFileEntry
{
    WString extension;
    WString path;
};
