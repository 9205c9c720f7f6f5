/*
 * Runs the window around the two tabs of the selected animal, which are screens of their own. Init
 * binds the tab buttons and loads both tabs; showing opens the care tab and writes the animal's
 * name, and hiding takes both tabs down. Both toggles share one routine that flips its own tab and
 * hides the other.
 */
#include "panels/status/GuiAnimalStatus.h"

#include "core/ErrorImpl.h"
#include "gui/widgets/Text.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "panels/PanelServices.h"
#include "panels/status/GuiAnimalStatusCare.h"
#include "panels/status/GuiAnimalStatusFeat.h"
#include "panels/status/GuiAvatarStatus.h"
#include "screens/ScreenSingleton.h"

GuiAnimalStatus& GUIANIMALSTATUS()
{
    return ScreenSingleton<GuiAnimalStatus>();
}

GuiAnimalStatus::GuiAnimalStatus() : GuiStatusWindow(u"animalstatus") {}

bool GuiAnimalStatus::Init()
{
    if (!BindFrame(
            u"care", [this] { ToggleCare(); }, u"feats", [this] { ToggleFeats(); }))
    {
        return false;
    }
    BringToFront(m_caption);
    // The tabs load with their window.
    GUIANIMALSTATUSCARE().LoadLayer(false);
    GUIANIMALSTATUSFEAT().LoadLayer(false);
    return true;
}

void GuiAnimalStatus::OnShow()
{
    ShowInsteadOf(GUIAVATARSTATUS());
    // The care tab is closed while the window is, so this opens it.
    ToggleCare();
    const GameObjectPtr animal = GAMEOBJECTMANAGER().FindObject(PANELSERVICES().SelectedAnimalId());
    const WString* name = animal ? animal->FindVariableQuiet<WString>(OBJECTNAME) : nullptr;
    // Only a missing animal is logged; an animal without a name leaves the caption as it is.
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
    // The button of the open tab closes it, and as the other tab is hidden in either case, both
    // are then closed.
    if (tab.IsShown())
    {
        tab.Hide();
    }
    else
    {
        tab.Show();
    }
    other.Hide();
    BringAboveOthers();
}
