#pragma once
// The build menu: the panel from which the player picks what to build, and in
// its other modes what to buy or sell at the trade shop, which inventory item
// to use and what to customise. The items come from the data provider of the
// mode; they fill a scrolling grid of pooled item buttons, the categories
// found among them a row of category buttons. Selecting an entry reports it
// to the provider (which in build mode starts building at once); hovering a
// group entry opens the item-grid sub-menu at the entry's cell. The object
// info panel stays open beside the menu.

#include "app/events/EventData.h"
#include "app/events/ShownTimer.h"
#include "gui/ObjectPool.h"
#include "gui/WidgetsFwd.h"
#include "gui/widgets/Radiobutton.h"
#include "panels/BuildMenuLink.h"
#include "screens/GuiAppContainer.h"
#include "tradescreens/buildmenu/BuildItemOrder.h"
#include "tradescreens/buildmenu/GuiBuildData.h"
#include "tradescreens/buildmenu/GuiBuildItem.h"
#include "tradescreens/buildmenu/GuiCustomizeBuildData.h"
#include "tradescreens/items/ItemButtonDressing.h"
#include "tradescreens/trade/GuiInventoryData.h"
#include "tradescreens/trade/GuiTradeShopBuyData.h"
#include "tradescreens/trade/GuiTradeShopSellData.h"

#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

class GuiBuildoptions : public GuiAppContainer, public BuildMenuLink
{
public:
    static constexpr size_t kPoolBlockSize = 100;
    static constexpr char kUpdateCallback[] = "GuiBuildoptions::OnUpdateBuildInfo";
    // Grid display modes of the build grid while snapping is on.
    static constexpr int32_t kGridNone = 0;
    static constexpr int32_t kGridNormal = 1;
    static constexpr int32_t kGridFence = 2;
    static constexpr int32_t kGridTerrain = 3;

    GuiBuildoptions();
    ~GuiBuildoptions() override;

    bool Init() override;
    // "folderlist_all": the folders of the category "all".
    bool ReadOwnStyle(DataRef& record) override;
    void Show() override;
    void Hide() override;
    void OnShow() override;
    void OnHide() override;

    bool IsShown() const override { return gui::Container::IsShown(); }
    bool IsHiding() const override { return gui::Container::IsHiding(); }
    WString GetCategory() const override;
    int32_t GetMode() const override { return m_mode; }
    void SetMode(int32_t mode, bool refresh) override;
    void SelectCategory(const WString& name, bool includeSubFolders, bool groupSubFolders) override;
    void SelectFirstItem() override;
    void PlaceAnchorOn(const gui::Component& locator) override;

    // Replaces the provider of the buy, sell or inventory mode (the menu keeps its own
    // ones otherwise and does not own a replacement); with null that mode lists nothing.
    void SetTradeProvider(int32_t mode, GuiBuildoptionsDataProvider* provider);
    GuiBuildData& GetBuildProvider() { return m_buildProvider; }
    GuiCustomizeBuildData& GetCustomizeProvider() { return m_customizeProvider; }

    // Rebuilds the item grid, and with categories the category row.
    void RebuildLists(bool withCategories);
    void SelectItemButton(GuiItem* button);
    void DeselectItem();
    // Buy, hire or use of the selected entry.
    void OnActionButton();
    // Rebuilds and selects the remembered entry again when it is still listed.
    void ReselectAfterChange(bool withCategories);
    void SelectCategoryButton(GuiItem* button);
    void OnSortToggle(gui::Component* toggle);
    // The tool buttons that fit the selected entry.
    void UpdateToolButtons();
    void OnItemEntered(gui::Component* component);
    void OnItemLeft(gui::Component* component);
    // The timer callback: the animal market's changes reach the trade lists.
    bool OnUpdateBuildInfo(const EventData& event);

    GuiBuildItem* FindItemButton(const WString& name) const;
    const std::vector<GuiBuildItem*>& GetItemButtons() const { return m_itemButtons; }
    const std::vector<GuiItem*>& GetCategoryButtons() const { return m_categoryButtons; }
    GuiBuildItem* GetSelectedButton() const { return m_selected; }
    // The grid's template texture, which an item without an icon of its own shows.
    GuiTexture* GetItemTemplateTexture() const { return m_itemLook.texture.Get(); }
    const WString& GetSelectedCategory() const { return m_selectedCategory; }
    BuildItemOrder GetItemOrder() const { return m_itemOrder; }
    BuildItemOrder GetCategoryOrder() const { return m_categoryOrder; }
    int32_t GetGridDisplay() const { return m_gridDisplay; }
    size_t GetItemBlockCount() const { return m_itemPool.GetBlockCount(); }
    gui::Component* GetCategoryRow() const { return m_categoryContainer; }
    // The named widget of the layer ("buy", "rotateleft", ...), or null.
    gui::Component* Widget(std::u16string_view name) const;
    // The radio button made in place of the named templates ("gridbased", "circle",
    // "sort_value_off", ...), or null.
    gui::Radiobutton* Toggle(std::u16string_view name) const;

private:
    struct CellParts
    {
        gui::LifeBar* bar = nullptr;
        gui::Picture* background = nullptr;
        gui::Picture* groupSign = nullptr;
    };
    struct SortPair
    {
        gui::Radiobutton* toggle = nullptr;
        BuildItemOrder order = BuildItemOrder::None;
    };

