#pragma once
// Key codes of the input events (virtual-key codes plus three mouse buttons)
// and the lower-case key names that data files and the editor's key lists use.

#include "core/Strings.h"

#include <cstdint>
#include <set>

// The name of a key code; empty for a code without a name.
WString GetKeyName(int32_t code);
// Lower-cases the name in place (A to Z only) and looks it up; 0 ("none")
// for an unknown name.
int32_t GetKeyCode(WString& name);
// Fills both tables once; the key functions call it on first use.
void BuildKeyNameTables();

// True when the application object exists and its special-flag word shares a
// bit with the mask.
bool TestAppFlag(uint32_t mask);

// Whether a set of held key codes holds shift (16) or control (17); the event
// system asks it before passing key presses to callbacks bound to no key.
bool IsShiftOrControlHeld(const std::set<int32_t>& heldKeys);
