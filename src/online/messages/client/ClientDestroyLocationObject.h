#pragma once
// A game object of the location that the client is to remove.

#include "online/messages/client/ClientNetMessage.h"

class ClientDestroyLocationObject : public ClientNetMessage
{
public:
    ClientDestroyLocationObject() { messageId = MID_CLIENT_DESTROYLOCATIONOBJECT; }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;
    String& Dump(String& text) override;

    uint32_t locationId = 0;
    uint32_t objectId = 0;
};
