/*
 * Fills a pop-up grid with pooled item buttons and closes it once the pointer has left. Init reads
 * the grid's size, textures and bar templates from the layer and hides the designed cells, which
 * later serve as sources of rectangles and pictures. OpenFor sets the category and calls Refill,
 * which fetches records, empties the old grid, sorts the new buttons and has BuildGrid place,
 * dress and wire them. Mouse-leave handlers on buttons and row backgrounds lead to OnHide, which
 * tests the pointer against the grid's children.
 */
#include "tradescreens/buildmenu/GuiBuildoptionsSub.h"

#include "app/events/EventSystem.h"
#include "buildmode/BuildModeServices.h"
#include "core/ErrorImpl.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"
#include "tradescreens/buildmenu/BuildItemOrder.h"
#include "tradescreens/buildmenu/FindLayoutWidget.h"
#include "tradescreens/buildmenu/ShowItemObject.h"

#include <algorithm>
#include <climits>

namespace {

constexpr char16_t kSubMenuSource[] = u"Source\\GuiBuildoptionsSub";

} // namespace

GuiBuildoptionsSub& GUIBUILDOPTIONSSUB()
{
    return ScreenSingleton<GuiBuildoptionsSub>();
}

GuiBuildoptionsSub::GuiBuildoptionsSub() : GuiAppContainer(u"buildoptionssub") {}

GuiBuildoptionsSub::~GuiBuildoptionsSub()
{
    // Pooled buttons leave the grid before the pools go.
    if (m_grid)
    {
        ResetGrid();
    }
}

gui::Component* GuiBuildoptionsSub::CellWidget(std::u16string_view prefix, int32_t column,
                                               int32_t row)
{
    return FindLayoutWidget(*this, GridCellName(prefix, column, row));
}

// Cells are stored column by column: with 3 columns and 4 rows, column 2, row 1 is element 2 * 4 +
// 1 = 9. Nothing checks the range, so both arguments must lie inside the grid.
GuiBuildoptionsSub::Cell& GuiBuildoptionsSub::CellAt(int32_t column, int32_t row)
{
    return m_cells[static_cast<size_t>(column) * static_cast<size_t>(m_rows) +
                   static_cast<size_t>(row)];
}

bool GuiBuildoptionsSub::Init()
{
    using gui::WidgetKind;
    m_itemTemplate = screens::FindRequired<gui::Picture>(*this, u"item_0_0", WidgetKind::Picture);
    m_selectionTemplate =
        screens::FindRequired<gui::Picture>(*this, u"selecteditem_0_0", WidgetKind::Picture);
    int32_t columns = -1;
    int32_t rows = -1;
    // The grid index is read only once both templates exist. BuildGrid divides by the column
    // count, hence the lower bound of 1; on failure m_grid stays null, which the destructor
    // checks.
    if (!m_itemTemplate || !m_selectionTemplate || !m_itemTemplate->GetGridIndex(columns, rows) ||
        columns < 1 || rows < 1)
    {
        ERRORLOG().At(kSubMenuSource, __LINE__).Debug("GUIBUILDOPTIONSSUB().Init() failed!");
        return false;
    }
    m_look.texture = HeldTexture(m_itemTemplate->GetTexture());
    m_look.selectionTexture = HeldTexture(m_selectionTemplate->GetTexture());
    // Set before the loop, because CellAt computes its index from m_rows.
    m_columns = columns;
    m_rows = rows;
    m_grid = new gui::Container(this);
    m_grid->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);
    m_cells.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), Cell());
    for (int32_t column = 0; column < columns; ++column)
    {
        for (int32_t row = 0; row < rows; ++row)
        {
            // These cells are hidden, not deleted: PlaceButton still copies rectangles from
            // "selecteditem_" and AddRowBackgrounds copies the "buildoptionssubback_" pictures.
            for (const char16_t* prefix :
                 {u"selecteditem_", u"item_", u"buildoptionssubback_", u"anchor_buildoptionssub_",
                  u"attractivenesslevel_full_", u"attractivenesslevel_empty_"})
            {
                if (gui::Component* cell = CellWidget(prefix, column, row))
                {
                    cell->SetVisible(false);
                }
            }
            Cell& cell = CellAt(column, row);
            cell.background =
                dynamic_cast<gui::Picture*>(CellWidget(u"attractivenesslevelback_", column, row));
            if (cell.background)
            {
                cell.background->SetVisible(false);
                cell.background->SetClickable(false);
            }
            auto* fill =
                dynamic_cast<gui::Picture*>(CellWidget(u"attractivenesslevel_full_", column, row));
            const WString frame = GridCellName(u"attractivenesslevel_empty_", column, row);
            // A bar template needs both the full picture and the empty frame. Without either,
            // cell.bar stays null and ShowAttractiveness gives that cell's button no bar.
            if (fill && FindLayoutWidget(*this, frame))
            {
                cell.bar = CreateLifeBarAt(this, false, false, fill, frame);
                cell.bar->SetVisible(false);
                cell.bar->SetClickable(false);
            }
        }
    }
    return true;
}

