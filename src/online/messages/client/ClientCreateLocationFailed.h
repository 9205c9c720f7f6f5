#pragma once
// A location could not be sent to the client, with the reason.

#include "online/messages/client/ClientNetMessage.h"

class ClientCreateLocationFailed : public ClientNetMessage
{
public:
    ClientCreateLocationFailed() { messageId = MID_CLIENT_CREATELOCATIONFAILED; }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;

    uint32_t locationId = 0;
    String reason = "Error";
};
