/*
 * Shows the GUIGOODS screen for an object that has PROVIDEITEMLIST but no MAXFEE; the call passes
 * on no target.
 */
#include "panels/piemenu/GuiPieMenuGoods.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "screens/ScreenServices.h"

bool GuiPieMenuGoods::CheckAvailable(GameObjectPtr object)
{
    return object && object->HasVariableKey(PROVIDEITEMLIST) && !object->HasVariableKey(MAXFEE);
}

void GuiPieMenuGoods::Execute()
{
    if (!AvailableTarget())
    {
        return;
    }
    SCREENSERVICES().ShowScreen("GUIGOODS");
}
