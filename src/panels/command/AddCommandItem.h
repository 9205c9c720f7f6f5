#pragma once
// Creates a command item of one class over the panel's layout button and
// enters it in the panel: the item joins the panel's item list (its update
// order) and its container. A panel whose items move (the command panel)
// keeps them visible; the pie menu hides each new item until its update.

#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "panels/command/GuiCommandItem.h"
#include "screens/GuiGlobals.h"

#include <string_view>
#include <vector>

// A button already taken by another item (the pie menu's one "layoff" serves the staff and
// the visitor item) is copied, so each item has its own button and its own click handler.
inline gui::Button* TakeCommandButton(gui::Container& panel, std::u16string_view name)
{
    auto* button = dynamic_cast<gui::Button*>(
        FindWidgetOfKind(&panel, name, gui::KindOf(gui::WidgetKind::Button), false, false));
    if (button && dynamic_cast<GuiCommandItem*>(button->GetParent()))
    {
        gui::Button* copy = button->Clone();
        copy->SetName(button->GetName());
        return copy;
    }
    return button;
}

template <typename Item, typename Panel>
bool AddCommandItem(Panel& panel, std::u16string_view name, gui::Component* group)
{
    gui::Button* button = TakeCommandButton(panel, name);
    auto* item = new Item();
    if (!item->Attach(button, group, &panel, Panel::kAnimatedItems))
    {
        delete item;
        if (button && !button->GetParent())
        {
            delete button;
        }
        return false;
    }
    panel.GetItems().push_back(item);
    item->SetParent(&panel, true, true, false, true);
    if (!Panel::kAnimatedItems)
    {
        item->SetVisible(false);
    }
    return true;
}
