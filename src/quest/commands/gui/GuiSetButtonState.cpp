#include "quest/commands/gui/GuiSetButtonState.h"

#include "ai/services/GuiManager.h"
#include "ai/services/ParkServices.h"
#include "core/XMLDocument.h"
#include "quest/QuestCodes.h"
#include "quest/RequiredLink.h"
#include "quest/commands/CommandLogs.h"

GuiSetButtonState::GuiSetButtonState() : Command(COMMAND_GUISETBUTTONSTATE) {}

bool GuiSetButtonState::LoadParameters(XMLDocument* xml)
{
    if (!xml->GetParameter(false, "buttonname", m_sButtonName))
    {
        GuiCommandsLog(__LINE__).Console("Could not load button name");
        return false;
    }
    if (!xml->GetParameter(false, "buttonfolder", m_sButtonLayer))
    {
        GuiCommandsLog(__LINE__).Console("Could not load button layer");
        return false;
    }
    if (!xml->GetParameter(false, "buttonenabled", m_bEnabled))
    {
        GuiCommandsLog(__LINE__).Console("Could not load button state");
        return false;
    }
    return true;
}

bool GuiSetButtonState::SaveParameters(XMLDocument* xml)
{
    if (!xml->Parameter("buttonname", m_sButtonName))
    {
        GuiCommandsLog(__LINE__).Console("Could not save button name");
        return false;
    }
    if (!xml->Parameter("buttonfolder", m_sButtonLayer))
    {
        GuiCommandsLog(__LINE__).Console("Could not save button layer");
        return false;
    }
    if (!xml->Parameter("buttonenabled", m_bEnabled))
    {
        GuiCommandsLog(__LINE__).Console("Could not save button state");
        return false;
    }
    return true;
}

bool GuiSetButtonState::Execute()
{
    if (GuiManager* gui = RequiredLink(PARKSERVICES().gui, "GUIMANAGER"))
    {
        gui->SetNamedButtonEnabled(m_sButtonLayer, m_sButtonName, m_bEnabled);
    }
    return true;
}
