/*
 * Answers what the command items ask before they offer or carry out an order, reading the build
 * system through GameOrdersLink and the avatar through the park services. Where the service behind
 * a test is absent, the test gives false or an empty pointer instead of failing. IsInAvatarReach
 * builds on FreeAvatar, so a busy avatar reaches nothing.
 */
#include "panels/command/CommandItemChecks.h"

#include "ai/controllers/StateMachine.h"
#include "objects/AnimCode.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/GameOrdersLink.h"
#include "panels/command/GuiCommand.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "parkdata/AppGameObject.h"

namespace commanditems {

bool IsBeingPlaced(const GameObject& object)
{
    const GameOrdersLink* orders = GameOrdersLink::Get();
    return orders && object.id == orders->GetPlacedObjectId();
}

bool IsCarried(const GameObject& object)
{
    const GameOrdersLink* orders = GameOrdersLink::Get();
    return orders && object.id == orders->GetCarriedObjectId();
}

GameObjectPtr FreeAvatar()
{
    const UserManagerLink* users = PARKSERVICES().users;
    GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
    if (!avatar)
    {
        return {};
    }
    // In state 5 a missing TARGETANIM counts as busy and ANIM_STAND as free; in any other state
    // the animation is not considered and the avatar is free.
    const AnimCode* animation = avatar->FindVariableQuiet<AnimCode>(TARGETANIM);
    const bool busy = StateMachine::GetTargetState(avatar) == kBusyState &&
                      (!animation || *animation != ANIM_STAND);
    return busy ? GameObjectPtr() : avatar;
}

bool IsInAvatarReach(const GameObjectPtr& object)
{
    const GameOrdersLink* orders = GameOrdersLink::Get();
    const GameObjectPtr avatar = FreeAvatar();
    return object && avatar && orders && orders->IsObjectInReach(*avatar, *object);
}

void EndCameraChase()
{
    GameOrdersLink* orders = GameOrdersLink::Get();
    if (orders && orders->GetCameraChaseMode())
    {
        orders->SetCameraChaseMode(false);
        orders->SetCameraInteractor("", 0);
    }
}

bool IsDisposalAllowed()
{
    const GameOrdersLink* orders = GameOrdersLink::Get();
    return orders && orders->IsDisposalAllowed();
}

void RemoveSold(uint32_t id)
{
    AppGameObject::RemoveObject(id, true, 0, false);
}

GameObjectPtr ResolvePanelObject(GuiCommandItemParent* parent)
{
    // A click can come some time after the last timer update, so the command panel settles its
    // target again before the object is read. A null parent gives an empty pointer.
    if (auto* panel = dynamic_cast<GuiCommand*>(parent))
    {
        panel->ResolveTarget();
    }
    return parent ? parent->GetObject() : GameObjectPtr();
}

} // namespace commanditems
