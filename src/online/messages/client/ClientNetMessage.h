#pragma once
// The base of the messages of the client role. The role id is the id of the client that the
// location service sends the message to; it travels after the message id.

#include "online/messages/NetMessage.h"

class ClientNetMessage : public virtual NetMessage
{
public:
    void WriteHeader(NetStream& stream) override;
    bool ReadHeader(NetStream& stream) override;

    uint32_t roleId = 0;
};
