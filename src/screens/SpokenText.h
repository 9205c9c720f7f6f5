#pragma once
// The spoken texts of notices and instructions: the audio field of a text
// entry ("folder\file.ogg") played as speech through the park's audio link,
// which applies the voice volume and frees the sound once it has ended.

#include "core/Strings.h"

// False when there is no audio, the audio is off or the field is empty.
bool PlaySpokenText(const WString& audioFile);
bool SpokenTextExists(const WString& audioFile);
