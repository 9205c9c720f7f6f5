/*
 * Carries out quest commands on the front end by passing each one to the screen it concerns.
 * Instruction calls go straight to the panel, other screens are looked up by name through
 * GuiAppContainer, and the build menu is reached through a function slot in ScreenServices.
 */
#include "screens/QuestScreens.h"

#include "app/events/EventData.h"
#include "screens/GuiInstructionPanel.h"
#include "screens/ScreenServices.h"

void QuestScreens::ShowInstruction(const WString& textKey)
{
    GUIINSTRUCTIONPANEL().ShowInstruction(textKey);
}

void QuestScreens::ShowInstructionPanel()
{
    GUIINSTRUCTIONPANEL().Show();
}

void QuestScreens::UpdatePanel()
{
    GUIINSTRUCTIONPANEL().UpdatePanel(EventData());
}

void QuestScreens::SetInstructionPanelPos(float x, float y)
{
    GUIINSTRUCTIONPANEL().SetRelativePos(x, y, true);
}

bool QuestScreens::OpenScreen(const WString& name, uint32_t state)
{
    GuiAppContainer* screen = GuiAppContainer::FindScreen(name);
    // Loading comes before the state and Show; an unknown name or a failed load returns false with
    // neither applied.
    if (!screen || !screen->EnsureLoaded())
    {
        return false;
    }
    screen->SetMenuState(static_cast<int32_t>(state));
    screen->Show();
    return true;
}

bool QuestScreens::CloseScreen(const WString& name)
{
    GuiAppContainer* screen = GuiAppContainer::FindScreen(name);
    if (!screen)
    {
        return false;
    }
    screen->Hide();
    return true;
}

void QuestScreens::RefreshBuildCategories()
{
    ScreenServices& services = SCREENSERVICES();
    if (services.refreshBuildCategories)
    {
        services.refreshBuildCategories();
    }
    else
    {
        services.ReportMissing("GUIBUILDOPTIONS");
    }
}
