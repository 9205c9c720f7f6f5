#pragma once
// A client asks the location service to remove an object; the body is that of the client's
// object removal, the user id in the place of the location id.

#include "online/messages/FieldListMessage.h"
#include "online/messages/locationservice/LocationServiceNetMessage.h"

class LocationServiceDestroyObject
    : public FieldListMessage<LocationServiceDestroyObject, LocationServiceNetMessage>
{
public:
    LocationServiceDestroyObject() { messageId = MID_LOCATIONSERVICE_DESTROYOBJECT; }

    auto Fields() { return std::tie(userId, objectId); }
    String& Dump(String& text) override;

    uint32_t userId = 0;
    uint32_t objectId = 0;
};
