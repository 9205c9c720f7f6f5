/*
 * Stores the list of hidden categories through the missions link and then has the screens link
 * refresh the menu, as two steps with separate null checks.
 */
#include "quest/commands/gui/SetCategories.h"

#include "quest/QuestCodes.h"
#include "quest/QuestMissionLink.h"
#include "quest/QuestScreensLink.h"
#include "quest/QuestServices.h"
#include "quest/RequiredLink.h"

SetCategories::SetCategories() : Command(COMMAND_SETCATEGORIES) {}

QuestParameters SetCategories::Parameters()
{
    return {
        QuestParameter::Required("categories", &m_categories, "Could not load categories vector")};
}

bool SetCategories::Execute()
{
    if (QuestMissionLink* missions = RequiredLink(QUESTSERVICES().missions, "missions"))
    {
        missions->SetBuildCategoriesHidden(m_categories);
    }
    // The refresh has to follow the store, or the menu would be rebuilt from the previous list.
    if (QuestScreensLink* screens = RequiredLink(QUESTSERVICES().screens, "screens"))
    {
        screens->RefreshBuildCategories();
    }
    return true;
}
