#pragma once
// Terrain cells of the location: their indexes and packed data.

#include "online/ClientNetMessage.h"
#include "online/GroundUpdateData.h"

class ClientUpdateLocationGround : public ClientNetMessage
{
public:
    ClientUpdateLocationGround() { messageId = MID_CLIENT_UPDATELOCATIONGROUND; }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;

    uint32_t locationId = 0;
    GroundUpdateData ground;
};
