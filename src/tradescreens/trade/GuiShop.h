#pragma once
// The screen on which the player buys items from a shop object of the park:
// the shop's offers the avatar may still take as item buttons in a scrolling
// grid, the selected offer's name, description, the number the avatar owns,
// the amount to buy and its total price. Closing it without dismissing keeps
// the shop for reopening through the companion GuiShopOpen. Quest commands
// rebuild its grid through the shop link.

#include "core/Strings.h"
#include "gui/ObjectPool.h"
#include "gui/WidgetsFwd.h"
#include "quest/ShopLink.h"
#include "screens/GuiAppContainer.h"
#include "tradescreens/items/ItemGridFrame.h"
#include "tradescreens/trade/GuiShopItem.h"

#include <cstdint>
#include <memory>
#include <vector>

class GuiShopOpen;

class GuiShop : public GuiAppContainer, public ShopLink
{
public:
    using GuiAppContainer::Select;
    static constexpr size_t kPoolBlockSize = 100;

    GuiShop();
    ~GuiShop() override;

    bool Init() override;
    // Reopens the remembered shop.
    void Show() override;
    // Shows the shop object's offers; nothing when that shop is already shown.
    void Open(uint32_t shopId, int32_t shopKey) override;
    // Hides the screen and empties the grid. Without dismiss the companion shows and the
    // shop is kept for reopening; with it the shop's notice closes and the shop is forgotten.
    void Close(bool dismiss) override;
    // Rebuilds the grid of the open shop and clears the selection.
    void RefreshOpenShop() override;

    void Select(GuiShopItem* button);
    void ClearSelection();
    // The amount has no upper limit and never falls below 1.
    void IncreaseAmount();
    void DecreaseAmount();
    // Buys the amount of the selected offer when the deposit covers it.
    void Buy();

    uint32_t GetShopId() const { return m_shopId; }
    int32_t GetShopKey() const { return m_shopKey; }
    int32_t GetAmount() const { return m_amount; }
    const std::vector<GuiShopItem*>& GetButtons() const { return m_buttons; }
    GuiShopItem* GetSelectedButton() const { return m_selected; }
    gui::Button* GetBuyButton() const { return m_buy; }
    gui::Button* GetIncreaseButton() const { return m_increase; }
    gui::Button* GetDecreaseButton() const { return m_decrease; }
    const gui::Text* GetCaptionText() const { return m_caption; }
    const gui::Text* GetItemNameText() const { return m_frame.itemName; }
    const gui::Text* GetDescriptionText() const { return m_frame.description; }
    const gui::Text* GetCountText() const { return m_count; }
    const gui::Text* GetOwnedText() const { return m_owned; }
    const gui::Text* GetPriceText() const { return m_price; }

    // The caption shown for shop objects without a text of their own.
    WString defaultCaption;

private:
    void BuildGrid();
    void EmptyGrid();
    void AddToGrid(GuiShopItem* button);
    // The count, price and buy button after an amount change.
    void ShowAmount();
    void ShowOwned();
    WString ShopCaption() const;

    uint32_t m_shopId = 0;
    int32_t m_shopKey = 0;
    int32_t m_amount = 1;
    gui::Button* m_buy = nullptr;
    gui::Button* m_increase = nullptr;
    gui::Button* m_decrease = nullptr;
    gui::Text* m_caption = nullptr;
    gui::Text* m_count = nullptr;
    gui::Text* m_owned = nullptr;
    gui::Text* m_price = nullptr;
    ItemGridFrame m_frame;
    GuiShopOpen* m_reopen = nullptr;
    // Its name is the selected button's name.
    std::unique_ptr<gui::Text> m_selectionHolder;
    GuiShopItem* m_selected = nullptr;
    std::vector<GuiShopItem*> m_buttons;
    gui::ObjectPool<GuiShopItem> m_pool{kPoolBlockSize};
};

// The shop's companion, created on first use.
GuiShopOpen& GUISHOPOPEN();
