#pragma once
// What the game terrain needs of the message system when a level is created
// or loaded (an empty message queue and notice table), the actors' player
// messages, the plants' local messages, those of the developer actions and the
// short notes queued per object that the object information shows.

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
    // Appends a local message with the text key to the object's queue, unless
    // it equals the newest one already queued there, so a note posted on every
    // update does not pile up.
    virtual void PostMessage(const WString& key, uint32_t objectId) = 0;
    // The same with one text parameter.
    virtual void PostMessageWithParameter(const WString& key, uint32_t objectId,
                                          const WString& parameter) = 0;
    // Drops every local message queued for the object.
    virtual void RemoveLocalMessages(uint32_t objectId) = 0;
};
