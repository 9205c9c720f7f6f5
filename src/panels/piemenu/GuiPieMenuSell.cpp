/*
 * Sells along two paths: an animal through a confirmed AcceptSaleOffer, everything else through
 * the focused and selected objects of the orders link. CheckAvailable combines the general
 * permission, the link's own removal test and the list of sellable kinds.
 */
#include "panels/piemenu/GuiPieMenuSell.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/GameOrdersLink.h"
#include "panels/command/CommandItemChecks.h"
#include "park/ParkServices.h"
#include "park/ui/GuiManager.h"

#include <algorithm>
#include <array>

namespace {

bool IsSellableKind(const GameObject& object)
{
    // A vehicle is decided by RIDE alone: one that carries DECORATION but not RIDE is refused,
    // although DECORATION is in the list below.
    if (object.GetFlag(VEHICLE))
    {
        return object.GetFlag(RIDE);
    }
    const std::array<HashKey, 12> kinds = {ANIMAL, ANIMALDEVICE,  PLANT,        SERVICE,
                                           RIDE,   ENTERTAINMENT, DECORATION,   GATE,
                                           RAIL,   SHIT,          JAMBLESSRAIL, FENCE};
    return std::any_of(kinds.begin(), kinds.end(),
                       [&object](HashKey kind) { return object.GetFlag(kind); });
}

} // namespace

bool GuiPieMenuSell::CheckAvailable(GameObjectPtr object)
{
    const GameOrdersLink* orders = Orders();
    return object && commanditems::IsDisposalAllowed() && orders->CanRemoveObject(*object) &&
           IsSellableKind(*object);
}

void GuiPieMenuSell::Execute()
{
    const GameObjectPtr object = AvailableTarget();
    GameOrdersLink* orders = Orders();
    if (!object || !orders)
    {
        return;
    }
    if (!object->GetFlag(ANIMAL))
    {
        // Neither call is given the target; they work on the focus and the selection.
        orders->SellFocusedObject();
        orders->SellSelectedObjects();
        return;
    }
    GuiManager* boxes = PARKSERVICES().gui;
    // An answer other than kYes, or a missing GuiManager, leaves the animal unsold.
    if (boxes && boxes->ShowMessageBox(WString(u"captionsellselectedanimal"),
                                       WString(u"textsellselectedanimal"), GuiManager::kYes,
                                       GuiManager::kNoButton, GuiManager::kNo) == GuiManager::kYes)
    {
        orders->AcceptSaleOffer(object);
    }
}
