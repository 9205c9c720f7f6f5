#pragma once
// Modeless dialogs made from registered templates, and the common controls
// on them: edits, buttons, list and combo boxes, trackbars and static texts.
// Each control has a window procedure of its own, so a dialog can subclass it;
// keys go to the procedure of the control that has the focus. Headless, the
// user is played by the functions of DialogUser.h; with a display the open
// dialogs are drawn over the game's window.

#include "platform/window/WinDialog.h"

using LONG_PTR = intptr_t;

// Notifications in the high word of WM_COMMAND's wParam.
constexpr WORD LBN_SELCHANGE = 1;
constexpr WORD LBN_DBLCLK = 2;
constexpr WORD LBN_SETFOCUS = 4;
constexpr WORD LBN_KILLFOCUS = 5;
constexpr WORD CBN_SETFOCUS = 3;
constexpr WORD CBN_KILLFOCUS = 4;
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
// A click on a static text with SS_NOTIFY.
constexpr WORD STN_CLICKED = 0;

constexpr UINT BM_CLICK = 0x00F5;
constexpr UINT EM_GETSEL = 0x00B0;
constexpr UINT EM_SETSEL = 0x00B1;

constexpr UINT LB_ADDSTRING = 0x0180;
constexpr UINT LB_INSERTSTRING = 0x0181;
constexpr UINT LB_DELETESTRING = 0x0182;
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETCURSEL = 0x0186;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;
constexpr UINT LB_GETTEXTLEN = 0x018A;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_SELECTSTRING = 0x018C;
constexpr UINT LB_GETTOPINDEX = 0x018E;
constexpr UINT LB_FINDSTRING = 0x018F;
constexpr UINT LB_SETTOPINDEX = 0x0197;
constexpr UINT LB_GETITEMDATA = 0x0199;
constexpr UINT LB_SETITEMDATA = 0x019A;
constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;
constexpr LRESULT LB_ERR = -1;

constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_INSERTSTRING = 0x014A;
constexpr UINT CB_FINDSTRING = 0x014C;
constexpr UINT CB_SELECTSTRING = 0x014D;
constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
constexpr UINT CB_GETTOPINDEX = 0x015B;
constexpr UINT CB_SETTOPINDEX = 0x015C;

constexpr UINT WM_USER = 0x0400;
constexpr UINT TBM_GETPOS = WM_USER;
constexpr UINT TBM_GETRANGEMIN = WM_USER + 1;
constexpr UINT TBM_GETRANGEMAX = WM_USER + 2;
constexpr UINT TBM_SETPOS = WM_USER + 5;
constexpr UINT TBM_SETRANGE = WM_USER + 6;
constexpr UINT TBM_SETRANGEMIN = WM_USER + 7;
constexpr UINT TBM_SETRANGEMAX = WM_USER + 8;
// Trackbar scroll codes in the low word of WM_HSCROLL's and WM_VSCROLL's wParam.
constexpr WORD TB_THUMBTRACK = 5;
constexpr WORD TB_ENDTRACK = 8;

constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_SORT = 0x0100;
// The combo box keeps its entries' texts in lower case (A to Z).
constexpr DWORD CBS_LOWERCASE = 0x4000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_GROUPBOX = 0x0007;
constexpr DWORD SS_BLACKFRAME = 0x0007;
constexpr DWORD SS_NOTIFY = 0x0100;
constexpr DWORD TBS_VERT = 0x0002;

constexpr int GWLP_WNDPROC = -4;

// The header of WM_NOTIFY's lParam.
struct NMHDR
{
    HWND hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};
// Sent by a trackbar whenever its position changes, by a program or a user.
constexpr UINT TRBN_THUMBPOSCHANGING = static_cast<UINT>(-1502);
struct NMTRBTHUMBPOSCHANGING
{
    NMHDR hdr;
    DWORD dwPos = 0;
    int nReason = 0;
};

// Window class names of the controls.
inline constexpr const char16_t* kEditClass = u"EDIT";
inline constexpr const char16_t* kButtonClass = u"BUTTON";
inline constexpr const char16_t* kStaticClass = u"STATIC";
inline constexpr const char16_t* kListBoxClass = u"LISTBOX";
inline constexpr const char16_t* kComboBoxClass = u"COMBOBOX";
inline constexpr const char16_t* kTrackbarClass = u"msctls_trackbar32";

inline LPCWSTR MAKEINTRESOURCEW(WORD id)
{
    return reinterpret_cast<LPCWSTR>(static_cast<uintptr_t>(id));
}

namespace platform {
// Makes a template known under a resource number; a second one replaces the first.
void RegisterDialogTemplate(WORD resource, DialogTemplate dialogTemplate);
// One dialog unit in pixels.
constexpr double kDialogUnitX = 1.5;
constexpr double kDialogUnitY = 1.625;
} // namespace platform

void InitCommonControls();
// A modeless dialog from a registered template (the name made by MAKEINTRESOURCEW):
// WM_INITDIALOG reaches the procedure, with the handle, before this returns.
// Null when the template is unknown or the procedure is missing. The dialog
// starts hidden unless its template has WS_VISIBLE.
HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC procedure,
                        LPARAM initParam);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND control);
HWND GetParent(HWND window);
BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int size);
int GetWindowTextW(HWND window, LPWSTR buffer, int size);
int GetWindowTextLengthW(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
BOOL IsWindowVisible(HWND window);
// Dialogs come forward without taking the keys; nothing to do here.
BOOL SetForegroundWindow(HWND window);
// The control that takes the keys; the old one hears WM_KILLFOCUS, the new one WM_SETFOCUS.
HWND SetFocus(HWND window);
HWND GetFocus();
// GWLP_WNDPROC only: the previous procedure, 0 for a dead window or another index.
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtrW(HWND window, int index);
LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
