/*
 * Stores the scroll bar's relative position in Keep and writes it back in Restore. Without an
 * earlier Keep that found a bar, Restore moves it to 0, 0.
 */
#include "panels/ScrollBarHome.h"

#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"

void ScrollBarHome::Keep(const gui::ScrollableContainer& list)
{
    if (const gui::ScrollBar* bar = list.GetVerticalScrollBar())
    {
        m_x = bar->GetRelativeX();
        m_y = bar->GetRelativeY();
    }
}

void ScrollBarHome::Restore(const gui::ScrollableContainer* list) const
{
    if (gui::ScrollBar* bar = list ? list->GetVerticalScrollBar() : nullptr)
    {
        bar->SetRelativePos(m_x, m_y, true);
    }
}
