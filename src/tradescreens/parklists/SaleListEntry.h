#pragma once
// The row of the animal and plant lists: satisfaction (warning below one
// half), attractiveness against what the object could reach, and the price
// the object would sell for.

#include "gui/WidgetsFwd.h"
#include "panels/objectlist/GuiObjectListEntry.h"
#include "panels/objectlist/ObjectListSortButtons.h"

#include <vector>

class SaleListEntry final : public GuiObjectListEntry
{
public:
    using GuiObjectListEntry::GuiObjectListEntry;

    gui::LifeBar* GetSatisfactionBar() const { return m_satisfactionBar; }
    gui::LifeBar* GetAttractivenessBar() const { return m_attractivenessBar; }
    gui::Text* GetSalePriceText() const { return m_salePrice; }

protected:
    bool BuildEntryWidgets() override;
    void UpdateFromObject(const GameObjectPtr& object) override;

private:
    gui::LifeBar* m_satisfactionBar = nullptr;
    gui::LifeBar* m_attractivenessBar = nullptr;
    gui::Component* m_attractivenessBack = nullptr;
    gui::Text* m_salePrice = nullptr;
};

// The sorts of the lists of these rows: name, satisfaction, sale value and attractiveness.
const std::vector<ObjectListSortButtons::Choice>& SaleListSorts();
