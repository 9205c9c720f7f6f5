#pragma once
// The staff list's row: work satisfaction, salary, and the skills learned
// against the skills the member can learn, five to a full bar.

#include "gui/WidgetsFwd.h"
#include "panels/objectlist/GuiObjectListEntry.h"

class GuiStaffListEntry final : public GuiObjectListEntry
{
public:
    using GuiObjectListEntry::GuiObjectListEntry;

    gui::LifeBar* GetSatisfactionBar() const { return m_satisfactionBar; }
    gui::LifeBar* GetSkillBar() const { return m_skillBar; }
    gui::Text* GetSalaryText() const { return m_salaryValue; }

protected:
    bool BuildEntryWidgets() override;
    void UpdateFromObject(const GameObjectPtr& object) override;

private:
    gui::Text* m_salaryValue = nullptr;
    gui::LifeBar* m_satisfactionBar = nullptr;
    gui::Component* m_skillBack = nullptr;
    gui::LifeBar* m_skillBar = nullptr;
};
