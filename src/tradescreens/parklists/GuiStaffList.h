#pragma once
// The park's active staff, one row each with work satisfaction, salary and
// skill level, sorted by name, status, salary or attractiveness and
// optionally narrowed to the selected member's kind. The selected member, or
// every active member of that kind, can be laid off.

#include "tradescreens/parklists/GuiParkObjectList.h"

namespace gui {
class Button;
} // namespace gui

class GuiStaffList final : public GuiParkObjectList
{
public:
    GuiStaffList();

    void OnEntryDoubleClicked(GuiObjectListEntry* /*row*/) override {}

    void LayOff();
    void LayOffAll();

    gui::Button* GetLayOffButton() const { return m_layOff; }
    gui::Button* GetLayOffAllButton() const { return m_layOffAll; }

protected:
    bool BuildListWidgets() override;
    bool AcceptObject(const GameObjectPtr& object, const GameObjectPtr& selected) override;
    const GameObjectManager::ObjectMap& GetObjectCollection() const override;
    GuiObjectListEntry* CreateEntry() override;
    void OnEntrySelected(GuiObjectListEntry* row, bool withoutFocus) override;
    void OnEntryDeselected(GuiObjectListEntry* row) override;

private:
    void EnableLayOff(bool enabled);

    gui::Button* m_layOff = nullptr;
    gui::Button* m_layOffAll = nullptr;
};

GuiStaffList& GUISTAFFLIST();