    bool InitItemGrid();
    void WarmUpPools();
    bool InitCategoryRow();
    // Deletes the selection cells of a grid but the one a look took its texture from.
    void DropSelectionCells(std::u16string_view prefix, int32_t columns, int32_t rows,
                            gui::Component& kept);
    bool InitSortToggles();
    bool InitToolButtons();
    // The layer's button of that name with its click handler and the layer's caption of the
    // same name; none when the layer lacks the button.
    gui::Button* BindCaptioned(std::u16string_view name, gui::Handler onClick);
    bool InitCellTables();
    void ReadCategoryOrder();
    void ConfigureForMode(const WString& category);
    GuiBuildoptionsDataProvider* ProviderOf(int32_t mode);
    void ResetLists(bool withCategories);
    void FillItemGrid(const std::vector<GuiBuildItem*>& buttons);
    void FillCategoryRow(const std::vector<GuiItem*>& buttons);
    void WireItemButton(GuiBuildItem& button);
    // Shows the cell's bar and background on the button when it has an attractiveness.
    void ShowCellParts(GuiBuildItem& button, size_t position);
    void HideToolButtons();
    void SetOrders(BuildItemOrder categoryOrder, BuildItemOrder itemOrder);
    // The grid switch: snapping, the terraform grid and the graphics' grid display follow it.
    void OnGridModeChanged();
    void OnBrushShapeChanged();
    void OpenSubMenuFor(GuiBuildItem& button);
    void HideSubMenu();
    void LeaveTradeModes();
    bool IsGridSnapping() const;

    GuiBuildoptionsDataProvider* m_provider = nullptr;
    GuiBuildData m_buildProvider;
    GuiCustomizeBuildData m_customizeProvider;
    GuiTradeShopBuyData m_buyProvider;
    GuiTradeShopSellData m_sellProvider;
    GuiInventoryData m_inventoryProvider;
    std::unordered_map<int32_t, GuiBuildoptionsDataProvider*> m_tradeProviders;
    int32_t m_mode = kModeBuild;
    int32_t m_previousMode = kModeBuild;
    bool m_includeSubFolders = false;
    bool m_groupSubFolders = false;
    WStringList m_allFolders;
    GuiBuildItem* m_selected = nullptr;
    GuiBuildItem* m_hovered = nullptr;
    GuiItem* m_selectedCategoryButton = nullptr;
    std::unique_ptr<gui::Text> m_itemHolder;
    std::unique_ptr<gui::Text> m_categoryHolder;
    WString m_selectedCategory;
    WString m_rememberedName;
    WString m_rememberedFolder;
    WString m_rememberedCategory;
    std::map<WString, int32_t> m_categoryOrderPositions;
    int32_t m_gridDisplay = kGridNormal;
    ShownTimer m_update{kUpdateCallback};
    bool m_hidingTradeMode = false;
    bool m_subAnchorsReported = false;
    float m_itemScrollOrigin = 0.0f;
    BuildItemOrder m_itemOrder = BuildItemOrder::None;
    BuildItemOrder m_categoryOrder = BuildItemOrder::None;

    gui::Text* m_title = nullptr;
    gui::Button* m_buy = nullptr;
    gui::Button* m_hire = nullptr;
    gui::Button* m_use = nullptr;
    gui::Component* m_anchor = nullptr;
    gui::Component* m_home = nullptr;
    gui::Component* m_infoLocator = nullptr;
    gui::Component* m_purchaseDescription = nullptr;
    gui::ScrollableContainer* m_itemContainer = nullptr;
    gui::Container* m_categoryContainer = nullptr;
    gui::Radiobutton* m_gridBased = nullptr;
    gui::Radiobutton* m_gridFree = nullptr;
    gui::Radiobutton* m_circle = nullptr;
    gui::Radiobutton* m_rectangle = nullptr;
    gui::Button* m_rotateLeft = nullptr;
    gui::Button* m_rotateRight = nullptr;
    gui::Button* m_increase = nullptr;
    gui::Button* m_decrease = nullptr;
    gui::RadioGroup m_gridGroup;
    gui::RadioGroup m_shapeGroup;
    gui::RadioGroup m_sortGroup;
    std::vector<SortPair> m_sortToggles;
    ItemButtonLook m_itemLook;
    ItemButtonLook m_categoryLook;
    int32_t m_itemColumns = 0;
    int32_t m_cellColumns = 0;
    int32_t m_cellRows = 0;
    std::vector<CellParts> m_cells;

    gui::ObjectPool<GuiBuildItem> m_itemPool{kPoolBlockSize};
    gui::ObjectPool<GuiItem> m_categoryPool{kPoolBlockSize};
    ItemButtonDressing m_itemParts{kPoolBlockSize};
    ItemButtonDressing m_categoryParts{kPoolBlockSize};
    std::vector<GuiBuildItem*> m_itemButtons;
    std::vector<GuiItem*> m_categoryButtons;
};

// The build menu, created on first use.
GuiBuildoptions& GUIBUILDOPTIONS();
