/*
 * Sets INVISIBLE afresh on each update from the state of the dialogs.
 */
#include "controllers/EditmodeController.h"

#include "actors/actor/ActorVariables.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/DialogSystemLink.h"

void EditmodeController::Update(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    bool& invisible = object->GetVariable<bool>(INVISIBLE);
    const DialogSystemLink* dialogs = PARKSERVICES().dialogs;
    if (!dialogs || !dialogs->AnyOpen())
    {
        invisible = true;
        return;
    }
    invisible = false;
    uint32_t editedWay = 0;
    // A waypoint is hidden when its parent differs from the selected way; while no way is
    // selected, it stays visible like the other objects.
    if (FlagOf(*object, WAYPOINT) && dialogs->GetSelectedWay(editedWay))
    {
        invisible = object->GetVariable<uint32_t>(WAYPARENTID) != editedWay;
    }
}
