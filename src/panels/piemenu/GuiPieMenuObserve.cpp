/*
 * Toggles the camera chase: a running chase is ended, whichever object the order came from,
 * otherwise one starts on the target.
 */
#include "panels/piemenu/GuiPieMenuObserve.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/GameOrdersLink.h"
#include "panels/command/CommandItemChecks.h"

bool GuiPieMenuObserve::CheckAvailable(GameObjectPtr object)
{
    return object && !commanditems::IsBeingPlaced(*object) && !commanditems::IsCarried(*object) &&
           (object->GetFlag(ACTOR) || object->GetFlag(RAILVEHICLE));
}

void GuiPieMenuObserve::Execute()
{
    const GameObjectPtr object = AvailableTarget();
    GameOrdersLink* orders = Orders();
    if (!object || !orders)
    {
        return;
    }
    orders->PutDownObject(true);
    if (orders->GetCameraChaseMode())
    {
        commanditems::EndCameraChase();
        return;
    }
    const auto* nodes = object->FindVariableQuiet<STDvector<String>>(MOUNTNODENAMELIST);
    // A missing or empty node list gives an empty name. The interactor receives node and object id
    // before the chase mode is switched on.
    const String node = nodes && !nodes->empty() ? nodes->front() : String();
    orders->SetCameraInteractor(node, object->id);
    orders->SetCameraChaseMode(true);
}
