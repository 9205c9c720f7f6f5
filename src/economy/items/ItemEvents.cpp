/*
 * Packs an event code, an amount and the item's record and folder names into an objective event
 * for the quest system; without that system it reports the missing link and drops the event.
 */
#include "economy/items/ItemEvents.h"

#include "economy/MissingLink.h"
#include "objects/GameObject.h"
#include "park/ParkServices.h"
#include "park/quest/ObjectiveEvent.h"
#include "park/quest/QuestSystemLink.h"

void NotifyItemEvent(int32_t typeCode, const GameObject& item, int32_t amount)
{
    QuestSystemLink* quests = PARKSERVICES().quests;
    if (!quests)
    {
        ReportMissingLink("QUESTSYSTEM");
        return;
    }
    ObjectiveEvent event;
    event.typeCode = typeCode;
    event.recordName = item.recordName;
    event.folderName = item.folderName;
    event.amount = amount;
    quests->NotifyObjective(event);
}
