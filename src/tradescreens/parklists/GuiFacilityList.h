#pragma once
// The park's facilities (everything that opens and closes), one row each with
// profit, decay and attractiveness, sorted by name, profit, decay or
// attractiveness and optionally narrowed to the selected facility's kind. The
// selected facility can be sold, and every facility of its type sold, opened
// or closed at once.

#include "tradescreens/parklists/GuiParkObjectList.h"

class GuiFacilityList final : public GuiParkObjectList
{
public:
    GuiFacilityList();

    void SellSelected();
    void SellAll();
    void SetAllOpen(bool open);

    gui::Button* GetSellButton() const { return m_sell; }
    gui::Button* GetSellAllButton() const { return m_sellAll; }
    gui::Button* GetCloseAllButton() const { return m_closeAll; }
    gui::Button* GetOpenAllButton() const { return m_openAll; }

protected:
    bool AcceptObject(const GameObjectPtr& object, const GameObjectPtr& selected) override;

private:
    // The selected facility when the build system lets it go.
    GameObjectPtr RemovableSelection() const;

    gui::Button* m_sell = nullptr;
    gui::Button* m_sellAll = nullptr;
    gui::Button* m_closeAll = nullptr;
    gui::Button* m_openAll = nullptr;
};

GuiFacilityList& GUIFACILITYLIST();
