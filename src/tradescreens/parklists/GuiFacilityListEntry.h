#pragma once
// The facility list's row: profit, decay (warning above one half),
// attractiveness against its reference, and a sign while the facility is
// closed.

#include "gui/WidgetsFwd.h"
#include "panels/objectlist/GuiObjectListEntry.h"

class GuiFacilityListEntry final : public GuiObjectListEntry
{
public:
    using GuiObjectListEntry::GuiObjectListEntry;

    gui::LifeBar* GetDecayBar() const { return m_decayBar; }
    gui::LifeBar* GetAttractivenessBar() const { return m_attractivenessBar; }
    gui::Text* GetProfitText() const { return m_profit; }
    gui::Component* GetClosedIcon() const { return m_closedIcon; }

protected:
    bool BuildEntryWidgets() override;
    void UpdateFromObject(const GameObjectPtr& object) override;

private:
    gui::LifeBar* m_decayBar = nullptr;
    gui::LifeBar* m_attractivenessBar = nullptr;
    gui::Component* m_attractivenessBack = nullptr;
    gui::Text* m_profit = nullptr;
    gui::Component* m_closedIcon = nullptr;
};
