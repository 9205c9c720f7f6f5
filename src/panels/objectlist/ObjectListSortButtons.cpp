/*
 * Links a group of radio buttons to a list's sort order. Create makes one button per choice and
 * records its name and key, and both clicks and Select end in OnChanged, which passes the key and
 * direction to the list. Create must come first, since OnChanged does nothing without a list.
 */
#include "panels/objectlist/ObjectListSortButtons.h"

#include "gui/widgets/Button.h"
#include "panels/objectlist/GuiObjectList.h"
#include "screens/GuiGlobals.h"
#include "screens/widgets/ScreenWidgets.h"

gui::Radiobutton* CreateListRadioButton(gui::Container& screen, std::u16string_view name,
                                        gui::RadioGroup& group, gui::WidgetHandler handler)
{
    const WString off = WString(name) + u"_off";
    const WString on = WString(name) + u"_on";
    // The builder would stand blank buttons in for missing templates; a list needs its own.
    if (!screens::FindRequired<gui::Button>(screen, off, gui::WidgetKind::Button) ||
        !screens::FindRequired<gui::Button>(screen, on, gui::WidgetKind::Button))
    {
        return nullptr;
    }
    gui::Radiobutton* button = nullptr;
    // The new button comes back through the last argument.
    CreateRadiobuttonWithCallback1Param(&screen, off, on, &group, std::move(handler), &button);
    return button;
}

ObjectListSortButtons::~ObjectListSortButtons()
{
    // Runs while the group member still exists, as members are destroyed after this body.
    gui::Radiobutton::ReleaseGroup(&m_group);
}

bool ObjectListSortButtons::Create(GuiObjectList& list, std::span<const Choice> choices)
{
    m_list = &list;
    for (const Choice& choice : choices)
    {
        // The handler keeps a pointer to this object, so it must outlive any button that can still
        // call it.
        gui::Radiobutton* button = CreateListRadioButton(
            list, choice.name, m_group, [this](gui::Component* changed) { OnChanged(changed); });
        if (!button)
        {
            return false;
        }
        m_buttons.push_back({WString(choice.name), button, choice.sort});
    }
    return true;
}

gui::Radiobutton* ObjectListSortButtons::Find(std::u16string_view name) const
{
    for (const Entry& entry : m_buttons)
    {
        if (entry.name == name)
        {
            return entry.button;
        }
    }
    return nullptr;
}

// OnChanged reads the button's state, so the button is switched on first and the sort comes out
// ascending. An unknown name changes nothing.
void ObjectListSortButtons::Select(std::u16string_view name)
{
    if (gui::Radiobutton* button = Find(name))
    {
        button->SetSelected(true);
        OnChanged(button);
    }
}

void ObjectListSortButtons::OnChanged(gui::Component* changed)
{
    if (!m_list)
    {
        return;
    }
    // A component that isn't one of the recorded buttons leaves the key at None.
    ObjectListSort sort = ObjectListSort::None;
    bool ascending = false;
    for (const Entry& entry : m_buttons)
    {
        if (entry.button == changed)
        {
            sort = entry.sort;
            ascending = entry.button->IsSelected();
        }
    }
    m_list->SetSort(sort, ascending);
}
