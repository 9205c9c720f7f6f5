/*
 * Turns clicks on the shop buttons into opening, switching and closing the trade shop. SelectShop
 * updates the looks of the buttons and hands the result to SetShopMode, which shows or hides the
 * build menu, info panel and radar map when the mode changes, and otherwise just switches the
 * category. Init has to succeed first, since opening reads the positions of both locators. Hiding
 * the build menu can lead back into LeaveTradeShopMode, so the mode flag is set before any panel
 * is touched.
 */
#include "tradescreens/trade/GuiTradeShop.h"

#include "buildmode/BuildModeServices.h"
#include "core/ErrorImpl.h"
#include "economy/MissingLink.h"
#include "gui/Manager.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "panels/BuildMenuLink.h"
#include "panels/PanelServices.h"
#include "panels/menus/GuiFrontMenuBuildoptions.h"
#include "panels/menus/GuiRadarMap.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"

namespace {

constexpr char16_t kTradeShopSource[] = u"Source\\GuiTradeShop";
constexpr int32_t kBuyMode = 2;
constexpr const char16_t* kShopCategories[] = {u"animal", u"staff"};

GuiTradeShopInfoLink* ShopInfoPanel()
{
    // The link may be null; that is reported here, and callers still have to test the result.
    GuiTradeShopInfoLink* info = BUILDMODESERVICES().tradeShopInfo;
    if (!info)
    {
        ReportMissingLink("GUITRADESHOPINFO");
    }
    return info;
}

void ShowLook(gui::Button* look, bool visible)
{
    if (look)
    {
        look->SetVisible(visible);
    }
}

} // namespace

GuiTradeShop& GUITRADESHOP()
{
    return ScreenSingleton<GuiTradeShop>();
}

GuiTradeShop::GuiTradeShop() : GuiFrontMenuPanel(u"shop") {}

bool GuiTradeShop::Init()
{
    m_buildMenuLocator = screens::FindRequired<gui::Picture>(*this, u"setposition_buildoptions",
                                                             gui::WidgetKind::Picture);
    m_infoLocator = screens::FindRequired<gui::Picture>(*this, u"setposition_objectinfo",
                                                        gui::WidgetKind::Picture);
    // Without both locators there is nowhere to place the panels, so the bar fails to initialise.
    if (!m_buildMenuLocator || !m_infoLocator)
    {
        return false;
    }
    // The locators serve purely as positions and are not meant to be seen.
    m_buildMenuLocator->SetVisible(false);
    m_infoLocator->SetVisible(false);
    for (const char16_t* category : kShopCategories)
    {
        ShopEntry entry{category};
        entry.normal = screens::FindRequired<gui::Button>(*this, category, gui::WidgetKind::Button);
        entry.selected = screens::FindRequired<gui::Button>(*this, WString(category) + u"_selected",
                                                            gui::WidgetKind::Button);
        if (!entry.normal || !entry.selected)
        {
            // A shop without both looks could never show which of them is open.
            ERRORLOG()
                .At(kTradeShopSource, __LINE__)
                .Console(u"GuiTradeShop: shop # lacks a button", entry.category);
            continue;
        }
        for (gui::Button* look : {entry.normal, entry.selected})
        {
            gui::Component::AttachDefaultControllers(look);
            // The category is captured by value because entry is a local of this loop pass and is
            // gone by the time a click arrives. Both looks share the handler, so clicking the
            // selected look closes the shop.
            look->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked),
                             [this, name = entry.category] { SelectShop(name); });
        }
        entry.selected->SetVisible(false);
        // The shop's name lies over both its looks.
        screens::PassClicksThrough(*this, category);
        m_entries.push_back(entry);
    }
    JoinFrontMenu();
    return true;
}

void GuiTradeShop::SelectShop(const WString& category)
{
    if (!IsLoaded())
    {
        return;
    }
    // The loop visits every entry so that the other shops fall back to their normal look. With
    // "staff" open, a click on "animal" selects animal, calls SetShopMode(true, true) and resets
    // staff's looks.
    for (const ShopEntry& entry : m_entries)
    {
        if (entry.category != category)
        {
            ShowLook(entry.selected, false);
            ShowLook(entry.normal, true);
            continue;
        }
        // The visibility of the selected look is the entry's state, so it must be read before the
        // looks are swapped.
        const bool selected = !entry.selected->IsVisible();
        ShowLook(entry.selected, selected);
        ShowLook(entry.normal, !selected);
        // Compared before the assignment below overwrites the old category. Closing a shop keeps
        // its category, so reopening the same one gives false here, and the mode change alone
        // brings its offers back.
        const bool categoryChanged = m_currentCategory != entry.category;
        m_currentCategory = entry.category;
        SetShopMode(selected, categoryChanged);
    }
}

void GuiTradeShop::SelectCurrentCategory()
{
    if (BuildMenuLink* buildMenu = PANELSERVICES().BuildMenu())
    {
        buildMenu->SelectCategory(m_currentCategory, m_currentCategory == u"animal", false);
    }
}

void GuiTradeShop::SetShopMode(bool on, bool categoryChanged)
{
    BuildMenuLink* buildMenu = PANELSERVICES().BuildMenu();
    if (on == m_shopMode)
    {
        // The shop stays in its mode, so the panels are left as they are and just the offers are
        // exchanged, starting at the first item.
        if (categoryChanged)
        {
            SelectCurrentCategory();
            if (buildMenu)
            {
                buildMenu->SelectFirstItem();
            }
        }
    }
    else
    {
        // Set before the panels are touched: if hiding the build menu calls LeaveTradeShopMode,
        // that call finds the flag already false and does not come back here.
        m_shopMode = on;
        GuiTradeShopInfoLink* info = ShopInfoPanel();
        if (on)
        {
            if (buildMenu)
            {
                buildMenu->SetMode(kBuyMode, true);
                buildMenu->Show();
                buildMenu->PlaceAnchorOn(*m_buildMenuLocator);
            }
            SelectCurrentCategory();
            if (info)
            {
                info->SetMode(kBuyMode);
                info->Refresh(false);
                info->Show();
                info->PlaceAnchorAt(m_infoLocator->GetRelativeX(), m_infoLocator->GetRelativeY());
            }
            GUIRADARMAP().Hide();
        }
        else
        {
            if (buildMenu)
            {
                buildMenu->Hide();
            }
            if (info)
            {
                info->Hide();
            }
            GUIRADARMAP().Show();
        }
        GUIFRONTMENUBUILDOPTIONS().UpdateButtons();
    }
    // Raises the bar again after the panels above may have been shown.
    if (IsVisible())
    {
        gui::Manager::BringToFrontOfRoot(this);
    }
}

void GuiTradeShop::LeaveTradeShopMode()
{
    // An empty name matches no entry, so this resets the looks without reaching SetShopMode; the
    // mode has to be ended separately below.
    SelectShop(u"");
    if (m_shopMode)
    {
        // Off first: the build menu's own hide in buy mode asks to leave the shop again.
        SetShopMode(false, false);
    }
    if (IsShown())
    {
        gui::Manager::BringToFrontOfRoot(this);
    }
}