void GuiBuildoptionsSub::OpenFor(GuiBuildItem* openingItem, const gui::Component& anchor)
{
    // Stored before Refill, because WireButton hands it to the controllers of the new buttons.
    m_openingItem = openingItem;
    m_provider.SetCategory(openingItem ? openingItem->folderName : WString(), false, false);
    Refill();
    SetPixelPos(anchor.GetPixelX(), anchor.GetPixelY(), true);
}

void GuiBuildoptionsSub::Refill()
{
    if (!IsInitialised())
    {
        return;
    }
    std::vector<BuildItemRecord> records;
    std::set<WString> categories;
    m_provider.GetItems(records, categories, String(), StringList());
    std::vector<GuiBuildItem*> list;
    list.reserve(records.size());
    // Must come before the first Acquire: it rewinds the pool, so buttons taken earlier would be
    // handed out a second time.
    ResetGrid();
    for (const BuildItemRecord& record : records)
    {
        GuiBuildItem* button = m_buttonPool.Acquire();
        // A reused button may still hold an earlier item. That includes buttons that found no cell
        // last time, which never entered m_buttons and so were not reset by ResetGrid.
        button->Reset();
        button->CopyFrom(record);
        list.push_back(button);
    }
    // Sorting precedes BuildGrid's cut to the number of cells, so the order also decides which
    // surplus items are left out.
    SortBuildItems(list, BuildItemOrder::BuildIndex);
    BuildGrid(list);
}

void GuiBuildoptionsSub::ResetGrid()
{
    // The row backgrounds are the grid's own; the bar and background copies go with each
    // button's Reset, the pooled parts only leave.
    m_grid->DeleteChildren();
    for (GuiBuildItem* button : m_buttons)
    {
        button->Reset();
    }
    m_buttons.clear();
    m_buttonPool.Rewind();
    m_parts.Rewind();
}

void GuiBuildoptionsSub::BuildGrid(const std::vector<GuiBuildItem*>& list)
{
    // The grid has a cell for the first columns x rows items only.
    const size_t shown = std::min(list.size(), m_cells.size());
    for (size_t i = 0; i < shown; ++i)
    {
        GuiBuildItem& button = *list[i];
        m_buttons.push_back(&button);
        // Items run along the rows: with 3 columns, item 7 goes to column 7 % 3 = 1, row 7 / 3 =
        // 2.
        const auto column = static_cast<int32_t>(i % static_cast<size_t>(m_columns));
        const auto row = static_cast<int32_t>(i / static_cast<size_t>(m_columns));
        PlaceButton(button, column, row);
    }
}

void GuiBuildoptionsSub::PlaceButton(GuiBuildItem& button, int32_t column, int32_t row)
{
    if (const gui::Component* cell = CellWidget(u"selecteditem_", column, row))
    {
        button.CopyRect(cell, false);
    }
    button.SetParent(m_grid, false, true, false, false);
    button.RefreshLayout();
    m_parts.Dress(button, button.itemName, m_look, button.folderName);
    ShowAttractiveness(button, CellAt(column, row));
    // Column 0 is filled first in each row, so a used row gets its backgrounds once and an unused
    // row gets none.
    if (column == 0)
    {
        AddRowBackgrounds(row);
    }
    WireButton(button);
}

