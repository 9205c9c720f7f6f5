#pragma once
// The park's plants, one row each with satisfaction, attractiveness and sale
// price, sorted by name, satisfaction, sale value or attractiveness and
// optionally narrowed to the selected plant's kind. The selected plant can be
// sold, or every listed plant of its kind.

#include "tradescreens/parklists/GuiParkObjectList.h"

class GuiPlantList final : public GuiParkObjectList
{
public:
    GuiPlantList();

    void SellSelected();
    void SellAll();

    gui::Button* GetSellButton() const { return m_sell; }
    gui::Button* GetSellAllButton() const { return m_sellAll; }

protected:
    bool AcceptObject(const GameObjectPtr& object, const GameObjectPtr& selected) override;

private:
    gui::Button* m_sell = nullptr;
    gui::Button* m_sellAll = nullptr;
};

GuiPlantList& GUIPLANTLIST();
