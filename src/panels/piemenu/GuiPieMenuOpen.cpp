/*
 * Offers opening for an object that is not being placed and whose OPEN variable exists but is not
 * set.
 */
#include "panels/piemenu/GuiPieMenuOpen.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/command/CommandItemChecks.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "parkdata/AppGameObject.h"

bool GuiPieMenuOpen::CheckAvailable(GameObjectPtr object)
{
    return object && !commanditems::IsBeingPlaced(*object) && object->HasVariableKey(OPEN) &&
           !object->GetFlag(OPEN);
}

bool GuiPieMenuOpen::CheckEnabled(GameObjectPtr object)
{
    const String* account = object ? object->FindVariableQuiet<String>(ACCOUNTTYPE) : nullptr;
    const EcoSimLink* ecoSim = PARKSERVICES().ecoSim;
    // Missing information does not disable the item: without an object, an account type or an
    // economy simulation the answer is true, and only a blocked account gives false.
    return !account || !ecoSim || !ecoSim->IsAccountBlocked(*account);
}

void GuiPieMenuOpen::Execute()
{
    if (const GameObjectPtr object = AvailableTarget())
    {
        AppGameObject::SetOpen(object, true);
    }
}
