#pragma once
// A game object of the location for the client to create: its id and its record.

#include "online/messages/FieldListMessage.h"
#include "online/messages/client/ClientNetMessage.h"

class ClientCreateLocationObject
    : public FieldListMessage<ClientCreateLocationObject, ClientNetMessage>
{
public:
    ClientCreateLocationObject() { messageId = MID_CLIENT_CREATELOCATIONOBJECT; }

    auto Fields() { return std::tie(locationId, objectId, recordName, folderName); }
    String& Dump(String& text) override;

    uint32_t locationId = 0;
    uint32_t objectId = 0;
    WString recordName;
    WString folderName;
};
