#pragma once
// A client leaves a location: the location, the user and a third value that clients leave 0.

#include "online/messages/NetMessage.h"

class ObjectServiceLeaveLocation : public NetMessage
{
public:
    ObjectServiceLeaveLocation() { messageId = MID_OBJECTSERVICE_LEAVELOCATION; }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;

    uint32_t locationId = 0;
    uint32_t userId = 0;
    uint32_t thirdValue = 0;
};
