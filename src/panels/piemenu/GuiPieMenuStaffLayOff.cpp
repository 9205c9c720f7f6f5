/*
 * Removes the staff member through RemoveSold, as for a dismissed visitor but without a question;
 * disposal must be allowed.
 */
#include "panels/piemenu/GuiPieMenuStaffLayOff.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/command/CommandItemChecks.h"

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
