#pragma once
// A client enters a location: the location, the user, a third value that clients leave 0, and
// the user's name (plain streams only).

#include "online/messages/FieldListMessage.h"
#include "online/messages/NetMessage.h"

class ObjectServiceEnterLocation : public FieldListMessage<ObjectServiceEnterLocation, NetMessage>
{
public:
    ObjectServiceEnterLocation() { messageId = MID_OBJECTSERVICE_ENTERLOCATION; }

    auto Fields() { return std::tie(locationId, userId, thirdValue, userName); }

    uint32_t locationId = 0;
    uint32_t userId = 0;
    uint32_t thirdValue = 0;
    String userName = "Default User";
};
