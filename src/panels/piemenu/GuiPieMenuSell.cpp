#include "panels/piemenu/GuiPieMenuSell.h"

#include "gui/Manager.h"
#include "gui/dialogs/MessageBoxW.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/GameOrdersLink.h"
#include "panels/command/CommandItemChecks.h"

#include <algorithm>
#include <array>

namespace {

bool IsSellableKind(const GameObject& object)
{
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
        orders->SellFocusedObject();
        orders->SellSelectedObjects();
        return;
    }
    if (gui::GUIMANAGER().ShowMessageBox(WString(u"captionsellselectedanimal"),
                                         WString(u"textsellselectedanimal"), gui::MessageBoxW::kYes,
                                         gui::MessageBoxW::kNoButton,
                                         gui::MessageBoxW::kNo) == gui::MessageBoxW::kYes)
    {
        orders->AcceptSaleOffer(object);
    }
}
