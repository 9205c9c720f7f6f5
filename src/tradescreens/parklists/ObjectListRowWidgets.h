#pragma once
// The widgets the object list rows share: labels and pictures that keep their
// pixel size within the row, and value bars whose fill and second value stay
// within 0..1 whatever the object holds.

#include "core/Strings.h"
#include "gui/GuiKinds.h"
#include "gui/WidgetsFwd.h"

#include <initializer_list>
#include <string_view>

namespace objectlist {

struct RowWidget
{
    std::u16string_view name;
    gui::WidgetKind kind;
};

// 0 for anything not above 0 (NaN included), 1 from 1 up.
float UnitFill(float value);
// The widget the row must hold, keeping its pixel size and brought to the front; null when
// missing.
gui::Component* FindFixed(gui::Container& row, std::u16string_view name, gui::WidgetKind kind);
// True when the row holds every one of the widgets (each kept as FindFixed does).
bool FindAllFixed(gui::Container& row, std::initializer_list<RowWidget> widgets);
// A bar over the fill picture framed by the second, in front of the row's widgets so far;
// null when either is missing.
gui::LifeBar* CreateRowBar(gui::Container& row, std::u16string_view fillName,
                           std::u16string_view frameName);
// Sets the fill, the second value and the warning look (the frame shown).
void ShowRowBar(gui::LifeBar* bar, float value, float second, bool warn);

} // namespace objectlist
