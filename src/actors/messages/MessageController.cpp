#include "actors/messages/MessageController.h"

#include "actors/actor/ActorController.h"
#include "ai/AITime.h"
#include "objects/GameObjectManager.h"

#include <iterator>

void MessageController::DispatchDelayedMessages(ActorController& controller)
{
    MessageList& queued = controller.GetDelayedMessages();
    const int64_t now = AITIME().GetCount();
    // The due messages leave the queue before any is delivered: a handler may
    // queue new messages, which wait for the next dispatch, so a handler that
    // answers every message with another due one cannot keep this loop going.
    MessageList due;
    for (auto it = queued.begin(); it != queued.end();)
    {
        const auto next = std::next(it);
        if ((*it)->dueTick <= now)
        {
            due.splice(due.end(), queued, it);
        }
        it = next;
    }
    for (const std::unique_ptr<ActorMessage>& message : due)
    {
        DeliverMessage(*message, controller);
    }
}

void MessageController::DeliverMessage(ActorMessage& message, ActorController& controller)
{
    GameObjectPtr target;
    if (GAMEOBJECTMANAGER().GetObject(message.targetId, target))
    {
        controller.SendEvent(std::move(target), ActorController::kEventMessage, &message);
    }
}
