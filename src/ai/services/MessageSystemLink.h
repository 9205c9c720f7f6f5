#pragma once
// What the game terrain needs of the message system when a level is created
// or loaded (an empty message queue and notice table), and the player
// messages of the developer actions.

#include "core/Strings.h"

class MessageSystemLink
{
public:
    virtual ~MessageSystemLink() = default;

    virtual void ResetMessages() = 0;
    virtual void ResetNotices() = 0;
    // Adds a player message of that text (or text key).
    virtual void AddMessage(const WString& text) = 0;
};
