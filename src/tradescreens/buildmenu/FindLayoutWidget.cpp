/*
 * Searches depth first: a child's whole subtree is searched before its next sibling, so a deeply
 * nested match can win over a later direct child. The root's own name is not compared.
 */
#include "tradescreens/buildmenu/FindLayoutWidget.h"

#include "gui/Container.h"

gui::Component* FindLayoutWidget(const gui::Container& root, std::u16string_view name)
{
    for (gui::Component* child : root.GetChildren())
    {
        if (child->GetName() == name)
        {
            return child;
        }
        if (const auto* container = dynamic_cast<const gui::Container*>(child))
        {
            if (gui::Component* found = FindLayoutWidget(*container, name))
            {
                return found;
            }
        }
    }
    return nullptr;
}
