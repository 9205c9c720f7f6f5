/*
 * Offers and starts the take action on a plant that has an EMITTERTARGET. Both steps use the same
 * test, so a click is checked against the state of that moment.
 */
#include "panels/command/GuiCommandTake.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/GameOrdersLink.h"
#include "panels/command/CommandItemChecks.h"
#include "park/ActorActions.h"
#include "park/ParkServices.h"

namespace {

constexpr int32_t kTakeAction = 310;

bool IsAvatarInKind7(const GameObject& avatar)
{
    const ActorActions* actors = PARKSERVICES().actors;
    return actors && actors->IsAnimationOfKind7(avatar);
}

} // namespace

bool GuiCommandTake::CheckAvailable(GameObjectPtr object)
{
    const GameObjectPtr avatar = commanditems::FreeAvatar();
    // The order of the tests matters: IsInAvatarReach is true only when the orders exist, so
    // Orders() can be used after it without a null test.
    return object && avatar && !IsAvatarInKind7(*avatar) && object->GetFlag(PLANT) &&
           object->HasVariableKey(EMITTERTARGET) && commanditems::IsInAvatarReach(object) &&
           Orders()->CanPerformAction(avatar, object, kTakeAction);
}

void GuiCommandTake::Execute()
{
    const GameObjectPtr object = commanditems::ResolvePanelObject(GetItemParent());
    if (!object || !CheckAvailable(object))
    {
        return;
    }
    // CheckAvailable has just required a free avatar, so this pointer is not empty.
    const GameObjectPtr avatar = commanditems::FreeAvatar();
    if (!IsAvatarInKind7(*avatar))
    {
        Orders()->StartAction(avatar, object, kTakeAction);
    }
}
