#pragma once
// Input put into the host's window system as if the user had made it: it
// travels the same way as real input and arrives as window messages. Used by
// automated runs and tests. False when the window does not exist or the
// window system refused the input.

#include "platform/window/WinUser.h"

namespace platform {
enum class HostWindowEvent
{
    FocusGained,
    FocusLost,
    Resized,
    Close,
};

bool SendHostKey(HWND window, int virtualKey, bool down, bool repeat = false, bool alt = false);
bool SendHostText(HWND window, const char* utf8);
bool SendHostMouseMove(HWND window, int x, int y);
// Buttons 0 left, 1 middle, 2 right; clicks counts the clicks in a row.
bool SendHostMouseButton(HWND window, int button, bool down, int clicks, int x, int y);
// Wheel steps away from the user are positive.
bool SendHostWheel(HWND window, int steps);
bool SendHostWindowEvent(HWND window, HostWindowEvent kind, int width = 0, int height = 0);
} // namespace platform
