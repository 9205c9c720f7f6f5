/*
 * Fills a list box with one line for each slot that has an opener entry, moves the dialog beside
 * its parent and turns a double-click into a toggle of the chosen slot. The slot number travels as
 * item data: OnInitDialog stores it with the line and OnCommand reads it back, so the text of a
 * line is never searched or parsed.
 */
#include "editor/CDialogOpener.h"

#include "editor/DialogSystem.h"
#include "editor/EditorResources.h"
#include "park/ParkServices.h"
#include "park/ui/DialogSystemLink.h"

int CDialogOpener::OnInitDialog(WPARAM, LPARAM)
{
    for (uint32_t slot = 0; slot < DialogSystem::kSlotCount; ++slot)
    {
        const char16_t* entry = EditorDialogOf(slot).openerEntry;
        if (!entry)
        {
            continue;
        }
        // The list sorts its entries, so the item data carries the slot.
        const LRESULT item = SendDlgItemMessageW(GetWindow(), kList, LB_ADDSTRING, 0,
                                                 reinterpret_cast<LPARAM>(entry));
        SendDlgItemMessageW(GetWindow(), kList, LB_SETITEMDATA, static_cast<WPARAM>(item),
                            static_cast<LPARAM>(slot));
    }
    PlaceBesideParent();
    return 1;
}

void CDialogOpener::PlaceBesideParent()
{
    RECT parent;
    RECT own;
    if (!GetWindowRect(GetParent(GetWindow()), &parent) || !GetWindowRect(GetWindow(), &own))
    {
        return;
    }
    const LONG width = own.right - own.left;
    const LONG height = own.bottom - own.top;
    LONG x = parent.right;
    LONG y = parent.top + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYDLGFRAME);
    // Pulled back from the right and bottom edges of the primary screen. With a parent ending at
    // 1900, a screen 1920 wide and a dialog 300 wide, x becomes 1620.
    x = std::min<LONG>(x, GetSystemMetrics(SM_CXSCREEN) - width);
    y = std::min<LONG>(y, GetSystemMetrics(SM_CYSCREEN) - height);
    // SWP_NOSIZE makes the call ignore the two zero sizes, and SWP_NOZORDER the null window.
    SetWindowPos(GetWindow(), nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
}

int CDialogOpener::OnCommand(WPARAM wParam, LPARAM)
{
    if (LOWORD(wParam) != kList || HIWORD(wParam) != LBN_DBLCLK)
    {
        return 0;
    }
    const LRESULT selection = SendDlgItemMessageW(GetWindow(), kList, LB_GETCURSEL, 0, 0);
    if (selection != LB_ERR)
    {
        const LRESULT slot = SendDlgItemMessageW(GetWindow(), kList, LB_GETITEMDATA,
                                                 static_cast<WPARAM>(selection), 0);
        if (DialogSystemLink* dialogs = PARKSERVICES().dialogs)
        {
            dialogs->ToggleDialog(static_cast<uint32_t>(slot));
        }
    }
    return 1;
}
