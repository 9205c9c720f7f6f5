/*
 * Builds the category bar from a fixed table that pairs each template name with a folder, and
 * keeps its buttons in step with the build menu. Init creates the buttons once, and later
 * refreshes are passed on to each of them.
 */
#include "tradescreens/buildmenu/GuiFrontendBuildoptions.h"

#include "core/files/FolderRelations.h"
#include "panels/PanelServices.h"
#include "panels/TradeShopLink.h"
#include "screens/ScreenSingleton.h"
#include "tradescreens/buildmenu/GuiFrontendBuildoptionButton.h"

namespace {

struct CategoryButton
{
    std::u16string_view buttonName;
    std::u16string_view folder;
};

constexpr CategoryButton kCategoryButtons[] = {
    {u"applicant", u"staff"},     {u"bulldozer", u"bulldozer"},
    {u"decoration", u"deco"},     {u"entertainment", u"entertainment"},
    {u"guidance", u"guidance"},   {u"plant", u"plant"},
    {u"ride", u"ridedevices"},    {u"service", u"service"},
    {u"terraform", u"terraform"}, {u"terrain", u"terrain"},
};

// The GUI category of the folder; a folder the relations do not list is its own.
WString CategoryOfFolder(std::u16string_view folder)
{
    // The ride button, for example, looks up "ridedevices" and takes the related category, or
    // "ridedevices" itself when the lookup gives nothing.
    WString category = GetGuiRelation(folder);
    return category.empty() ? WString(folder) : category;
}

} // namespace

GuiFrontendBuildoptions::GuiFrontendBuildoptions()
    : GuiAppContainer(u"frontend_buildoptions", 1.5f, 0.0f)
{
}

GuiFrontendBuildoptions::~GuiFrontendBuildoptions()
{
    // The radio buttons were created with a pointer to m_group, and members are destroyed before
    // the base class, so the group is released while it still exists.
    gui::Radiobutton::ReleaseGroup(&m_group);
    // The link is cleared only if it points here; another bar registered in the meantime stays
    // registered.
    if (PANELSERVICES().categoryBar == this)
    {
        PANELSERVICES().categoryBar = nullptr;
    }
}

bool GuiFrontendBuildoptions::Init()
{
    // A repeated call must not add a second set of buttons to m_buttons.
    if (IsInitialised())
    {
        return true;
    }
    for (const CategoryButton& button : kCategoryButtons)
    {
        m_buttons.push_back(std::make_unique<GuiFrontendBuildoptionButton>(
            *this, m_group, button.buttonName, CategoryOfFolder(button.folder)));
    }
    return true;
}

void GuiFrontendBuildoptions::RefreshButtonStates()
{
    for (const auto& button : m_buttons)
    {
        button->RefreshState();
    }
}

void GuiFrontendBuildoptions::LeaveTradeState()
{
    if (IsHiding() || !IsShown())
    {
        return;
    }
    if (TradeShopLink* shop = PANELSERVICES().TradeShop(); shop && shop->IsShopMode())
    {
        shop->LeaveTradeShopMode();
    }
    RefreshButtonStates();
}

GuiFrontendBuildoptions& GUIFRONTENDBUILDOPTIONS()
{
    return ScreenSingleton<GuiFrontendBuildoptions>();
}
