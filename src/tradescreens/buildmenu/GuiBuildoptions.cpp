/*
 * Runs the build menu: a grid of item buttons and a row of category buttons, filled from the
 * provider that the current mode picks. A new mode or category goes to the provider, then
 * ConfigureForMode adapts the widgets, then RebuildLists takes back the pooled buttons, asks the
 * provider for records, sorts them and lays them out. A click ends in SelectItemButton, which
 * informs the provider, and OnActionButton activates the choice. Buttons are reused by each
 * rebuild, so a selection survives by name in m_rememberedName and not by pointer. Many methods
 * return at once until Init has set the initialised flag.
 */
#include "tradescreens/buildmenu/GuiBuildoptions.h"

#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "app/events/ShownTimer.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildModeToolsLink.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "game/input/ObjectSelectionLink.h"
#include "game/links/GameServices.h"
#include "graphics/GraphicsServices.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "gui/GuiKinds.h"
#include "gui/Manager.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "objects/DataRef.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MiscFolder.h"
#include "panels/CategoryBarLink.h"
#include "panels/PanelServices.h"
#include "panels/TradeShopLink.h"
#include "park/ParkServices.h"
#include "park/level/LevelSettingsLink.h"
#include "park/world/BuildSystemLink.h"
#include "park/world/TerraformSystemLink.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"
#include "tradescreens/buildmenu/FindLayoutWidget.h"
#include "tradescreens/buildmenu/GuiBuildoptionsSub.h"
#include "tradescreens/buildmenu/ShowItemObject.h"
#include "tradescreens/items/ItemGridFrame.h"

#include <algorithm>

namespace {

constexpr char16_t kBuildMenuSource[] = u"Source\\GuiBuildoptions";
// How often OnUpdateBuildInfo looks for a changed market while the menu is open.
constexpr float kUpdateSeconds = 0.25f;
constexpr int32_t kBuildCursor = 5;
constexpr int32_t kDefaultCursor = 2;

// Compares whole values, unlike ProviderOf, which tests single bits: a mode with further bits set
// is no trade mode here. The same holds for IsBuildLikeMode.
bool IsTradeMode(int32_t mode)
{
    return mode == BuildMenuLink::kModeBuy || mode == BuildMenuLink::kModeSell;
}

bool IsBuildLikeMode(int32_t mode)
{
    return mode == BuildMenuLink::kModeBuild || mode == BuildMenuLink::kModeCustomize;
}

bool IsTerrainLike(const WString& category)
{
    return category == u"terrain" || category == u"bulldozer" || category == u"terraform";
}

GuiTradeShopInfoLink* BuildMenuInfoPanel()
{
    return BUILDMODESERVICES().tradeShopInfo;
}

// A shared cell widget goes back to the screen, hidden and owned by it.
void ReturnCellPart(gui::Component* part, gui::Container& screen)
{
    if (!part)
    {
        return;
    }
    // A part that already hangs on the screen only needs hiding. One that was lent is detached
    // from its button first, and auto delete goes back on, which undoes LendCellPart and makes the
    // screen its owner again.
    if (part->GetParent() != &screen)
    {
        if (gui::Container* parent = part->GetParent())
        {
            parent->RemoveComponent(part);
        }
        part->SetAutoDelete(true);
        part->SetParent(&screen, false, true, true, false);
    }
    part->SetVisible(false);
}

// A shared cell widget shown on the button; the button's Reset must not delete it.
void LendCellPart(gui::Component* part, gui::Container& button)
{
    if (gui::Container* parent = part->GetParent())
    {
        parent->RemoveComponent(part);
    }
    part->SetAutoDelete(false);
    part->SetParent(&button, false, true, true, false);
    part->SetVisible(true);
}

} // namespace

GuiBuildoptions& GUIBUILDOPTIONS()
{
    return ScreenSingleton<GuiBuildoptions>();
}

GuiBuildoptions::GuiBuildoptions()
    : GuiAppContainer(u"buildoptions", 1.5f, 0.0f), m_itemHolder(std::make_unique<gui::Text>()),
      m_categoryHolder(std::make_unique<gui::Text>())
{
    // The build provider serves until SetMode picks another. The map holds plain pointers to this
    // menu's own providers; SetTradeProvider may replace an entry with a provider from outside,
    // which the menu does not own and which must outlive its use here.
    m_provider = &m_buildProvider;
    m_tradeProviders = {{kModeBuy, &m_buyProvider},
                        {kModeSell, &m_sellProvider},
                        {kModeInventory, &m_inventoryProvider}};
}

GuiBuildoptions::~GuiBuildoptions()
{
    if (IsInitialised())
    {
        // Pooled buttons and lent cell parts leave their parents before the pools go.
        ResetLists(true);
    }
    // The groups are members whose addresses were handed over when the toggles were created, so
    // they are released before the members go.
    for (gui::RadioGroup* group : {&m_gridGroup, &m_shapeGroup, &m_sortGroup})
    {
        gui::Radiobutton::ReleaseGroup(group);
    }
    // The service pointer is cleared only when it still names this menu; another menu registered
    // since then stays registered.
    if (PANELSERVICES().buildMenu == this)
    {
        PANELSERVICES().buildMenu = nullptr;
    }
}

gui::Component* GuiBuildoptions::Widget(std::u16string_view name) const
{
    return FindLayoutWidget(*this, name);
}

// Searches only the toggles this screen has created. Those not made yet are null and are skipped,
// so a call during Init is allowed and answers nullptr for them.
gui::Radiobutton* GuiBuildoptions::Toggle(std::u16string_view name) const
{
    std::vector<gui::Radiobutton*> toggles = {m_gridBased, m_gridFree, m_circle, m_rectangle};
    for (const SortPair& pair : m_sortToggles)
    {
        toggles.push_back(pair.toggle);
    }
    for (gui::Radiobutton* toggle : toggles)
    {
        if (toggle && toggle->GetName() == name)
        {
            return toggle;
        }
    }
    return nullptr;
}

bool GuiBuildoptions::ReadOwnStyle(DataRef& record)
{
    if (!record.HasVariable<StringList>("folderlist_all"))
    {
        return false;
    }
    bool found = false;
    // Cleared first, so that reading the style again replaces the folders and does not append to
    // them. The build provider takes its own copy of the list, so a later change here must be
    // passed on through SetAllFolders again.
    m_allFolders.clear();
    for (const String& folder : record.Get<StringList>("folderlist_all", found, StringList()))
    {
        m_allFolders.push_back(NarrowToWide(folder));
    }
    m_buildProvider.SetAllFolders(m_allFolders);
    return true;
}

