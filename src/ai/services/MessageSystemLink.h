#pragma once
// What the game terrain needs of the message system when a level is created
// or loaded (an empty message queue and notice table), the actors' player
// messages, the plants' local messages and those of the developer actions.

#include "core/Strings.h"

#include <cstdint>

class MessageSystemLink
{
public:
    virtual ~MessageSystemLink() = default;

    virtual void ResetMessages() = 0;
    virtual void ResetNotices() = 0;
    // Queues a player message with the text key about the object, whose name
    // is the message's one parameter, and plays its sound.
    virtual void PostMessageForObject(const WString& key, uint32_t objectId,
                                      const WString& objectName) = 0;
    // Adds a player message of that text (or text key).
    virtual void AddMessage(const WString& text) = 0;
    // Queues a player message about the object with two parameters, in
    // order, at the front of the news, and plays its sound when sound is on.
    virtual void PostMessageWithTwoParameters(const WString& key, uint32_t objectId,
                                              const WString& first, const WString& second) = 0;
    // The object's local messages (the notes an information screen lists).
    virtual void PostMessage(const WString& key, uint32_t objectId) = 0;
    virtual void PostMessageWithParameter(const WString& key, uint32_t objectId,
                                          const WString& parameter) = 0;
    virtual void RemoveLocalMessages(uint32_t objectId) = 0;
};
