/*
 * Measures and hides the numbered template pictures of an item grid, and derives the four part
 * names of a scroll bar from one base name. Both grid walks probe cell names until a lookup fails,
 * so the copies must be numbered from 0 without gaps.
 */
#include "tradescreens/items/ItemGridLayout.h"

#include "core/Strings.h"
#include "gui/Container.h"
#include "gui/GuiKinds.h"
#include "screens/GuiGlobals.h"

namespace {

gui::Component* FindGridCopy(gui::Container& screen, std::u16string_view prefix, int32_t column,
                             int32_t row)
{
    return screen.FindComponent(GridCellName(prefix, column, row),
                                gui::KindOf(gui::WidgetKind::Picture), false, false);
}

} // namespace

int32_t CountItemGridColumns(gui::Container& screen, std::u16string_view prefix)
{
    int32_t columns = 0;
    // Copies in columns 0, 1 and 2 give 3; if column 1 were missing the result would be 1.
    while (FindGridCopy(screen, prefix, columns, 0))
    {
        ++columns;
    }
    return columns;
}

void HideItemGridCopies(gui::Container& screen, std::u16string_view prefix)
{
    for (int32_t column = 0;; ++column)
    {
        // A column ends at its first missing row, and the first column without a row 0 ends the
        // whole walk.
        bool any = false;
        for (int32_t row = 0;; ++row)
        {
            gui::Component* copy = FindGridCopy(screen, prefix, column, row);
            if (!copy)
            {
                break;
            }
            copy->SetVisible(false);
            any = true;
        }
        if (!any)
        {
            return;
        }
    }
}

bool AttachItemScrollBar(gui::Container& screen, gui::ScrollableContainer* area,
                         std::u16string_view scrollName)
{
    const WString name(scrollName);
    return AddScrollBarToContainer(name + u"_top", name + u"_bottom", name + u"_back",
                                   name + u"_thumb", area, &screen);
}