// Stops with false at the first required widget that is missing, with the initialised flag still
// unset, so the guarded methods stay inert. The grid and the category row come before WarmUpPools,
// which needs their containers and looks. Callbacks that fire while the toggles are being made
// meet the same unset flag.
bool GuiBuildoptions::Init()
{
    using gui::WidgetKind;
    m_title = screens::FindRequired<gui::Text>(*this, u"buildoption", WidgetKind::Text);
    if (!m_title)
    {
        return false;
    }
    BringToFront(m_title);
    m_buy = BindCaptioned(u"buy", [this] { OnActionButton(); });
    m_hire = BindCaptioned(u"hire", [this] { OnActionButton(); });
    m_use = BindCaptioned(u"use", [this] { OnActionButton(); });
    gui::Button* exit = BindCaptioned(u"exitbuildoptions", [this] { Hide(); });
    if (!m_buy || !m_hire || !m_use || !exit)
    {
        return false;
    }
    // All four start hidden. SelectItemButton and ConfigureForMode decide later on the buy and use
    // buttons from the mode.
    for (gui::Button* button : {m_buy, m_hire, m_use, exit})
    {
        button->SetVisible(false);
    }
    if (!screens::FindRequired<gui::Component>(*this, u"gridbased", WidgetKind::Button) ||
        !screens::FindRequired<gui::Component>(*this, u"gridfree", WidgetKind::Button))
    {
        return false;
    }
    CreateRadiobuttonWithCallback(
        this, u"gridbased", u"gridbased", &m_gridGroup, [this] { OnGridModeChanged(); },
        &m_gridBased);
    CreateRadiobuttonWithCallback(
        this, u"gridfree", u"gridfree", &m_gridGroup, [this] { OnGridModeChanged(); }, &m_gridFree);
    // The starting toggle follows the build system's default; without a build system the free grid
    // is chosen.
    const BuildSystemLink* build = PARKSERVICES().build;
    (build && build->IsGridSnapDefault() ? m_gridBased : m_gridFree)->SetSelected(true);
    m_anchor = Widget(u"anchor_buildoptions");
    m_home = Widget(u"setposition_buildoptions");
    m_infoLocator = Widget(u"setposition_objectinfo");
    if (!m_anchor || !m_home || !m_infoLocator)
    {
        return false;
    }
    // The locators only mark positions for PlaceAnchorOn and the info panel, so they are not
    // drawn.
    for (gui::Component* locator : {m_anchor, m_home, m_infoLocator})
    {
        locator->SetVisible(false);
    }
    if (!InitItemGrid() || !InitCategoryRow() || !InitSortToggles() || !InitToolButtons() ||
        !InitCellTables())
    {
        return false;
    }
    m_purchaseDescription = Widget(u"purchasedescription");
    WarmUpPools();
    // Configuring and deselecting need the initialised screen.
    SetInitialised(true);
    DeselectItem();
    ConfigureForMode(WString());
    // The order list is used only when the category row is rebuilt, so it may be read after the
    // widgets have been configured.
    ReadCategoryOrder();
    return true;
}

bool GuiBuildoptions::InitItemGrid()
{
    using gui::WidgetKind;
    auto* cell = screens::FindRequired<gui::Picture>(*this, u"item_0_0", WidgetKind::Picture);
    auto* selection =
        screens::FindRequired<gui::Picture>(*this, u"selecteditem_0_0", WidgetKind::Picture);
    m_itemContainer = screens::FindRequired<gui::ScrollableContainer>(
        *this, u"item", WidgetKind::ScrollableContainer);
    int32_t rows = -1;
    // The grid index read from the 0_0 cell serves as the column and row count of the whole table.
    // Negative counts fail the set-up, while zero passes and simply leaves the loops below with
    // nothing to do.
    if (!cell || !selection || !m_itemContainer || !cell->GetGridIndex(m_itemColumns, rows) ||
        m_itemColumns < 0 || rows < 0)
    {
        return false;
    }
    // Taken before SetUpGridTable, because the template cell does not outlive that call.
    m_itemLook = LookOfTemplates(*cell, *selection);
    AddScrollBarToContainer(u"scrollitem_top", u"scrollitem_bottom", u"scrollitem_back",
                            u"scrollitem_thumb", m_itemContainer, this);
    // The cells go with the table set-up; the selection cells are not needed after it.
    if (!SetUpGridTable(m_itemContainer, u"item_"))
    {
        return false;
    }
    m_itemScrollOrigin = m_itemContainer->GetScrollPosition();
    DropSelectionCells(u"selecteditem_", m_itemColumns, rows, *selection);
    for (int32_t column = 0; column < m_itemColumns; ++column)
    {
        for (int32_t row = 0; row < rows; ++row)
        {
            // OpenSubMenuFor reads these anchors to place the sub-menu beside its group button.
            // Left clickable, they could take the mouse from the items; a missing anchor is
            // skipped here and checked again there.
            if (gui::Component* anchor =
                    Widget(GridCellName(u"setposition_buildoptionssub_", column, row)))
            {
                anchor->SetVisible(false);
                anchor->SetClickable(false);
            }
        }
    }
    return true;
}

// The lambdas also enter each acquired button in the button lists. This is what lets the next
// ResetLists reset the placeholders and rewind the pools; a button taken from the pool without
// being listed would miss that reset.
void GuiBuildoptions::WarmUpPools()
{
    // The first blocks of buttons and icons are made with the screen, so that the first
    // lists do not wait for them; the placeholders stay until the first rebuild.
    m_itemParts.PlacePlaceholders(
        [this] { return m_itemButtons.emplace_back(m_itemPool.Acquire()); }, m_itemLook,
        *m_itemContainer, kPoolBlockSize);
    m_categoryParts.PlacePlaceholders(
        [this] { return m_categoryButtons.emplace_back(m_categoryPool.Acquire()); }, m_categoryLook,
        *m_categoryContainer, kPoolBlockSize);
}

bool GuiBuildoptions::InitCategoryRow()
{
    using gui::WidgetKind;
    auto* cell = screens::FindRequired<gui::Picture>(*this, u"category_0_0", WidgetKind::Picture);
    auto* selection =
        screens::FindRequired<gui::Picture>(*this, u"selectedcategory_0_0", WidgetKind::Picture);
    m_categoryContainer =
        screens::FindRequired<gui::Container>(*this, u"category", WidgetKind::Container);
    // The counts are needed only to find the selection cells to delete; the row itself is laid out
    // by its container.
    int32_t columns = -1;
    int32_t rows = -1;
    if (!cell || !selection || !m_categoryContainer || !cell->GetGridIndex(columns, rows) ||
        columns < 0 || rows < 0)
    {
        return false;
    }
    m_categoryLook = LookOfTemplates(*cell, *selection);
    if (!SetUpGridTable(m_categoryContainer, u"category_"))
    {
        return false;
    }
    DropSelectionCells(u"selectedcategory_", columns, rows, *selection);
    return true;
}

void GuiBuildoptions::DropSelectionCells(std::u16string_view prefix, int32_t columns, int32_t rows,
                                         gui::Component& kept)
{
    for (int32_t column = 0; column < columns; ++column)
    {
        for (int32_t row = 0; row < rows; ++row)
        {
            gui::Component* cell = Widget(GridCellName(prefix, column, row));
            // The kept cell is told apart by its address and not by its indices. A name without a
            // widget gives null, which delete accepts, so gaps in the layout do no harm.
            if (cell != &kept)
            {
                delete cell;
            }
        }
    }
    // The look holds the kept cell's texture without a reference of its own:
    // deleting the last cell that showed it would free it under the look.
    kept.SetVisible(false);
    kept.SetClickable(false);
}

