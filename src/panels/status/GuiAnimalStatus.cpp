#include "panels/status/GuiAnimalStatus.h"

#include "core/ErrorImpl.h"
#include "gui/KeyCodes.h"
#include "gui/Manager.h"
#include "gui/widgets/Text.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "panels/GuiAnimalListLink.h"
#include "panels/PanelServices.h"
#include "panels/menus/GuiFrontMenu.h"
#include "panels/status/GuiAnimalStatusCare.h"
#include "panels/status/GuiAnimalStatusFeat.h"
#include "panels/status/GuiAvatarStatus.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"

GuiAnimalStatus& GUIANIMALSTATUS()
{
    return ScreenSingleton<GuiAnimalStatus>();
}

GuiAnimalStatus::GuiAnimalStatus() : GuiAppContainer(u"animalstatus", -0.5f, 0.0f) {}

bool GuiAnimalStatus::Init()
{
    gui::Button* exit = screens::BindButton(*this, u"exit", [this] { Hide(); });
    m_caption = screens::FindRequired<gui::Text>(*this, u"captionname", gui::WidgetKind::Text);
    if (!exit || !m_caption || !screens::BindButton(*this, u"care", [this] { ToggleCare(); }) ||
        !screens::BindButton(*this, u"feats", [this] { ToggleFeats(); }))
    {
        return false;
    }
    exit->AddAcceptedKey(gui::kKeyEscape);
    BringToFront(m_caption);
    // The tabs load with their window.
    GUIANIMALSTATUSCARE().LoadLayer(false);
    GUIANIMALSTATUSFEAT().LoadLayer(false);
    return true;
}

void GuiAnimalStatus::OnShow()
{
    if (GuiAnimalListLink* animalList = PANELSERVICES().AnimalList())
    {
        animalList->HideList();
    }
    GUIAVATARSTATUS().Hide();
    GuiAppContainer::OnShow();
    // The care tab is closed while the window is, so this opens it.
    ToggleCare();
    const GameObjectPtr animal = GAMEOBJECTMANAGER().FindObject(PANELSERVICES().SelectedAnimalId());
    const WString* name = animal ? animal->FindVariableQuiet<WString>(OBJECTNAME) : nullptr;
    if (!animal)
    {
        ERRORLOG()
            .At(u"Source\\GuiAnimalStatus", __LINE__)
            .Debug("Can't collect feats from empty animal!");
    }
    else if (name)
    {
        m_caption->SetText(*name, true);
    }
}

void GuiAnimalStatus::OnHide()
{
    GUIANIMALSTATUSCARE().Hide();
    GUIANIMALSTATUSFEAT().Hide();
    GuiAppContainer::OnHide();
}

void GuiAnimalStatus::ToggleCare()
{
    ToggleTab(GUIANIMALSTATUSCARE(), GUIANIMALSTATUSFEAT());
}

void GuiAnimalStatus::ToggleFeats()
{
    ToggleTab(GUIANIMALSTATUSFEAT(), GUIANIMALSTATUSCARE());
}

void GuiAnimalStatus::ToggleTab(GuiAppContainer& tab, GuiAppContainer& other)
{
    if (!IsInitialised())
    {
        return;
    }
    if (tab.IsShown())
    {
        tab.Hide();
    }
    else
    {
        tab.Show();
    }
    other.Hide();
    gui::Manager::BringToFrontOfRoot(this);
    gui::Manager::BringToFrontOfRoot(&GUIFRONTMENU());
}
