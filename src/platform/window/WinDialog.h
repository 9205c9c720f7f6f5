#pragma once
// Modal dialogs of the Win32 shape, built from a template in memory: list
// boxes of the combo-box kind, check boxes and push buttons with their
// messages. The dialogs are kept in memory and not drawn; a running dialog
// is answered by the scripts of DialogScript.h, as a user would answer it.

#include "platform/window/WinUser.h"

#include <string>
#include <utility>
#include <vector>

using INT_PTR = intptr_t;
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;

// Notifications in the high word of WM_COMMAND's wParam.
constexpr WORD BN_CLICKED = 0;
constexpr WORD CBN_SELCHANGE = 1;

constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BST_UNCHECKED = 0;
constexpr UINT BST_CHECKED = 1;

constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr UINT CB_GETITEMDATA = 0x0150;
constexpr UINT CB_SETITEMDATA = 0x0151;
constexpr LRESULT CB_ERR = -1;

// Window, dialog and control styles the templates use.
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD DS_3DLOOK = 0x0004;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_NOIDLEMSG = 0x0100;
constexpr DWORD DS_SETFOREGROUND = 0x0200;
constexpr DWORD DS_CENTER = 0x0800;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
// A click checks the button and unchecks the other automatic radio buttons
// next to it in the dialog's order (its group).
constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
constexpr DWORD BS_TYPEMASK = 0x000F;

constexpr WPARAM MAKEWPARAM(int low, int high)
{
    return static_cast<WPARAM>(static_cast<WORD>(low)) |
           static_cast<WPARAM>(static_cast<WORD>(high)) << 16;
}

// Where a dialog or control stands, in dialog units: the top left corner and
// the size.
struct DialogUnitRect
{
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
};

// A dialog template in dialog units, held as a structure rather than the
// packed resource layout, since it never leaves the process.
struct DialogItemTemplate
{
    DialogItemTemplate() = default;
    // The fields in the order of the resource layout, the placement spelled out.
    DialogItemTemplate(int itemId, std::u16string itemClass, std::u16string itemText, short x,
                       short y, short cx, short cy, DWORD itemStyle)
        : id(itemId), className(std::move(itemClass)),
          text(std::move(itemText)), placement{x, y, cx, cy}, style(itemStyle)
    {
    }

    int id = 0;
    std::u16string className;
    std::u16string text;
    DialogUnitRect placement;
    DWORD style = 0;
};

struct DialogTemplate
{
    DWORD style = 0;
    DialogUnitRect placement;
    std::u16string caption;
    std::u16string fontName;
    WORD fontSize = 0;
    std::vector<DialogItemTemplate> items;
};

// Runs the dialog modally: WM_INITDIALOG with initParam, then the answers of
// its script. Returns EndDialog's result, -1 when it cannot be run.
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const DialogTemplate* dialogTemplate,
                                HWND parent, DLGPROC procedure, LPARAM initParam);
BOOL EndDialog(HWND dialog, INT_PTR result);
// 0 for a control the dialog does not have.
LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// The caption of a dialog or the title of a window.
BOOL SetWindowTextW(HWND window, LPCWSTR text);
