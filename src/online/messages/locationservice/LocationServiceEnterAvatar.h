#pragma once
// A client enters the location under its client id; plain streams only (the name is narrow).

#include "online/messages/locationservice/LocationServiceNetMessage.h"

class LocationServiceEnterAvatar : public LocationServiceNetMessage
{
public:
    LocationServiceEnterAvatar() { messageId = MID_LOCATIONSERVICE_ENTERAVATAR; }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;

    uint32_t clientId = 0;
    // Carried, not interpreted.
    uint32_t secondValue = 0;
    String userName = "Default User";
};
