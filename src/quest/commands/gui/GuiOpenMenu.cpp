/*
 * Opens or closes a named screen through the quest screens link, depending on one flag.
 */
#include "quest/commands/gui/GuiOpenMenu.h"

#include "quest/QuestCodes.h"
#include "quest/QuestScreensLink.h"
#include "quest/QuestServices.h"
#include "quest/RequiredLink.h"

GuiOpenMenu::GuiOpenMenu() : Command(COMMAND_OPENMENU) {}

QuestParameters GuiOpenMenu::Parameters()
{
    return {QuestParameter::Required("name", &m_sName, nullptr),
            QuestParameter::Required("open", &m_bOpen, nullptr),
            QuestParameter::Optional("state", &m_ulState)};
}

bool GuiOpenMenu::Execute()
{
    QuestScreensLink* screens = RequiredLink(QUESTSERVICES().screens, "screens");
    if (!screens)
    {
        // A missing link still counts as success.
        return true;
    }
    if (m_bOpen)
    {
        // The state matters only for opening; it is 0 when the tag is left out, and closing
        // ignores it.
        screens->OpenScreen(m_sName, m_ulState);
    }
    else
    {
        screens->CloseScreen(m_sName);
    }
    return true;
}
