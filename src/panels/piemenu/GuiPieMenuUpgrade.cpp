/*
 * Shows the GUIUPGRADES screen for an object with an UPGRADELIST; the test asks for the key, not
 * for its entries.
 */
#include "panels/piemenu/GuiPieMenuUpgrade.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "screens/ScreenServices.h"

bool GuiPieMenuUpgrade::CheckAvailable(GameObjectPtr object)
{
    return object && object->HasVariableKey(UPGRADELIST);
}

void GuiPieMenuUpgrade::Execute()
{
    if (!AvailableTarget())
    {
        return;
    }
    SCREENSERVICES().ShowScreen("GUIUPGRADES");
}
