/*
 * Gives the avatar the operate order on the object and marks it busy, which FreeAvatar takes into
 * account afterwards.
 */
#include "panels/command/GuiCommandOperate.h"

#include "ai/controllers/StateMachine.h"
#include "panels/GameOrdersLink.h"
#include "panels/command/CommandItemChecks.h"

void GuiCommandOperate::Order(const GameObjectPtr& avatar, const GameObjectPtr& object)
{
    Orders()->SetActorInteractorTarget(avatar, 410, object, 100, "");
    StateMachine::SetTargetState(avatar, commanditems::kBusyState);
}
