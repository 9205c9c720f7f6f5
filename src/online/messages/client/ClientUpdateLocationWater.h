#pragma once
// The location's water height.

#include "online/messages/client/ClientNetMessage.h"

class ClientUpdateLocationWater : public ClientNetMessage
{
public:
    ClientUpdateLocationWater() { messageId = MID_CLIENT_UPDATELOCATIONWATER; }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;
    String& Dump(String& text) override;

    uint32_t locationId = 0;
    float waterHeight = 0.0f;
};
