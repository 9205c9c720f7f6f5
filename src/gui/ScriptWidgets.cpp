#include "gui/ScriptWidgets.h"

#include "gui/ButtonBase.h"
#include "gui/EditText.h"
#include "gui/Manager.h"
#include "gui/Text.h"

#include <algorithm>

namespace gui {

void ScriptWidgets::CollectShown(const Container& root, std::u16string_view name,
                                 std::vector<const Component*>& found)
{
    for (const Component* child : root.GetChildren())
    {
        if (!child || !child->IsVisible())
        {
            continue;
        }
        if (child->GetName() == name)
        {
            found.push_back(child);
        }
        const auto* container = dynamic_cast<const Container*>(child);
        if (container && !container->IsHiding())
        {
            CollectShown(*container, name, found);
        }
    }
}

std::vector<const Component*> ScriptWidgets::ShownInFront(std::u16string_view name)
{
    std::vector<const Component*> found;
    const Manager* manager = Manager::Find();
    if (!manager)
    {
        return found;
    }
    const std::vector<Container*>& modals = manager->GetModals();
    if (modals.empty())
    {
        CollectShown(*manager, name, found);
    }
    else if (modals.front()->IsVisible() && !modals.front()->IsHiding())
    {
        CollectShown(*modals.front(), name, found);
    }
    return found;
}

bool ScriptWidgets::FindClickable(std::u16string_view name, int32_t& x, int32_t& y) const
{
    std::vector<const Component*> found = ShownInFront(name);
    std::erase_if(found, [](const Component* widget) {
        return !widget->IsEnabled() || !widget->IsClickable();
    });
    // A caption drawn over its button shares the button's name: the button is meant.
    const auto takesInput = [](const Component* widget) {
        return dynamic_cast<const ButtonBase*>(widget) || dynamic_cast<const EditText*>(widget);
    };
    const auto chosen = std::find_if(found.begin(), found.end(), takesInput);
    const Component* widget =
        chosen != found.end() ? *chosen : (found.empty() ? nullptr : found.front());
    if (!widget)
    {
        return false;
    }
    x = widget->GetPixelX() + widget->GetPixelWidth() / 2;
    y = widget->GetPixelY() + widget->GetPixelHeight() / 2;
    return true;
}

bool ScriptWidgets::ReadText(std::u16string_view name, WString& text) const
{
    const std::vector<const Component*> found = ShownInFront(name);
    const auto isText = [](const Component* widget) {
        return dynamic_cast<const Text*>(widget) != nullptr;
    };
    const auto chosen = std::find_if(found.begin(), found.end(), isText);
    if (chosen == found.end())
    {
        return false;
    }
    text = (*chosen)->GetText();
    return true;
}

} // namespace gui
