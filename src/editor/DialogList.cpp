/*
 * Wraps the parallel list box and combo box messages: each operation names both, and Send picks
 * one by the kind of control. Nothing is cached, so every call asks the control itself. LB_ERR and
 * CB_ERR are both -1, which lets one comparison serve both kinds.
 */
#include "editor/DialogList.h"

LRESULT DialogList::Send(UINT listMessage, UINT comboMessage, WPARAM wParam, LPARAM lParam) const
{
    return SendDlgItemMessageW(m_dialog, m_id, m_combo ? comboMessage : listMessage, wParam,
                               lParam);
}

void DialogList::Clear() const
{
    Send(LB_RESETCONTENT, CB_RESETCONTENT, 0, 0);
}

LRESULT DialogList::Add(const WString& text, LPARAM data) const
{
    const LRESULT index =
        Send(LB_ADDSTRING, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // A negative index is a refusal or lack of memory. The data must go to the returned index,
    // since a sorting list may insert the entry anywhere.
    if (index >= 0)
    {
        Send(LB_SETITEMDATA, CB_SETITEMDATA, static_cast<WPARAM>(index), data);
    }
    return index;
}

bool DialogList::Delete(LRESULT index) const
{
    // Later entries move down by one index, so indices read before the call may be stale.
    return Send(LB_DELETESTRING, CB_DELETESTRING, static_cast<WPARAM>(index), 0) != LB_ERR;
}

LRESULT DialogList::Count() const
{
    return Send(LB_GETCOUNT, CB_GETCOUNT, 0, 0);
}

LRESULT DialogList::Selection() const
{
    return Send(LB_GETCURSEL, CB_GETCURSEL, 0, 0);
}

void DialogList::Select(LRESULT index) const
{
    Send(LB_SETCURSEL, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

WString DialogList::Text(LRESULT index) const
{
    const LRESULT length = Send(LB_GETTEXTLEN, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0)
    {
        return WString();
    }
    // The control writes a terminator too: "Fog" needs 4 elements, and the resize cuts the text
    // back to 3.
    WString text(static_cast<size_t>(length) + 1, u'\0');
    Send(LB_GETTEXT, CB_GETLBTEXT, static_cast<WPARAM>(index),
         reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

LPARAM DialogList::Data(LRESULT index) const
{
    return Send(LB_GETITEMDATA, CB_GETITEMDATA, static_cast<WPARAM>(index), 0);
}

LRESULT DialogList::FindExact(const WString& text) const
{
    // Starting at -1 searches the whole list from its first entry.
    return Send(LB_FINDSTRINGEXACT, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                reinterpret_cast<LPARAM>(text.c_str()));
}

WString DialogList::SelectedText() const
{
    const LRESULT selection = Selection();
    return selection < 0 ? WString() : Text(selection);
}
