/*
 * Opens one editor dialog by its slot number and then reads and works its controls the way a user
 * would. Open remembers the slot, and the other helpers look the window up again from it on each
 * call, so Open comes first and no window handle is kept. Objects and the multi-selection live in
 * global state, which the destructor empties for the next test.
 */
#pragma once
// The editor's object dialogs under test: the registry opens them over the
// fixture records, the park's neighbours are recording fakes, and the game's
// selection is the focus system's list.

#include "core/StringConvert.h"
#include "editor/CDialog.h"
#include "editor/DialogList.h"
#include "editor/DialogSystem.h"
#include "objects/GameObjectManager.h"
#include "objects/links/Multiselection.h"
#include "platform/window/CommonDialogs.h"
#include "platform/window/DialogUser.h"
#include "support/FakeParkServices.h"
#include "support/FixtureRecords.h"
#include "support/InstalledDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

class ObjectDialogTest : public ::testing::Test
{
protected:
    ObjectDialogTest() { UseFixtureRecords(); }
    ~ObjectDialogTest() override
    {
        // The windows go first, so no open dialog is left showing objects that the next lines
        // remove.
        dialogs.CloseAll();
        MultiselectionClear();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        platform::ResetChoosers();
    }

    // Null when the slot holds no dialog after the toggle.
    HWND Open(uint32_t slot)
    {
        m_slot = slot;
        dialogs.Toggle(slot);
        CDialog* dialog = dialogs.GetSlot(slot);
        return dialog ? dialog->GetWindow() : nullptr;
    }
    HWND Window() const
    {
        CDialog* dialog = dialogs.GetSlot(m_slot);
        return dialog ? dialog->GetWindow() : nullptr;
    }
    HWND Control(int id) const { return GetDlgItem(Window(), id); }
    DialogList List(int id, bool combo = false) const { return DialogList(Window(), id, combo); }
    // Entries come in the control's own order, so comparing the whole vector also checks the
    // sorting.
    std::vector<std::string> Texts(int id, bool combo = false) const
    {
        const DialogList list = List(id, combo);
        std::vector<std::string> texts;
        for (LRESULT entry = 0; entry < list.Count(); ++entry)
        {
            const String text = WideToNarrow(list.Text(entry));
            texts.emplace_back(text.data(), text.size());
        }
        return texts;
    }
    std::string Text(int id) const
    {
        // Text beyond 255 characters is cut off. The buffer starts zeroed, so a failed read gives
        // an empty string.
        char16_t text[256] = {};
        GetDlgItemTextW(Window(), id, text, 256);
        const String narrow = WideToNarrow(text);
        return std::string(narrow.data(), narrow.size());
    }
    std::string Caption() const
    {
        char16_t text[256] = {};
        GetWindowTextW(Window(), text, 256);
        const String narrow = WideToNarrow(text);
        return std::string(narrow.data(), narrow.size());
    }
    // Selects the entry with that text (a user's click); false when there is none.
    bool Choose(int id, std::u16string_view text, bool doubleClick = false, bool combo = false)
    {
        const LRESULT entry = List(id, combo).FindExact(WString(text));
        if (entry < 0)
        {
            return false;
        }
        platform::UserSelect(Control(id), static_cast<int>(entry), doubleClick);
        return true;
    }
    // Sends the timer message directly, so a test need not wait for real time to pass.
    void Tick(UINT_PTR timer) { SendMessageW(Window(), WM_TIMER, timer, 0); }
    // An id of 0 stands for nothing selected and empties the list.
    void SelectInGame(uint32_t id)
    {
        m_park.focus.focused = id ? std::vector<uint32_t>{id} : std::vector<uint32_t>{};
    }
    static GameObjectPtr AddObject(uint32_t id, const WString& record, const WString& folder)
    {
        GameObjectPtr object(NewGameObject(record, folder));
        object->id = id;
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. The
        // id is set first, as the object is registered under it.
        EXPECT_TRUE(GAMEOBJECTMANAGER().AddObject(object));
        return object;
    }

    // Declared first and so destroyed last: the fake services outlive the dialogs.
    FakeParkServices m_park;
    InstalledDialogs dialogs;
    uint32_t m_slot = 0;
};
