#pragma once
// The cursor functions of the Win32 shape: cursors loaded from ".cur" and
// ".ani" files, the current cursor, its display counter and the cursor of a
// window's class. With a display the current cursor becomes the host's
// colour cursor (an animated one shows its first frame); headless, the calls
// are only recorded (see HostCursor.h).

#include "platform/window/WinUser.h"

// Makes the cursor current (null: none); returns the previous one.
HCURSOR SetCursor(HCURSOR cursor);
// FALSE for a handle that is not a live cursor, e.g. one destroyed before.
BOOL DestroyCursor(HCURSOR cursor);
// Counts up for TRUE and down for FALSE; the cursor shows while the count is
// not negative. Returns the new count.
int ShowCursor(BOOL show);
namespace platform {
// What LoadImageW does for IMAGE_CURSOR: a cursor file, the size the file's.
// Null for a missing or unreadable file.
HCURSOR LoadCursorFile(LPCWSTR name);
// What SetClassLongW does for GCL_HCURSOR: the value is kept; returns the
// previous one, 0 for a dead window.
uintptr_t SetClassCursor(HWND window, intptr_t value);
} // namespace platform
