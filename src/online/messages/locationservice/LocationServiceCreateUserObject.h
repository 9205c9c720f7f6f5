#pragma once
// A client asks for an object of a record for a user, put into the user's avatar's inventory
// when the flag is set.

#include "online/messages/FieldListMessage.h"
#include "online/messages/locationservice/LocationServiceNetMessage.h"

class LocationServiceCreateUserObject
    : public FieldListMessage<LocationServiceCreateUserObject, LocationServiceNetMessage>
{
public:
    LocationServiceCreateUserObject() { messageId = MID_LOCATIONSERVICE_CREATEUSEROBJECT; }

    auto Fields() { return std::tie(recordName, folderName, userId, inventory); }

    WString recordName;
    WString folderName;
    uint32_t userId = 0;
    bool inventory = true;
};
