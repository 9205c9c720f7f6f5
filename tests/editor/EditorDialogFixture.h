/*
 * Keeps the slot and window of the last dialog opened, so the other helpers need only a control
 * id. Open must come first; until then the window is null and the item helpers have nothing to
 * address. Texts come back as UTF-8 so that tests can compare them with plain literals.
 */
#pragma once
// Opens one editor dialog through the registry and plays its user on the
// headless dialog stand-in.

#include "core/StringConvert.h"
#include "editor/CDialog.h"
#include "platform/win32/Utf.h"
#include "platform/window/DialogUser.h"
#include "support/InstalledDialogs.h"

#include <gtest/gtest.h>

#include <string>

class EditorDialogFixture : public ::testing::Test
{
protected:
    // Opens the slot's dialog; the window, or null when it did not open.
    HWND Open(uint32_t slot)
    {
        // Stored before the toggle, so IsOpen asks about this slot even when the dialog fails to
        // open.
        m_slot = slot;
        // A toggle, so calling Open on a slot that is already open closes it and returns null.
        dialogs.Toggle(slot);
        CDialog* dialog = dialogs.GetSlot(slot);
        m_window = dialog ? dialog->GetWindow() : nullptr;
        return m_window;
    }
    // Asks the registry, because m_window keeps its old handle after the dialog closes.
    bool IsOpen() const { return dialogs.GetSlot(m_slot) != nullptr; }
    // Unchecked: the slot must be open and must hold a T, or the reference is invalid.
    template <typename T> T& Dialog() const { return *static_cast<T*>(dialogs.GetSlot(m_slot)); }

    HWND Item(int id) const { return GetDlgItem(m_window, id); }
    std::string Text(int id) const
    {
        // Texts longer than 511 characters are cut.
        char16_t text[512] = {};
        GetDlgItemTextW(m_window, id, text, 512);
        return platform::Utf16ToUtf8(text);
    }
    void Type(int id, const std::u16string& text) const { platform::UserType(Item(id), text); }
    void Click(int id) const { platform::UserClick(Item(id)); }
    void Drag(int id, LONG position) const { platform::UserDrag(Item(id), {position}); }
    LONG Position(int id) const
    {
        return static_cast<LONG>(SendMessageW(Item(id), TBM_GETPOS, 0, 0));
    }
    // A box in the indeterminate state counts as not checked.
    bool Checked(int id) const { return IsDlgButtonChecked(m_window, id) == BST_CHECKED; }
    // The texts of a list box, or of a combo box.
    std::vector<std::string> Entries(int id, bool combo = false) const
    {
        std::vector<std::string> entries;
        const LRESULT count = SendMessageW(Item(id), combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
        for (LRESULT index = 0; index < count; ++index)
        {
            // Neither message takes a buffer length, so an entry must fit in 511 characters and
            // its terminator.
            char16_t text[512] = {};
            SendMessageW(Item(id), combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(index),
                         reinterpret_cast<LPARAM>(text));
            entries.push_back(platform::Utf16ToUtf8(text));
        }
        return entries;
    }
    // Matches the whole text exactly and gives the row of the first match, or -1.
    int Find(int id, const std::string& text, bool combo = false) const
    {
        const auto entries = Entries(id, combo);
        const auto found = std::find(entries.begin(), entries.end(), text);
        return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
    }

    InstalledDialogs dialogs;
    HWND m_window = nullptr;
    uint32_t m_slot = 0;
};
