/*
 * Finds row widgets and combines them into value bars for the list entries. Lookups go through
 * FindFixed, which changes size mode and stacking as it finds, so the order of calls decides what
 * lies in front.
 */
#include "tradescreens/parklists/ObjectListRowWidgets.h"

#include "gui/Container.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "screens/GuiGlobals.h"
#include "screens/widgets/ScreenWidgets.h"

#include <algorithm>

namespace objectlist {

float UnitFill(float value)
{
    // The comparison must stay this way round: NaN fails it and becomes 0, whereas std::min alone
    // could pass NaN on to the bar.
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

gui::Component* FindFixed(gui::Container& row, std::u16string_view name, gui::WidgetKind kind)
{
    gui::Component* widget = screens::FindRequired<gui::Component>(row, name, kind);
    if (widget)
    {
        widget->SetSizeRelative(false);
        row.BringToFront(widget);
    }
    return widget;
}

bool FindAllFixed(gui::Container& row, std::initializer_list<RowWidget> widgets)
{
    // Stops at the first missing widget, leaving those after it neither fixed in size nor raised.
    // An empty list yields true.
    return std::all_of(widgets.begin(), widgets.end(), [&row](const RowWidget& widget) {
        return FindFixed(row, widget.name, widget.kind) != nullptr;
    });
}

gui::LifeBar* CreateRowBar(gui::Container& row, std::u16string_view fillName,
                           std::u16string_view frameName)
{
    // The cast also rejects a widget that is not a Picture. The frame is only checked for
    // presence, since the bar receives it by name.
    auto* fill = dynamic_cast<gui::Picture*>(FindFixed(row, fillName, gui::WidgetKind::Picture));
    if (!fill || !FindFixed(row, frameName, gui::WidgetKind::Picture))
    {
        return nullptr;
    }
    gui::LifeBar* bar = CreateLifeBarAt(&row, true, false, fill, frameName);
    if (bar)
    {
        bar->SetSizeRelative(false);
        // A new child lies behind the row's background; the bar takes its pictures' place in
        // front, as FindFixed brings them.
        row.BringToFront(bar);
    }
    return bar;
}

void ShowRowBar(gui::LifeBar* bar, float value, float second, bool warn)
{
    if (!bar)
    {
        return;
    }
    bar->frameRatio = UnitFill(second);
    bar->SetValue(UnitFill(value), false);
    bar->SetFrameVisible(warn);
}

} // namespace objectlist
