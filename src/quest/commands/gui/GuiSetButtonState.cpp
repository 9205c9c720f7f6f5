/*
 * Binds three required tags to members and forwards them to the GUI manager in a single call,
 * which does the lookup of the button.
 */
#include "quest/commands/gui/GuiSetButtonState.h"

#include "park/ParkServices.h"
#include "park/ui/GuiManager.h"
#include "quest/QuestCodes.h"
#include "quest/RequiredLink.h"

GuiSetButtonState::GuiSetButtonState() : Command(COMMAND_GUISETBUTTONSTATE) {}

QuestParameters GuiSetButtonState::Parameters()
{
    return {QuestParameter::Required("buttonname", &m_sButtonName, "Could not load button name")
                .Saved("Could not save button name"),
            QuestParameter::Required("buttonfolder", &m_sButtonLayer, "Could not load button layer")
                .Saved("Could not save button layer"),
            QuestParameter::Required("buttonenabled", &m_bEnabled, "Could not load button state")
                .Saved("Could not save button state")};
}

bool GuiSetButtonState::Execute()
{
    if (GuiManager* gui = RequiredLink(PARKSERVICES().gui, "GUIMANAGER"))
    {
        // The layer goes before the name, the reverse of the order in which the tags are listed.
        // Both are of the same string type, so swapped arguments would still compile.
        gui->SetNamedButtonEnabled(m_sButtonLayer, m_sButtonName, m_bEnabled);
    }
    // A missing GUI manager gives true as well.
    return true;
}
