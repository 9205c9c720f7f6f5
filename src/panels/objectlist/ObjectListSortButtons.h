#pragma once
// The sort buttons of an object list: one group of toggling radio buttons,
// each made from its "<name>_off"/"<name>_on" templates and naming a sort
// key. A click sorts the list by the button's key, ascending while the button
// is on, so a second click on the same button reverses the order.

#include "gui/widgets/Radiobutton.h"
#include "panels/objectlist/ObjectListSort.h"

#include <span>
#include <string_view>
#include <utility>
#include <vector>

class GuiObjectList;

class ObjectListSortButtons
{
public:
    struct Choice
    {
        std::u16string_view name;
        ObjectListSort sort;
    };

    ObjectListSortButtons() = default;
    ~ObjectListSortButtons();
    ObjectListSortButtons(const ObjectListSortButtons&) = delete;
    ObjectListSortButtons& operator=(const ObjectListSortButtons&) = delete;

    // False when a template is missing; the buttons made so far stay.
    bool Create(GuiObjectList& list, std::span<const Choice> choices);
    // Switches the button on and the others off, and sorts by it.
    void Select(std::u16string_view name);
    gui::Radiobutton* Find(std::u16string_view name) const;

private:
    void OnChanged(gui::Component* button);

    GuiObjectList* m_list = nullptr;
    gui::RadioGroup m_group;
    struct Entry
    {
        WString name;
        gui::Radiobutton* button;
        ObjectListSort sort;
    };
    std::vector<Entry> m_buttons;
};

// A toggling radio button from the templates "<name>_off" and "<name>_on" in its own or a
// shared group, the handler running on each change; null when a template is missing.
gui::Radiobutton* CreateListRadioButton(gui::Container& screen, std::u16string_view name,
                                        gui::RadioGroup& group, gui::WidgetHandler handler);
