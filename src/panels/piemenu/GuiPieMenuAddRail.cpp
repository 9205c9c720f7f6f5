/*
 * Finds the object a new rail can grow from and starts rail building there. FindRailAnchor makes
 * the whole case distinction. CheckAvailable and AddRailFrom both go through it and both refuse an
 * anchor whose footprint is blocked, so the offer and the order follow the same rules.
 */
#include "panels/piemenu/GuiPieMenuAddRail.h"

#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "panels/GameOrdersLink.h"

namespace {

GameObjectPtr LinkedWithFlag(const GameObjectPtr& object, HashKey flag)
{
    // Id 0 stands for no link found and becomes a null pointer without a lookup.
    const uint32_t id = FindLinkedObjectWithFlag(object, flag, 0);
    return id ? GAMEOBJECTMANAGER().FindObject(id) : GameObjectPtr();
}

} // namespace

GameObjectPtr GuiPieMenuAddRail::FindRailAnchor(const GameObjectPtr& object)
{
    const GameOrdersLink* orders = Orders();
    if (!object || !orders)
    {
        return {};
    }
    if (object->HasVariable<String>(DEFAULTFENCE) && object->GetFlag(BUILDING))
    {
        return LinkedWithFlag(object, JAMBLESSRAIL);
    }
    if (object->GetFlag(JAMBLESSRAIL))
    {
        return orders->FindRailChainEnd(object);
    }
    if (!object->GetFlag(CATWALK))
    {
        return {};
    }
    if (object->GetFlag(BUILDING))
    {
        return orders->FindCatwalkRailEnd(object);
    }
    // For a catwalk's fence the search moves on to the building linked to it, whose rail end is
    // then used.
    if (object->GetFlag(FENCE))
    {
        const GameObjectPtr building = LinkedWithFlag(object, BUILDING);
        return building ? orders->FindCatwalkRailEnd(building) : GameObjectPtr();
    }
    return object->GetFlag(JAMB) ? LinkedWithFlag(object, JAMBLESSRAIL) : GameObjectPtr();
}

bool GuiPieMenuAddRail::CheckAvailable(GameObjectPtr object)
{
    const GameObjectPtr anchor = FindRailAnchor(object);
    // A non-null anchor implies that Orders() was non-null in FindRailAnchor, so it is
    // dereferenced without a test of its own.
    return anchor && !Orders()->IsFootprintBlocked(*anchor);
}

void GuiPieMenuAddRail::Execute()
{
    AddRailFrom(AvailableTarget());
}

void GuiPieMenuAddRail::AddRailFrom(const GameObjectPtr& object)
{
    const GameObjectPtr anchor = FindRailAnchor(object);
    GameOrdersLink* orders = Orders();
    if (!anchor || !orders || orders->IsFootprintBlocked(*anchor))
    {
        return;
    }
    // Without a front there is nowhere to start the rail (not the park's origin).
    const std::optional<NiPoint3> front = FindRailFront(*anchor);
    if (!front)
    {
        return;
    }
    // The forced cursor is switched on for StartRailAt and off again whether or not the start
    // succeeded.
    orders->SetForcedCursor(*front, true);
    if (orders->StartRailAt(anchor))
    {
        orders->SetInteractionMode(2);
    }
    orders->SetForcedCursor(*front, false);
    orders->ContinueRailFrom(anchor);
}
