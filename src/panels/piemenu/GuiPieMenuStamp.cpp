/*
 * Makes the target the next build item: the selection is dropped, the item is taken from the
 * object, then interaction mode 2 is set.
 */
#include "panels/piemenu/GuiPieMenuStamp.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/GameOrdersLink.h"

bool GuiPieMenuStamp::CheckAvailable(GameObjectPtr object)
{
    if (!object)
    {
        return false;
    }
    const GameObject& o = *object;
    // One matching alternative is enough, and exclusions count only within their own: a PLANT that
    // is also a RIDE still passes.
    return o.GetFlag(GROUND) ||
           (o.GetFlag(FENCE) && !o.GetFlag(JAMBLESSRAIL) && !o.GetFlag(CATWALK)) ||
           (o.GetFlag(DECORATION) && !o.GetFlag(RIDE) && !o.GetFlag(ENTERTAINMENT)) ||
           o.GetFlag(PLANT);
}

void GuiPieMenuStamp::Execute()
{
    const GameObjectPtr object = AvailableTarget();
    GameOrdersLink* orders = Orders();
    if (!object || !orders)
    {
        return;
    }
    orders->Deselect(false);
    orders->SelectBuildItemFromObject(object);
    orders->SetInteractionMode(2);
}
