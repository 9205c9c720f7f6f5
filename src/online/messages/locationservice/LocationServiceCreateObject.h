#pragma once
// A client asks the location service to create an object of a record for its user.

#include "online/messages/FieldListMessage.h"
#include "online/messages/locationservice/LocationServiceNetMessage.h"

class LocationServiceCreateObject
    : public FieldListMessage<LocationServiceCreateObject, LocationServiceNetMessage>
{
public:
    LocationServiceCreateObject() { messageId = MID_LOCATIONSERVICE_CREATEOBJECT; }

    auto Fields() { return std::tie(recordName, folderName, userId, objectId); }
    String& Dump(String& text) override;

    WString recordName;
    WString folderName;
    uint32_t userId = 0;
    uint32_t objectId = 0;
};
