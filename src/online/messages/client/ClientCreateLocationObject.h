#pragma once
// A game object of the location for the client to create: its id and its record.

#include "online/messages/client/ClientNetMessage.h"

class ClientCreateLocationObject : public ClientNetMessage
{
public:
    ClientCreateLocationObject() { messageId = MID_CLIENT_CREATELOCATIONOBJECT; }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;
    String& Dump(String& text) override;

    uint32_t locationId = 0;
    uint32_t objectId = 0;
    WString recordName;
    WString folderName;
};
