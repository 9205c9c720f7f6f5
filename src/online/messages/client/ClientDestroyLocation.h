#pragma once
// The client is to drop the location.

#include "online/messages/client/ClientNetMessage.h"

class ClientDestroyLocation : public ClientNetMessage
{
public:
    ClientDestroyLocation() { messageId = MID_CLIENT_DESTROYLOCATION; }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;

    uint32_t locationId = 0;
};
