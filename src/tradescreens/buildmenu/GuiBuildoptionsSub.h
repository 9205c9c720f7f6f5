#pragma once
// The pop-up grid beside a group entry of the build menu: the group's items
// as item buttons in the fixed grid of its layer, with an attractiveness bar
// where the item has one. A click hands the item to the build menu, hovering
// shows its object in the object info panel, and leaving the grid closes it.
// Buttons, icons, highlights and captions come from pools reused at every
// fill; the copies a fill makes (row backgrounds, bars and their backgrounds)
// are owned by the grid or the buttons and destroyed by the next fill.

#include "gui/ObjectPool.h"
#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"
#include "tradescreens/buildmenu/GuiBuildItem.h"
#include "tradescreens/buildmenu/GuiCustomizeBuildData.h"
#include "tradescreens/items/ItemButtonDressing.h"

#include <functional>
#include <memory>
#include <vector>

class GuiBuildoptionsSub : public GuiAppContainer
{
public:
    static constexpr size_t kPoolBlockSize = 50;
    using ItemChosen = std::function<void(GuiBuildItem*)>;

    GuiBuildoptionsSub();
    ~GuiBuildoptionsSub() override;

    bool Init() override;
    // Closes unless the pointer lies over the grid.
    void OnHide() override;

    // Lists the group of the opening item and moves the screen onto the anchor; the caller
    // shows it.
    void OpenFor(GuiBuildItem* openingItem, const gui::Component& anchor);
    // Rebuilds the grid from the provider.
    void Refill();
    // Where a clicked item goes (the build menu's selection).
    void SetItemChosenHandler(ItemChosen handler) { m_itemChosen = std::move(handler); }

    GuiBuildoptionsDataProvider& GetProvider() { return m_provider; }
    GuiBuildItem* GetOpeningItem() const { return m_openingItem; }
    const std::vector<GuiBuildItem*>& GetButtons() const { return m_buttons; }
    const gui::Container* GetGrid() const { return m_grid; }
    int32_t GetColumns() const { return m_columns; }
    int32_t GetRows() const { return m_rows; }
    size_t GetButtonBlockCount() const { return m_buttonPool.GetBlockCount(); }

private:
    struct Cell
    {
        gui::LifeBar* bar = nullptr;
        gui::Picture* background = nullptr;
    };

    void BuildGrid(const std::vector<GuiBuildItem*>& list);
    void ResetGrid();
    void PlaceButton(GuiBuildItem& button, int32_t column, int32_t row);
    void ShowAttractiveness(GuiBuildItem& button, const Cell& cell);
    void AddRowBackgrounds(int32_t row);
    void WireButton(GuiBuildItem& button);
    bool IsPointerOverGrid() const;
    gui::Component* CellWidget(std::u16string_view prefix, int32_t column, int32_t row);
    Cell& CellAt(int32_t column, int32_t row);

    GuiCustomizeBuildData m_provider;
    gui::ObjectPool<GuiBuildItem> m_buttonPool{kPoolBlockSize};
    ItemButtonDressing m_parts{kPoolBlockSize};
    ItemButtonLook m_look;
    gui::Container* m_grid = nullptr;
    gui::Picture* m_itemTemplate = nullptr;
    gui::Picture* m_selectionTemplate = nullptr;
    GuiBuildItem* m_openingItem = nullptr;
    std::vector<Cell> m_cells;
    std::vector<GuiBuildItem*> m_buttons;
    int32_t m_columns = -1;
    int32_t m_rows = -1;
    ItemChosen m_itemChosen;
};

// The build menu's item-grid sub-menu, created on first use.
GuiBuildoptionsSub& GUIBUILDOPTIONSSUB();
