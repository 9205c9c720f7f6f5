#pragma once
// The object editor: a live editor of one game object's variables, one row
// per variable name with its value as editable text. A committed text is
// written straight into the object; the buttons reload the rows, switch a
// timed reload (every 0.5 s) on and off, re-read the object's record into
// every object of that record and save the rows that are data parameters
// into the record's file. The object comes by id, or directly (a terrain
// cell's object) with id 0; the editor then acts on that object.

#include "app/events/EventData.h"
#include "app/events/ShownTimer.h"
#include "core/Singleton.h"
#include "devtools/DeveloperWindow.h"
#include "devtools/ObjectEditorLink.h"
#include "devtools/RowMap.h"
#include "gui/widgets/EditText.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <vector>

namespace gui {

class EditObject final : public DeveloperWindow, public ObjectEditorLink
{
public:
    EditObject();
    ~EditObject() override;

    bool Create();
    void Show() override;
    void Hide() override;

    void SetObject(GameObjectPtr object);
    void SetObjectById(uint32_t id) override;
    void ClearObject() override;
    void LoadRows(const GameObject& object);
    void RebuildTable();

    void OnRefresh();
    void OnAutoRefreshOn();
    void OnAutoRefreshOff();
    void OnLoad();
    void OnSave();
    // Return always writes the field's text; leaving a field writes it only
    // when the user changed it, so a text filled before the object changed
    // never overwrites the live value.
    void OnFieldCommit(EditText* field);
    void OnFieldActivate(EditText* field);
    void OnFieldDeactivate(EditText* field);
    // The timed reload; false, so the timer event goes on to other listeners.
    bool OnTimer(const EventData& event);

    bool HasObject() const { return m_hasObject; }
    uint32_t GetObjectId() const { return m_objectId; }
    bool IsAutoRefresh() const { return m_autoRefresh; }
    const RowMap& GetRowMap() const { return m_rows; }
    const std::vector<EditText*>& GetFields() const { return m_fields; }
    EditText* FindField(std::u16string_view name) const;
    EditText* GetFocusedField() const { return m_focused; }

    static constexpr const char* kTimerName = "EditObject::Update";

private:
    void RebuildList() override { RebuildTable(); }
    // The object by id, or the direct object when the id is 0.
    GameObjectPtr ResolveObject() const;
    EditRow* RowOf(const EditText* field);
    void WriteField(EditText* field);
    void PrepareField(EditText* field);

    bool m_pendingSet = false;
    uint32_t m_pendingId = 0;
    bool m_pendingClear = false;
    bool m_hasObject = false;
    uint32_t m_objectId = 0;
    GameObjectPtr m_direct;
    bool m_autoRefresh = false;
    // Registered once however often the window is shown.
    ShownTimer m_timer{kTimerName};
    Button* m_autoRefreshButton = nullptr;
    Button* m_autoRefreshStopButton = nullptr;
    ObjectPool<Text> m_captionPool{100};
    ObjectPool<EditText> m_fieldPool{100};
    size_t m_preparedFields = 0;
    std::vector<EditText*> m_fields;
    std::vector<EditRow*> m_fieldRows;
    EditText* m_focused = nullptr;
    RowMap m_rows;
};

inline EditObject& GUIEDITOBJECT()
{
    return Singleton<EditObject>::Instance();
}

} // namespace gui
