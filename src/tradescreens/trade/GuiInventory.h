#pragma once
// The screen of the items the player's avatar owns: one item button per item
// in a scrolling grid, filtered by category (the mode), with the selected
// item's name, value and description, and the attach, sell and customise
// actions. The economy's inventory asks it to refresh whenever the avatar's
// items change. Buttons are reused across rebuilds; the selection survives a
// rebuild only through the remembered name (the item's id in decimal).

#include "core/Strings.h"
#include "gui/ObjectPool.h"
#include "gui/WidgetsFwd.h"
#include "park/ui/GuiInventoryLink.h"
#include "screens/GuiAppContainer.h"
#include "tradescreens/buildmenu/CustomizeEntries.h"
#include "tradescreens/items/EquippableStates.h"
#include "tradescreens/items/ItemGridFrame.h"
#include "tradescreens/trade/GuiInventoryItem.h"

#include <memory>
#include <vector>

class GameObjectPtr;

class GuiInventory : public GuiAppContainer, public GuiInventoryLink
{
public:
    using GuiAppContainer::Select;
    static constexpr size_t kPoolBlockSize = 100;

    GuiInventory();
    ~GuiInventory() override;

    bool Init() override;
    // Reads "equippablestates_<category>" for every mode.
    bool ReadOwnStyle(DataRef& record) override;
    void OnShow() override;

    // Rebuilds the grid while shown; keeps the selection when KeepsSelection holds.
    void Refresh() override;
    void SetMode(int32_t mode);
    int32_t GetMode() const { return m_mode; }
    // The front menu's inventory bar: the mode is the category it shows.
    bool IsShownOrShowing() const override { return IsShown(); }
    int32_t GetCategory() const override { return m_mode; }
    void ShowCategory(int32_t category) override { SetMode(category); }
    void Hide() override { GuiAppContainer::Hide(); }

    void Select(GuiInventoryItem* button);
    void ClearSelection();
    // Equips the selected item on the avatar.
    void Attach();
    void Detach();
    // Asks, then sells the selected item.
    void Sell();
    // Focuses the selected item's object in the park.
    void Customize();

    const std::vector<GuiInventoryItem*>& GetButtons() const { return m_buttons; }
    GuiInventoryItem* GetSelectedButton() const { return m_selected; }
    const WString& GetSelectedName() const;
    gui::Button* GetSellButton() const { return m_sell; }
    gui::Button* GetAttachButton() const { return m_attach; }
    gui::Button* GetDetachButton() const { return m_detach; }
    gui::Button* GetCustomizeButton() const { return m_customize; }
    const gui::Text* GetValueText() const { return m_value; }
    const gui::Text* GetItemNameText() const { return m_frame.itemName; }
    const gui::Text* GetDescriptionText() const { return m_frame.description; }

private:
    void RebuildList();
    // Mode 7: the attachments and texture variants the focused object can take.
    void RebuildCustomizeList(const GameObjectPtr& avatar);
    void EmptyGrid();
    GuiInventoryItem* TakeButton(const CustomizeChoice& choice);
    void AddToGrid(GuiInventoryItem* button);
    void UpdateButtons();
    void SetSellEnabled(bool enabled);
    float KeepScroll() const;
    void RestoreScroll(float position);
    // The badges show only on the items that are attached: none after a rebuild.
    void HideAttachmentBadges();

    int32_t m_mode = 0;
    gui::Button* m_sell = nullptr;
    gui::Button* m_attach = nullptr;
    gui::Button* m_detach = nullptr;
    gui::Button* m_customize = nullptr;
    gui::Text* m_value = nullptr;
    ItemGridFrame m_frame;
    gui::Component* m_attachedTemplate = nullptr;
    // Its name is the selected item's name.
    std::unique_ptr<gui::Text> m_selectionHolder;
    GuiInventoryItem* m_selected = nullptr;
    std::vector<GuiInventoryItem*> m_buttons;
    // Buttons are handed out in order and reused after EmptyGrid.
    gui::ObjectPool<GuiInventoryItem> m_pool{kPoolBlockSize};
    EquippableStates m_equippableStates;
    CustomizeEntries m_listing;
};
