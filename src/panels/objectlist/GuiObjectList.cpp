/*
 * Shows game objects as rows of a scrolling table and keeps them current by a timer while the list
 * is shown. Refresh does the main work: it collects the accepted ids, reuses or creates rows,
 * sorts and places them, then restores scroll position and selection. Showing, sorting, the timer
 * and a focused selection all lead to it. The rows in m_rows are raw pointers that Refresh deletes
 * when they are surplus, and m_selected points to one of them, so it is cleared before rows change
 * hands.
 */
#include "panels/objectlist/GuiObjectList.h"

#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "app/events/ShownTimer.h"
#include "core/StringConvert.h"
#include "gui/KeyCodes.h"
#include "gui/Manager.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "panels/menus/GuiFrontMenu.h"
#include "panels/objectlist/GuiObjectListEntry.h"
#include "park/ParkServices.h"
#include "park/ui/FocusSystem.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenServices.h"
#include "screens/widgets/ScreenWidgets.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace {

constexpr int kObjectListWaitCursor = 5;
constexpr int kObjectListStandardCursor = 2;
constexpr uint16_t kObjectListTimerLevel = 1;

} // namespace

// Sizing and inserting the row can move its children, so their offsets are taken first and applied
// again afterwards. A child at x 110 in a row at x 100 has dx 10; once the row stands at x 300,
// the child is put at 310.
void PlaceRowInTable(gui::Container& list, gui::Container& row, const RowTable& table)
{
    struct Placed
    {
        gui::Component* widget;
        int32_t dx, dy, width, height;
    };
    std::vector<Placed> placed;
    for (gui::Component* child : row.GetChildren())
    {
        placed.push_back({child, child->GetPixelX() - row.GetPixelX(),
                          child->GetPixelY() - row.GetPixelY(), child->GetPixelWidth(),
                          child->GetPixelHeight()});
    }
    row.SetPixelSize(table.width, table.height, true);
    list.AddComponentInTable(&row, false, true);
    // Set once more so that the row has the table's size whatever the insertion did to it.
    row.SetPixelSize(table.width, table.height, true);
    for (const Placed& child : placed)
    {
        child.widget->SetPixelRect(row.GetPixelX() + child.dx, row.GetPixelY() + child.dy,
                                   child.width, child.height, true);
    }
}

bool SetUpRowTable(gui::Container& screen, gui::Container& list, std::u16string_view prefix,
                   RowTable& table)
{
    const int32_t kind = gui::KindOf(gui::WidgetKind::Picture);
    const gui::Component* first =
        screen.FindComponent(GridCellName(prefix, 0, 0), kind, false, false);
    int32_t columns = 0;
    int32_t rows = 0;
    // The first cell also tells how many columns and rows the grid has. A list without width or
    // height is refused because both are divisors below.
    if (!first || !first->GetGridIndex(columns, rows) || list.GetPixelWidth() < 1 ||
        list.GetPixelHeight() < 1)
    {
        return false;
    }
    table.width = first->GetPixelWidth();
    table.height = first->GetPixelHeight();
    // The start is a fraction of the list's size: a cell at x 120 in a list at x 100 that is 400
    // wide gives 20 / 400 = 0.05.
    table.startX = float(first->GetPixelX() - list.GetPixelX()) / float(list.GetPixelWidth());
    table.startY = float(first->GetPixelY() - list.GetPixelY()) / float(list.GetPixelHeight());
    for (int32_t row = 0; row < rows; ++row)
    {
        for (int32_t column = 0; column < columns; ++column)
        {
            gui::Component* cell =
                screen.FindComponent(GridCellName(prefix, column, row), kind, false, false);
            // Cells that already belong to the list are left alone; the others move from the
            // screen into it.
            if (cell && cell->GetParent() != &list)
            {
                cell->SetParent(&list, true, true, true, false);
            }
        }
    }
    return SetUpGridTable(&list, prefix);
}

void RestartRowTable(gui::ScrollableContainer& list, const RowTable& table)
{
    list.RemoveAllItems();
    list.StartTableAt(table.startX, table.startY);
}

GuiObjectList::GuiObjectList(std::u16string_view layerName)
    : GuiFrontMenuPanel(layerName, 0.0f, -0.5f)
{
}

// The callback holds a plain pointer to this list, so it must be gone before the list is.
GuiObjectList::~GuiObjectList()
{
    RemoveUpdateCallback();
}

uint32_t GuiObjectList::GetSelectedId() const
{
    return m_selected ? m_selected->objectId : 0;
}

