/*
 * Offers the order only for an object flagged STAFF while disposal is allowed, and removes the
 * target by its id.
 */
#include "panels/GuiPieMenuStaffLayOff.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/CommandItemChecks.h"

bool GuiPieMenuStaffLayOff::CheckAvailable(GameObjectPtr object)
{
    return object && commanditems::IsDisposalAllowed() && object->GetFlag(STAFF);
}

void GuiPieMenuStaffLayOff::Execute()
{
    if (const GameObjectPtr object = AvailableTarget())
    {
        commanditems::RemoveSold(object->id);
    }
}
