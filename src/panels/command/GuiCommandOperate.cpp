#include "panels/command/GuiCommandOperate.h"

#include "ai/controllers/StateMachine.h"
#include "panels/GameOrdersLink.h"
#include "panels/command/CommandItemChecks.h"

bool GuiCommandOperate::CheckAvailable(GameObjectPtr object)
{
    return commanditems::IsInAvatarReach(object);
}

void GuiCommandOperate::Execute()
{
    const GameObjectPtr object = commanditems::ResolvePanelObject(GetItemParent());
    if (!object || !CheckAvailable(object))
    {
        return;
    }
    const GameObjectPtr avatar = commanditems::FreeAvatar();
    Orders()->SetActorInteractorTarget(avatar, 410, object, 100, "");
    StateMachine::SetTargetState(avatar, commanditems::kBusyState);
}
