#pragma once
// A screen of command items: it owns the items, re-evaluates them once a
// second while shown (a timer callback of its own name) and at once after
// every item click. The panel decides what an update does with its object.
// Its layout holds a background picture and numbered group buttons that the
// items fold into.

#include "gui/WidgetsFwd.h"
#include "panels/command/GuiCommandItemParent.h"
#include "screens/GuiAppContainer.h"

#include <string_view>
#include <vector>

struct EventData;
class GuiCommandItem;

class GuiCommandPanel : public GuiAppContainer, public GuiCommandItemParent
{
public:
    GuiCommandPanel(std::u16string_view layer, const char* updateName,
                    std::u16string_view backgroundName, size_t groupCount);
    ~GuiCommandPanel() override;

    // Finds the background and the group buttons, then adds the items; once only.
    bool Init() final;
    // Settles the object the items act on.
    virtual void ResolveTarget() = 0;

    void Refresh() override { RunUpdate(); }
    // The timer callback; always false.
    bool OnUpdateTimer(const EventData& event);

    std::vector<GuiCommandItem*>& GetItems() { return m_items; }
    bool IsUpdateRegistered() const { return m_updateRegistered; }

protected:
    // Finds the panel's own widgets beside the background; false when one is missing.
    virtual bool FindOwnWidgets(gui::Picture& /*background*/) { return true; }
    // Adds the panel's command items to its group buttons.
    virtual void AddItems() = 0;
    // The group button of that index, counted from 0.
    gui::Button* GetGroup(size_t index) const { return m_groups[index]; }

    // Only while the panel is initialised, visible and the GUI is active: UpdateItems.
    void RunUpdate();
    virtual void UpdateItems() = 0;
    // Registers the timer callback unless it is registered.
    void RegisterUpdate();
    // Removes the timer callback, whether registered or not.
    void RemoveUpdate();

private:
    // Finds the group buttons "button1", "button2", ... and hides them; false when one is missing.
    bool FindGroups();

    const char* m_updateName;
    std::u16string_view m_backgroundName;
    std::vector<gui::Button*> m_groups;
    bool m_ready = false;
    std::vector<GuiCommandItem*> m_items;
    bool m_updateRegistered = false;
};
