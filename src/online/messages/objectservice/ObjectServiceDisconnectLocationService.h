#pragma once
// A location service withdraws from the object service.

#include "online/messages/NetMessage.h"

class ObjectServiceDisconnectLocationService : public NetMessage
{
public:
    ObjectServiceDisconnectLocationService()
    {
        messageId = MID_OBJECTSERVICE_DISCONNECTLOCATIONSERVICE;
    }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;

    uint32_t locationId = 0;
};
