/*
 * Gives a status window its frame: BindFrame wires the buttons and finds the caption, and
 * ShowInsteadOf runs the base OnShow once the rival windows are closed.
 */
#include "panels/status/GuiStatusWindow.h"

#include "gui/KeyCodes.h"
#include "gui/Manager.h"
#include "gui/widgets/Text.h"
#include "panels/GuiAnimalListLink.h"
#include "panels/PanelServices.h"
#include "panels/menus/GuiFrontMenu.h"
#include "screens/widgets/ScreenWidgets.h"

GuiStatusWindow::GuiStatusWindow(std::u16string_view layerName)
    : GuiAppContainer(layerName, -0.5f, 0.0f)
{
}

bool GuiStatusWindow::BindFrame(std::u16string_view firstTab, gui::Handler first,
                                std::u16string_view secondTab, gui::Handler second)
{
    gui::Button* exit = screens::BindButton(*this, u"exit", [this] { Hide(); });
    m_caption = screens::FindRequired<gui::Text>(*this, u"captionname", gui::WidgetKind::Text);
    if (!exit || !m_caption || !screens::BindButton(*this, firstTab, std::move(first)) ||
        !screens::BindButton(*this, secondTab, std::move(second)))
    {
        return false;
    }
    // Only after the test above, as exit may be null until then.
    exit->AddAcceptedKey(gui::kKeyEscape);
    return true;
}

void GuiStatusWindow::ShowInsteadOf(GuiAppContainer& otherWindow)
{
    if (GuiAnimalListLink* animalList = PANELSERVICES().AnimalList())
    {
        animalList->HideList();
    }
    otherWindow.Hide();
    // Qualified with the base class, so that an OnShow override can call this function without
    // recursion.
    GuiAppContainer::OnShow();
}

void GuiStatusWindow::BringAboveOthers()
{
    // The order counts: the front menu is raised last and so ends above this window.
    gui::Manager::BringToFrontOfRoot(this);
    gui::Manager::BringToFrontOfRoot(&GUIFRONTMENU());
}
