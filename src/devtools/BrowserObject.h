#pragma once
// The object browser: the game objects of the folder chosen in the folder
// browser, or of all folders, by record name with their ids. Pressing a row
// opens the object in the object editor and queues BrowserObjectSelected for
// the game's object-browser screen.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "devtools/DeveloperWindow.h"

#include <cstdint>

namespace gui {

class BrowserObject final : public DeveloperWindow
{
public:
    BrowserObject();

    bool Create();
    void Show() override;

    // Rebuilds the rows, keeping the list's scroll position.
    void RefreshList();
    void SetFolder(std::u16string_view name);
    void ClearFolder();
    void SelectObjectById(uint32_t id);
    void SelectObjectRow(Button* row);

    const WString& GetFolder() const { return m_folder; }
    Button* GetSelectedRow() const { return m_selectedRow; }

private:
    void RebuildList() override { RefreshList(); }

    bool m_pendingRebuild = false;
    bool m_pendingSelect = false;
    uint32_t m_pendingId = 0;
    bool m_pendingClear = false;
    Button* m_selectedRow = nullptr;
    WString m_folder;
    bool m_selectById = false;
    uint32_t m_wantedId = 0;
};

inline BrowserObject& GUIBROWSEROBJECT()
{
    return Singleton<BrowserObject>::Instance();
}

} // namespace gui
