#pragma once
// The trade shop's bar: its shop buttons open the build menu in buy mode on
// the animal or staff offers, with the object info panel, each panel placed
// on a locator picture of the bar. While the shop is open the radar map is
// hidden. It is one of the front menu's mutually exclusive panels.

#include "gui/WidgetsFwd.h"
#include "panels/TradeShopLink.h"
#include "panels/menus/GuiFrontMenuPanel.h"

#include <memory>
#include <vector>

class GuiTradeShop : public GuiFrontMenuPanel, public TradeShopLink
{
public:
    // One shop button: its category and its two looks.
    struct ShopEntry
    {
        WString category;
        gui::Button* normal = nullptr;
        gui::Button* selected = nullptr;
    };

    GuiTradeShop();

    bool Init() override;

    // Selects the shop of that category, or unselects it when it is selected;
    // an empty name unselects every shop.
    void SelectShop(const WString& category) override;
    void SetShopMode(bool on, bool categoryChanged);

    bool IsShopMode() const override { return m_shopMode; }
    // Unselects the shops, closes the shop's panels and shows the radar map again.
    void LeaveTradeShopMode() override;

    const std::vector<ShopEntry>& GetEntries() const { return m_entries; }
    const WString& GetCurrentCategory() const { return m_currentCategory; }

private:
    void SelectCurrentCategory();

    std::vector<ShopEntry> m_entries;
    gui::Picture* m_buildMenuLocator = nullptr;
    gui::Picture* m_infoLocator = nullptr;
    bool m_shopMode = false;
    WString m_currentCategory;
};

GuiTradeShop& GUITRADESHOP();