void GuiBuildoptionsSub::ShowAttractiveness(GuiBuildItem& button, const Cell& cell)
{
    float attractiveness = 0.0f;
    if (!cell.bar || !button.GetAttractiveness(attractiveness))
    {
        return;
    }
    gui::LifeBar* bar = cell.bar->Clone();
    AdoptItemPartCopy(*bar, *cell.bar, button);
    button.attractivenessBar = bar;
    if (cell.background)
    {
        gui::Picture* background = gui::Picture::CreateFromRecord(*cell.background);
        AdoptItemPartCopy(*background, *cell.background, button);
    }
    button.UpdateAttractivenessBar();
}

void GuiBuildoptionsSub::AddRowBackgrounds(int32_t row)
{
    // Covers the full width even if the row is only partly filled: 5 items in 3 columns give row 1
    // two buttons but up to three backgrounds, and all of them count as grid area for the pointer
    // test.
    for (int32_t column = 0; column < m_columns; ++column)
    {
        auto* source =
            dynamic_cast<gui::Picture*>(CellWidget(u"buildoptionssubback_", column, row));
        if (!source)
        {
            continue;
        }
        gui::Picture* background = gui::Picture::CreateFromRecord(*source);
        AdoptItemPartCopy(*background, *source, *m_grid);
        background->AddHandler(gui::EventOf(gui::GuiEvent::MouseLeave), [this] { OnHide(); });
    }
}

void GuiBuildoptionsSub::WireButton(GuiBuildItem& button)
{
    button.AttachItemControllers(m_openingItem, *this);
    // Pooled buttons keep their handlers between fills, so adding them again would run each action
    // twice. The threshold is 1 because a button already carries one handler before ours.
    if (button.CountHandlers() > 1)
    {
        return;
    }
    GuiBuildItem* item = &button;
    button.AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked), [this, item] {
        if (m_itemChosen)
        {
            m_itemChosen(item);
        }
    });
    button.AddHandler(gui::EventOf(gui::GuiEvent::MouseLeave), [this] { OnHide(); });
    button.AddHandler(gui::EventOf(gui::GuiEvent::MouseEnter), [item] {
        if (GuiTradeShopInfoLink* info = BUILDMODESERVICES().tradeShopInfo)
        {
            ShowItemObject(item, *info);
        }
    });
}

// Tests one box around all children, so gaps between them count as inside. Parts 50 wide at x 100
// and 160 give 100 to 210: x 155 is over the grid, x 210 is not, as the right and bottom edges are
// exclusive.
bool GuiBuildoptionsSub::IsPointerOverGrid() const
{
    const EventSystem& events = EVENTSYSTEM();
    const int32_t x = events.GetMouseX();
    const int32_t y = events.GetMouseY();
    // The grid's extent: the rectangle around its buttons and row backgrounds.
    const std::vector<gui::Component*>& parts = m_grid->GetChildren();
    if (parts.empty())
    {
        return false;
    }
    int32_t left = INT_MAX;
    int32_t top = INT_MAX;
    int32_t right = INT_MIN;
    int32_t bottom = INT_MIN;
    for (const gui::Component* part : parts)
    {
        left = std::min(left, part->GetPixelX());
        top = std::min(top, part->GetPixelY());
        right = std::max(right, part->GetPixelX() + part->GetPixelWidth());
        bottom = std::max(bottom, part->GetPixelY() + part->GetPixelHeight());
    }
    return x >= left && x < right && y >= top && y < bottom;
}

// Also runs when the pointer merely crosses from one button or background to another; the pointer
// test keeps the grid open then.
void GuiBuildoptionsSub::OnHide()
{
    if (!IsInitialised() || IsPointerOverGrid())
    {
        return;
    }
    HideImmediately();
    m_openingItem = nullptr;
    if (GuiTradeShopInfoLink* info = BUILDMODESERVICES().tradeShopInfo)
    {
        ShowItemObject(nullptr, *info);
    }
    gui::Container::Hide();
}