// Answers nullptr when the layout has no such widget, and the callers turn that into a failed
// Init. The handler is moved only when the button is really bound.
gui::Button* GuiBuildoptions::BindCaptioned(std::u16string_view name, gui::Handler onClick)
{
    // The layer must hold each button: binding alone would make a blank one.
    gui::Button* button =
        Widget(name) ? screens::BindButton(*this, name, std::move(onClick)) : nullptr;
    // The caption hides and shows with its button.
    AdoptLayoutCaption(this, name, button);
    return button;
}

bool GuiBuildoptions::InitSortToggles()
{
    struct SortName
    {
        const char16_t* off;
        const char16_t* on;
        BuildItemOrder order;
    };
    // The attractiveness order depends on the mode; OnSortToggle picks it.
    constexpr SortName kSortNames[] = {
        {u"sort_attractiveness_off", u"sort_attractiveness_on",
         BuildItemOrder::BuildAttractiveness},
        {u"sort_alphabetical_off", u"sort_alphabetical_on", BuildItemOrder::LocalisedName},
        {u"sort_value_off", u"sort_value_on", BuildItemOrder::Value},
        {u"sort_status_off", u"sort_status_on", BuildItemOrder::Satisfaction},
    };
    for (const SortName& name : kSortNames)
    {
        // Both pictures of a toggle must be in the layout. One missing name fails the whole
        // set-up, so after Init every entry of m_sortToggles belongs to a complete pair.
        if (!Widget(name.off) || !Widget(name.on))
        {
            return false;
        }
        gui::Radiobutton* toggle = nullptr;
        CreateRadiobuttonWithCallback1Param(
            this, name.off, name.on, &m_sortGroup,
            [this](gui::Component* changed) { OnSortToggle(changed); }, &toggle);
        m_sortToggles.push_back({toggle, name.order});
    }
    // The first toggle is the attractiveness order, the default. Calling OnSortToggle directly
    // makes sure the orders are set; if SetSelected has already run the callback, SetOrders finds
    // equal values and does nothing. The menu is not initialised yet, so only the order fields
    // change and no list is built.
    m_sortToggles.front().toggle->SetSelected(true);
    OnSortToggle(m_sortToggles.front().toggle);
    return true;
}

bool GuiBuildoptions::InitToolButtons()
{
    // The build system is looked up on each click and not captured, so a click while there is none
    // does nothing.
    const auto rotate = [](float angle) {
        if (BuildSystemLink* build = PARKSERVICES().build)
        {
            build->RotateInHand(angle);
        }
    };
    m_rotateLeft = BindCaptioned(u"rotateleft", [rotate] { rotate(-0.5f); });
    m_rotateRight = BindCaptioned(u"rotateright", [rotate] { rotate(0.5f); });
    const auto resize = [this](bool grow) {
        if (BuildModeToolsLink* tools = BUILDMODESERVICES().tools)
        {
            tools->ResizeBrush(grow);
        }
        // The tool buttons are worked out again after each size step, also when there are no build
        // mode tools.
        UpdateToolButtons();
    };
    m_increase = BindCaptioned(u"increase", [resize] { resize(true); });
    m_decrease = BindCaptioned(u"decrease", [resize] { resize(false); });
    if (!m_rotateLeft || !m_rotateRight || !m_increase || !m_decrease || !Widget(u"circle") ||
        !Widget(u"rectangle"))
    {
        return false;
    }
    CreateRadiobuttonWithCallback(
        this, u"circle", u"circle", &m_shapeGroup, [this] { OnBrushShapeChanged(); }, &m_circle);
    CreateRadiobuttonWithCallback(
        this, u"rectangle", u"rectangle", &m_shapeGroup, [this] { OnBrushShapeChanged(); },
        &m_rectangle);
    return m_circle && m_rectangle;
}

bool GuiBuildoptions::InitCellTables()
{
    const gui::Component* first = Widget(u"attractivenesslevel_empty_0_0");
    if (!first || !first->GetGridIndex(m_cellColumns, m_cellRows))
    {
        return false;
    }
    // One usable dimension is enough to go on. With 0 columns and 3 rows the table gets 0 entries,
    // and ShowCellParts then returns before it divides by the column count.
    if (m_cellColumns < 1 && m_cellRows < 1)
    {
        ERRORLOG().At(kBuildMenuSource, __LINE__).Debug("dim in both directions smaller than 1");
        return false;
    }
    // Clamped before the casts below: a negative count turned into size_t would become a huge
    // table size.
    m_cellColumns = std::max(m_cellColumns, 0);
    m_cellRows = std::max(m_cellRows, 0);
    m_cells.assign(static_cast<size_t>(m_cellColumns) * static_cast<size_t>(m_cellRows),
                   CellParts());
    for (int32_t column = 0; column < m_cellColumns; ++column)
    {
        for (int32_t row = 0; row < m_cellRows; ++row)
        {
            // Entries lie column by column: with 4 columns and 3 rows, column 2 and row 1 give 2 *
            // 3 + 1 = 7. ShowCellParts uses the same formula, so the two must change together.
            CellParts& cell =
                m_cells[static_cast<size_t>(column) * static_cast<size_t>(m_cellRows) +
                        static_cast<size_t>(row)];
            // A missing widget, or one that is not a picture, leaves a null entry. The cell then
            // goes without that part and the set-up does not fail.
            cell.background = dynamic_cast<gui::Picture*>(
                Widget(GridCellName(u"attractivenesslevelback_", column, row)));
            cell.groupSign =
                dynamic_cast<gui::Picture*>(Widget(GridCellName(u"customize_", column, row)));
            auto* fill = dynamic_cast<gui::Picture*>(
                Widget(GridCellName(u"attractivenesslevel_full_", column, row)));
            const WString frame = GridCellName(u"attractivenesslevel_empty_", column, row);
            // A bar needs both its fill picture and its empty frame; with only one of them the
            // cell has no bar, and ShowCellParts then lends no background either.
            if (fill && Widget(frame))
            {
                cell.bar = CreateLifeBarAt(this, false, false, fill, frame);
            }
            for (gui::Component* part : {static_cast<gui::Component*>(cell.background),
                                         static_cast<gui::Component*>(cell.groupSign),
                                         static_cast<gui::Component*>(cell.bar)})
            {
                // The parts rest hidden on the screen until ShowCellParts lends them to a button,
                // and they never take clicks meant for that button.
                if (part)
                {
                    part->SetVisible(false);
                    part->SetClickable(false);
                }
            }
        }
    }
    return true;
}

