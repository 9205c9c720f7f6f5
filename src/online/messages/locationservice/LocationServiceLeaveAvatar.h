#pragma once
// A client leaves the location; the flag asks for its avatar to be stored.

#include "online/messages/locationservice/LocationServiceNetMessage.h"

class LocationServiceLeaveAvatar : public LocationServiceNetMessage
{
public:
    LocationServiceLeaveAvatar() { messageId = MID_LOCATIONSERVICE_LEAVEAVATAR; }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;

    uint32_t clientId = 0;
    bool save = true;
};
