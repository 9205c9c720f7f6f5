/*
 * Fills the bar once from a fixed table and routes each click to the build menu, which it fetches
 * through PANELSERVICES. A click first leaves trade-shop mode and hides the achievement menu, then
 * either hides the build menu or switches it to the button's category, and finally refreshes the
 * looks of the buttons. Which category is open is not stored here: the build menu is asked afresh
 * each time.
 */
#include "panels/menus/GuiFrontMenuBuildoptions.h"

#include "core/files/FolderRelations.h"
#include "gui/Manager.h"
#include "panels/BuildMenuLink.h"
#include "panels/PanelServices.h"
#include "panels/TradeShopLink.h"
#include "panels/menus/GuiAchievementMenu.h"
#include "panels/menus/GuiFrontMenuBuildoptionButton.h"
#include "screens/ScreenSingleton.h"

namespace {

constexpr int32_t kBuildMode = 1;

// The bar's buttons and the folders whose GUI category they open; decoration is its own.
struct BuildOptionButton
{
    const char16_t* name;
    const char16_t* folder;
};
constexpr BuildOptionButton kBuildOptionButtons[] = {
    {u"decoration", nullptr}, {u"device", u"animaldevice"}, {u"plant", u"plant"},
    {u"service", u"service"}, {u"terraform", u"terraform"},
};

bool ShowsCategory(const BuildMenuLink& buildMenu, const WString& category)
{
    return buildMenu.IsShown() && buildMenu.GetCategory() == category;
}

} // namespace

GuiFrontMenuBuildoptions& GUIFRONTMENUBUILDOPTIONS()
{
    return ScreenSingleton<GuiFrontMenuBuildoptions>();
}

GuiFrontMenuBuildoptions::GuiFrontMenuBuildoptions()
    : GuiAppContainer(u"frontmenu_buildoptions", 1.5f, 0.0f)
{
}

GuiFrontMenuBuildoptions::~GuiFrontMenuBuildoptions() = default;

bool GuiFrontMenuBuildoptions::Init()
{
    if (!m_buttons.empty())
    {
        return true;
    }
    for (const BuildOptionButton& entry : kBuildOptionButtons)
    {
        // A null folder marks an entry that is its own category: "decoration" is used as it
        // stands, while "device" takes what GetGuiRelation returns for "animaldevice".
        const WString category = entry.folder ? GetGuiRelation(entry.folder) : WString(entry.name);
        // The index is captured before push_back grows the vector, so it equals the new button's
        // own position: 0 for decoration, 1 for device.
        m_buttons.push_back(std::make_unique<GuiFrontMenuBuildoptionButton>(
            *this, entry.name, category,
            [this, index = m_buttons.size()] { OnButtonClicked(*m_buttons[index]); }));
    }
    return true;
}

void GuiFrontMenuBuildoptions::UpdateButtons()
{
    const BuildMenuLink* buildMenu = PANELSERVICES().BuildMenu();
    for (const auto& button : m_buttons)
    {
        // A menu that is already hiding counts as closed here, so its button does not keep the
        // selected look.
        button->ShowSelected(buildMenu && !buildMenu->IsHiding() &&
                             ShowsCategory(*buildMenu, button->GetCategory()));
    }
}

void GuiFrontMenuBuildoptions::OnButtonClicked(const GuiFrontMenuBuildoptionButton& button)
{
    if (TradeShopLink* shop = PANELSERVICES().TradeShop(); shop && shop->IsShopMode())
    {
        shop->LeaveTradeShopMode();
    }
    if (GuiAchievementMenu& frame = GUIACHIEVEMENTMENU(); frame.IsShown())
    {
        frame.Hide();
    }
    BuildMenuLink* buildMenu = PANELSERVICES().BuildMenu();
    if (!buildMenu)
    {
        return;
    }
    if (ShowsCategory(*buildMenu, button.GetCategory()))
    {
        buildMenu->Hide();
    }
    else
    {
        buildMenu->SetMode(kBuildMode, true);
        buildMenu->SelectCategory(button.GetCategory(), true, true);
        gui::Manager::BringToFrontOfRoot(this);
    }
    UpdateButtons();
}
