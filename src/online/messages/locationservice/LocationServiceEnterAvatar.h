#pragma once
// A client enters the location under its client id; plain streams only (the name is narrow).

#include "online/messages/FieldListMessage.h"
#include "online/messages/locationservice/LocationServiceNetMessage.h"

class LocationServiceEnterAvatar
    : public FieldListMessage<LocationServiceEnterAvatar, LocationServiceNetMessage>
{
public:
    LocationServiceEnterAvatar() { messageId = MID_LOCATIONSERVICE_ENTERAVATAR; }

    auto Fields() { return std::tie(clientId, secondValue, userName); }

    uint32_t clientId = 0;
    // Carried, not interpreted.
    uint32_t secondValue = 0;
    String userName = "Default User";
};
