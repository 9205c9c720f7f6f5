#pragma once
// A screen of command items: it owns the items, re-evaluates them once a
// second while shown (a timer callback of its own name) and at once after
// every item click. The panel decides what an update does with its object.

#include "panels/command/GuiCommandItemParent.h"
#include "screens/GuiAppContainer.h"

#include <array>
#include <string_view>
#include <vector>

struct EventData;
class GuiCommandItem;

namespace gui {
class Button;
} // namespace gui

class GuiCommandPanel : public GuiAppContainer, public GuiCommandItemParent
{
public:
    GuiCommandPanel(std::u16string_view layer, const char* updateName);
    ~GuiCommandPanel() override;

    void Refresh() override { RunUpdate(); }
    // The timer callback; always false.
    bool OnUpdateTimer(const EventData& event);

    std::vector<GuiCommandItem*>& GetItems() { return m_items; }
    bool IsUpdateRegistered() const { return m_updateRegistered; }

protected:
    // Only while the panel is initialised, visible and the GUI is active: UpdateItems.
    void RunUpdate();
    virtual void UpdateItems() = 0;
    // Registers the timer callback unless it is registered.
    void RegisterUpdate();
    // Removes the timer callback, whether registered or not.
    void RemoveUpdate();

    // Finds the group buttons "button1", "button2", ... and hides them; false when one is missing.
    template <size_t N> bool FindGroups(std::array<gui::Button*, N>& groups)
    {
        for (size_t i = 0; i < N; ++i)
        {
            groups[i] = FindGroup(i + 1);
            if (!groups[i])
            {
                return false;
            }
        }
        return true;
    }

private:
    gui::Button* FindGroup(size_t number);

    const char* m_updateName;
    std::vector<GuiCommandItem*> m_items;
    bool m_updateRegistered = false;
};
