#pragma once
// A client asks the location service to create an object of a record for its user.

#include "online/messages/locationservice/LocationServiceNetMessage.h"

class LocationServiceCreateObject : public LocationServiceNetMessage
{
public:
    LocationServiceCreateObject() { messageId = MID_LOCATIONSERVICE_CREATEOBJECT; }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;
    String& Dump(String& text) override;

    WString recordName;
    WString folderName;
    uint32_t userId = 0;
    uint32_t objectId = 0;
};
