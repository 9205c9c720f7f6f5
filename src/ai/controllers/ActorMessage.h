#pragma once
// A message that an actor controller queues for later delivery to one of its
// objects. The actor kinds derive their own messages from it and add what
// their states need; the controller frees each message after its delivery.

#include <cstdint>

struct ActorMessage
{
    virtual ~ActorMessage() = default;

    // Type 3 is taken by the default state of every actor.
    int32_t type = 0;
    // Free for the actor kinds.
    uint32_t secondWord = 0;
    uint32_t targetId = 0;
    // Above 0: only an object in that AI state takes the message.
    int32_t stateFilter = 0;
    // The AI tick at or after which the message is delivered.
    int64_t dueTick = 0;
    // Set when a state handled the message.
    bool delivered = false;
};
