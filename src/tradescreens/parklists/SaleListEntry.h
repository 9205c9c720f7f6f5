#pragma once
// The row of the animal and plant lists: satisfaction (warning below one
// half), attractiveness against what the object could reach, and the price
// the object would sell for.

#include "panels/objectlist/GuiObjectListEntry.h"
#include "panels/objectlist/ObjectListSortButtons.h"

#include <vector>

namespace gui {
class LifeBar;
class Text;
} // namespace gui

class SaleListEntry : public GuiObjectListEntry
{
public:
    // The source and line name the missing object in the debug log.
    SaleListEntry(std::u16string_view layerName, GuiObjectList* list, const char* emptyMessage,
                  const char16_t* source, int32_t line);

    gui::LifeBar* GetSatisfactionBar() const { return m_satisfactionBar; }
    gui::LifeBar* GetAttractivenessBar() const { return m_attractivenessBar; }
    gui::Text* GetSalePriceText() const { return m_salePrice; }

protected:
    bool BuildEntryWidgets() override;
    void UpdateFromObject(const GameObjectPtr& object) override;

private:
    const char* m_emptyMessage;
    const char16_t* m_source;
    int32_t m_line;
    gui::LifeBar* m_satisfactionBar = nullptr;
    gui::LifeBar* m_attractivenessBar = nullptr;
    gui::Component* m_attractivenessBack = nullptr;
    gui::Text* m_salePrice = nullptr;
};

// The sorts of the lists of these rows: name, satisfaction, sale value and attractiveness.
const std::vector<ObjectListSortButtons::Choice>& SaleListSorts();
