#pragma once
// An actor's move target from a client, stamped with the send time.

#include "online/messages/FieldListMessage.h"
#include "online/messages/MoveTarget.h"
#include "online/messages/locationservice/LocationServiceNetMessage.h"

class LocationServiceMoveObject
    : public FieldListMessage<LocationServiceMoveObject, LocationServiceNetMessage>
{
public:
    LocationServiceMoveObject()
    {
        hasTimestamp = true;
        messageId = MID_LOCATIONSERVICE_MOVEOBJECT;
    }

    auto Fields() { return std::tie(move); }

    MoveTarget move;
};
