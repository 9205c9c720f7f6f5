#pragma once
// The layout helpers of the statistics pages and the help panel: readers of the one-dimensional
// widget vectors of a layout (a column of pictures named base + "_0_" + row,
// a row of texts named base + "_" + column + "_0", sized from the counts the
// layout loader stored in the first), and the row lists built from templates.

#include "gui/WidgetsFwd.h"

#include <string_view>
#include <vector>

// False, with a console entry for a vector that is not one column, when the first picture is
// missing or the vector has no row; a missing later picture is stored as null.
bool GetColumnComponents(std::u16string_view base, std::vector<gui::Picture*>& pictures,
                         gui::Container& screen);
bool GetColumnComponents(std::u16string_view base, std::vector<gui::Text*>& texts,
                         gui::Container& screen);
// The same for a row of texts; with bringToFront each found text goes to the front.
bool GetRowComponents(std::u16string_view base, std::vector<gui::Text*>& texts,
                      gui::Container& screen, bool bringToFront);

// The list as a table of one column from its left edge to its scroll bar, without margins or
// gaps, with rows as high as the template.
void SetUpStatisticRowList(gui::ScrollableContainer& list, const gui::Component& rowTemplate);
// After a refill: the list takes the extent of its new rows, which enables its scroll bar once
// they are higher than the list, and scrolls back to the position it had, within 0 … 1.
void RefitRowList(gui::ScrollableContainer& list, float position);
// A shown copy's place in a row of the list: the template's offset within the list, relative to
// the list's size, and the template's pixel size.
void PlaceInStatisticRow(gui::Component& copy, const gui::Component& source,
                         const gui::Container& list);
// A shown copy of the stripe template over the whole row, behind every cell the row holds so
// far: a row adds its cells first and its stripe last.
void AddRowStripe(gui::Container& row, const gui::Picture& stripe);
