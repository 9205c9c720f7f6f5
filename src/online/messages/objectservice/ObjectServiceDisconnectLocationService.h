/*
 * Names the leaving location service by its id alone; unlike the connect message it carries no
 * name, so the id has to identify it.
 */
#pragma once
// A location service withdraws from the object service.

#include "online/messages/FieldListMessage.h"
#include "online/messages/NetMessage.h"

class ObjectServiceDisconnectLocationService
    : public FieldListMessage<ObjectServiceDisconnectLocationService, NetMessage>
{
public:
    ObjectServiceDisconnectLocationService()
    {
        messageId = MID_OBJECTSERVICE_DISCONNECTLOCATIONSERVICE;
    }

    auto Fields() { return std::tie(locationId); }

    uint32_t locationId = 0;
};
