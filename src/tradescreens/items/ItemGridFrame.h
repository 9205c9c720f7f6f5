#pragma once
// The frame the item-grid screens (inventory, shop) share: the scrolling grid
// "item" of item buttons in as many columns as the layer has template copies
// "inventoryitem_<column>_0", the item and selection templates, and the
// selected item's name and description, the description in its own scrolling
// area. Each screen keeps its own buttons, from a pool that Empty rewinds.

#include "gui/ObjectPool.h"
#include "gui/WidgetsFwd.h"

#include <functional>
#include <string_view>
#include <vector>

class GuiItem;

struct ItemGridFrame
{
    // Finds the grid, the description area, the name text and the templates "inventoryitem_0_0"
    // and "selecteditem_0_0"; false when any is missing.
    bool Find(gui::Container& screen);
    // Puts the description text in its area, gives the grid and that area their scroll bars,
    // lays the grid out in the templates' columns and hides the template copies, with those
    // of the further prefix when there is one.
    void SetUp(gui::Container& screen, std::u16string_view furtherCopies = {});
    // The button's name and description, the description scrolled to its top.
    void Describe(const GuiItem& button);
    // Gives the button its record's icon at the item template's place, where
    // the record has one; the icon, or null.
    gui::Picture* AddIcon(GuiItem& button) const;
    // Gives the button its selection overlay, hidden, at the selection
    // template's place, on top of the button's pictures so far.
    gui::Picture* AddSelectionOverlay(GuiItem& button) const;
    // A click on the button selects it, a double click selects and opens it. A button
    // from the pool keeps the handlers it was given before, so it gets them once.
    static void BindClicks(GuiItem& button, const std::function<void()>& select,
                           const std::function<void()>& open);
    // Shows the button's selected look or its normal one.
    static void ShowSelection(GuiItem& button, bool shown);
    // Moves the selected look from the button selected before to the given
    // one (none for null); the holder takes the selected button's name, which
    // the buttons' controllers follow.
    template <typename Button>
    static void Select(Button*& selected, Button* button, gui::Text& holder)
    {
        if (selected)
        {
            ShowSelection(*selected, false);
        }
        selected = button;
        if (button)
        {
            ShowSelection(*button, true);
        }
        NameSelection(holder, button);
    }

    // Returns the buttons to the pool and forgets them.
    template <typename Button>
    static void Empty(std::vector<Button*>& buttons, gui::ObjectPool<Button>& pool)
    {
        for (Button* button : buttons)
        {
            button->Reset();
        }
        pool.Rewind();
        buttons.clear();
    }

    gui::ScrollableContainer* grid = nullptr;
    gui::ScrollableContainer* descriptionArea = nullptr;
    gui::Text* itemName = nullptr;
    gui::Text* description = nullptr;
    gui::Component* itemTemplate = nullptr;
    gui::Component* selectedTemplate = nullptr;

private:
    static void NameSelection(gui::Text& holder, const GuiItem* button);
};
