/*
 * Groups the game objects that pass the typed filter by folder name and shows one row per folder
 * with its count. The selection is kept both as a row and as a folder name; the rows are replaced
 * on each refresh, and the name finds the new one. A click on a row, an id search or the button
 * for all folders changes the selection here and then passes it on to the object browser and, when
 * there is one, the object editor. Create must have run first, as the other actions return early
 * until m_built is set.
 */
#include "devtools/BrowserFolder.h"

#include "core/StringConvert.h"
#include "devtools/BrowserEvents.h"
#include "devtools/BrowserObject.h"
#include "devtools/ObjectEditorLink.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/EditText.h"
#include "gui/widgets/ScrollableContainer.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/variables/HashKeyCache.h"

#include <algorithm>
#include <limits>
#include <map>

namespace gui {

namespace {
constexpr float kFolderBrowserWidth = 0.3f;
constexpr float kFolderBrowserHeight = 0.2f;
// Stands for a filter word that names no variable: no name ever gets this key.
constexpr HashKey kUnknownFilterWord = std::numeric_limits<HashKey>::max();
} // namespace

BrowserFolder::BrowserFolder()
{
    SetRelativePos(0.0f, 0.0f, false);
    SetRelativeSize(kFolderBrowserWidth, kFolderBrowserHeight, false);
    RefreshLayout();
}

bool BrowserFolder::Create()
{
    // Positions count in text lines: the button for all folders at 0, the id search at 1, the
    // filter at 2. The list therefore starts at 3 and gives up three lines of height.
    const float line = LineHeight();
    // The folder list runs to the window's bottom edge, under the resize button.
    BuildFrame(u"Folders", kFolderBrowserWidth, kFolderBrowserHeight, 3.0f * line,
               kFolderBrowserHeight - 3.0f * line);
    // Makes one captioned input row; the field starts where the caption's text ends, and its
    // handler runs when Return is pressed in it.
    const auto makeField = [this, line](std::u16string_view label, float y, auto handler) {
        Text* caption = MakeLine(label, 0.0f, y);
        Attach(caption);
        auto* field = new EditText();
        field->SetRelativeRect(TextWidth(label), y, kFolderBrowserWidth, line, true);
        field->SetMaxLines(1);
        field->SetColor(1.0f, 1.0f, 1.0f, 1.0f, true);
        field->AddHandler(EventOf(GuiEvent::EditReturn), handler);
        Attach(field);
        return field;
    };
    m_idField = makeField(u"Search by id: ", line, [this] { OnSearchById(); });
    m_filterField = makeField(u"Filterlist:", 2.0f * line, [this] { OnFilterEntered(); });
    Button* allFolders = MakeButton(u"All Folders", 0.0f, 0.0f, TextWidth(u"All Folders"), line);
    allFolders->AddHandler(EventOf(GuiEvent::Press), [this] { OnAllFolders(); });

    // Must be set before the refresh below, which does nothing on a window that is not built.
    m_built = true;
    m_selectedRow = nullptr;
    m_selectedFolder.clear();
    RefreshFolderList();
    return true;
}

void BrowserFolder::Show()
{
    if (!m_built)
    {
        return;
    }
    // Comes before the pending requests are run, because both test IsVisible and would only mark
    // themselves as pending again.
    Container::Show();
    // The clear runs before the select; in the other order it would wipe out the folder just
    // selected.
    if (m_pendingClear)
    {
        m_pendingClear = false;
        ClearSelection();
    }
    if (m_pendingSelect)
    {
        m_pendingSelect = false;
        SelectFolderOfObject(m_pendingId);
    }
    RefreshFolderList();
}

// Text such as "Tree..Big" gives "tree" and "big". Without a filter field the list is empty, which
// lets every object through.
StringList BrowserFolder::GetFilterWords() const
{
    StringList words;
    if (!m_filterField)
    {
        return words;
    }
    WString work = m_filterField->GetText();
    WString piece;
    while (NextToken(work, piece, u'.'))
    {
        if (!piece.empty())
        {
            words.push_back(WideToNarrow(ToLowerAscii(piece)));
        }
    }
    return words;
}

std::vector<HashKey> BrowserFolder::GetFilterKeys() const
{
    // Typed words are looked up, never added to the names of the program: a
    // word that names no variable is a flag no object has.
    std::vector<HashKey> keys;
    for (const String& word : GetFilterWords())
    {
        // Set beforehand so that an unknown word still adds a key. Leaving it out would widen the
        // result; with it, a mistyped word empties the list.
        HashKey key = kUnknownFilterWord;
        HashKeyCache::Find(word, key);
        keys.push_back(key);
    }
    return keys;
}

bool BrowserFolder::PassesFilter(const GameObject& object, const std::vector<HashKey>& keys)
{
    // True for an empty key list, so no filter means all objects pass.
    return std::all_of(keys.begin(), keys.end(),
                       [&object](HashKey key) { return object.GetFlag(key); });
}

void BrowserFolder::RefreshFolderList()
{
    if (!m_built || !GetList())
    {
        return;
    }
    BeginRows();
    MarkRow(m_selectedRow, false);
    m_selectedRow = nullptr;

    // Names in code-unit order, a prefix before the longer name.
    std::map<WString, int> counts;
    const std::vector<HashKey> filter = GetFilterKeys();
    for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
    {
        if (object && PassesFilter(*object, filter))
        {
            ++counts[object->folderName];
        }
    }
    for (const auto& [name, count] : counts)
    {
        // The row's name is the bare folder name, which SelectFolderRow reads back; only the
        // caption carries the count, as in "Trees (#12)".
        Button* row = AddRow(name, name + u" (#" + ToWString(count) + u")",
                             [this](Button* pressed) { SelectFolderRow(pressed); });
        if (name == m_selectedFolder)
        {
            m_selectedRow = row;
            MarkRow(row, true);
        }
    }
    // The selected folder has lost its last passing object, so its name is forgotten too and does
    // not select itself again when the folder returns.
    if (!m_selectedRow)
    {
        m_selectedFolder.clear();
    }
    EndRows();
}

void BrowserFolder::ClearSelection()
{
    if (!m_built)
    {
        return;
    }
    if (!IsVisible())
    {
        m_pendingClear = true;
    }
    MarkRow(m_selectedRow, false);
    m_selectedRow = nullptr;
    m_selectedFolder.clear();
}

void BrowserFolder::SelectFolderOfObject(uint32_t id)
{
    if (!m_built)
    {
        return;
    }
    if (!IsVisible())
    {
        // The later request wins over a pending clear.
        m_pendingSelect = true;
        m_pendingId = id;
        m_pendingClear = false;
    }
    ClearSelection();
    // An id without an object leaves nothing selected, since the old selection is already gone.
    if (const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id))
    {
        m_selectedFolder = object->folderName;
        RefreshFolderList();
    }
    // The folder has no row when the filter hides all its objects; then no event is sent.
    if (m_selectedRow)
    {
        QueueEvent(BrowserFolderSelectedEvent());
    }
}

