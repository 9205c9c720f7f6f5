#pragma once
// Terrain cells of the location: their indexes and packed data. The client checks that they
// belong to its current location before it applies them, so ReadBody keeps them unapplied.

#include "online/messages/GroundUpdateData.h"
#include "online/messages/client/ClientNetMessage.h"

class ClientUpdateLocationGround : public ClientNetMessage
{
public:
    ClientUpdateLocationGround() { messageId = MID_CLIENT_UPDATELOCATIONGROUND; }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;

    uint32_t locationId = 0;
    GroundUpdateData ground;
};