// Maps each category name to its place in the list, starting at 0. A name listed twice keeps its
// first place, because emplace does not overwrite. Without the list the map stays empty and
// RebuildLists gives every category the sort key -1.
void GuiBuildoptions::ReadCategoryOrder()
{
    DataRef record(u"category", u".");
    if (!record.HasVariable<StringList>("categoryorder"))
    {
        return;
    }
    bool found = false;
    const StringList order = record.Get<StringList>("categoryorder", found, StringList());
    for (size_t position = 0; position < order.size(); ++position)
    {
        m_categoryOrderPositions.emplace(NarrowToWide(order[position]),
                                         static_cast<int32_t>(position));
    }
}

WString GuiBuildoptions::GetCategory() const
{
    return m_provider ? m_provider->GetCategory() : m_selectedCategory;
}

void GuiBuildoptions::SetTradeProvider(int32_t mode, GuiBuildoptionsDataProvider* provider)
{
    // Must be worked out before the map is written, since ProviderOf reads that same map.
    // Afterwards the old provider could no longer be recognised as the one in use, and m_provider
    // would keep pointing to it.
    const bool current = m_provider && m_provider == ProviderOf(mode);
    m_tradeProviders[mode] = provider;
    if (current)
    {
        m_provider = provider;
    }
}

// The first matching bit wins, in the order buy, sell, build, inventory, customize: a mode with
// both the buy and the build bit gets the buy provider. A mode with none of these bits gets the
// build provider. A trade mode without a map entry, or with a null one, yields nullptr, which is
// why the callers test m_provider.
GuiBuildoptionsDataProvider* GuiBuildoptions::ProviderOf(int32_t mode)
{
    const auto trade = [this](int32_t bit) {
        const auto found = m_tradeProviders.find(bit);
        return found == m_tradeProviders.end() ? nullptr : found->second;
    };
    if (mode & kModeBuy)
    {
        return trade(kModeBuy);
    }
    if (mode & kModeSell)
    {
        return trade(kModeSell);
    }
    if (mode & kModeBuild)
    {
        return &m_buildProvider;
    }
    if (mode & kModeInventory)
    {
        return trade(kModeInventory);
    }
    if (mode & kModeCustomize)
    {
        return &m_customizeProvider;
    }
    return &m_buildProvider;
}

// The old provider loses its selection and the widgets are configured even when the mode stays the
// same. Only a real change hands the old provider's category on to the new one, and only then does
// refresh rebuild the lists.
void GuiBuildoptions::SetMode(int32_t mode, bool refresh)
{
    const bool changed = mode != m_mode;
    if (changed)
    {
        m_previousMode = m_mode;
        m_mode = mode;
    }
    // Read from the old provider before m_provider is replaced; the new one may stand on another
    // category.
    const WString category = m_provider ? m_provider->GetCategory() : WString();
    if (m_provider)
    {
        m_provider->ClearSelection();
    }
    m_provider = ProviderOf(mode);
    ConfigureForMode(category);
    if (!changed)
    {
        return;
    }
    if (m_provider && !category.empty())
    {
        m_provider->SetCategory(category, m_includeSubFolders, m_groupSubFolders);
    }
    if (refresh)
    {
        // Going back from customize to build keeps the category row, and with it the category just
        // clicked. SelectCategoryButton depends on this, because a full rebuild would clear
        // m_selectedCategory.
        RebuildLists(!(m_previousMode == kModeCustomize && mode == kModeBuild));
        DeselectItem();
    }
}

void GuiBuildoptions::SelectCategory(const WString& name, bool includeSubFolders,
                                     bool groupSubFolders)
{
    if (!EnsureLoaded())
    {
        return;
    }
    // Remembered so that SetMode can pass the same folder options to the next provider.
    m_includeSubFolders = includeSubFolders;
    m_groupSubFolders = groupSubFolders;
    // The provider reports no change for a category without items; the grid must still drop
    // the items of the category shown before.
    const bool switched = m_provider && m_provider->GetCategory() != name;
    // SetCategory stands left of the || so that it runs in any case; with the operands swapped, a
    // switch of category would skip the call.
    const bool changed =
        (m_provider && m_provider->SetCategory(name, includeSubFolders, groupSubFolders)) ||
        switched;
    // Only the kind of grid is stored here. It is drawn now if snapping is on, or later by
    // OnGridModeChanged. For animals it is kGridNone, so snapping can be on with no grid to be
    // seen.
    m_gridDisplay = name == u"fencetool" ? kGridFence
                    : name == u"terrain" ? kGridTerrain
                    : name == u"animal"  ? kGridNone
                                         : kGridNormal;
    GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    if (graphics && IsGridSnapping())
    {
        graphics->SetGridType(m_gridDisplay);
    }
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"frontend_buildoptions");
    m_title->SetText(language.GetText(name.c_str()), true);
    ConfigureForMode(name);
    if (!IsShown())
    {
        // Show rebuilds the lists through OnShow, so the rebuild below would only repeat that
        // work.
        Show();
        return;
    }
    if (changed)
    {
        RebuildLists(true);
        DeselectItem();
        if (BuildSystemLink* build = PARKSERVICES().build;
            build && !build->GetBuildFolder().empty())
        {
            build->Reset();
        }
    }
}

// Fits the visible widgets and the sort orders to the mode and category without asking the
// provider for its category. It can rebuild the item grid by way of SetOrders, so m_provider must
// already be the one for the new mode, as SetMode takes care of.
void GuiBuildoptions::ConfigureForMode(const WString& category)
{
    if (!IsInitialised())
    {
        return;
    }
    if (m_purchaseDescription)
    {
        m_purchaseDescription->SetVisible(m_mode == kModeBuy);
    }
    const bool buildLike = IsBuildLikeMode(m_mode);
    const bool animal = category == u"animal";
    const bool terrainLike = IsTerrainLike(category);
    m_use->SetVisible(m_mode == kModeInventory);
    for (gui::Component* tool :
         {static_cast<gui::Component*>(m_circle), static_cast<gui::Component*>(m_rectangle),
          static_cast<gui::Component*>(m_increase), static_cast<gui::Component*>(m_decrease)})
    {
        tool->SetVisible(buildLike && terrainLike);
    }
    // Terrain-like categories, and trade lists other than animals, follow the build index. Other
    // build or customize categories go back to the first toggle: for a build category such as
    // "fencetool" that gives Never for the categories and BuildAttractiveness for the items. In
    // the remaining cases, such as buying animals, the orders stay as they are.
    if ((IsTradeMode(m_mode) && !animal) || terrainLike)
    {
        SetOrders(BuildItemOrder::BuildIndex, BuildItemOrder::BuildIndex);
    }
    else if (buildLike)
    {
        m_sortToggles.front().toggle->SetSelected(true);
        OnSortToggle(m_sortToggles.front().toggle);
    }
    for (const SortPair& pair : m_sortToggles)
    {
        // The player can choose an order only for animals outside the build and customize modes;
        // elsewhere the order is set by the code above.
        pair.toggle->SetVisible(!buildLike && animal);
    }
    if (GuiTradeShopInfoLink* info = BuildMenuInfoPanel())
    {
        info->SetMode(m_mode);
        info->Refresh(false);
    }
}

