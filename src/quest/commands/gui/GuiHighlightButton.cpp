/*
 * Hands a button's layer and name to the GUI manager, which does the lookup and the highlighting.
 */
#include "quest/commands/gui/GuiHighlightButton.h"

#include "park/ParkServices.h"
#include "park/ui/GuiManager.h"
#include "quest/QuestCodes.h"
#include "quest/RequiredLink.h"

GuiHighlightButton::GuiHighlightButton() : Command(COMMAND_GUIHIGHLIGHTBUTTON) {}

QuestParameters GuiHighlightButton::Parameters()
{
    return {
        QuestParameter::Optional("buttonname", &m_sButtonName).Saved("Could not save button name"),
        QuestParameter::Optional("buttonfolder", &m_sButtonLayer)
            .Saved("Could not save button layer")};
}

bool GuiHighlightButton::Execute()
{
    if (GuiManager* gui = RequiredLink(PARKSERVICES().gui, "GUIMANAGER"))
    {
        // Neither string is checked here, and the command succeeds whether or not a button matched
        // or a GUI manager exists.
        gui->HighlightNamedButton(m_sButtonLayer, m_sButtonName);
    }
    return true;
}
