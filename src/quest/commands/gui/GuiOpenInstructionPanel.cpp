/*
 * Fills the instruction panel through the quest screens link and then shows it, succeeding even
 * without that link.
 */
#include "quest/commands/gui/GuiOpenInstructionPanel.h"

#include "quest/QuestCodes.h"
#include "quest/QuestScreensLink.h"
#include "quest/QuestServices.h"
#include "quest/RequiredLink.h"

GuiOpenInstructionPanel::GuiOpenInstructionPanel() : Command(COMMAND_OPENINSTRUCTIONPANEL) {}

QuestParameters GuiOpenInstructionPanel::Parameters()
{
    return {QuestParameter::Required("text", &m_sText, nullptr)};
}

bool GuiOpenInstructionPanel::Execute()
{
    if (QuestScreensLink* screens = RequiredLink(QUESTSERVICES().screens, "screens"))
    {
        // The text is set first, so the panel does not come up with an earlier one.
        screens->ShowInstruction(m_sText);
        screens->ShowInstructionPanel();
    }
    return true;
}