void BrowserFolder::OnSearchById()
{
    if (!m_built || !m_idField)
    {
        return;
    }
    const uint32_t id = StringToULong(m_idField->GetText());
    // Checked before anything changes, so an unknown id leaves the selection, the object list and
    // the editor as they were.
    if (!GAMEOBJECTMANAGER().FindObject(id))
    {
        return;
    }
    SelectFolderOfObject(id);
    BrowserObject& objects = GUIBROWSEROBJECT();
    // Selecting by id neither informs the editor nor queues an event, unlike a click on an object
    // row, so both are done here.
    objects.SelectObjectById(id);
    if (ObjectEditorLink* editor = DEVTOOLSERVICES().editor)
    {
        editor->SetObjectById(id);
    }
    objects.QueueEvent(BrowserObjectSelectedEvent());
}

void BrowserFolder::OnFilterEntered()
{
    if (!m_built)
    {
        return;
    }
    // Both lists need the refresh, because the object browser takes its filter keys from this
    // window.
    RefreshFolderList();
    GUIBROWSEROBJECT().RefreshList();
}

void BrowserFolder::OnAllFolders()
{
    ClearSelection();
    // With no folder set, the object browser lists the objects of all folders that pass the
    // filter.
    GUIBROWSEROBJECT().ClearFolder();
    ClearObjectEditor();
}

void BrowserFolder::SelectFolderRow(Button* row)
{
    if (!m_built || !row)
    {
        return;
    }
    // A clear still pending would undo this choice at the next Show.
    m_pendingClear = false;
    MarkRow(m_selectedRow, false);
    m_selectedRow = row;
    // The name is stored along with the row, because the next refresh replaces the rows and finds
    // the selection by name.
    m_selectedFolder = row->GetName();
    MarkRow(row, true);
    QueueEvent(BrowserFolderSelectedEvent());
    GUIBROWSEROBJECT().SetFolder(m_selectedFolder);
    ClearObjectEditor();
}

void BrowserFolder::ClearObjectEditor()
{
    if (ObjectEditorLink* editor = DEVTOOLSERVICES().editor)
    {
        editor->ClearObject();
    }
}

} // namespace gui
