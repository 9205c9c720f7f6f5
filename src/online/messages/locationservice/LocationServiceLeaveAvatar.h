#pragma once
// A client leaves the location; the flag asks for its avatar to be stored.

#include "online/messages/FieldListMessage.h"
#include "online/messages/locationservice/LocationServiceNetMessage.h"

class LocationServiceLeaveAvatar
    : public FieldListMessage<LocationServiceLeaveAvatar, LocationServiceNetMessage>
{
public:
    LocationServiceLeaveAvatar() { messageId = MID_LOCATIONSERVICE_LEAVEAVATAR; }

    auto Fields() { return std::tie(clientId, save); }

    uint32_t clientId = 0;
    bool save = true;
};
