#pragma once
// The base of the messages of one role: the role id travels after the message id, before the
// body. What the id names depends on the role.

#include "online/messages/NetMessage.h"

class RoleNetMessage : public virtual NetMessage
{
public:
    void WriteHeader(NetStream& stream) override;
    bool ReadHeader(NetStream& stream) override;

    uint32_t roleId = 0;
};
