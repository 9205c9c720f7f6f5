#pragma once
// What the game terrain needs of the message system when a level is created
// or loaded: an empty message queue and notice table.

class MessageSystemLink
{
public:
    virtual ~MessageSystemLink() = default;

    virtual void ResetMessages() = 0;
    virtual void ResetNotices() = 0;
};