void GuiBuildoptions::Show()
{
    if (!EnsureLoaded())
    {
        return;
    }
    // OnShow is called directly and before the container is shown, so the lists are filled by the
    // time the menu appears.
    OnShow();
    // Shown at once, the menu skips the slide that would bring it in from its
    // start place beside the screen: it stands at its home place instead.
    PlaceAnchorOn(*m_home);
    gui::Container::ShowImmediately();
}

void GuiBuildoptions::OnShow()
{
    if (!IsInitialised())
    {
        return;
    }
    gui::Manager::SelectCursor(kBuildCursor, false);
    if (GuiTradeShopInfoLink* info = BuildMenuInfoPanel())
    {
        info->SetMode(m_mode);
        info->Refresh(false);
        info->Show();
        info->PlaceAnchorAt(m_infoLocator->GetRelativeX(), m_infoLocator->GetRelativeY());
    }
    // These pointers name buttons of the last showing. With the selected category cleared as well,
    // the rebuild starts with no category chosen.
    m_selected = nullptr;
    m_selectedCategoryButton = nullptr;
    m_selectedCategory.clear();
    RebuildLists(true);
    DeselectItem();
    SetVisible(true);
    GuiAppContainer::OnShow();
    for (const char* front : {"GUIPIEMENU", "GUIFRONTMENUBUILDOPTIONS"})
    {
        if (GuiAppContainer* screen = SCREENSERVICES().Screen(front))
        {
            screen->ActivateToFront();
        }
    }
    // The timer runs only while the menu is open; OnHide stops it.
    m_update.Start(std::make_unique<MethodEventCallback<GuiBuildoptions>>(
                       this, &GuiBuildoptions::OnUpdateBuildInfo),
                   ShownTimer::TicksIn(kUpdateSeconds), 0);
    gui::Manager::SelectCursor(kDefaultCursor, false);
}

// Closes the menu in full through OnHide, which ends the timer, the selection and the mode's
// panels, and then hides the container at once.
void GuiBuildoptions::Hide()
{
    OnHide();
    gui::Container::HideImmediately();
}

void GuiBuildoptions::OnHide()
{
    // Leaving the shop hides this menu again: that inner hide only closes it.
    if (!IsInitialised() || m_hidingTradeMode)
    {
        return;
    }
    m_update.Stop();
    // The build system is reset only while it has a build folder, the same test SelectCategory
    // uses.
    if (BuildSystemLink* build = PARKSERVICES().build; build && !build->GetBuildFolder().empty())
    {
        build->Reset();
    }
    if (m_provider)
    {
        m_provider->ClearSelection();
    }
    m_hovered = nullptr;
    DeselectItem();
    HideSubMenu();
    SetVisible(false);
    gui::Container::Hide();
    GuiTradeShopInfoLink* info = BuildMenuInfoPanel();
    // Each mode closes its own surroundings: trade modes leave the shop and hide the info panel in
    // LeaveTradeModes, the inventory hides its frame screen, and the other modes hide just the
    // info panel.
    if (IsTradeMode(m_mode))
    {
        LeaveTradeModes();
    }
    else if (m_mode == kModeInventory)
    {
        if (GuiAppContainer* frame = SCREENSERVICES().Screen("GUIACHIEVEMENTMENU"))
        {
            frame->Hide();
        }
    }
    else if (info)
    {
        info->Hide();
    }
    // The menu is moved back so that its anchor lies on the home place again, ready for the next
    // showing.
    SetRelativePos(m_home->GetRelativeX() - m_anchor->GetRelativeX(),
                   m_home->GetRelativeY() - m_anchor->GetRelativeY(), true);
    if (CategoryBarLink* bar = PANELSERVICES().CategoryBar())
    {
        bar->RefreshButtonStates();
    }
}

void GuiBuildoptions::LeaveTradeModes()
{
    // The shop's mode and the object info panel end with the menu, whichever bar opened it.
    m_hidingTradeMode = true;
    // The flag has to be up before these calls, because they may hide this menu and so enter
    // OnHide again. A shop in shop mode is left through the shop itself; otherwise the category
    // bar ends the trade state.
    if (TradeShopLink* shop = PANELSERVICES().TradeShop(); shop && shop->IsShopMode())
    {
        shop->LeaveTradeShopMode();
    }
    else if (CategoryBarLink* bar = PANELSERVICES().CategoryBar())
    {
        bar->LeaveTradeState();
    }
    if (GuiTradeShopInfoLink* info = BuildMenuInfoPanel())
    {
        info->Hide();
    }
    m_hidingTradeMode = false;
}

void GuiBuildoptions::SelectFirstItem()
{
    if (IsInitialised() && !m_itemButtons.empty())
    {
        SelectItemButton(m_itemButtons.front());
    }
}

// Moves the whole menu so that its anchor comes to lie on the locator. With the locator at x 300
// and the anchor at x 40 the menu goes to 300 - 40 = 260.
void GuiBuildoptions::PlaceAnchorOn(const gui::Component& locator)
{
    if (!IsInitialised())
    {
        return;
    }
    SetRelativePos(locator.GetRelativeX() - m_anchor->GetRelativeX(),
                   locator.GetRelativeY() - m_anchor->GetRelativeY(), true);
}

// Returns the lists to their empty state in a fixed order. The shared cell parts go back to the
// screen first, because resetting a button also clears its children. Then the buttons are reset
// and forgotten, along with the pointers to the selected and hovered ones, and only after that are
// the pools rewound, which lets the same buttons be handed out again. m_rememberedName is left
// alone, so that ReselectAfterChange can find the item.
void GuiBuildoptions::ResetLists(bool withCategories)
{
    for (const CellParts& cell : m_cells)
    {
        ReturnCellPart(cell.bar, *this);
        ReturnCellPart(cell.background, *this);
        ReturnCellPart(cell.groupSign, *this);
    }
    HideToolButtons();
    for (GuiBuildItem* button : m_itemButtons)
    {
        button->Reset();
    }
    m_itemButtons.clear();
    m_selected = nullptr;
    m_itemHolder->SetName(WString());
    m_hovered = nullptr;
    m_itemContainer->ResetTable();
    m_itemPool.Rewind();
    m_itemParts.Rewind();
    // Without the category part, the row, its selected button and m_selectedCategory stay, so the
    // new item list is still requested for the chosen category.
    if (!withCategories)
    {
        return;
    }
    m_selectedCategoryButton = nullptr;
    m_categoryHolder->SetName(WString());
    m_selectedCategory.clear();
    for (GuiItem* button : m_categoryButtons)
    {
        button->Reset();
    }
    m_categoryButtons.clear();
    m_categoryContainer->ResetTable();
    m_categoryPool.Rewind();
    m_categoryParts.Rewind();
}

