#pragma once
// The cursor functions of the Win32 shape: cursors loaded from ".cur" and
// ".ani" files, the current cursor, its display counter and the cursor of a
// window's class. With a display the current cursor becomes the host's
// colour cursor (an animated one shows its first frame); headless, the calls
// are only recorded (see HostCursor.h).

#include "platform/window/WinUser.h"

constexpr UINT IMAGE_CURSOR = 2;
constexpr UINT LR_LOADFROMFILE = 0x0010;
constexpr int GCL_HCURSOR = -12;

// Loads a cursor file (IMAGE_CURSOR with LR_LOADFROMFILE; the size is the
// file's). Null for other requests and for a missing or unreadable file.
HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int width, int height, UINT flags);
// Makes the cursor current (null: none); returns the previous one.
HCURSOR SetCursor(HCURSOR cursor);
// FALSE for a handle that is not a live cursor, e.g. one destroyed before.
BOOL DestroyCursor(HCURSOR cursor);
// Counts up for TRUE and down for FALSE; the cursor shows while the count is
// not negative. Returns the new count.
int ShowCursor(BOOL show);
// Only GCL_HCURSOR is kept; returns the previous value, 0 for a dead window
// or another index.
DWORD SetClassLongW(HWND window, int index, LONG value);