bool GuiObjectList::Init()
{
    // The screen's own hide, so that the list's hide hook runs (its front-menu button goes off).
    m_closeButton = screens::BindButton(*this, u"closelist", [this] { Hide(); });
    if (!m_closeButton)
    {
        return false;
    }
    AdoptLayoutCaption(this, u"closelist", m_closeButton);
    m_closeButton->AddAcceptedKey(gui::kKeyEscape);
    m_list = screens::FindRequired<gui::ScrollableContainer>(*this, u"list",
                                                             gui::WidgetKind::ScrollableContainer);
    if (!m_list || !AddScrollBarToContainer(u"scrollitem_top", u"scrollitem_bottom",
                                            u"scrollitem_back", u"scrollitem_thumb", m_list, this))
    {
        return false;
    }
    // Recorded once the scroll bar is attached; ShowImmediately restores from it.
    m_barHome.Keep(*m_list);
    // The table is measured first; BuildListWidgets runs only if that worked.
    return SetUpRowTable(*this, *m_list, u"listentry_", m_table) && BuildListWidgets();
}

const GameObjectManager::ObjectMap& GuiObjectList::GetObjectCollection() const
{
    return GAMEOBJECTMANAGER().GetObjects();
}

void GuiObjectList::Refresh()
{
    if (!IsInitialised() || !m_list)
    {
        return;
    }
    // The selection is carried over by id, because the selected row itself may be deleted or given
    // to another object below.
    const uint32_t selectedId = GetSelectedId();
    m_selected = nullptr;
    const float scroll = m_list->GetVerticalScrollBar() ? m_list->GetScrollPosition() : 0.0f;
    const GameObjectPtr selectedObject =
        selectedId != 0 ? GAMEOBJECTMANAGER().FindObject(selectedId) : GameObjectPtr();

    // A set, so new rows are later added in ascending id order.
    std::set<uint32_t> ids;
    for (const auto& [id, object] : GetObjectCollection())
    {
        if (object && AcceptObject(object, selectedObject))
        {
            ids.insert(id);
        }
    }
    std::vector<GuiObjectListEntry*> kept;
    std::vector<GuiObjectListEntry*> pool;
    for (GuiObjectListEntry* row : m_rows)
    {
        if (!row)
        {
            continue;
        }
        row->SetParent(nullptr, true, false, false, false);
        // The erase does two jobs: it tells whether the row's object is still listed, and it
        // leaves in ids only the objects without a row. With ids 4, 7, 9 and rows for 4 and 5, row
        // 4 is kept and row 5 goes to the pool; AppendRows then gives that row to 7 and creates
        // one for 9.
        if (ids.erase(row->objectId) != 0)
        {
            row->UpdateEntry();
            kept.push_back(row);
        }
        else
        {
            pool.push_back(row);
        }
    }
    m_rows = std::move(kept);
    AppendRows(std::vector<uint32_t>(ids.begin(), ids.end()), pool);
    // AppendRows has taken what it could use out of the pool; the rest has no object left to show.
    for (GuiObjectListEntry* row : pool)
    {
        delete row;
    }
    RestartRowTable(*m_list, m_table);
    SortRows();
    for (GuiObjectListEntry* row : m_rows)
    {
        PlaceRowInTable(*m_list, *row, m_table);
    }
    // The content's extent first, so the layout scrolls by the rows now listed.
    m_list->ContentChanged();
    m_list->RefreshLayout();
    m_list->SetScrollPosition(std::clamp(scroll, 0.0f, 1.0f));
    // Without focus, as SelectObject would otherwise be able to call Refresh again.
    SelectObject(selectedId, false);
    AfterRefresh();
}

void GuiObjectList::AppendRows(const std::vector<uint32_t>& ids,
                               std::vector<GuiObjectListEntry*>& pool)
{
    for (const uint32_t id : ids)
    {
        GuiObjectListEntry* row = nullptr;
        if (!pool.empty())
        {
            row = pool.back();
            pool.pop_back();
        }
        else
        {
            row = CreateEntry();
        }
        // An object for which no row could be created is left out of this refresh.
        if (!row)
        {
            continue;
        }
        // Pooled rows are loaded already; only new ones need their layer and text colours.
        if (!row->IsLoaded())
        {
            row->LoadLayer(false);
            row->SetTextColors(look.textColor, look.textShadowColor);
        }
        // A pooled row still shows its former object, so both icon and values have to be redrawn.
        if (row->objectId != id)
        {
            row->objectId = id;
            row->UpdateIcon();
            row->UpdateEntry();
        }
        m_rows.push_back(row);
    }
}

void GuiObjectList::SortRows()
{
    // Without a sort, kept rows stay in their order and new ones follow at the end.
    if (m_sort == ObjectListSort::None)
    {
        return;
    }
    // One key per row and refresh: the comparison itself reads no object.
    std::vector<ObjectListSortKey> keys;
    keys.reserve(m_rows.size());
    for (const GuiObjectListEntry* row : m_rows)
    {
        keys.push_back(MakeObjectListSortKey(m_sort, row->GetObject()));
    }
    // Indices are sorted instead of rows, so each row stays matched to its key: ascending keys 30,
    // 10, 20 give the order 1, 2, 0. The stable sort keeps equal rows from swapping places at each
    // refresh.
    std::vector<size_t> order(m_rows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return ObjectListSortsBefore(keys[a], keys[b], m_ascending);
    });
    std::vector<GuiObjectListEntry*> sorted;
    sorted.reserve(m_rows.size());
    for (const size_t index : order)
    {
        sorted.push_back(m_rows[index]);
    }
    m_rows = std::move(sorted);
}

