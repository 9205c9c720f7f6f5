/*
 * Shows one object's variables as a two-column table of names and edit fields, and writes edited
 * texts back. SetObjectById finds the object, LoadRows copies its values into m_rows, and
 * RebuildTable turns those rows into pooled widgets. m_fields and m_fieldRows run in parallel and
 * link each field to its row, so they must be emptied before m_rows is. Requests made while the
 * window is hidden are kept and carried out by Show. The timer and the buttons go through the same
 * load and rebuild, saving and restoring the scroll position around it.
 */
#include "devtools/EditObject.h"

#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "devtools/BrowserFolder.h"
#include "devtools/BrowserObject.h"
#include "devtools/EditorRows.h"
#include "gui/GuiKinds.h"
#include "gui/Manager.h"
#include "gui/widgets/EditText.h"
#include "gui/widgets/ScrollableContainer.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"

#include <algorithm>

namespace gui {

namespace {
constexpr float kEditorWidth = 0.3f;
constexpr float kEditorHeight = 0.6f;
constexpr float kEditorTimerSeconds = 0.5f;
constexpr char16_t kEditorNoObject[] = u"No object selected";

} // namespace

EditObject::EditObject()
{
    SetRelativePos(0.0f, 0.0f, false);
    SetRelativeSize(kEditorWidth, kEditorHeight, false);
    RefreshLayout();
}

EditObject::~EditObject()
{
    // Pooled widgets are freed with the pools; the table must not keep them.
    if (GetList())
    {
        GetList()->RemoveAllItems();
    }
}

bool EditObject::Create()
{
    const float line = LineHeight();
    Button* resize = BuildFrame(kEditorNoObject, kEditorWidth, kEditorHeight, line,
                                kEditorHeight - 2.0f * line, 2);
    // The bottom row: five places of a fifth of the width each.
    const float place = 0.2f * kEditorWidth;
    const float bottom = kEditorHeight - line;
    const auto makeBottom = [&](std::u16string_view caption, int index,
                                void (EditObject::*handler)()) {
        Button* button =
            MakeButton(caption, place * static_cast<float>(index), bottom, place, line);
        button->AddHandler(EventOf(GuiEvent::Press), [this, handler] { (this->*handler)(); });
        return button;
    };
    makeBottom(u"refresh", 0, &EditObject::OnRefresh);
    m_autoRefreshButton = makeBottom(u"autorefresh", 1, &EditObject::OnAutoRefreshOn);
    // Shares place 1 with "autorefresh"; the two swap visibility, so one of them shows at a time.
    m_autoRefreshStopButton = makeBottom(u"autorefreshstop", 1, &EditObject::OnAutoRefreshOff);
    m_autoRefreshStopButton->SetVisible(false);
    makeBottom(u"load", 2, &EditObject::OnLoad);
    makeBottom(u"save", 3, &EditObject::OnSave);
    // The button is already a child of the window, so its rectangle is now given in fractions of
    // the window, not of the screen. The division by the window's size does this: 4 * 0.06 / 0.3
    // puts it at 0.8, the fifth place.
    resize->SetRelativeRect(4.0f * place / kEditorWidth, bottom / kEditorHeight,
                            place / kEditorWidth, line / kEditorHeight, true);

    SetRelativePos(0.0f, 0.4f, true);
    m_built = true;
    return true;
}

void EditObject::Show()
{
    if (!m_built)
    {
        return;
    }
    Container::Show();
    // Each request made while hidden cancels the other kind, so at most one of the two flags is
    // set and the latest request wins.
    if (m_pendingSet)
    {
        m_pendingSet = false;
        SetObjectById(m_pendingId);
    }
    if (m_pendingClear)
    {
        m_pendingClear = false;
        ClearObject();
    }
    RebuildTable();
    m_timer.Start(std::make_unique<MethodEventCallback<EditObject>>(this, &EditObject::OnTimer),
                  ShownTimer::TicksIn(kEditorTimerSeconds), 1);
}

void EditObject::Hide()
{
    m_timer.Stop();
    Container::Hide();
}

void EditObject::SetObject(GameObjectPtr object)
{
    m_focused = nullptr;
    // Kept while hidden too, so the next Show opens it.
    m_direct = std::move(object);
    if (!IsVisible())
    {
        m_pendingSet = true;
        // Id 0 makes ResolveObject return m_direct, which was stored above.
        m_pendingId = 0;
        m_pendingClear = false;
        return;
    }
    SetObjectById(0);
}

void EditObject::SetObjectById(uint32_t id)
{
    m_focused = nullptr;
    if (!IsVisible())
    {
        m_pendingSet = true;
        m_pendingId = id;
        m_pendingClear = false;
        return;
    }
    m_objectId = id;
    if (const GameObjectPtr object = ResolveObject())
    {
        LoadRows(*object);
    }
    else
    {
        // The old rows stay in m_rows, but with this flag off RebuildTable shows the empty table
        // and its title instead of them.
        m_hasObject = false;
    }
    RebuildTable();
}

void EditObject::ClearObject()
{
    if (!IsVisible())
    {
        m_pendingClear = true;
        m_pendingSet = false;
        return;
    }
    m_hasObject = false;
    // The fields point into the rows: they go first.
    m_fields.clear();
    m_fieldRows.clear();
    m_rows.Clear();
    RebuildTable();
}

GameObjectPtr EditObject::ResolveObject() const
{
    return m_objectId != 0 ? GAMEOBJECTMANAGER().FindObject(m_objectId) : m_direct;
}

void EditObject::LoadRows(const GameObject& object)
{
    m_hasObject = true;
    SetTitle(object.folderName + u"/" + object.recordName + u" IID: " +
             ConvertToWString(object.id));
    // The fields shown so far no longer stand for rows.
    m_fields.clear();
    m_fieldRows.clear();
    m_rows.Clear();
    // The lambda runs once for each row type, and all the types fill the same map.
    ForEachRowType([this, &object]<typename T>() { AddRows<T>(m_rows, object); });
}

void EditObject::PrepareField(EditText* field)
{
    field->SetMaxLines(1);
    field->AddHandler1Param(EventOf(GuiEvent::EditReturn), [this](Component* widget) {
        OnFieldCommit(static_cast<EditText*>(widget));
    });
    field->AddHandler1Param(EventOf(GuiEvent::Select), [this](Component* widget) {
        OnFieldActivate(static_cast<EditText*>(widget));
    });
    field->AddHandler1Param(EventOf(GuiEvent::Deselect), [this](Component* widget) {
        OnFieldDeactivate(static_cast<EditText*>(widget));
    });
}

void EditObject::RebuildTable()
{
    // The fields are about to be handed out again, possibly for other rows, so the old pointer
    // would no longer mean the field the user was in.
    m_focused = nullptr;
    if (!m_built || !IsVisible() || IsHiding())
    {
        return;
    }
    // The table lets go of its widgets before the pools are rewound and give them out again.
    ResetList();
    m_captionPool.Rewind();
    m_fieldPool.Rewind();
    m_fields.clear();
    m_fieldRows.clear();
    ScrollableContainer& table = *GetList();
    if (!m_hasObject)
    {
        SetTitle(kEditorNoObject);
        table.ContentChanged();
        return;
    }
    if (!ResolveObject())
    {
        table.ContentChanged();
        return;
    }
    for (auto& [name, row] : m_rows)
    {
        Text* caption = m_captionPool.Acquire();
        caption->SetAutoDelete(false);
        caption->SetText(name, false);
        // Names known to the data-type table appear pale blue, the others white.
        caption->SetColor(row.HasDataType ? 0.6f : 1.0f, row.HasDataType ? 0.6f : 1.0f, 1.0f, 1.0f,
                          true);
        table.AddComponentInTable(caption, false, false);

        EditText* field = m_fieldPool.Acquire();
        field->SetAutoDelete(false);
        // m_fields.size() is the index of the field just acquired, and m_preparedFields counts
        // those that already have handlers. If a first table has 5 rows and a later one 8, only
        // the sixth to eighth fields are prepared then; without the count a reused field would run
        // its handlers several times for one event.
        if (m_fields.size() >= m_preparedFields)
        {
            PrepareField(field);
            ++m_preparedFields;
        }
        field->SetText(row.Text);
        // The key is shown as a signed number, so 4294967295 reads as -1.
        field->SetTooltip(u"Hashkey = " + ConvertToWString(static_cast<int32_t>(row.Key)));
        field->SetName(name);
        field->SetColor(1.0f, 1.0f, 1.0f, 1.0f, true);
        m_fields.push_back(field);
        // Points into m_rows and is valid only until those rows are cleared.
        m_fieldRows.push_back(const_cast<EditRow*>(&row));
        table.AddComponentInTable(field, false, false);
    }
    table.ContentChanged();
}

EditRow* EditObject::RowOf(const EditText* field)
{
    // Gives null for a field that stands for no row at present; the event handlers rely on this to
    // ignore such fields.
    const auto found = std::find(m_fields.begin(), m_fields.end(), field);
    return found == m_fields.end() ? nullptr : m_fieldRows[size_t(found - m_fields.begin())];
}

EditText* EditObject::FindField(std::u16string_view name) const
{
    const auto found =
        std::find_if(m_fields.begin(), m_fields.end(),
                     [name](const EditText* field) { return field->GetName() == name; });
    return found == m_fields.end() ? nullptr : *found;
}

void EditObject::WriteField(EditText* field)
{
    EditRow* row = RowOf(field);
    if (!row)
    {
        return;
    }
    // The row takes the text first, because ApplyRow works from the row and not from the field.
    row->Text = field->GetText();
    row->Changed = true;
    if (!m_hasObject)
    {
        return;
    }
    if (const GameObjectPtr object = ResolveObject())
    {
        ForEachRowType([&]<typename T>() { ApplyRow<T>(*object, *row); });
    }
}

void EditObject::OnFieldCommit(EditText* field)
{
    WriteField(field);
    if (RowOf(field))
    {
        m_focused = field;
    }
}

void EditObject::OnFieldActivate(EditText* field)
{
    if (!RowOf(field))
    {
        return;
    }
    // At most one field stays selected, so the others are deselected before this one becomes the
    // focused field.
    for (EditText* other : m_fields)
    {
        if (other != field && other->IsSelected())
        {
            other->Deselect();
        }
    }
    m_focused = field;
}

void EditObject::OnFieldDeactivate(EditText* field)
{
    const EditRow* row = RowOf(field);
    // The row holds the text last loaded or written, so an equal text means there is nothing new
    // to write.
    if (row && field->GetText() != row->Text)
    {
        WriteField(field);
    }
}

bool EditObject::OnTimer(const EventData&)
{
    const Manager* manager = Manager::Find();
    if (!manager || !manager->IsGuiActive() || !m_autoRefresh || !m_hasObject)
    {
        return false;
    }
    const EditText* focused = m_focused;
    // Name, text and cursor are copied before the reload, which clears m_focused and refills the
    // pooled fields. After it, the old pointer serves only to tell that a field had the focus.
    const WString name = focused ? focused->GetName() : WString();
    const WString text = focused ? focused->GetText() : WString();
    const int32_t cursor = focused ? focused->GetCursor() : 0;
    const float scroll = GetScroll();
    SetObjectById(m_objectId);
    GetList()->SetScrollPosition(std::clamp(scroll, 0.0f, 1.0f));
    if (focused)
    {
        // What the user is typing stays in its field; the row keeps the
        // object's value until the field commits.
        if (EditText* field = FindField(name))
        {
            field->SetText(text);
            field->SetCursor(cursor);
            field->Select();
            field->UpdateCaret();
            m_focused = field;
        }
    }
    return false;
}

void EditObject::OnRefresh()
{
    if (m_hasObject)
    {
        // Taken before the reload, since the rebuild empties the list.
        const float scroll = GetScroll();
        SetObjectById(m_objectId);
        GetList()->SetScrollPosition(std::clamp(scroll, 0.0f, 1.0f));
    }
    GUIBROWSEROBJECT().RefreshList();
    GUIBROWSERFOLDER().RefreshFolderList();
}

void EditObject::OnAutoRefreshOn()
{
    m_autoRefresh = true;
    m_autoRefreshButton->SetVisible(false);
    m_autoRefreshStopButton->SetVisible(true);
}

void EditObject::OnAutoRefreshOff()
{
    m_autoRefresh = false;
    m_autoRefreshButton->SetVisible(true);
    m_autoRefreshStopButton->SetVisible(false);
}

void EditObject::OnLoad()
{
    const GameObjectPtr edited = m_hasObject ? ResolveObject() : GameObjectPtr();
    if (!edited)
    {
        return;
    }
    const float scroll = GetScroll();
    // Held as copies, so the comparisons in the loop do not depend on an object that the loop
    // itself is rewriting.
    const WString record = edited->recordName;
    const WString folder = edited->folderName;
    DataImpl& data = DATA();
    // The record is dropped from the data store before the loop copies it into the objects again.
    data.DropRecord(record, folder);
    for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
    {
        // Both names must match; a record of the same name in another folder is left alone.
        if (object && object->recordName == record && object->folderName == folder)
        {
            // The object's variable keys are cleared before the record is copied in, and the morph
            // state is applied last, on top of the copied values.
            object->ClearVariableKeys();
            data.CopyRecordToObject(record, *object, folder);
            object->ApplyMorphState();
        }
    }
    // The rows show the values just read, so a later save writes those back.
    LoadRows(*edited);
    RebuildTable();
    GetList()->SetScrollPosition(std::clamp(scroll, 0.0f, 1.0f));
}

void EditObject::OnSave()
{
    // Without an object the pointer is empty and nothing is saved.
    if (const GameObjectPtr object = m_hasObject ? ResolveObject() : GameObjectPtr())
    {
        SaveRowsToRecord(*object, m_rows);
    }
}

} // namespace gui
