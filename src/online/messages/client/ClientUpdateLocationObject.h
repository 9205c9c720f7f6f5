#pragma once
// Changed variables of a location's game object, sent to clients. Destroying the message
// clears the changed flags of what it lists.

#include "online/messages/ObjectUpdateData.h"
#include "online/messages/client/ClientNetMessage.h"

class ClientUpdateLocationObject : public ClientNetMessage
{
public:
    ClientUpdateLocationObject() : ClientUpdateLocationObject(0, 0) {}
    ClientUpdateLocationObject(uint32_t objectId, uint32_t locationId);

    void AddEntry(uint8_t dataType, HashKey key) { update.AddEntry(dataType, key); }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;
    String& Dump(String& text) override;

    uint32_t locationId = 0;
    ObjectUpdateData update;
};
