#include "quest/commands/gui/SetCategories.h"

#include "core/xml/XMLStringList.h"
#include "quest/QuestCodes.h"
#include "quest/QuestMissionLink.h"
#include "quest/QuestScreensLink.h"
#include "quest/QuestServices.h"
#include "quest/QuestSourceLog.h"
#include "quest/RequiredLink.h"

SetCategories::SetCategories() : Command(COMMAND_SETCATEGORIES) {}

bool SetCategories::LoadParameters(XMLDocument* xml)
{
    if (!ReadStringList(*xml, "categories", m_categories))
    {
        QuestSourceLog().Console("Could not load categories vector");
        return false;
    }
    return true;
}

bool SetCategories::Execute()
{
    if (QuestMissionLink* missions = RequiredLink(QUESTSERVICES().missions, "missions"))
    {
        missions->SetBuildCategoriesHidden(m_categories);
    }
    if (QuestScreensLink* screens = RequiredLink(QUESTSERVICES().screens, "screens"))
    {
        screens->RefreshBuildCategories();
    }
    return true;
}
