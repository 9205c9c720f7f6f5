#pragma once
// The base of the screens that list park objects of one kind in a scrolling
// table of rows (animals, facilities, plants, visitors, staff). It finds the
// shared widgets, lays the table out after its template cells, reconciles the
// rows with the objects on each refresh (reusing rows, keeping the order and
// the selection), sorts by one key in the list's own direction and refreshes
// the rows' values once a second while shown. A concrete list names its
// layer, its buttons, the objects it scans and keeps, and its row class.

#include "gui/WidgetsFwd.h"
#include "objects/GameObjectManager.h"
#include "panels/ScrollBarHome.h"
#include "panels/menus/GuiFrontMenuPanel.h"
#include "panels/objectlist/ObjectListSort.h"

#include <vector>

class GuiObjectListEntry;
struct EventData;

// The table a list's rows fill: the first cell's place relative to the list and the pixel size
// of a row.
struct RowTable
{
    float startX = 0.0f;
    float startY = 0.0f;
    int32_t width = 0;
    int32_t height = 0;
};

// Lays the list out as a table after the template pictures prefix + column + "_" + row found
// anywhere in the screen (moved into the list first, then deleted). False when the templates
// are missing or make no table.
bool SetUpRowTable(gui::Container& screen, gui::Container& list, std::u16string_view prefix,
                   RowTable& table);
// Empties the list's table (its scroll parts stay) and starts it again at the first cell.
void RestartRowTable(gui::ScrollableContainer& list, const RowTable& table);
// Adds the row to the table's next cell at the row size; the row's widgets keep their pixel
// places and sizes within the row.
void PlaceRowInTable(gui::Container& list, gui::Container& row, const RowTable& table);

class GuiObjectList : public GuiFrontMenuPanel
{
public:
    explicit GuiObjectList(std::u16string_view layerName);
    ~GuiObjectList() override;

    bool Init() override;
    void OnShow() override;
    void OnHide() override;
    void ShowImmediately() override;

    // Brings the rows in line with the objects the list accepts.
    void Refresh();
    // Selects the row of the object; with focus the list refreshes first and the row follows
    // the object in the park.
    void SelectObject(uint32_t id, bool withFocus);
    // Sorts by the key in the direction (None keeps the order) and refreshes.
    void SetSort(ObjectListSort sort, bool ascending);
    // The periodic update: a refresh and every row's values, only while shown.
    virtual void UpdateValues();
    virtual void OnEntryPressed(GuiObjectListEntry* row);
    virtual void OnEntryDoubleClicked(GuiObjectListEntry* row);

    ObjectListSort GetSort() const { return m_sort; }
    bool IsAscending() const { return m_ascending; }
    const std::vector<GuiObjectListEntry*>& GetRows() const { return m_rows; }
    GuiObjectListEntry* GetSelectedRow() const { return m_selected; }
    uint32_t GetSelectedId() const;
    gui::ScrollableContainer* GetListContainer() const { return m_list; }
    gui::Button* GetCloseButton() const { return m_closeButton; }
    // The layer's name followed by "::UpdateValues".
    const String& GetCallbackName() const { return m_callbackName; }

protected:
    virtual bool BuildListWidgets() = 0;
    virtual void AfterRefresh() {}
    virtual void OnEntrySelected(GuiObjectListEntry* /*row*/, bool /*withoutFocus*/) {}
    virtual void OnEntryDeselected(GuiObjectListEntry* /*row*/) {}
    // The filter: true keeps the object.
    virtual bool AcceptObject(const GameObjectPtr& object, const GameObjectPtr& selected) = 0;
    // The objects to scan; all objects unless a list narrows them.
    virtual const GameObjectManager::ObjectMap& GetObjectCollection() const;
    virtual GuiObjectListEntry* CreateEntry() = 0;

    float updatePeriod = 1.0f;

private:
    bool OnUpdateValuesEvent(const EventData& event);
    void RemoveUpdateCallback();
    // New rows for the ids, reusing the pooled ones first.
    void AppendRows(const std::vector<uint32_t>& ids, std::vector<GuiObjectListEntry*>& pool);
    void SortRows();

    ObjectListSort m_sort = ObjectListSort::Name;
    bool m_ascending = false;
    gui::ScrollableContainer* m_list = nullptr;
    GuiObjectListEntry* m_selected = nullptr;
    std::vector<GuiObjectListEntry*> m_rows;
    gui::Button* m_closeButton = nullptr;
    String m_callbackName;
    bool m_callbackRegistered = false;
    RowTable m_table;
    ScrollBarHome m_barHome;
};
