#include "quest/commands/gui/GuiOpenMenu.h"

#include "core/XMLDocument.h"
#include "quest/QuestCodes.h"
#include "quest/QuestScreensLink.h"
#include "quest/QuestServices.h"
#include "quest/RequiredLink.h"
#include "quest/WideTag.h"

GuiOpenMenu::GuiOpenMenu() : Command(COMMAND_OPENMENU) {}

bool GuiOpenMenu::LoadParameters(XMLDocument* xml)
{
    if (!WideTag::Read(*xml, false, "name", m_sName) || !xml->GetParameter(false, "open", m_bOpen))
    {
        return false;
    }
    xml->GetParameter(true, "state", m_ulState);
    return true;
}

bool GuiOpenMenu::Execute()
{
    QuestScreensLink* screens = RequiredLink(QUESTSERVICES().screens, "screens");
    if (!screens)
    {
        return true;
    }
    if (m_bOpen)
    {
        screens->OpenScreen(m_sName, m_ulState);
    }
    else
    {
        screens->CloseScreen(m_sName);
    }
    return true;
}
