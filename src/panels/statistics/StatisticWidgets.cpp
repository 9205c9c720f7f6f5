/*
 * Turns one-dimensional widget grids of a layout into plain vectors, and fits scrollable lists and
 * their rows to layout templates. The readers take the length from the grid counts stored in the
 * cell at 0, 0 and then look up each cell by its name, so nothing is read without that first cell.
 * For the lists the order counts: the table is set up before the rows go in, a row gets its stripe
 * after its cells, and the refit follows the filling.
 */
#include "panels/statistics/StatisticWidgets.h"

#include "core/ErrorImpl.h"
#include "gui/Container.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "screens/GuiGlobals.h"

#include <algorithm>

namespace {

constexpr char16_t kWidgetVectorSource[] = u"Source\\GuiGlobals";

// The cast gives null for a component of another class just as for a failed lookup, so callers
// have a single case to test.
template <typename Widget>
Widget* FindVectorCell(gui::Container& screen, std::u16string_view base, int32_t column,
                       int32_t row, gui::WidgetKind kind)
{
    return dynamic_cast<Widget*>(screen.FindComponent(
        GridCellName(WString(base) + u"_", column, row), gui::KindOf(kind), false, false));
}

// The vector's length along its one dimension; none, with the console entry the layout
// deserves, when the first cell is missing or the vector is not one-dimensional that way.
template <typename Widget>
int32_t VectorLength(gui::Container& screen, std::u16string_view base, gui::WidgetKind kind,
                     bool column)
{
    Widget* first = FindVectorCell<Widget>(screen, base, 0, 0, kind);
    int32_t columns = 0;
    int32_t rows = 0;
    // A missing first cell, or one without grid counts, ends here with length 0 and no entry from
    // this function; only a wrong shape is reported below.
    if (!first || !first->GetGridIndex(columns, rows))
    {
        return 0;
    }
    if (columns < 1 && rows < 1)
    {
        ERRORLOG()
            .At(kWidgetVectorSource, __LINE__)
            .Console("dim in both directions smaller than 1");
        return 0;
    }
    if (column && columns > 1)
    {
        ERRORLOG()
            .At(kWidgetVectorSource, __LINE__)
            .Console("only vectors with 1 colum are allowed here!");
        return 0;
    }
    if (!column && rows > 1)
    {
        ERRORLOG()
            .At(kWidgetVectorSource, __LINE__)
            .Console("only vectors with 1 row are allowed here!");
        return 0;
    }
    // A grid of 1 column and 5 rows read as a column gives 5. The result can still be 0, as with 1
    // column and 0 rows, so the readers test it again.
    return column ? rows : columns;
}

} // namespace

namespace {

template <typename Widget>
bool ReadColumn(std::u16string_view base, std::vector<Widget*>& widgets, gui::Container& screen,
                gui::WidgetKind kind)
{
    const int32_t rows = VectorLength<Widget>(screen, base, kind, true);
    // The caller's vector is resized only after this test, so on failure it keeps its former
    // content.
    if (rows < 1)
    {
        return false;
    }
    widgets.resize(static_cast<size_t>(rows));
    for (int32_t row = 0; row < rows; ++row)
    {
        // A null keeps its slot, so the index in the vector stays equal to the row in the layout.
        widgets[static_cast<size_t>(row)] = FindVectorCell<Widget>(screen, base, 0, row, kind);
    }
    return true;
}

} // namespace

bool GetColumnComponents(std::u16string_view base, std::vector<gui::Picture*>& pictures,
                         gui::Container& screen)
{
    return ReadColumn(base, pictures, screen, gui::WidgetKind::Picture);
}

bool GetColumnComponents(std::u16string_view base, std::vector<gui::Text*>& texts,
                         gui::Container& screen)
{
    return ReadColumn(base, texts, screen, gui::WidgetKind::Text);
}

bool GetRowComponents(std::u16string_view base, std::vector<gui::Text*>& texts,
                      gui::Container& screen, bool bringToFront)
{
    const int32_t columns = VectorLength<gui::Text>(screen, base, gui::WidgetKind::Text, false);
    if (columns < 1)
    {
        return false;
    }
    texts.resize(static_cast<size_t>(columns));
    for (int32_t column = 0; column < columns; ++column)
    {
        gui::Text* text = FindVectorCell<gui::Text>(screen, base, column, 0, gui::WidgetKind::Text);
        texts[static_cast<size_t>(column)] = text;
        if (text && bringToFront)
        {
            if (gui::Container* parent = text->GetParent())
            {
                parent->BringToFront(text);
            }
        }
    }
    return true;
}

void SetUpStatisticRowList(gui::ScrollableContainer& list, const gui::Component& rowTemplate)
{
    list.ResetTable();
    list.SetNrColls(1);
    list.StartTableAt(0.0f, 0.0f);
    list.SetRowSpacing(0.0f);
    list.SetColumnSpacing(0.0f);
    const gui::ScrollBar* bar = list.GetVerticalScrollBar();
    const int32_t listWidth = list.GetPixelWidth();
    float width = 1.0f;
    if (bar && listWidth > 0)
    {
        // The column ends where the scroll bar begins: with the list at pixel 100, 400 wide, and
        // the bar at pixel 480, the width is (480 - 100) / 400 = 0.95. Without a bar, or with a
        // list of no width, it stays 1.
        width =
            static_cast<float>(bar->GetPixelX() - list.GetPixelX()) / static_cast<float>(listWidth);
    }
    list.SetColumnWidth(0, width);
    float rowWidth = 0.0f;
    float rowHeight = 0.0f;
    // Both sizes are converted together, but only the height is used; the width comes from the
    // scroll bar above.
    list.PixelSizeToRelative(rowWidth, rowHeight, rowTemplate.GetPixelWidth(),
                             rowTemplate.GetPixelHeight());
    list.SetRowHeight(rowHeight);
}

void RefitRowList(gui::ScrollableContainer& list, float position)
{
    list.ContentChanged();
    list.SetScrollPosition(std::clamp(position, 0.0f, 1.0f));
}

void PlaceInStatisticRow(gui::Component& copy, const gui::Component& source,
                         const gui::Container& list)
{
    const int32_t width = list.GetPixelWidth();
    const int32_t height = list.GetPixelHeight();
    // A template 30 pixels right of the list's left edge in a list 300 wide gives 0.1. A list
    // without extent gives 0 instead of a division by zero.
    const float x =
        width > 0 ? static_cast<float>(source.GetPixelX() - list.GetPixelX()) / float(width) : 0.0f;
    const float y = height > 0
                        ? static_cast<float>(source.GetPixelY() - list.GetPixelY()) / float(height)
                        : 0.0f;
    copy.SetVisible(true);
    // This rectangle carries only the position and has no size, so the pixel size must be set
    // after it.
    copy.SetRelativeRect(x, y, 0.0f, 0.0f, false);
    copy.SetPixelSize(source.GetPixelWidth(), source.GetPixelHeight(), true);
}

void AddRowStripe(gui::Container& row, const gui::Picture& stripe)
{
    // The template may be hidden itself, so the copy is made visible explicitly.
    gui::Picture* back = gui::Picture::CreateFromRecord(stripe);
    back->SetVisible(true);
    // A container draws its children from the last to the first: the last is the backmost.
    row.AddComponent(back, true, false);
    back->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);
}
