/*
 * Opens and closes the inventory frame together with two companion panels, the build menu and the
 * object info. Init hides the two locator pictures and keeps them as position marks; Show puts the
 * companions on them, and Hide closes whichever companion is still shown. m_open records that the
 * opening steps ran, so a repeated Show does not run them again. Either companion may be null, and
 * the frame then opens without it.
 */
#include "panels/menus/GuiAchievementMenu.h"

#include "buildmode/BuildModeServices.h"
#include "economy/MissingLink.h"
#include "gui/widgets/Picture.h"
#include "panels/BuildMenuLink.h"
#include "panels/CategoryBarLink.h"
#include "panels/PanelServices.h"
#include "panels/menus/GuiFrontMenu.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"

namespace {

constexpr int32_t kInventoryMode = 8;

GuiTradeShopInfoLink* InfoPanel()
{
    GuiTradeShopInfoLink* info = BUILDMODESERVICES().tradeShopInfo;
    if (!info)
    {
        ReportMissingLink("GUITRADESHOPINFO");
    }
    return info;
}

} // namespace

GuiAchievementMenu& GUIACHIEVEMENTMENU()
{
    return ScreenSingleton<GuiAchievementMenu>();
}

bool GuiAchievementMenu::Init()
{
    m_buildMenuLocator = screens::FindRequired<gui::Picture>(*this, u"setposition_buildoptions",
                                                             gui::WidgetKind::Picture);
    m_infoLocator = screens::FindRequired<gui::Picture>(*this, u"setposition_objectinfo",
                                                        gui::WidgetKind::Picture);
    for (gui::Picture* locator : {m_buildMenuLocator, m_infoLocator})
    {
        if (locator)
        {
            locator->SetVisible(false);
        }
    }
    // Show dereferences both locators unchecked, so Init fails when either is missing.
    if (!m_buildMenuLocator || !m_infoLocator)
    {
        return false;
    }
    JoinFrontMenu();
    return true;
}

void GuiAchievementMenu::Show()
{
    if (!EnsureLoaded())
    {
        return;
    }
    GuiAppContainer::OnShow();
    if (IsShownAtOnce() || m_open)
    {
        return;
    }
    m_open = true;
    if (BuildMenuLink* buildMenu = PANELSERVICES().BuildMenu())
    {
        buildMenu->SetMode(kInventoryMode, true);
        buildMenu->Show();
        buildMenu->PlaceAnchorOn(*m_buildMenuLocator);
        buildMenu->SelectCategory(u"inventory", false, false);
    }
    if (GuiTradeShopInfoLink* info = InfoPanel())
    {
        info->SetMode(kInventoryMode);
        info->Refresh(false);
        info->Show();
        info->PlaceAnchorAt(m_infoLocator->GetRelativeX(), m_infoLocator->GetRelativeY());
    }
    ShowImmediately();
    // CloseOtherPanels ignores a panel that is not shown, so ShowImmediately has to come first.
    GUIFRONTMENU().CloseOtherPanels(this);
    if (CategoryBarLink* categoryBar = PANELSERVICES().CategoryBar())
    {
        categoryBar->RefreshButtonStates();
    }
}

void GuiAchievementMenu::Hide()
{
    // The front menu hides the other panels of its set whether they are open or not, so Hide must
    // accept a call on a closed frame; m_open alone is enough to let it through.
    if (!IsLoaded() || (!IsShown() && !m_open))
    {
        return;
    }
    m_open = false;
    GuiAppContainer::OnHide();
    if (BuildMenuLink* buildMenu = PANELSERVICES().BuildMenu(); buildMenu && buildMenu->IsShown())
    {
        buildMenu->Hide();
    }
    if (GuiTradeShopInfoLink* info = InfoPanel(); info && info->IsShown())
    {
        info->Hide();
    }
}
