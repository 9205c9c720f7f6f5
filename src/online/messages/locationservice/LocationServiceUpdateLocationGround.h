#pragma once
// A client's change of terrain cells. The body starts with the sender's location id, the same
// field as the header's role id. The user id stays with the sender: the body does not carry it.
// The location service checks the sender before it applies the cells, so ReadBody keeps them
// unapplied.

#include "online/messages/GroundUpdateData.h"
#include "online/messages/locationservice/LocationServiceNetMessage.h"

class LocationServiceUpdateLocationGround : public LocationServiceNetMessage
{
public:
    LocationServiceUpdateLocationGround() { messageId = MID_LOCATIONSERVICE_UPDATEGROUND; }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;

    GroundUpdateData ground;
    uint32_t userId = 0;
};
