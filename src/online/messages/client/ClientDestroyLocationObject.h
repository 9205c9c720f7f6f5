#pragma once
// A game object of the location that the client is to remove.

#include "online/messages/FieldListMessage.h"
#include "online/messages/client/ClientNetMessage.h"

class ClientDestroyLocationObject
    : public FieldListMessage<ClientDestroyLocationObject, ClientNetMessage>
{
public:
    ClientDestroyLocationObject() { messageId = MID_CLIENT_DESTROYLOCATIONOBJECT; }

    auto Fields() { return std::tie(locationId, objectId); }
    String& Dump(String& text) override;

    uint32_t locationId = 0;
    uint32_t objectId = 0;
};
