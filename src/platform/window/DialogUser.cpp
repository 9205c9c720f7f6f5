/*
 * Plays a user's input by sending the messages that input would cause to the control or dialog
 * concerned. Typing, selecting and dragging first move the focus, then send their messages one at
 * a time. Dialog code runs inside these calls and may destroy windows or move the focus, so the
 * actions with several steps check the window or the focus again in between.
 */
#include "platform/window/DialogUser.h"

#include "platform/window/ControlState.h"
#include "platform/window/WindowRecord.h"

void platform::UserType(HWND edit, const std::u16string& text)
{
    if (!IsLiveWindow(edit) || !edit->enabled)
    {
        return;
    }
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    for (const char16_t unit : text)
    {
        // The previous character may have made the dialog move the focus or destroy the edit.
        // GetFocus differs from the edit in both cases, and the rest of the text is dropped.
        if (GetFocus() != edit)
        {
            return;
        }
        if (unit == u'\r')
        {
            UserKey(VK_RETURN);
            continue;
        }
        SendMessageW(edit, WM_CHAR, unit, 1);
    }
}

void platform::UserKey(int virtualKey)
{
    const HWND focus = GetFocus();
    SendMessageW(focus, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 1);
    // If handling the key-down moved the focus, the key-up is addressed to null instead of the old
    // control.
    SendMessageW(GetFocus() == focus ? focus : nullptr, WM_KEYUP, static_cast<WPARAM>(virtualKey),
                 1 | kKeyPreviousStateBit | (LPARAM{1} << 31));
}

void platform::UserClick(HWND button)
{
    if (!IsLiveWindow(button))
    {
        return;
    }
    if (button->className == kStaticClass)
    {
        // A static text takes no focus; it sees the mouse button itself.
        SendMessageW(button, WM_LBUTTONDOWN, 0, 0);
        SendMessageW(IsLiveWindow(button) ? button : nullptr, WM_LBUTTONUP, 0, 0);
        return;
    }
    SetFocus(button);
    SendMessageW(button, BM_CLICK, 0, 0);
}

void platform::UserSelect(HWND list, int index, bool doubleClick)
{
    if (!IsLiveWindow(list) || !list->control || !list->enabled)
    {
        return;
    }
    const bool combo = list->className == kComboBoxClass;
    SetFocus(list);
    // Taking the focus may already have destroyed the list. A negative answer such as LB_ERR ends
    // the action without a notification.
    if (!IsLiveWindow(list) ||
        SendMessageW(list, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0) < 0)
    {
        return;
    }
    if (combo || (list->style & LBS_NOTIFY))
    {
        NotifyDialog(list, LBN_SELCHANGE);
    }
    if (doubleClick && IsLiveWindow(list) && (combo || (list->style & LBS_NOTIFY)))
    {
        NotifyDialog(list, LBN_DBLCLK);
    }
}

void platform::UserDrag(HWND trackbar, const std::vector<LONG>& positions)
{
    if (!IsLiveWindow(trackbar) || !trackbar->control || !trackbar->enabled)
    {
        return;
    }
    const UINT scroll = (trackbar->style & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    const HWND dialog = trackbar->parent;
    SetFocus(trackbar);
    for (const LONG position : positions)
    {
        if (!IsLiveWindow(trackbar))
        {
            return;
        }
        MoveTrackbar(trackbar, position);
        if (!IsLiveWindow(trackbar))
        {
            return;
        }
        // The position is read back from the trackbar after the move, not taken from the caller's
        // list.
        SendMessageW(
            dialog, scroll,
            MAKEWPARAM(TB_THUMBTRACK, static_cast<int>(trackbar->control->trackbar.position)),
            reinterpret_cast<LPARAM>(trackbar));
    }
    if (IsLiveWindow(trackbar))
    {
        SendMessageW(dialog, scroll, MAKEWPARAM(TB_ENDTRACK, 0),
                     reinterpret_cast<LPARAM>(trackbar));
    }
}

void platform::UserClose(HWND dialog)
{
    SendMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
}
