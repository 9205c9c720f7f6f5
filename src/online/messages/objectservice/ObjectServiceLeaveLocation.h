#pragma once
// A client leaves a location: the location, the user and a third value that clients leave 0.

#include "online/messages/FieldListMessage.h"
#include "online/messages/NetMessage.h"

class ObjectServiceLeaveLocation : public FieldListMessage<ObjectServiceLeaveLocation, NetMessage>
{
public:
    ObjectServiceLeaveLocation() { messageId = MID_OBJECTSERVICE_LEAVELOCATION; }

    auto Fields() { return std::tie(locationId, userId, thirdValue); }

    uint32_t locationId = 0;
    uint32_t userId = 0;
    uint32_t thirdValue = 0;
};
