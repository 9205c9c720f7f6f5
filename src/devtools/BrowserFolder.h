#pragma once
// The folder browser: the folders of all game objects that pass the keyword
// filter, each with its object count; it holds the id search and the filter
// that the object browser applies too. Choosing a folder lists its objects in
// the object browser. Selection requests that arrive while it is hidden run
// at the next Show.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "devtools/DeveloperWindow.h"
#include "objects/variables/HashKey.h"

#include <cstdint>
#include <vector>

class GameObject;

namespace gui {

class EditText;

class BrowserFolder final : public DeveloperWindow
{
public:
    BrowserFolder();

    bool Create();
    void Show() override;

    // Rebuilds the rows, keeping the list's scroll position.
    void RefreshFolderList();
    void ClearSelection();
    void SelectFolderOfObject(uint32_t id);

    // The filter field's words, split at ".", lower-cased; empty pieces dropped.
    StringList GetFilterWords() const;
    // The keys of the filter's words, read once for a pass over the objects.
    std::vector<HashKey> GetFilterKeys() const;
    // Every key names a bool variable of the object that is true.
    static bool PassesFilter(const GameObject& object, const std::vector<HashKey>& keys);

    void OnSearchById();
    void OnFilterEntered();
    void OnAllFolders();
    void SelectFolderRow(Button* row);

    const WString& GetSelectedFolder() const { return m_selectedFolder; }
    Button* GetSelectedRow() const { return m_selectedRow; }
    EditText* GetIdField() const { return m_idField; }
    EditText* GetFilterField() const { return m_filterField; }

private:
    void RebuildList() override { RefreshFolderList(); }
    void ClearObjectEditor();

    EditText* m_idField = nullptr;
    EditText* m_filterField = nullptr;
    bool m_pendingClear = false;
    bool m_pendingSelect = false;
    uint32_t m_pendingId = 0;
    Button* m_selectedRow = nullptr;
    WString m_selectedFolder;
};

inline BrowserFolder& GUIBROWSERFOLDER()
{
    return Singleton<BrowserFolder>::Instance();
}

} // namespace gui
