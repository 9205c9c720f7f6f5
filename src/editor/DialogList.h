#pragma once
// One list box or combo box of an editor dialog, addressed by its control id.
// The dialogs fill, read and select their lists through it, so the list and
// combo messages are spelt in one place.

#include "core/Strings.h"
#include "platform/window/WinControls.h"

class DialogList
{
public:
    DialogList(HWND dialog, int id, bool combo = false) : m_dialog(dialog), m_id(id), m_combo(combo)
    {
    }

    void Clear() const;
    // The entry's index (the list may sort it), LB_ERR when refused.
    LRESULT Add(const WString& text, LPARAM data = 0) const;
    bool Delete(LRESULT index) const;
    LRESULT Count() const;
    // The chosen entry, LB_ERR when none.
    LRESULT Selection() const;
    void Select(LRESULT index) const;
    WString Text(LRESULT index) const;
    LPARAM Data(LRESULT index) const;
    // The first entry whose text equals text (ignoring case), LB_ERR when none.
    LRESULT FindExact(const WString& text) const;
    WString SelectedText() const;

private:
    LRESULT Send(UINT listMessage, UINT comboMessage, WPARAM wParam, LPARAM lParam) const;

    HWND m_dialog;
    int m_id;
    bool m_combo;
};
