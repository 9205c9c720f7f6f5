/*
 * Repeats the reach test at the click, so a panel object that is gone or has moved out of reach
 * gets no Order.
 */
#include "panels/command/GuiReachCommandItem.h"

#include "panels/command/CommandItemChecks.h"

bool GuiReachCommandItem::CheckAvailable(GameObjectPtr object)
{
    return commanditems::IsInAvatarReach(object);
}

void GuiReachCommandItem::Execute()
{
    const GameObjectPtr object = commanditems::ResolvePanelObject(GetItemParent());
    if (!object || !CheckAvailable(object))
    {
        return;
    }
    Order(commanditems::FreeAvatar(), object);
}
