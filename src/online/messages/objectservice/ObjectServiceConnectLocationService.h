/*
 * Holds the id and name under which a location service registers; Fields ties them in the order in
 * which WriteBody and ReadBody carry them.
 */
#pragma once
// A location service announces itself to the object service.

#include "online/messages/FieldListMessage.h"
#include "online/messages/NetMessage.h"

class ObjectServiceConnectLocationService
    : public FieldListMessage<ObjectServiceConnectLocationService, NetMessage>
{
public:
    ObjectServiceConnectLocationService() { messageId = MID_OBJECTSERVICE_CONNECTLOCATIONSERVICE; }

    auto Fields() { return std::tie(locationId, locationName); }

    uint32_t locationId = 0;
    String locationName = "default";
};
