#pragma once
// An actor's move target from a client, stamped with the send time.

#include "online/messages/MoveTarget.h"
#include "online/messages/locationservice/LocationServiceNetMessage.h"

class LocationServiceMoveObject : public LocationServiceNetMessage
{
public:
    LocationServiceMoveObject()
    {
        hasTimestamp = true;
        messageId = MID_LOCATIONSERVICE_MOVEOBJECT;
    }

    void WriteBody(NetStream& stream) override { move.Write(stream); }
    bool ReadBody(NetStream& stream) override { return move.Read(stream); }

    MoveTarget move;
};
