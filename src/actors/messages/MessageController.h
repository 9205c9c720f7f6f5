#pragma once
// Delivers an actor controller's delayed messages to the state handlers of
// their target objects once they fall due.

#include "ai/controllers/ActorMessage.h"

#include <list>
#include <memory>

class ActorController;

class MessageController
{
public:
    using MessageList = std::list<std::unique_ptr<ActorMessage>>;

    // Delivers and frees every message due at the AI clock's tick, in list
    // order; later ones stay queued in their order.
    static void DispatchDelayedMessages(ActorController& controller);
    // Sends the message to its target; dropped when the target no longer exists.
    static void DeliverMessage(ActorMessage& message, ActorController& controller);
};
