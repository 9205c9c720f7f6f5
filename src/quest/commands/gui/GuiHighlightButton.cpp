#include "quest/commands/gui/GuiHighlightButton.h"

#include "ai/services/GuiManager.h"
#include "ai/services/ParkServices.h"
#include "core/XMLDocument.h"
#include "quest/QuestCodes.h"
#include "quest/RequiredLink.h"
#include "quest/commands/CommandLogs.h"

GuiHighlightButton::GuiHighlightButton() : Command(COMMAND_GUIHIGHLIGHTBUTTON) {}

bool GuiHighlightButton::LoadParameters(XMLDocument* xml)
{
    xml->GetParameter(true, "buttonname", m_sButtonName);
    xml->GetParameter(true, "buttonfolder", m_sButtonLayer);
    return true;
}

bool GuiHighlightButton::SaveParameters(XMLDocument* xml)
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
    return true;
}

bool GuiHighlightButton::Execute()
{
    if (GuiManager* gui = RequiredLink(PARKSERVICES().gui, "GUIMANAGER"))
    {
        gui->HighlightNamedButton(m_sButtonLayer, m_sButtonName);
    }
    return true;
}