void GuiBuildoptions::RebuildLists(bool withCategories)
{
    if (!IsInitialised())
    {
        return;
    }
    ResetLists(withCategories);
    if (withCategories)
    {
        LANGUAGE().SelectFolder(u"buildoptions");
    }
    std::vector<BuildItemRecord> records;
    std::set<WString> categories;
    if (m_provider)
    {
        // The level's hidden categories do not apply to the inventory, which passes an empty list.
        const StringList hidden = m_mode == kModeInventory
                                      ? StringList()
                                      : PARKSERVICES().levelSettings->Rules().buildCategoriesHidden;
        m_provider->GetItems(records, categories, WideToNarrow(m_selectedCategory), hidden);
    }
    std::vector<GuiBuildItem*> items;
    items.reserve(records.size());
    for (const BuildItemRecord& record : records)
    {
        GuiBuildItem* button = m_itemPool.Acquire();
        // Reset has to come before CopyFrom, as it would wipe the name and build index just
        // copied. Both are needed: Reset leaves the group flag and sort value to the copy.
        button->Reset();
        button->CopyFrom(record);
        items.push_back(button);
    }
    // Sorted before the grid is filled, because a button's place in this order also decides which
    // cell parts it borrows.
    SortBuildItems(items, m_itemOrder);
    FillItemGrid(items);
    if (!withCategories || categories.empty())
    {
        return;
    }
    std::vector<GuiItem*> categoryButtons;
    for (const WString& category : categories)
    {
        GuiItem* button = m_categoryPool.Acquire();
        button->Reset();
        button->recordName = category;
        button->SetName(category);
        const auto position = m_categoryOrderPositions.find(category);
        // A category that the order list does not name gets -1; the first one named gets 0.
        button->sortKey = position == m_categoryOrderPositions.end() ? -1 : position->second;
        categoryButtons.push_back(button);
    }
    SortCategoryItems(categoryButtons, m_categoryOrder);
    FillCategoryRow(categoryButtons);
}

void GuiBuildoptions::FillItemGrid(const std::vector<GuiBuildItem*>& buttons)
{
    m_itemContainer->SetVisible(true);
    m_itemContainer->ResetTable();
    for (GuiBuildItem* button : buttons)
    {
        m_itemContainer->AddComponentInTable(button, false, false);
        m_itemParts.Dress(*button, button->itemName, m_itemLook, button->folderName);
        // The list size before the push is the button's own position, so the first button gets 0.
        // Pushing first would shift every bar and group sign by one cell.
        ShowCellParts(*button, m_itemButtons.size());
        m_itemButtons.push_back(button);
        button->AttachItemControllers(m_itemHolder.get(), *this);
        WireItemButton(*button);
    }
    m_itemContainer->RefreshLayout();
    m_itemContainer->UpdateScroll();
}

void GuiBuildoptions::ShowCellParts(GuiBuildItem& button, size_t position)
{
    // Positions past the cell tables have no cell parts.
    if (m_cellColumns < 1)
    {
        return;
    }
    // Positions run row by row. With 4 columns, position 6 is column 6 % 4 = 2 and row 6 / 4 = 1;
    // with 3 rows its parts are entry 2 * 3 + 1 = 7.
    const size_t column = position % static_cast<size_t>(m_cellColumns);
    const size_t row = position / static_cast<size_t>(m_cellColumns);
    if (row >= static_cast<size_t>(m_cellRows))
    {
        return;
    }
    const CellParts& cell = m_cells[column * static_cast<size_t>(m_cellRows) + row];
    if (button.HasSubItems() && cell.groupSign)
    {
        LendCellPart(cell.groupSign, button);
    }
    float attractiveness = 0.0f;
    // The bar and its background are lent only to a button that reports an attractiveness. The
    // value fetched here serves just as that test; UpdateAttractivenessBar fills the bar.
    if (cell.bar && button.GetAttractiveness(attractiveness))
    {
        LendCellPart(cell.bar, button);
        if (cell.background)
        {
            LendCellPart(cell.background, button);
        }
        // The button does not own the bar. Its pointer is dropped in GuiBuildItem's Reset, after
        // ResetLists has taken the bar back.
        button.attractivenessBar = cell.bar;
        button.UpdateAttractivenessBar();
    }
}

void GuiBuildoptions::WireItemButton(GuiBuildItem& button)
{
    // Pooled buttons come through here again at each rebuild. More than one handler means this
    // button is wired already, and wiring it again would run every click twice.
    if (button.CountHandlers() > 1)
    {
        return;
    }
    GuiBuildItem* item = &button;
    button.AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked),
                      [this, item] { SelectItemButton(item); });
    button.AddHandler(gui::EventOf(gui::GuiEvent::DoubleClick), [this, item] {
        SelectItemButton(item);
        if (m_selected)
        {
            OnActionButton();
        }
    });
    button.AddHandler(gui::EventOf(gui::GuiEvent::MouseEnter),
                      [this, item] { OnItemEntered(item); });
    button.AddHandler(gui::EventOf(gui::GuiEvent::MouseLeave), [this, item] { OnItemLeft(item); });
}

void GuiBuildoptions::FillCategoryRow(const std::vector<GuiItem*>& buttons)
{
    // A single category leaves nothing to choose, so the row is hidden. Its button is not entered
    // in m_categoryButtons, but RebuildLists resets every button it acquires, so it starts clean
    // next time.
    if (buttons.size() < 2)
    {
        m_categoryContainer->SetVisible(false);
        return;
    }
    m_categoryContainer->SetVisible(true);
    m_categoryContainer->ResetTable();
    for (GuiItem* button : buttons)
    {
        m_categoryContainer->AddComponentInTable(button, false, false);
        m_categoryParts.Dress(*button, u"\\" + button->recordName, m_categoryLook, u"category");
        m_categoryButtons.push_back(button);
        button->AttachItemControllers(m_categoryHolder.get(), *this);
        // The same guard against double wiring as for the item buttons. Click and double click do
        // the same here.
        if (button->CountHandlers() <= 1)
        {
            for (const gui::GuiEvent event :
                 {gui::GuiEvent::ButtonClicked, gui::GuiEvent::DoubleClick})
            {
                button->AddHandler(gui::EventOf(event),
                                   [this, button] { SelectCategoryButton(button); });
            }
        }
    }
    m_categoryContainer->RefreshLayout();
}

// Compares widget names, which CopyFrom sets to the record name. If two items share a name, the
// first in the current order is found.
GuiBuildItem* GuiBuildoptions::FindItemButton(const WString& name) const
{
    if (!IsInitialised())
    {
        return nullptr;
    }
    const auto found =
        std::find_if(m_itemButtons.begin(), m_itemButtons.end(),
                     [&name](const GuiBuildItem* b) { return b->GetName() == name; });
    return found == m_itemButtons.end() ? nullptr : *found;
}

