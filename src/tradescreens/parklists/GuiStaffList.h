#pragma once
// The park's active staff, one row each with work satisfaction, salary and
// skill level, sorted by name, status, salary or attractiveness and
// optionally narrowed to the selected member's kind. The selected member, or
// every active member of that kind, can be laid off.

#include "tradescreens/parklists/GuiParkObjectList.h"

class GuiStaffList final : public GuiParkObjectList
{
public:
    GuiStaffList();

    void LayOff();
    void LayOffAll();

    gui::Button* GetLayOffButton() const { return m_layOff; }
    gui::Button* GetLayOffAllButton() const { return m_layOffAll; }

protected:
    bool AcceptObject(const GameObjectPtr& object, const GameObjectPtr& selected) override;

private:
    gui::Button* m_layOff = nullptr;
    gui::Button* m_layOffAll = nullptr;
};

GuiStaffList& GUISTAFFLIST();
