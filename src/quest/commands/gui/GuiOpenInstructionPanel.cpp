#include "quest/commands/gui/GuiOpenInstructionPanel.h"

#include "core/XMLDocument.h"
#include "quest/QuestCodes.h"
#include "quest/QuestScreensLink.h"
#include "quest/QuestServices.h"
#include "quest/RequiredLink.h"
#include "quest/WideTag.h"

GuiOpenInstructionPanel::GuiOpenInstructionPanel() : Command(COMMAND_OPENINSTRUCTIONPANEL) {}

bool GuiOpenInstructionPanel::LoadParameters(XMLDocument* xml)
{
    return WideTag::Read(*xml, false, "text", m_sText);
}

bool GuiOpenInstructionPanel::Execute()
{
    if (QuestScreensLink* screens = RequiredLink(QUESTSERVICES().screens, "screens"))
    {
        screens->ShowInstruction(m_sText);
        screens->ShowInstructionPanel();
    }
    return true;
}