// Takes buttons of the grid and, through the handler set in OpenSubMenuFor, those of the sub-menu
// as well, so the selected button need not be in m_itemButtons. A locked button is selected and
// shown too, but the action buttons are set only for an available one.
void GuiBuildoptions::SelectItemButton(GuiItem* component)
{
    auto* button = dynamic_cast<GuiBuildItem*>(component);
    if (!IsInitialised() || !button)
    {
        return;
    }
    if (ObjectSelectionLink* selection = GAMESERVICES().selection)
    {
        selection->Deselect(false);
    }
    ItemGridFrame::Select(m_selected, button, *m_itemHolder);
    // These names outlive the button, which the next rebuild may give to another record.
    m_rememberedName = button->GetName();
    m_rememberedFolder = button->folderName;
    if (button->IsAvailable())
    {
        // Staff is hired and not bought: in buy mode a record from the folder "staff" enables hire
        // and disables buy, while any other record does the reverse. In inventory mode only use is
        // enabled.
        const bool staff = button->folderName == u"staff";
        m_buy->SetVisible(!IsBuildLikeMode(m_mode));
        m_buy->SetEnabled(m_mode != kModeSell && m_mode != kModeInventory && !staff);
        m_hire->SetEnabled(m_mode == kModeBuy && staff);
        m_use->SetEnabled(m_mode == kModeInventory);
    }
    if (m_provider)
    {
        m_provider->SelectItem(button->ToRecord(button->objectId));
    }
    // Must follow SelectItem, because UpdateToolButtons asks the provider for the object that has
    // just been selected.
    UpdateToolButtons();
}

void GuiBuildoptions::DeselectItem()
{
    if (!IsInitialised())
    {
        return;
    }
    // Forgetting the name as well keeps a later ReselectAfterChange from bringing the old choice
    // back.
    m_rememberedName.clear();
    ItemGridFrame::Select(m_selected, static_cast<GuiBuildItem*>(nullptr), *m_itemHolder);
    for (gui::Button* action : {m_buy, m_hire, m_use})
    {
        action->SetEnabled(false);
    }
    m_circle->SetVisible(false);
    m_rectangle->SetVisible(false);
    if (GuiTradeShopInfoLink* info = BuildMenuInfoPanel())
    {
        info->SetMainObject(GameObjectPtr(), 0);
        info->SetHoveredObject(GameObjectPtr());
    }
}

// Locked items stop here, so a double click on one selects it without activating it. The record
// goes out with object id 0, while SelectItemButton passes the button's own id. The provider
// reports through listChanged whether the grid has to be built again.
void GuiBuildoptions::OnActionButton()
{
    if (!IsInitialised() || m_rememberedName.empty() || !m_selected || !m_selected->IsAvailable() ||
        !m_provider)
    {
        return;
    }
    bool listChanged = false;
    m_provider->ActivateItem(m_selected->ToRecord(0), listChanged);
    if (listChanged)
    {
        ReselectAfterChange(false);
    }
}

// Carries the selection across a rebuild by name. If the item has left the list, for example after
// its last piece was sold, everything is deselected, which also empties the info panel.
void GuiBuildoptions::ReselectAfterChange(bool withCategories)
{
    if (!IsInitialised())
    {
        return;
    }
    RebuildLists(withCategories);
    if (GuiBuildItem* button =
            m_rememberedName.empty() ? nullptr : FindItemButton(m_rememberedName))
    {
        SelectItemButton(button);
    }
    else
    {
        DeselectItem();
    }
}

void GuiBuildoptions::OnItemEntered(gui::Component* component)
{
    auto* button = dynamic_cast<GuiBuildItem*>(component);
    if (!IsInitialised() || !button)
    {
        return;
    }
    // OnItemLeft compares against this pointer, so it is set in every mode, before the check for
    // the build mode.
    m_hovered = button;
    if (GuiTradeShopInfoLink* info = BuildMenuInfoPanel())
    {
        ShowItemObject(button, *info);
    }
    if (m_mode != kModeBuild)
    {
        return;
    }
    // Only an unlocked group opens the sub-menu. Entering any other item closes the one still open
    // from a neighbouring group.
    if (button->IsAvailable() && button->HasSubItems())
    {
        OpenSubMenuFor(*button);
    }
    else
    {
        HideSubMenu();
    }
}

// Places the sub-menu at the anchor that belongs to the button's cell. A button outside the grid,
// or a cell without an anchor, opens nothing.
void GuiBuildoptions::OpenSubMenuFor(GuiBuildItem& button)
{
    const auto found = std::find(m_itemButtons.begin(), m_itemButtons.end(), &button);
    if (found == m_itemButtons.end())
    {
        return;
    }
    const gui::Component* first = Widget(u"setposition_buildoptionssub_0_0");
    int32_t columns = 0;
    int32_t rows = 0;
    if (!first || !first->GetGridIndex(columns, rows) || columns < 1)
    {
        // Once: a layer without anchors leaves every group without its sub-menu.
        if (!m_subAnchorsReported)
        {
            ERRORLOG()
                .At(kBuildMenuSource, __LINE__)
                .Debug("no sub-menu anchors: setposition_buildoptionssub_0_0 has no columns");
            m_subAnchorsReported = true;
        }
        return;
    }
    // With 5 columns, the button at position 7 belongs to column 7 % 5 = 2 and row 7 / 5 = 1.
    const auto position = static_cast<int32_t>(found - m_itemButtons.begin());
    const gui::Component* anchor = Widget(
        GridCellName(u"setposition_buildoptionssub_", position % columns, position / columns));
    if (!anchor)
    {
        return;
    }
    GuiBuildoptionsSub& sub = GUIBUILDOPTIONSSUB();
    if (!sub.EnsureLoaded())
    {
        return;
    }
    // The sub-menu gives its choice back to this menu, so an item of a group is selected in the
    // same way as one of the grid.
    sub.SetItemChosenHandler([this](GuiBuildItem* item) { SelectItemButton(item); });
    sub.OpenFor(&button, *anchor);
    sub.Show();
}

void GuiBuildoptions::HideSubMenu()
{
    // While no sub-menu exists there is nothing to hide, so it is not asked for.
    if (!Singleton<GuiBuildoptionsSub>::Exists())
    {
        return;
    }
    GuiBuildoptionsSub& sub = GUIBUILDOPTIONSSUB();
    if (sub.IsShown())
    {
        sub.OnHide();
    }
}

void GuiBuildoptions::OnItemLeft(gui::Component* component)
{
    // If the mouse enters button B before the leave of button A arrives, m_hovered is already B.
    // The late event is then ignored and cannot clear B's object or close its sub-menu.
    if (!IsInitialised() || component != m_hovered)
    {
        return;
    }
    const bool subShowing = Singleton<GuiBuildoptionsSub>::Exists() &&
                            GUIBUILDOPTIONSSUB().IsShowing() &&
                            !GUIBUILDOPTIONSSUB().IsShownAtOnce();
    if (!subShowing)
    {
        if (GuiTradeShopInfoLink* info = BuildMenuInfoPanel())
        {
            ShowItemObject(nullptr, *info);
        }
    }
    HideSubMenu();
}

