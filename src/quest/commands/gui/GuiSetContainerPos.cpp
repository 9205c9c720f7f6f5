#include "quest/commands/gui/GuiSetContainerPos.h"

#include "core/XMLDocument.h"
#include "quest/QuestCodes.h"
#include "quest/QuestScreensLink.h"
#include "quest/QuestServices.h"
#include "quest/RequiredLink.h"
#include "quest/commands/CommandLogs.h"

GuiSetContainerPos::GuiSetContainerPos() : Command(COMMAND_GUISETCONTAINERPOS) {}

bool GuiSetContainerPos::LoadParameters(XMLDocument* xml)
{
    if (!xml->GetParameter(false, "containername", m_sContainerName))
    {
        GuiCommandsLog(__LINE__).Console("Could not load name");
        return false;
    }
    if (!xml->GetParameter(false, "relposx", m_fRelPosX))
    {
        GuiCommandsLog(__LINE__).Console("Could not load relposx");
        return false;
    }
    if (!xml->GetParameter(false, "relposy", m_fRelPosY))
    {
        GuiCommandsLog(__LINE__).Console("Could not load relposy");
        return false;
    }
    return true;
}

bool GuiSetContainerPos::SaveParameters(XMLDocument* xml)
{
    if (!xml->Parameter("containername", m_sContainerName))
    {
        GuiCommandsLog(__LINE__).Console("Could not save name");
        return false;
    }
    if (!xml->Parameter("relposx", m_fRelPosX))
    {
        GuiCommandsLog(__LINE__).Console("Could not save relposx");
        return false;
    }
    if (!xml->Parameter("relposy", m_fRelPosY))
    {
        GuiCommandsLog(__LINE__).Console("Could not save relposy");
        return false;
    }
    return true;
}

bool GuiSetContainerPos::Execute()
{
    if (m_sContainerName != "instructionpanel")
    {
        return true;
    }
    if (QuestScreensLink* screens = RequiredLink(QUESTSERVICES().screens, "screens"))
    {
        screens->SetInstructionPanelPos(m_fRelPosX, m_fRelPosY);
    }
    return true;
}
