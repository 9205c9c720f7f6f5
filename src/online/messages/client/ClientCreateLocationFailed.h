#pragma once
// A location could not be sent to the client, with the reason.

#include "online/messages/FieldListMessage.h"
#include "online/messages/client/ClientNetMessage.h"

class ClientCreateLocationFailed
    : public FieldListMessage<ClientCreateLocationFailed, ClientNetMessage>
{
public:
    ClientCreateLocationFailed() { messageId = MID_CLIENT_CREATELOCATIONFAILED; }

    auto Fields() { return std::tie(locationId, reason); }

    uint32_t locationId = 0;
    String reason = "Error";
};