void GuiBuildoptions::SelectCategoryButton(GuiItem* button)
{
    if (!IsInitialised() || !button)
    {
        return;
    }
    ItemGridFrame::Select(m_selectedCategoryButton, button, *m_categoryHolder);
    LANGUAGE().SelectFolder(u"category");
    // Set before the rebuild below, which hands this name to the provider as the category to list.
    m_selectedCategory = button->GetName();
    m_rememberedCategory = m_selectedCategory;
    if (m_mode == kModeCustomize)
    {
        m_customizeProvider.SetCategory(WString(), false, false);
        // Choosing a category while customizing returns to the mode before it. The field is passed
        // by value, which matters because SetMode overwrites m_previousMode before it has finished
        // with its argument.
        SetMode(m_previousMode, true);
    }
    RebuildLists(false);
}

void GuiBuildoptions::OnSortToggle(gui::Component* toggle)
{
    const auto pair = std::find_if(m_sortToggles.begin(), m_sortToggles.end(),
                                   [toggle](const SortPair& p) { return p.toggle == toggle; });
    if (pair == m_sortToggles.end())
    {
        return;
    }
    // A toggle that was switched off leaves both lists without an order.
    if (!pair->toggle->IsSelected())
    {
        SetOrders(m_categoryOrder == BuildItemOrder::None ? m_categoryOrder : BuildItemOrder::None,
                  m_itemOrder == BuildItemOrder::None ? m_itemOrder : BuildItemOrder::None);
        return;
    }
    if (pair->order != BuildItemOrder::BuildAttractiveness)
    {
        SetOrders(pair->order, pair->order);
    }
    else if (IsBuildLikeMode(m_mode))
    {
        SetOrders(BuildItemOrder::Never, BuildItemOrder::BuildAttractiveness);
    }
    else
    {
        SetOrders(BuildItemOrder::TradeAttractiveness, BuildItemOrder::TradeAttractiveness);
    }
}

// Rebuilds only on a real change, so callers may repeat the same orders freely. The rebuild covers
// the item grid alone; a new category order shows in the row the next time that is rebuilt. Before
// the end of Init just the fields are set.
void GuiBuildoptions::SetOrders(BuildItemOrder categoryOrder, BuildItemOrder itemOrder)
{
    if (categoryOrder != m_categoryOrder)
    {
        m_categoryOrder = categoryOrder;
        ReselectAfterChange(false);
    }
    if (itemOrder != m_itemOrder)
    {
        m_itemOrder = itemOrder;
        ReselectAfterChange(false);
    }
}

void GuiBuildoptions::HideToolButtons()
{
    for (gui::Component* tool :
         {static_cast<gui::Component*>(m_rotateLeft), static_cast<gui::Component*>(m_rotateRight),
          static_cast<gui::Component*>(m_increase), static_cast<gui::Component*>(m_decrease),
          static_cast<gui::Component*>(m_circle), static_cast<gui::Component*>(m_rectangle)})
    {
        if (tool)
        {
            tool->SetVisible(false);
        }
    }
}

void GuiBuildoptions::UpdateToolButtons()
{
    if (!IsInitialised())
    {
        return;
    }
    // Everything is hidden first, so each early return below leaves no tool button of the previous
    // item behind.
    HideToolButtons();
    GameObjectPtr object;
    if (!m_selected || !m_provider || !m_provider->GetSelectedObject(object) || !object)
    {
        return;
    }
    LANGUAGE().SelectFolder(u"global");
    // Animals, fences, rails, plants and the like have no tool buttons; only records with a
    // brush tool other than the fence, rail and catwalk tools get the brush size, and all
    // but the way tool the brush shape.
    for (const HashKey& flag :
         {ANIMAL, FENCE, JAMBLESSRAIL, RAIL, PLANT, FEEDER, DECORATION, OBSTACLE})
    {
        if (object->GetFlag(flag))
        {
            return;
        }
    }
    const String* tool = object->FindVariableQuiet<String>(HashKeyCache::LookupOrAdd("buildtool"));
    // An object without a "buildtool" variable is treated like one with the fence, rail or catwalk
    // tool and gets no buttons.
    if (!tool || *tool == "fencetool" || *tool == "railtool" || *tool == "catwalktool")
    {
        return;
    }
    m_increase->SetVisible(true);
    m_decrease->SetVisible(true);
    const bool shape = *tool != "waytool";
    m_circle->SetVisible(shape);
    m_rectangle->SetVisible(shape);
    // The toggles show the shape of the terrain's current tool, so selecting an item does not
    // change the brush.
    if (shape)
    {
        (TERRAIN().GetCurrentTool().rectangle ? m_rectangle : m_circle)->SetSelected(true);
    }
}

// Both shape toggles share this callback: the brush is square whenever the circle is not the
// selected one. During Init the toggles may not both exist yet, which the initialised check
// covers.
void GuiBuildoptions::OnBrushShapeChanged()
{
    if (IsInitialised())
    {
        if (BuildModeToolsLink* tools = BUILDMODESERVICES().tools)
        {
            tools->SetBrushSquare(&m_rememberedName, !m_circle->IsSelected());
        }
    }
}

bool GuiBuildoptions::IsGridSnapping() const
{
    // Answers false while the toggle has not been created.
    return m_gridBased && m_gridBased->IsSelected();
}

// Passes one choice to the systems that are present, so that building, terraforming and the drawn
// grid agree. The grid drawn is the one SelectCategory stored for the category.
void GuiBuildoptions::OnGridModeChanged()
{
    const bool snapping = IsGridSnapping();
    BuildSystemLink* build = PARKSERVICES().build;
    if (build)
    {
        build->SetGridSnapDefault(snapping);
    }
    if (TerraformSystemLink* terraform = PARKSERVICES().terraform)
    {
        terraform->SetGridSnap(snapping);
    }
    if (GraphicSystemImpl* graphics = GRAPHICSSERVICES().system)
    {
        graphics->SetGridType(snapping ? m_gridDisplay : kGridNone);
    }
    if (snapping && build)
    {
        // The object in hand snaps to the grid's rotation steps.
        build->RotateInHand(0.0f);
    }
}

// Polls the market object's changed flag and rebuilds the grid when it is set, keeping the
// selected item. When the menu is closed or in another mode it returns before reading the flag, so
// a change stays marked until a later tick in a trade mode picks it up.
bool GuiBuildoptions::OnUpdateBuildInfo(const EventData& /*event*/)
{
    if (!IsInitialised() || !IsShown() || !IsTradeMode(m_mode))
    {
        return false;
    }
    GameObjectPtr market;
    if (!GAMEOBJECTMANAGER().FindObjectByName(market, kMiscFolder, u"market") || !market)
    {
        return false;
    }
    if (bool* changed = market->FindVariableQuiet<bool>(MARKETCHANGED); changed && *changed)
    {
        ReselectAfterChange(false);
        *changed = false;
    }
    return false;
}
