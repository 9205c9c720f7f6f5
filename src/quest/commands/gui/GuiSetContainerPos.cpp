/*
 * Reads a container name and two fractions, and uses the name purely as a filter in front of the
 * screens link.
 */
#include "quest/commands/gui/GuiSetContainerPos.h"

#include "quest/QuestCodes.h"
#include "quest/QuestScreensLink.h"
#include "quest/QuestServices.h"
#include "quest/RequiredLink.h"

GuiSetContainerPos::GuiSetContainerPos() : Command(COMMAND_GUISETCONTAINERPOS) {}

QuestParameters GuiSetContainerPos::Parameters()
{
    return {QuestParameter::Required("containername", &m_sContainerName, "Could not load name")
                .Saved("Could not save name"),
            QuestParameter::Required("relposx", &m_fRelPosX, "Could not load relposx")
                .Saved("Could not save relposx"),
            QuestParameter::Required("relposy", &m_fRelPosY, "Could not load relposy")
                .Saved("Could not save relposy")};
}

bool GuiSetContainerPos::Execute()
{
    if (m_sContainerName != "instructionpanel")
    {
        // A name that is not served counts as done, and the screens link is not even asked for.
        return true;
    }
    if (QuestScreensLink* screens = RequiredLink(QUESTSERVICES().screens, "screens"))
    {
        // The fractions are passed on as read, without scaling or clamping: 0.5 for relposx stands
        // for half of the parent's width, not for a pixel.
        screens->SetInstructionPanelPos(m_fRelPosX, m_fRelPosY);
    }
    return true;
}
