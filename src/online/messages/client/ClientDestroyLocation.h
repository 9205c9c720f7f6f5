/*
 * Names the location by id alone; its objects are not listed.
 */
#pragma once
// The client is to drop the location.

#include "online/messages/FieldListMessage.h"
#include "online/messages/client/ClientNetMessage.h"

class ClientDestroyLocation : public FieldListMessage<ClientDestroyLocation, ClientNetMessage>
{
public:
    ClientDestroyLocation() { messageId = MID_CLIENT_DESTROYLOCATION; }

    // std::tie holds a reference, so reading through it fills locationId itself.
    auto Fields() { return std::tie(locationId); }

    uint32_t locationId = 0;
};
