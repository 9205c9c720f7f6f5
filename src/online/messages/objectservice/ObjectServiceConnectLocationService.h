#pragma once
// A location service announces itself to the object service.

#include "online/messages/NetMessage.h"

class ObjectServiceConnectLocationService : public NetMessage
{
public:
    ObjectServiceConnectLocationService() { messageId = MID_OBJECTSERVICE_CONNECTLOCATIONSERVICE; }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;

    uint32_t locationId = 0;
    String locationName = "default";
};
