#pragma once
// The visitor list's row: satisfaction, the visitor's level as a bar of five
// steps, and the credits it carries.

#include "gui/WidgetsFwd.h"
#include "panels/objectlist/GuiObjectListEntry.h"

class GuiVisitorListEntry final : public GuiObjectListEntry
{
public:
    using GuiObjectListEntry::GuiObjectListEntry;

    gui::LifeBar* GetSatisfactionBar() const { return m_satisfactionBar; }
    gui::LifeBar* GetLevelBar() const { return m_levelBar; }
    gui::Text* GetCreditsText() const { return m_credits; }

protected:
    bool BuildEntryWidgets() override;
    void UpdateFromObject(const GameObjectPtr& object) override;

private:
    gui::LifeBar* m_satisfactionBar = nullptr;
    gui::LifeBar* m_levelBar = nullptr;
    gui::Text* m_credits = nullptr;
};
