/*
 * Sets a staff home's indication to staffhome_ plus its record name, unless the AI guard is
 * active.
 */
#include "actors/StaffHomeController.h"

#include "actors/ActorController.h"

void StaffHomeController::Update(GameObjectPtr home)
{
    if (!home || IsAIGuardActive())
    {
        return;
    }
    SetIndicationVisualisation(home, u"staffhome_" + home->recordName);
}
