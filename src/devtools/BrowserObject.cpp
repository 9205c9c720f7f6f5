/*
 * Lists the game objects that pass the folder browser's filter and, when a folder is set, lie in
 * that folder, and keeps one of them selected. Setting a folder, clearing it and selecting by id
 * take effect at once while the window is visible; otherwise each leaves a pending flag for Show.
 * RefreshList rebuilds all rows and recovers the selection by object id, so the row pointer is
 * good only until the next rebuild. A click on a row also informs the editor and queues an event.
 */
#include "devtools/BrowserObject.h"

#include "core/StringConvert.h"
#include "devtools/BrowserEvents.h"
#include "devtools/BrowserFolder.h"
#include "devtools/ObjectEditorLink.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"

#include <map>
#include <utility>

namespace gui {

namespace {
constexpr float kObjectBrowserWidth = 0.3f;
constexpr float kObjectBrowserHeight = 0.2f;
} // namespace

BrowserObject::BrowserObject() = default;

bool BrowserObject::Create()
{
    SetRelativePos(0.0f, 0.0f, false);
    SetRelativeSize(kObjectBrowserWidth, kObjectBrowserHeight, true);
    const float line = LineHeight();
    BuildFrame(u"Objects", kObjectBrowserWidth, kObjectBrowserHeight, line,
               kObjectBrowserHeight - 2.0f * line);
    // Directly below the folder browser.
    SetRelativePos(0.0f, kObjectBrowserHeight, true);
    // RefreshList returns early until this is set, so it has to come first.
    m_built = true;
    m_folder.clear();
    RefreshList();
    return true;
}

void BrowserObject::Show()
{
    if (!m_built)
    {
        return;
    }
    Container::Show();
    // At most one of the three flags is set, since each request made while hidden resets the other
    // two: the latest one wins.
    if (m_pendingRebuild)
    {
        m_pendingRebuild = false;
        m_selectedRow = nullptr;
        RefreshList();
    }
    if (m_pendingSelect)
    {
        m_pendingSelect = false;
        SelectObjectById(m_pendingId);
    }
    if (m_pendingClear)
    {
        m_pendingClear = false;
        ClearFolder();
    }
    // Runs even with nothing pending, to pick up objects added, removed or changed while the
    // window was hidden.
    RefreshList();
}

void BrowserObject::RefreshList()
{
    if (!m_built || !GetList())
    {
        return;
    }
    // The id is read from the old row before the rows are rebuilt.
    const uint32_t selectedId = m_selectedRow ? StringToULong(m_selectedRow->GetName()) : 0;
    // Tells no selection apart from a selected object whose id is 0.
    const bool hadSelection = m_selectedRow != nullptr;
    BeginRows();
    m_selectedRow = nullptr;

    // By record name in code-unit order; equal names by id, as the manager's
    // own order follows no rule.
    const std::vector<HashKey> filter = GUIBROWSERFOLDER().GetFilterKeys();
    std::map<std::pair<WString, uint32_t>, GameObjectPtr> entries;
    for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
    {
        if (object && BrowserFolder::PassesFilter(*object, filter))
        {
            entries.emplace(std::pair(object->recordName, id), object);
        }
    }
    int count = 0;
    for (const auto& [key, object] : entries)
    {
        const WString& record = key.first;
        if (!m_folder.empty() && object->folderName != m_folder)
        {
            continue;
        }
        ++count;
        // The name is the bare id, which is parsed back on a click and on the next refresh; the
        // caption reads like "Oak IID: 12".
        Button* row = AddRow(ToWString(object->id), record + u" IID: " + ToWString(object->id),
                             [this](Button* pressed) { SelectObjectRow(pressed); });
        const bool wasSelected = hadSelection && object->id == selectedId;
        // A wanted id stays in force over later refreshes, so an object the filter hid for a while
        // is marked again when it returns.
        if (wasSelected || (m_selectById && object->id == m_wantedId))
        {
            MarkRow(m_selectedRow, false);
            m_selectedRow = row;
            MarkRow(row, true);
        }
    }
    SetTitle(u"Objects (" + ToWString(count) + u")");
    EndRows();
}

// Drops the row selection along with the old folder. An empty name lists the objects of all
// folders.
void BrowserObject::SetFolder(std::u16string_view name)
{
    if (!m_built)
    {
        return;
    }
    m_folder = WString(name);
    if (IsVisible())
    {
        m_selectedRow = nullptr;
        RefreshList();
        return;
    }
    m_pendingRebuild = true;
    m_pendingSelect = false;
    m_pendingClear = false;
}

void BrowserObject::ClearFolder()
{
    if (!m_built)
    {
        return;
    }
    // Reset even while hidden; otherwise a refresh could mark the object last searched for again.
    m_selectById = false;
    if (!IsVisible())
    {
        m_pendingClear = true;
        m_pendingRebuild = false;
        m_pendingSelect = false;
        return;
    }
    MarkRow(m_selectedRow, false);
    m_selectedRow = nullptr;
    m_folder.clear();
    RefreshList();
}

void BrowserObject::SelectObjectById(uint32_t id)
{
    if (!m_built)
    {
        return;
    }
    if (!IsVisible())
    {
        m_pendingSelect = true;
        m_pendingId = id;
        m_pendingRebuild = false;
        m_pendingClear = false;
        return;
    }
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    if (!object)
    {
        return;
    }
    m_selectById = true;
    m_wantedId = id;
    // Switches to the object's own folder, as it might not be listed under the current one. The
    // filter still applies and can leave it without a row.
    m_folder = object->folderName;
    m_selectedRow = nullptr;
    RefreshList();
}

void BrowserObject::SelectObjectRow(Button* row)
{
    if (!m_built || !row)
    {
        return;
    }
    // Ends a selection by id as well. With 5 wanted and 9 clicked, the next refresh would
    // otherwise match both rows, and the later one in the list would win.
    m_pendingRebuild = m_pendingSelect = m_pendingClear = m_selectById = false;
    MarkRow(m_selectedRow, false);
    m_selectedRow = row;
    MarkRow(row, true);
    if (ObjectEditorLink* editor = DEVTOOLSERVICES().editor)
    {
        editor->SetObjectById(StringToULong(row->GetName()));
    }
    QueueEvent(BrowserObjectSelectedEvent());
}

} // namespace gui
