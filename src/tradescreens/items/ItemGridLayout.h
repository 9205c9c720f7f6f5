#pragma once
// The layout steps the item grids of the inventory and the shop share: the grid's
// column count from the layer's template copies "<prefix><column>_0", hiding those
// copies, and the vertical scroll bar of a scroll area from its four template
// pictures "<area>_top", "<area>_bottom", "<area>_back" and "<area>_thumb".

#include "gui/WidgetsFwd.h"

#include <cstdint>
#include <string_view>

// The number of columns "<prefix><column>_0" the screen holds, from column 0 on.
int32_t CountItemGridColumns(gui::Container& screen, std::u16string_view prefix);
// Hides every layout copy "<prefix><column>_<row>" of the screen.
void HideItemGridCopies(gui::Container& screen, std::u16string_view prefix);
// Gives the area the scroll bar built from the templates named after scrollName.
bool AttachItemScrollBar(gui::Container& screen, gui::ScrollableContainer* area,
                         std::u16string_view scrollName);
