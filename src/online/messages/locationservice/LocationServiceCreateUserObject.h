#pragma once
// A client asks for an object of a record for a user, put into the user's avatar's inventory
// when the flag is set.

#include "online/messages/locationservice/LocationServiceNetMessage.h"

class LocationServiceCreateUserObject : public LocationServiceNetMessage
{
public:
    LocationServiceCreateUserObject() { messageId = MID_LOCATIONSERVICE_CREATEUSEROBJECT; }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;

    WString recordName;
    WString folderName;
    uint32_t userId = 0;
    bool inventory = true;
};