// The old selection is dropped first in any case, so an id of 0, or one without a row, leaves
// nothing selected.
void GuiObjectList::SelectObject(uint32_t id, bool withFocus)
{
    if (!IsInitialised())
    {
        return;
    }
    if (GuiObjectListEntry* row = m_selected)
    {
        OnEntryDeselected(row);
        row->HideSelected();
        m_selected = nullptr;
    }
    if (id == 0)
    {
        return;
    }
    // Gives a newly accepted object its row before the search. Refresh calls back into this
    // method, but m_selected is already null, so that call gets id 0 and returns at once.
    if (withFocus && !IsShowing() && !IsHiding())
    {
        Refresh();
    }
    const auto found =
        std::find_if(m_rows.begin(), m_rows.end(),
                     [id](const GuiObjectListEntry* row) { return row->objectId == id; });
    if (found == m_rows.end())
    {
        return;
    }
    m_selected = *found;
    m_selected->ShowSelected(withFocus);
    OnEntrySelected(m_selected, !withFocus);
}

void GuiObjectList::SetSort(ObjectListSort sort, bool ascending)
{
    m_sort = sort;
    m_ascending = ascending;
    Refresh();
}

void GuiObjectList::OnEntryPressed(GuiObjectListEntry* row)
{
    if (IsInitialised() && row)
    {
        SelectObject(row->objectId, true);
    }
}

void GuiObjectList::OnEntryDoubleClicked(GuiObjectListEntry* row)
{
    if (IsInitialised() && row)
    {
        Container::Hide();
    }
}

void GuiObjectList::UpdateValues()
{
    // Shown, or on its way in: a list that is hiding or hidden keeps still.
    const gui::Manager* manager = gui::Manager::Find();
    if (!IsInitialised() || !manager || !manager->IsGuiActive() || !IsVisible() || !IsShown())
    {
        return;
    }
    // Refresh updates every row it keeps or adds.
    Refresh();
}

bool GuiObjectList::OnUpdateValuesEvent(const EventData& /*event*/)
{
    UpdateValues();
    return false;
}

void GuiObjectList::OnShow()
{
    if (!IsInitialised())
    {
        return;
    }
    // The wait cursor covers the rebuild; a new early return below would have to put the standard
    // cursor back.
    gui::Manager::SelectCursor(kObjectListWaitCursor, false);
    // The name comes from the layer, so lists on different layers register separately: layer
    // "animals" gives "animals::UpdateValues". RemoveUpdateCallback needs the same name again.
    m_callbackName = WideToNarrow(GetLayerName()) + "::UpdateValues";
    // Showing a list that is already shown must not register a second callback.
    if (!m_callbackRegistered)
    {
        m_callbackRegistered = EVENTSYSTEM().AddCallback(
            m_callbackName,
            std::make_unique<MethodEventCallback<GuiObjectList>>(
                this, &GuiObjectList::OnUpdateValuesEvent),
            evtTimer, 0, 0, ShownTimer::TicksIn(updatePeriod), kObjectListTimerLevel);
    }
    if (const FocusSystem* focus = PARKSERVICES().focus)
    {
        const std::vector<uint32_t> focused = focus->GetFocusedIds();
        if (!focused.empty())
        {
            SelectObject(focused.front(), false);
        }
    }
    Refresh();
    GuiAppContainer::OnShow();
    // Raised after the list is shown, so that the pie menu and then the front menu lie above it.
    // The front menu is raised only if it exists already, so this does not create it.
    if (GuiAppContainer* pieMenu = SCREENSERVICES().Screen("GUIPIEMENU"))
    {
        pieMenu->ActivateToFront();
    }
    if (Singleton<GuiFrontMenu>::Exists())
    {
        GUIFRONTMENU().ActivateToFront();
    }
    gui::Manager::SelectCursor(kObjectListStandardCursor, false);
}

void GuiObjectList::OnHide()
{
    if (!IsInitialised())
    {
        return;
    }
    // Stopped before the base class hides the screen, so no timer refresh reaches a hidden list.
    RemoveUpdateCallback();
    GuiAppContainer::OnHide();
}

void GuiObjectList::ShowImmediately()
{
    m_barHome.Restore(m_list);
    GuiAppContainer::ShowImmediately();
}

// Runs from both OnHide and the destructor; the flag makes a second call do nothing. The check for
// the event system matters at shutdown, when it may be gone before this list.
void GuiObjectList::RemoveUpdateCallback()
{
    if (m_callbackRegistered && Singleton<EventSystem>::Exists())
    {
        EVENTSYSTEM().RemoveCallback(evtTimer, m_callbackName);
    }
    m_callbackRegistered = false;
}
