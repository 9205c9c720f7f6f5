/*
 * Labels a staff home with its record name on each unguarded update.
 */
#include "actors/staff/StaffHomeController.h"

#include "actors/actor/ActorController.h"

void StaffHomeController::Update(GameObjectPtr home)
{
    if (!home || IsAIGuardActive())
    {
        return;
    }
    SetIndicationVisualisation(home, u"staffhome_" + home->recordName);
}
