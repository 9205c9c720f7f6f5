#pragma once
// A user's actions on the modeless dialogs of WinControls.h. Headless tests
// play the user with them; the drawn dialogs turn mouse and keys into the
// same calls, so both raise the same messages. Each action is a no-op on a
// dead window, and stops when the dialog goes away in the middle of it.

#include "platform/window/WinControls.h"

#include <string>
#include <vector>

namespace platform {
// Focuses the edit, selects its text and types text over it a character at a
// time (WM_CHAR to the edit's procedure, so a subclass sees each); "\r"
// arrives as the return key (WM_KEYDOWN).
void UserType(HWND edit, const std::u16string& text);
// Presses a key on the focused control (WM_KEYDOWN to its procedure).
void UserKey(int virtualKey);
// Clicks a button (BM_CLICK: a check box changes first, then BN_CLICKED), or
// a static text with the left mouse button (STN_CLICKED with SS_NOTIFY).
void UserClick(HWND button);
// Selects an entry of a list or combo box and notifies the dialog
// (LBN_SELCHANGE for a list with LBS_NOTIFY, CBN_SELCHANGE); a double
// click adds LBN_DBLCLK.
void UserSelect(HWND list, int index, bool doubleClick = false);
// Drags a trackbar's thumb through the positions: each move notifies
// (WM_NOTIFY) and scrolls (WM_HSCROLL, WM_VSCROLL for TBS_VERT, with
// TB_THUMBTRACK), the release ends with TB_ENDTRACK.
void UserDrag(HWND trackbar, const std::vector<LONG>& positions);
// The close box: WM_SYSCOMMAND with SC_CLOSE.
void UserClose(HWND dialog);
} // namespace platform
