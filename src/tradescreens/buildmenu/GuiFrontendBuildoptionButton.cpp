/*
 * Turns clicks on a category button into commands to the build menu and mirrors the menu's state
 * back onto the button. The constructor builds the radio button from two templates in the bar and
 * ties its selection event to OnClick. OnClick hides the menu or switches its mode and category,
 * while RefreshState reads the menu again and sets the selection to match.
 */
#include "tradescreens/buildmenu/GuiFrontendBuildoptionButton.h"

#include "core/ErrorImpl.h"
#include "gui/GuiKinds.h"
#include "gui/Manager.h"
#include "panels/BuildMenuLink.h"
#include "panels/PanelServices.h"
#include "screens/GuiAppContainer.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenServices.h"
#include "tradescreens/buildmenu/GuiFrontendBuildoptions.h"

namespace {

bool HasTemplate(gui::Container& bar, std::u16string_view name)
{
    return FindWidgetOfKind(&bar, name, gui::KindOf(gui::WidgetKind::Button), false, false);
}

// Shown or being shown, and not on its way out.
bool IsUp(const BuildMenuLink& menu)
{
    return menu.IsShown() && !menu.IsHiding();
}

} // namespace

GuiFrontendBuildoptionButton::GuiFrontendBuildoptionButton(GuiFrontendBuildoptions& bar,
                                                           gui::RadioGroup& group,
                                                           std::u16string_view buttonName,
                                                           WString category)
    : m_bar(bar), m_buttonName(buttonName), m_category(std::move(category))
{
    const WString selectedName = m_buttonName + u"_selected";
    if (!HasTemplate(bar, m_buttonName) || !HasTemplate(bar, selectedName))
    {
        ERRORLOG()
            .At(u"Source\\GuiFrontendBuildoptionButton", __LINE__)
            .Console("GuiFrontendBuildoptions: no template buttons for #", m_buttonName);
        return;
    }
    m_radio = CreateRadiobuttonAt(&bar, m_buttonName, selectedName, &group, true);
    m_radio->AddHandler(gui::EventOf(gui::GuiEvent::RadioSelectionChanged), [this] { OnClick(); });
}

void GuiFrontendBuildoptionButton::OnClick()
{
    if (!m_radio)
    {
        return;
    }
    // The inventory frame is closed before the build menu is looked up, so it goes away even when
    // there is no menu to open.
    if (GuiAppContainer* frame = GuiAppContainer::FindScreen(u"inventoryframe");
        frame && frame->IsShown())
    {
        frame->Hide();
    }
    BuildMenuLink* menu = PANELSERVICES().BuildMenu();
    if (!menu)
    {
        return;
    }
    // Only a menu that is up on this very category is closed. One that is already hiding counts as
    // closed, so a click during that time opens it again.
    if (IsUp(*menu) && menu->GetCategory() == m_category)
    {
        menu->Hide();
        return;
    }
    menu->SetMode(BuildMenuLink::kModeBuild, true);
    menu->SelectCategory(m_category, true, true);
    // Raised after the menu calls, so that the bar ends up in front of whatever they brought up.
    gui::Manager::BringToFrontOfRoot(&m_bar);
}

void GuiFrontendBuildoptionButton::RefreshState()
{
    if (!m_radio)
    {
        return;
    }
    BuildMenuLink* menu = PANELSERVICES().buildMenu;
    // The radio button keeps a disabled look and unselects the rest of the group itself.
    m_radio->SetSelected(menu && IsUp(*menu) && menu->GetCategory() == m_category);
}
